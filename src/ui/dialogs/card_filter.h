// The filter window of the card lists, and the test that every card list applies with it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {

class Card;
class CBBridgeButton;
class ToggleGroupMono;

/// A filter is eight category lists: career, rarity, star, weapon class, position, race, damage type and skill type.
/// A card passes when each category holds 0 (all) or the card's value. The window's toggles edit the caller's filter
/// as they are tapped; OK also hands the cards that pass to the caller.
class CardFilter : public CBBridgePanelBase {
 public:
  using Filter = std::vector<std::vector<int>>;

  static constexpr int filterNum = 8;
  /// The objects that hold each category's toggles, in category order.
  static constexpr std::array<const char*, filterNum> filterName{"filterCareerAnchor", "filterRarity",   "filterStar",
                                                                 "filterWeaponType",   "filterPos",      "filterRace",
                                                                 "filterDmgType",      "filterSkillType"};

  /// Every card passes a filter of fewer than eight categories. An empty category is repaired to all.
  static bool FilterCard(const Card& card, Filter& filter);
  /// Gives an empty list the value 0 first.
  static bool FilterList(std::vector<int>& list, int value);
  /// An empty choice of a category becomes all of it.
  static void EnsureAll(std::vector<int>& list);
  /// Tells the player, by the text of `key`, that nothing passes the filter.
  static void ToastNothingPasses(const char* key);
  /// The layout that every filter window opens in.
  static constexpr int kLayout = 11;
  /// Every category to all.
  static void InitFilters(Filter& filter);
  static void ResetFilters();
  /// Opens the window over the caller's saved filter, which may be null; OK writes the new filter there and calls
  /// `onClose` with the cards that pass.
  static void Show(Action<const std::vector<std::shared_ptr<Card>>&> onClose, Filter* filter);
  /// The window's last accepted filter.
  static Filter _filter;
  /// The filter of the caller of the last `Show`, to write an accepted filter back to; may be null.
  static Filter* _saveFilter;

  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<CBBridgeButton> btnReset;

  std::vector<Handle<ToggleGroupMono>> toggleList;
  /// What the last OK let through.
  std::vector<std::shared_ptr<Card>> list;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void onActive() override;
  void OnDispose() override;

 private:
  /// The value of a card in a category.
  static int ValueOf(const Card& card, int category);
  void OnClickOk();
  void OnClose();
  void OnReset();
  /// Writes a category's toggles into the working filter and the caller's.
  void KeepChoice(int category);
  /// The caller's filter becomes the working one.
  void HandOver();

  Action<const std::vector<std::shared_ptr<Card>>&> _Close;
};

}  // namespace vorda
