#pragma once

#include <string_view>

#include "engine/object/log.h"
#include "engine/ui/events/pointer_event.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/view/bind.h"

namespace engine {
class Button;
class Image;
class Text;
class Tween;
}  // namespace engine

namespace vorda {

class GuideConfig;

/// The overlay of one tutorial sub-step: a series of images, then a highlight with a pointing finger over the target,
/// a guide character and a tip. A tap on the target is passed on to it and moves the guide on; beside the target it
/// is refused while the click is forced, and otherwise closes the overlay and reaches what lies below.
class GuidePanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  void Show(const GuideConfig* guideConfig, Handle<GameObject> clickObj);
  /// That sub-step is on screen.
  bool IsShowing(const GuideConfig* config) const;

  /// The world target was tapped.
  void OnTargetAreaClick(Handle<GameObject> go);
  /// The highlight over an interface target was tapped.
  void OnTargetAreaClick(Handle<GameObject> go, const engine::UiPointerEvent& eventData);
  void OnMaskClick(Handle<GameObject> go, const engine::UiPointerEvent& eventData);
  /// Heard from the log while a tap on the highlight is passed on: the error that nothing took the click ends the
  /// guide. `type` is the log's type code.
  void OnClickMessageMiss(std::string_view condition, std::string_view stackTrace, engine::LogType type);

  BIND Handle<Transform> fingerTrans;
  BIND Handle<Transform> lightCircleTrans;
  BIND Handle<Transform> clickMask;
  BIND Handle<engine::Image> blackMask;
  BIND Handle<Transform> highLightArea;
  BIND Handle<engine::Image> npcImage;
  BIND Handle<Transform> tipsTrans;
  BIND Handle<engine::Text> talkingText;
  BIND Handle<Transform> guideImageRoot;
  BIND Handle<engine::Image> guideImage;
  BIND Handle<engine::Button> btnCloseGuideImage;
  BIND Handle<engine::Text> guideImageCloseTxt;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;
  void onUpdate() override;
  bool IgnoreLayerCount() const override;
  int GetLayout() const override;

 private:
  void ShowPanel();
  void ShowGuideImages(int imageIndex);
  void OnGuideImageCloseClick();
  void ShowGuide();
  void SetTargetAreaMaskPos();
  void ShowGuideFinger();
  void SetFingerPos();
  /// Where `placed` covers the target, as the sub-step's camera sees it.
  Vector3 TargetInUi(Handle<Transform> placed) const;
  float FingerAngle() const;
  void OnWorldTargetClick(Handle<GameObject> go);
  void OnHighLightClick(const engine::UiPointerEvent& eventData);
  void OnClickMaskTap(const engine::UiPointerEvent& eventData);
  /// `OnClickMessageMiss` as a log listener; the log keeps no stack trace.
  void OnLogMessage(engine::LogLevel level, std::string_view message);
  void CloseSelf();

  Handle<GameObject> _targetObj;
  const GuideConfig* _currentGuideConfig = nullptr;
  int _currentImageIndex = 0;
  bool _preEventTouchStatus = true;
  bool _needCatchClickException = false;
  Handle<engine::Tween> _fingerPulse;
};

}  // namespace vorda
