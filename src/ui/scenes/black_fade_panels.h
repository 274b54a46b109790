// The curtains that cover the screen while the game moves between places.
#pragma once

#include <string>

#include "engine/skeleton/track_entry.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class SkeletonGraphic;
}

namespace vorda {

class CBAnimationView;

/// The loading curtain: closes over the screen, runs a step while it is covered, and opens again without waiting for
/// what the step started.
class BlackFadeInPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static constexpr char kCover[] = "battle_load_01";
  static constexpr char kUncover[] = "battle_load_02";

  /// Opens the curtain, and once the screen is covered starts a switch to `panelName` with these steps.
  static void OpenWin(const std::string& panelName, Action<> action, Action<> openPanelAction);
  /// Plays the covering animation, then runs `loadingAction` and uncovers the screen.
  void Load(Action<> loadingAction);

  Handle<CBAnimationView> fadein;
  Handle<engine::SkeletonGraphic> anim;
  Action<> loading;

 protected:
  int GetLayout() const override;
  bool IgnoreLayerCount() const override;
  void OnReady() override;
  void OnDispose() override;

 private:
  void _DoLoadingThenFadeOut(engine::TrackEntry& entry);
  void _DoCleaning(engine::TrackEntry& entry);
  /// Without its figure the curtain cannot cover anything, so the step runs at once.
  void Finish();
};

/// A second curtain, which the scripts open and close after a time of their choosing.
class BlackFadeOutPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// Closes the panel after `during` seconds.
  Routine PlayCloseCoroutine(float during);

  Handle<CBAnimationView> fadeout;

 protected:
  int GetLayout() const override;
  bool IgnoreLayerCount() const override;
  void OnReady() override;
};

}  // namespace vorda
