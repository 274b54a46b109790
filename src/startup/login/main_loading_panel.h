#pragma once

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
}

namespace vorda {

class CBBridgeLabel;

/// Between the game-server login and the home base: a tip and a picture over a bar that follows the preloading of the
/// home scene's assets. It goes to the hub once the login is complete.
class MainLoadingPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static void Show();

  BIND Handle<engine::Image> imgCG;
  BIND Handle<engine::Image> imgProgress;
  BIND Handle<CBBridgeLabel> txtTips;

 protected:
  int GetLayout() const override;
  bool IgnoreLayerCount() const override;
  void OnShow() override;
  void OnDispose() override;

 private:
  Routine Preload();
};

/// Sends the whole client back to the login.
namespace BackContext {

enum class BackContextType { Null = 0, FromVemra = 1, FromNetWork = 2 };

/// Why the reset was asked for; the reset reads it and sets it back to Null.
BackContextType& _BCT();
/// Loads the empty scene, whose reset takes every manager down and loads the start-up scene again.
void BackToLogin(BackContextType bct);

}  // namespace BackContext

}  // namespace vorda
