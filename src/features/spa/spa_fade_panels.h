// The spa's darkening and lightening of the screen, around the switch into and out of its milk mode.
#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Animator;
}  // namespace engine

namespace vorda {

class CBAnimationView;

/// Darkens the screen, calls back while it is dark, and closes when its clip says so.
class SpaFadeInPanel : public CBBridgePanelBase {
 public:
  /// `isblack` runs 0.3 s after opening, whether or not the clip has ended.
  static void OpenWin(Action<> isblack);
  /// Lifts the darkness first when `step` is 1, then closes the panel half a second later.
  Routine CloseCoroutine();

  Handle<CBAnimationView> fadein;
  Handle<engine::Animator> animator;
  // Settings that scripts may read; nothing here sets them, and of them only `step` changes what the panel does.
  std::string panelName;
  Action<> action;
  Action<> openPanelAction;
  bool wait = true;
  int step = 0;
  bool waitScene = false;
  bool hasStageLoading = false;
  /// A close that is under way, stopped if the panel goes first.
  RoutineHandle _closeCoroutineID;

 protected:
  int GetLayout() const override;
  bool IgnoreLayerCount() const override;
  void OnReady() override;
  void OnDispose() override;

 private:
  void onAnimationClipEvent(int tag);
};

/// Lifts the darkness, and closes when its clip says so.
class SpaFadeOutPanel : public CBBridgePanelBase {
 public:
  static void OpenWin();
  /// Closes the panel after `during` seconds.
  Routine PlayCloseCoroutine(float during);

  Handle<CBAnimationView> fadeout;
  Handle<engine::Animator> animator;

 protected:
  int GetLayout() const override;
  bool IgnoreLayerCount() const override;
  void OnReady() override;

 private:
  void onAnimationClipEvent(int tag);
};

}  // namespace vorda
