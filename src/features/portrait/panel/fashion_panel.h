#pragma once

#include "features/portrait/skeleton/fashion_info.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class Insight;

/// Tries the clothes skins on the chibis "figure_a" and "figure_b" of the scene.
class FashionPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  BIND Handle<CBBridgeButton> WeaponButton;
  BIND Handle<CBBridgeButton> ExternalWeaponButton;

  vorda::ESkin ESkin = vorda::ESkin::Clothes_B;
  ESlot Slot = ESlot::Weapon;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  void OnWeapon();
  void OnExternalWeapon();
  void InvokeDataRefresh() {}

  Handle<Insight> _InsightFigureA;
  Handle<Insight> _InsightFigureB;
  Handle<engine::SkeletonAnimation> _SkeletonAnimation;
};

}  // namespace vorda
