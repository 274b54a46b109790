// A few lines of narration typed out between fades, in the middle of a story.
#pragma once

#include <memory>
#include <string>

#include "engine/object/math.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/text/text.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/view/cb_model.h"

namespace vorda {

class NightTalkMeta;

/// What the night-talk screen shows, and whom it releases when it is over.
class NightTalkModel : public CBModelBase {
 public:
  /// Opens the screen on `meta`. `call` runs once, when the night talk is over or its screen closes.
  void Talk(std::shared_ptr<const NightTalkMeta> meta, Action<> call, bool isAuto);
  /// Releases the caller, once.
  void Do();

  const std::shared_ptr<const NightTalkMeta>& Meta() const { return _meta; }

  /// The lines go on by themselves.
  bool IsAuto = false;

 private:
  std::shared_ptr<const NightTalkMeta> _meta;
  Action<> _onTalkingComplete;
};

/// Types the lines of a night talk one at a time, over a black fade, a panel that slides across, or a picture between
/// two white flashes. Each complete line waits for a tap, or for a moment in auto play.
class NightTalkPanel : public CBModelPanel<NightTalkModel> {
 public:
  static constexpr float _lineDelayTime = 0.5f;

  void ShowFade_0();
  void ShowFade_1();
  void ShowFade_2();
  void ShowFadeWithBack(const std::string& backImage);
  void StartTalking(Action<> talkOverCallback);
  void NextTalk();
  Routine AutoNextCoroutine();
  void onMoveComplete(bool bForceInterrupted);
  void OnAnyClick(Handle<GameObject> go, const UiPointerEvent& eventData);

  BIND Handle<engine::Text> _label;
  BIND Handle<engine::Image> _backImage;
  BIND Handle<engine::Image> _maskImage;
  BIND Handle<engine::Image> _fadeImage;
  BIND Handle<Transform> _uiEffect;

 protected:
  void OnShow() override;
  void onActive() override;
  void onUnActive() override;
  int GetLayout() const override;

 private:
  const NightTalkMeta& Meta() const;
  /// The slide in from one side and out at the other.
  void ShowSlide(float enterX);
  void SetLabelColor(Color color);
  void ListenForTaps(bool listen);
  void StopAutoNext();
  void KillTweens();

  std::string _talkContent;
  int _currentTalkIndex = -1;
  Color _talkTextNormalColor{1, 247 / 255.f, 217 / 255.f, 1};
  Color _talkTextSpecialColor{88 / 255.f, 43 / 255.f, 41 / 255.f, 1};
  std::string _doTweenColorID_1 = "NightTalkPanel_1_";
  std::string _doTweenColorID_2 = "NightTalkPanel_2_";
  std::string _doTweenColorID_3 = "NightTalkPanel_3_";
  Action<> _talkOverCallback;
  RoutineHandle _autoNextCoroutine;
};

}  // namespace vorda
