// The hero list's chip list: composing a card from its chips.
#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "core/objects/hierarchy.h"
#include "core/util/ordering.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/number_texts.h"
#include "design/heroes/hero_config.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "features/collection/compose/compose_display.h"
#include "features/collection/hero_list_panel.h"
#include "features/ports.h"
#include "net/requests/card_protocols.h"
#include "player/function_ids.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/displays/cards/big_card_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/screen/ui_layout.h"

namespace vorda {
namespace {

constexpr char kChipGrid[] = "uimain/panels/HeroListgridChip";
constexpr Vector3 kTipsEffectScale{1.2f, 1.2f, 1};
/// The mode lists hang from the left middle of the panel, beside the mode tabs.
constexpr Vector2 kModeGridAnchor{0, 0.5f};
constexpr Vector2 kChipGridPlace{182, 294};

PlayerResources& Player() { return *PlayerResources::Instance(); }

/// Restarts an effect from its first frame.
void Replay(Handle<GameObject> effect) {
  // Setting an object active that is already active changes nothing, so the effect has to be
  // switched off first to start over.
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace

// The card id is the item's first parameter, and the empty check must come before it is read. A
// missing item, item config, parameter or card row gives nothing, so a chip made here can be used
// by the other methods, which read item and config without checking them.
std::optional<CardChip> CardChip::Of(std::shared_ptr<Item> item) {
  if (!item || !item->Config || item->Config->Params.empty()) return std::nullopt;
  const CardConfig* config = CardConfig::_()->GetData(item->Config->Params[0]);
  if (!config) return std::nullopt;
  return CardChip{std::move(item), config};
}

int CardChip::ChipNeed() const { return config->chipNeed; }

// An exact match is enough: 40 chips of 40 can compose, 39 cannot.
bool CardChip::CanCompose() const { return item->Count >= ChipNeed(); }

// A full stack returns early, which caps the result: 55 of 40 gives 1, not 1.375, while 12 of 40
// gives 0.3. The second test also keeps a need of zero or less out of the division.
float CardChip::Progress() const {
  // A card that needs no chips is always within reach.
  if (CanCompose() || ChipNeed() <= 0) return 1;
  // Both sides are cast because an integer division would give 0 for every stack that is not yet
  // full.
  return static_cast<float>(item->Count) / static_cast<float>(ChipNeed());
}

std::string CardChip::ProgressDes() const { return UtilGame::GetDivdeDes(item->Count, ChipNeed()); }

// Rarity and count are taken from y on the left side, which turns them to descending, while the
// card id stays ascending. Rarity 3 with 5 chips comes before rarity 2 with 40, and on a full tie
// card 101 comes before 102. Equal chips give false both ways, as the sort requires.
bool CardChip::SortAll(const CardChip& x, const CardChip& y) {
  return Compare(std::tie(y.config->Rarity, y.item->Count, x.config->CardId),
                 std::tie(x.config->Rarity, x.item->Count, y.config->CardId)) < 0;
}

// Shared by gridChip() and gridCardDecompose(). The result stays hidden, so the caller has to show
// it through ShowModeGrid.
Handle<GameObject> HeroListPanel::AddModeGrid(const char* path, const char* name, Vector2 place) {
  const Handle<GameObject> grid = UtilGame::AddPanelSubObj(path, this);
  grid->SetName(name);
  grid->SetActive(false);
  const Handle<Transform> transform = grid->GetTransform();
  transform->SetParent(GetRectTransform(), false);
  transform->SetLocalScale(Vector3(1));
  const Handle<RectTransform> rect = RectTransform::Require(grid);
  // Both anchors are the same point, so the grid keeps its own size instead of stretching with the
  // panel. They are set before the position, which is measured from them.
  rect->SetAnchors(kModeGridAnchor, kModeGridAnchor);
  rect->SetAnchoredPosition(place);
  return grid;
}

// A grid that was not made yet is skipped. Callers that hide a grid therefore pass the field and
// not the accessor, which would build the grid only to hide it.
void HeroListPanel::ShowModeGrid(Handle<CBView> grid, bool show) {
  if (grid) grid->Source()->SetActive(show);
}

Handle<GridFormPanel<ChipView>> HeroListPanel::gridChip() {
  if (chipGrid) return chipGrid;
  chipGrid = AddView<GridFormPanel<ChipView>>(AddModeGrid(kChipGrid, "gridChip", kChipGridPlace));
  chipGrid->autoSelect = false;
  chipGrid->OnClick = Bind(this, &HeroListPanel::OnChipClick);
  return chipGrid;
}

// The lock is tested before anything changes, so a refused tap leaves the present mode on screen.
void HeroListPanel::OnClickCompose() {
  if (Player().IsFunctionLocked(FunctionID::FunctionID_ChipCompose, true)) return;
  // Only the mode flag is dropped here. The decompose picks stay in selectedCardList until
  // OnClickDecompose clears them on the next entry.
  isDecompose = false;
  ShowModeGrid(decomposeGrid, false);
  ShowModeGrid(gridCard, false);
  Filter->SetActive(false);
  decomposeCanvas->GetGameObject()->SetActive(false);
  ShowModeGrid(gridChip(), true);
  FreshComposeList();
}

// Rebuilds the whole list from the store. Chip items for which CardChip::Of finds no card are left
// out, so the list can be empty while the player still holds such items.
void HeroListPanel::FreshComposeList() {
  std::vector<CardChip> chips;
  for (const std::shared_ptr<Item>& item : Player().GetItems(ItemType::GOODS_TYPE_CARDCHIP)) {
    if (std::optional<CardChip> chip = CardChip::Of(item)) chips.push_back(std::move(*chip));
  }
  std::ranges::stable_sort(chips, &CardChip::SortAll);
  // Has to be read before the next statement, which moves the vector's contents away.
  NoChip->SetActive(chips.empty());
  gridChip()->SetData(std::move(chips), 0);
}

// The chip is copied out of the cell because the reply comes later, when the cell may already show
// another stack. The newness and the hero's state are read before the request, since by the reply
// the composed card is in the store.
void HeroListPanel::OnChipClick(Handle<ChipView> cell) {
  PlayClickEffect(cell);
  const CardChip chip = cell->Data();
  const bool isNew = Player().CheckNewCard(chip.config->CardId);
  const std::shared_ptr<Hero> hero = Player().GetHero(chip.config->HeroId);
  // True only for a new card that is not of the Battle type and whose hero is either not owned or
  // has OpenHonjin unset. A second copy of a card gives false whatever its hero's state.
  const bool openHonjin = isNew && chip.config->cardRarityType != CardRarityType::Battle && !(hero && hero->OpenHonjin);
  ComposeProtocol::SendRPC(
      Bind(this, [this, chip, isNew, openHonjin](int uid) { OnComposed(chip, isNew, openHonjin, uid); }),
      chip.item->ItemID);
}

// One effect object serves the whole list and moves to the cell that was tapped. The first tap
// creates it and returns, as it needs no replay; if creation fails, the next tap tries again.
void HeroListPanel::PlayClickEffect(Handle<ChipView> cell) {
  if (!_ClickEffect) {
    _ClickEffect = AssetBundleManager::Instance()->InstantiatePrefab(_ClickEffectPath, cell->effClick);
    if (!_ClickEffect) return;
    CBGameUIManager::Instance()->ResetEffectLayer(_ClickEffect, 1, true);
    _ClickEffect->GetTransform()->SetLocalScale(Vector3(1));
    return;
  }
  ExtentionNorra::SetUIParent(_ClickEffect, cell->effClick);
  Replay(_ClickEffect);
}

// Without a card for the returned id nothing is revealed, and OnFinishCompose is not reached
// either. Otherwise the card is stored in ComposeDisplay before the reveal is requested.
void HeroListPanel::OnComposed(const CardChip& chip, bool isNew, bool openHonjin, int uid) {
  const std::shared_ptr<Card> card = Player().GetCard(uid);
  if (!card) return;
  ComposeDisplay::card = card;
  engine::Global<ModePorts>().showGainedCard(chip.config->CardId, isNew, openHonjin,
                                             Bind(this, &HeroListPanel::OnFinishCompose));
  // The stack is drawn anew at once; the lists wait until the reveal has closed.
  const std::shared_ptr<Item> left = Player().GetItem(chip.item->ItemID);
  // A stack that is no longer in the store leaves its cell as it is until OnFinishCompose rebuilds
  // the list.
  if (!left || !Player().GetAllItems().contains(left->ItemID)) return;
  if (const Handle<ChipView> cell = gridChip()->selectView; cell && cell->HasData()) {
    // The item is taken anew from the store, while the card row is still the same. With 5 of 40
    // left the slider goes to 0.125 and imgSelect is hidden; the icon's colour waits for the
    // rebuild.
    cell->ShowProgress(CardChip{left, chip.config});
  }
}

void HeroListPanel::OnFinishCompose() {
  imgComposeRed->SetActive(Player().isComposeRed());
  FreshComposeList();
  FreshHeroList();
  // Tests the field because FreshDecomposeList goes through the accessor, which would create a
  // grid the player has not opened.
  if (decomposeGrid) FreshDecomposeList();
  if (_ClickEffect) _ClickEffect->SetActive(false);
}

void ChipView::OnReady() {
  GridItem::OnReady();
  btnRarity->AddClickEvent(Bind(this, &ChipView::OnTap));
}

// Click leads on to HeroListPanel::OnChipClick, which does not compare the count again, so this is
// the test that holds back short stacks.
void ChipView::OnTap() {
  // Only a stack that is enough starts a compose.
  if (Data().CanCompose()) Click();
}

void ChipView::OnRefresh() { FreshData(); }

void ChipView::FreshData() {
  const CardChip& chip = data;
  // The card widget gets the same handler as btnRarity, so a tap on either passes the count check
  // in OnTap.
  const Handle<GameObject> widget =
      UtilGame::CreateMiddleCardLottery(imgRarity, chip.config, Bind(this, &ChipView::OnTap), false);
  ShowProgress(chip);
  ShowTipsEffect(chip.CanCompose());
  // The widget, its icon and the image may each be missing; then the tint is skipped and the rest
  // of the cell is still drawn.
  const Handle<GameObject> icon = widget ? widget->FindInTree("imgIcon") : nullptr;
  if (const Handle<engine::Image> image = icon ? icon->GetComponent<engine::Image>() : nullptr) {
    image->SetColor(chip.CanCompose() ? Color::kWhite : Color::kBlack);
  }
}

void ChipView::ShowProgress(const CardChip& chip) {
  // Sets the value without raising the slider's change event, since this is a redraw and not the
  // player's input.
  sliExp->SetValueWithoutNotify(chip.Progress());
  txtExp->SetText(chip.ProgressDes());
  imgSelect->SetActive(chip.CanCompose());
}

// The effect is made only when a stack first has enough chips, then kept and switched on or off as
// the cell is redrawn with other data. A failed load leaves the handle empty, so the next call
// tries again.
void ChipView::ShowTipsEffect(bool show) {
  if (show && !_TipsEffect) {
    _TipsEffect = AssetBundleManager::Instance()->InstantiatePrefab(_TipsEffectPath, imgSelect->GetTransform());
    if (!_TipsEffect) return;
    _TipsEffect->GetTransform()->SetLocalScale(kTipsEffectScale);
    CBGameUIManager::Instance()->ResetEffectLayer(_TipsEffect, 1, true);
    UtilGame::RescaleObj(_TipsEffect);
  }
  if (_TipsEffect) _TipsEffect->SetActive(show);
}

}  // namespace vorda
