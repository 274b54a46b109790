// The filter window of the heroines that may travel.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {

class CBBridgeButton;
class Hero;
class ToggleGroupMono;

/// Owned heroines by sex, race and weapon class, for the scripts that send them travelling.
class CardFilterTravel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static bool FilterHero(const Hero& hero, std::vector<int>& sexes, std::vector<int>& races,
                         std::vector<int>& weaponTypes);
  static void InitFilters();
  static void ResetFilters();
  /// `cardFilter` is a card list's filter, which callers hand over with the window and which it does not read.
  static void Show(Action<const std::vector<std::shared_ptr<Hero>>&> onClose,
                   const std::vector<std::vector<int>>& cardFilter);
  static std::vector<int> _filterSex;
  static std::vector<int> _filterRace;
  static std::vector<int> _filterWeaponType;

  BIND Handle<ToggleGroupMono> filterSex;
  BIND Handle<ToggleGroupMono> filterWeaponType;
  BIND Handle<ToggleGroupMono> filterRace;
  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<CBBridgeButton> btnReset;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void onActive() override;

 private:
  void OnOk();
  void ShowSaved();

  /// The caller's, given the heroines that pass.
  Action<const std::vector<std::shared_ptr<Hero>>&> _Close;
};

}  // namespace vorda
