// The player's cards, filtered and sorted, and the lineup's card picker.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialogs/card_filter.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace engine {
class Animator;
class Dropdown;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace vorda {

class Card;
class CBBridgeButton;
class HeroListPanel;
class Item;
struct CBEvent;
class CardConfig;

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

/// An owned stack of a card's chips, and how far it is toward the card.
struct CardChip {
  std::shared_ptr<Item> item;
  const CardConfig* config = nullptr;

  /// Null without a card row for the chip's first parameter.
  static std::optional<CardChip> Of(std::shared_ptr<Item> item);
  int ChipNeed() const;
  bool CanCompose() const;
  /// 0 to 1.
  float Progress() const;
  /// "12/40".
  std::string ProgressDes() const;
  /// Rarity descending, then count descending, then card id.
  static bool SortAll(const CardChip& x, const CardChip& y);
};

/// One stack of chips in the hero list; a tap on a stack that is enough composes its card.
class ChipView : public GridItem<CardChip, HeroListPanel> {
 public:
  BIND Handle<CBBridgeButton> btnRarity;
  BIND Handle<RectTransform> imgRarity;
  BIND_INACTIVE Handle<GameObject> imgSelect;
  BIND Handle<engine::Slider> sliExp;
  BIND Handle<engine::Text> txtExp;
  BIND Handle<RectTransform> effClick;

  static constexpr const char* _TipsEffectPath = "effect/prefabe/uieffect_HeroList";

  void OnRefresh() override;
  /// Draws the stack: its card, its progress and, while it is enough, its glow.
  void FreshData();
  /// The progress of the stack as it is now, drawn in place.
  void ShowProgress(const CardChip& chip);

 protected:
  void OnReady() override;

 private:
  void OnTap();
  void ShowTipsEffect(bool show);

  Handle<GameObject> _TipsEffect;
};

/// An owned card that decompose mode can pick.
class CardViewDecompose : public GridItem<std::shared_ptr<Card>, HeroListPanel> {
 public:
  BIND Handle<RectTransform> imgRarity;
  BIND_INACTIVE Handle<GameObject> imgSelect;
  BIND_INACTIVE Handle<GameObject> imgIsLock;
  BIND_INACTIVE Handle<GameObject> imgRed;

  void OnRefresh() override;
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
  static inline std::shared_ptr<Card> selectCard;
  static inline int selectPos = -1;
  static inline bool isSelectAssist = false;
  /// The lineup state labels: team member, assist, and not allowed here.
  static constexpr std::string_view color1 = "FFCF33FF";
  static constexpr std::string_view color2 = "93E3EEFF";
  static constexpr std::string_view color3 = "E17E7EFF";

  /// The list's filter; every list of owned cards follows it and the sort choice.
  static inline CardFilter::Filter _saveFilter;
  /// The owned cards that pass the saved filter, in the chosen order.
  static std::vector<std::shared_ptr<Card>> FilteredCards();
  /// Within an order, the lineup's rank first while the lineup picks.
  static int LineupRank(const Card& card);

  /// The two items that decomposing yields.
  static constexpr int DecomposeItemId1 = 16;
  static constexpr int DecomposeItemId2 = 17;
  /// Decompose mode is on.
  static inline bool isDecompose = false;
  /// The decompose picks, in pick order.
  static inline std::vector<std::shared_ptr<Card>> selectedCardList;
  /// The owned cards that are the only owned card of their series.
  static inline std::vector<std::shared_ptr<Card>> lastCardList;
  static void GetLastCardList();
  /// Picking the card still leaves a card of its series unpicked.
  static bool CanDecompose(const Card& card);
  /// A picked card is worth asking about again: more than two star steps, or SR and above.
  static bool NeedConfirm();

  void FreshPanel();
  void FreshHeroList();
  void FreshFilter(std::vector<std::shared_ptr<Card>> cards);
  void onClickHero();
  void OnCardClick(Handle<CardView> cell);
  /// Listens to "card_data_event" while shown; the list is drawn anew on each return, so it does nothing yet.
  void OnCardData(const CBEvent& e);

  // The chip list.
  void OnClickCompose();
  void FreshComposeList();
  /// Made on first use.
  Handle<GridFormPanel<ChipView>> gridChip();
  void OnChipClick(Handle<ChipView> cell);

  // Decompose mode.
  void OnClickDecompose();
  void FreshDecomposeList();
  void OnCancleDecompose();
  void OnOKDecompose();
  /// Made on first use.
  Handle<GridFormPanel<CardViewDecompose>> gridCardDecompose();
  void OnDecomposePick(Handle<CardViewDecompose> cell);

  BIND Handle<GridFormPanel<CardView>> gridCard;
  BIND Handle<CBBridgeButton> btnFilter;
  BIND Handle<CBBridgeButton> btnCancle;
  BIND Handle<GameObject> imgHeroRed;
  BIND_INACTIVE Handle<GameObject> ChangeFilter;
  BIND_INACTIVE Handle<GameObject> NoChip;
  BIND Handle<GameObject> Filter;
  BIND Handle<engine::Dropdown> SortDropdown;
  BIND Handle<engine::Text> SortTxt;
  BIND Handle<GameObject> imgComposeRed;
  BIND Handle<CBBridgeButton> btnOK;
  BIND_INACTIVE Handle<engine::Animator> decomposeCanvas;
  BIND Handle<RectTransform> icon1;
  BIND Handle<RectTransform> icon2;
  BIND Handle<RectTransform> icon3;
  BIND Handle<RectTransform> icon4;
  BIND Handle<engine::Text> num0;
  BIND Handle<engine::Text> num1;
  BIND Handle<engine::Text> num2;
  BIND Handle<engine::Text> num3;
  BIND Handle<engine::Text> num4;
  BIND Handle<engine::Text> skillNum;
  BIND_INACTIVE Handle<GameObject> extra;

  static constexpr const char* _ClickEffectPath = "effect/prefabe/uieffect_HeroList_dianji";

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void onActive() override;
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
  /// Binds the list again, on the card that the window was opened on, by its instance id.
  void OnDetailClosed(int cardID);
  /// Takes the lists' cards and the picks from the store again once a reconnect's login has brought them anew.
  void OnReconnected(const CBEvent&);
  void OnSortChange(int sortType);
  void onBack();
  void CallScript(const char* function);

  /// Makes a sub-list of the panel from its template, hidden until its mode is entered, its top left corner at `place`
  /// from the panel's left middle.
  Handle<GameObject> AddModeGrid(const char* path, const char* name, Vector2 place);
  void ShowModeGrid(Handle<CBView> grid, bool show);
  void OnComposed(const CardChip& chip, bool isNew, bool openHonjin, int uid);
  void OnFinishCompose();
  void PlayClickEffect(Handle<ChipView> cell);
  void ShowDecomposeCounts();
  void SendDecomposePreview();
  void ShowDecompose(const std::vector<std::shared_ptr<Item>>& items,
                     const std::vector<std::shared_ptr<Item>>& extraItems);
  void SendDecompose();
  void OnDecompose(const std::vector<std::shared_ptr<Item>>& items);
  void ResetDecomposeReadouts();

  Handle<GridFormPanel<ChipView>> chipGrid;
  Handle<GridFormPanel<CardViewDecompose>> decomposeGrid;
  Handle<GameObject> _ClickEffect;
};

}  // namespace vorda
