// The player's cards, filtered and sorted, and the lineup's card picker.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "features/collection/card_filter.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace engine {
class Dropdown;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class Card;
class CBBridgeButton;
class HeroListPanel;

/// One owned card, with its lineup state while the lineup picks.
class CardView : public GridItem<std::shared_ptr<Card>, HeroListPanel> {
 public:
  BIND Handle<RectTransform> imgRarity;
  BIND_INACTIVE Handle<GameObject> imgSelect;
  BIND_INACTIVE Handle<GameObject> imgRed;
  BIND_INACTIVE Handle<GameObject> imgState;
  BIND_INACTIVE Handle<GameObject> imgLeave;
  BIND_INACTIVE Handle<GameObject> black;
  BIND_INACTIVE Handle<GameObject> imgUp;
  BIND Handle<engine::Text> txtState;
  BIND_INACTIVE Handle<engine::Image> imgType;

  void OnRefresh() override;

 protected:
  void OnReady() override;

 private:
  void ShowLineupState(const Card& card);
};

/// The card list. A tap opens a card's details, or, while the lineup picks, puts the card into the lineup's slot.
class HeroListPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;
  using CardOrder = int (*)(const Card&, const Card&);

  /// The four orders of the sort choice, by `PlayerResources::lastSortHeroType`.
  static const std::array<CardOrder, 4> sortList;

  // What the lineup sets before it opens the list.
  static inline bool isLineup = false;
  /// The card now in the slot being filled.
  static std::shared_ptr<Card>& selectCard();
  static inline int selectPos = -1;
  static inline bool isSelectAssist = false;
  /// The lineup state labels: team member, assist, and not allowed here.
  static constexpr std::string_view color1 = "FFCF33FF";
  static constexpr std::string_view color2 = "93E3EEFF";
  static constexpr std::string_view color3 = "E17E7EFF";

  /// The list's filter; every list of owned cards follows it and the sort choice.
  static CardFilter::Filter& _saveFilter();
  /// The owned cards that pass the saved filter, in the chosen order.
  static std::vector<std::shared_ptr<Card>> FilteredCards();
  /// Within an order, the lineup's rank first while the lineup picks.
  static int LineupRank(const Card& card);

  void FreshPanel();
  void FreshHeroList();
  void FreshFilter(std::vector<std::shared_ptr<Card>> cards);
  void onClickHero();
  void OnCardClick(Handle<CardView> cell);

  BIND Handle<GridFormPanel<CardView>> gridCard;
  BIND Handle<CBBridgeButton> btnFilter;
  BIND Handle<CBBridgeButton> btnCancle;
  BIND Handle<GameObject> imgHeroRed;
  BIND_INACTIVE Handle<GameObject> ChangeFilter;
  BIND_INACTIVE Handle<GameObject> NoChip;
  BIND Handle<GameObject> Filter;
  BIND Handle<engine::Dropdown> SortDropdown;
  BIND Handle<engine::Text> SortTxt;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void Active() override;
  void OnShow() override;
  void OnHide() override;
  void BackShow() override;
  void OnDispose() override;

 private:
  /// Any category of the saved filter narrowed.
  /// The owned cards that pass the saved filter, in the order they are held.
  static std::vector<std::shared_ptr<Card>> PassingCards();
  static bool CheckAllFilter();
  /// Narrowed unless it holds only all; an emptied category counts as narrowed.
  static bool CheckFilter(const std::vector<int>& list);
  void OnFilter();
  /// Binds the list again, on the card that the window was opened on.
  void OnDetailClosed(const std::shared_ptr<Card>& card);
  void OnSortChange(int sortType);
  void onBack();
  void CallScript(const char* function);
};

}  // namespace vorda
