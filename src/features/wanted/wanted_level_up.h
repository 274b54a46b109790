// The celebration of a higher wanted level, and its gift.
#pragma once

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Animator;
}

namespace vorda {

class CBAnimatorBase;
class CBBridgeButton;
class CBBridgeLabel;

/// Plays the rise of the wanted level, or the chest of a gift that repeats once all level gifts are claimed; leaving
/// claims the gift, which shows once the server has given it.
class WantedLevelUp : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// The bounty row whose items the gift gives, for the player's state now.
  static int GiftLevel();

  BIND_INACTIVE Handle<CBBridgeButton> backHome;
  BIND Handle<CBBridgeLabel> _levelup;
  BIND_SELF Handle<engine::Animator> _Animator;
  BIND_SELF Handle<CBAnimatorBase> _CBAnimatorBase;
  BIND_NAMED("play_baoxiang") Handle<engine::Animator> _AnimatorBox;
  BIND_NAMED("play_baoxiang") Handle<CBAnimatorBase> _CBAnimatorBaseBox;
  BIND Handle<GameObject> bg;
  BIND Handle<GameObject> play_baoxiang;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
  void OnHide() override;
  void OnAnimatorEvent(const std::string& eventName) override;

 private:
  static bool IsGiftPending();
  void Leave();
};

}  // namespace vorda
