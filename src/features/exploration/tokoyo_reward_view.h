// A star box of a layer: the reward for so many of its star conditions met.
#pragma once

#include <memory>

#include "ui/framework/view/cb_view.h"

namespace vorda {

class AnimatorEvent;
class CBBridgeButton;
class PlayTokoyoSelect;
class RewardBox;
class RewardWrap;
class StarsLevel;

/// Shows the stars reached and the box's state; a box that can be taken glows and opens, and a tap takes it. Any other
/// tap shows what it holds.
class TokoyoRewardView : public CBView {
 public:
  using CBView::CBView;

  static constexpr char effectRes[] = "effect/prefabe/uieffect_tokoyoselect";

  /// `starCount` counts from 1; the stars past `meetCount` take `grayColor`.
  void Update(std::shared_ptr<RewardWrap> shown, int layerID, int stars, int meetCount, Color grayColor);
  void onClick();

  BIND Handle<CBBridgeButton> btnClick;
  BIND Handle<RewardBox> rewardBox;
  BIND Handle<StarsLevel> starsLevel;
  BIND_NAMED("rewardBox") Handle<AnimatorEvent> animatorEvent;

  Handle<PlayTokoyoSelect> parentSelect;
  std::shared_ptr<RewardWrap> reward;
  int layer = 0;
  int starCount = 0;
  /// The glow over the box, made under the box's animator the first time it is needed.
  Handle<Transform> rfmEffect;

 protected:
  void OnReady() override;

 private:
  void ShowState();
  void ShowGlow(bool shown);
  void OnClaimed();
};

}  // namespace vorda
