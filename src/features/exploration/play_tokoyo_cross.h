// A crossroad of the exploration, played out: the two roads' chances, the conditions that the team met, the heroine who
// chose and the road taken.
#pragma once

#include <memory>

#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Image;
class RawImage;
class Slider;
class Text;
}  // namespace engine

namespace vorda {

class AnimatorEvent;
class CBBridgeButton;
class PlayTokoyoCross;
class SpriteMono;
class TextMeshWriterTool;
class TokoyoCrossData;
class TokoyoHeroConfig;
struct TokoyoCrossCondition;

/// One condition of a road, named only at a crossroad that the player has passed before.
class ConditionView : public CBView {
 public:
  using CBView::CBView;

  /// None hides the row.
  void SetData(const TokoyoCrossCondition* condition);

  BIND Handle<engine::Image> imgTag;
  BIND Handle<engine::Text> txtConDes;
  BIND_INACTIVE Handle<engine::Image> imgMeet;
  BIND_INACTIVE Handle<engine::Image> imgUnmeet;

  Handle<PlayTokoyoCross> parentPanel;
  const TokoyoCrossCondition* data = nullptr;

 protected:
  void OnReady() override;
};

/// The server has chosen the road; this shows why. It starts from the roads' base weights, replays the conditions one
/// by one, lets the heroine who met one say so, shows the one who chose, and slides to the road taken. Without a
/// callback it is a preview of the roads and their conditions, closed by `btnIKnow`.
class PlayTokoyoCross : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// The chance of the right road, pulled towards the middle: 0.15 to 0.85. Single precision, as it is compared with
  /// exactly 0.5.
  static float ScaledPercent(int leftWeight, int rightWeight);
  /// The badge of a chance: 0 even, 1 near even, 2 far from it.
  static int BadgeOf(float percent);

  /// Runs `callback`, if any, once the panel has closed.
  static void Show(std::shared_ptr<TokoyoCrossData> config, Action<> callback);
  void Play(std::shared_ptr<TokoyoCrossData> config, Action<> onClosed);

  void ScaleProbPercent();
  void RefreshProb();
  void PlayCondition(int index, Action<> then);
  void PlayProbChange(Action<> then);
  void PlayDecide();
  void OnContinue();

  BIND Handle<SpriteMono> sprSmall;
  BIND Handle<SpriteMono> sprBig;
  BIND Handle<SpriteMono> sprProb;
  BIND Handle<engine::Image> imgLeftName;
  BIND Handle<engine::Image> imgRightName;
  BIND Handle<AnimatorEvent> aniEventLeftName;
  BIND Handle<AnimatorEvent> aniEventRightName;
  BIND Handle<UList<ConditionView>> gridCon;
  BIND_INACTIVE Handle<AnimatorEvent> aniEventProb;
  BIND Handle<engine::Slider> sldProb;
  BIND Handle<engine::Text> txtProb;
  BIND Handle<engine::Image> imgProb;
  BIND_NAMED("imgProb") Handle<AnimatorEvent> imgProbFade;
  BIND_INACTIVE Handle<AnimatorEvent> aniEventLeft;
  BIND Handle<engine::RawImage> rimgPainting;
  BIND Handle<engine::Text> txtDlgName;
  BIND Handle<engine::Text> txtDlgContent;
  BIND_NAMED("txtDlgContent") Handle<TextMeshWriterTool> txtDlgWriter;
  BIND_INACTIVE Handle<AnimatorEvent> aniEventDecide;
  BIND Handle<AnimatorEvent> aniEventDialog;
  BIND Handle<AnimatorEvent> aniEventRight;
  BIND_INACTIVE Handle<CBBridgeButton> btnIKnow;
  BIND_INACTIVE Handle<GameObject> imgDaily;
  BIND_INACTIVE Handle<GameObject> imgOperation;

  Action<> callback;
  std::shared_ptr<TokoyoCrossData> crossData;
  int leftWeight = 0;
  int rightWeight = 0;
  float percent = 0.5f;
  bool isCorrect = false;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  void AfterOpening();
  void ShowHeroine(const TokoyoHeroConfig& heroine);
  void Speak(const TokoyoHeroConfig& heroine, bool deciding, Action<> then);
  void SlideToRoad(Action<> then);
  void Finish();
};

}  // namespace vorda
