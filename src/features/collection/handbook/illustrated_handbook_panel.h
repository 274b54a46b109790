// The handbook's directory: how much of the collection is in hand, and the ways into its pages.
#pragma once

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Animator;
}

namespace vorda {

class CBBridgeButton;

class IllustratedHandbookPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  void showDirectory();

  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<CBBridgeButton> btnWeapon;
  BIND_SELF Handle<engine::Animator> animtor;

 protected:
  void OnReady() override;
  void OnShowFromCache() override;

 private:
  void OnWeapon();
  /// The home base's portrait of a heroine would stand over the pages.
  static void ClosePortrait();
};

}  // namespace vorda
