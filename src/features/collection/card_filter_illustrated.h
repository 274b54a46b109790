// The filter window of the handbook's weapons.
#pragma once

#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {

class CBBridgeButton;
class ToggleGroupMono;
class WeaponConfig;

/// Weapon designs by star level and class. The choice lasts until the next OK; closing drops what was not confirmed.
class CardFilterIllustrated : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static bool FilterCard(const WeaponConfig& weapon, std::vector<int>& stars, std::vector<int>& classes);
  /// Gives an empty saved list the value 0.
  static void InitFilters();
  static void ResetFilters();
  static void Show(Action<> onClose);
  static std::vector<int> _filterRarity;
  static std::vector<int> _filterType;

  BIND Handle<ToggleGroupMono> filterRarity;
  BIND Handle<ToggleGroupMono> filterType;
  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<CBBridgeButton> btnClose;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void onActive() override;

 private:
  void OnOk();
  void OnClose();

  /// The caller's, run when the window closes.
  Action<> _Close;
};

}  // namespace vorda
