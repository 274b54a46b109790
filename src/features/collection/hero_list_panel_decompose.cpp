// The hero list's decompose mode: picking surplus cards and trading them in for items.
#include <algorithm>
#include <map>

#include "core/text/format.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item.h"
#include "engine/anim/animator.h"
#include "engine/ui/text/text.h"
#include "features/collection/hero_list_panel.h"
#include "net/requests/card_protocols.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/dialogs/choice_dialogs.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/cards/card_widget.h"
#include "ui/displays/reward_panels.h"
#include "ui/widgets/panels/grid_form_panel.h"

namespace vorda {
namespace {

constexpr char kDecomposeGrid[] = "uimain/panels/HeroListgridCardDecompose";
constexpr Vector2 kDecomposeGridPlace{190, 287};
/// Above these a card is worth a second question.
constexpr int kPlainStarSteps = 2;
constexpr int kPlainRarity = 2;

PlayerResources& Player() { return *PlayerResources::Instance(); }

// Compares instance ids, so two copies of the same card are told apart and a match does not depend
// on both being the same object.
bool IsPicked(const Card& card) {
  return std::ranges::any_of(HeroListPanel::selectedCardList,
                             [&](const auto& picked) { return picked->instanceID == card.instanceID; });
}

/// Every raised skill level of the picks.
int PickedSkillLevels() {
  // Level 1 is the base and adds nothing: skills at 1, 3 and 5 add 0, 2 and 4, so 6. The lower
  // bound of 0 keeps a skill at level 0 from taking one away.
  int levels = 0;
  for (const std::shared_ptr<Card>& card : HeroListPanel::selectedCardList) {
    for (const Game::SkillData& skill : card->SkillDataList) levels += std::max(skill.SkillLevel - 1, 0);
  }
  return levels;
}

// Gives "0" when the item is not in the list. Only the first entry with the id is read; several
// entries are not added up.
std::string CountOf(const std::vector<std::shared_ptr<Item>>& items, int itemID) {
  const auto found = std::ranges::find(items, itemID, &Item::ItemID);
  return found == items.end() ? "0" : std::to_string((*found)->Count);
}

// Used for both the preview and the real request, so each covers exactly the picks held at the
// moment it is sent.
Game::CarduidList GetCarduidList() {
  Game::CarduidList uids;
  for (const std::shared_ptr<Card>& card : HeroListPanel::selectedCardList) uids.CardUID.push_back(card->instanceID);
  return uids;
}

}  // namespace

// Counts the cards of each series first, because a card can only be judged once all are counted.
// With two cards of series 7 and one of series 9, only the latter is listed. Picks play no part
// here; CanDecompose accounts for them.
void HeroListPanel::GetLastCardList() {
  std::map<int, int> perSeries;
  for (const std::shared_ptr<Card>& card : Player().CardList()) ++perSeries[card->config->SeriesID];
  lastCardList.clear();
  for (const std::shared_ptr<Card>& card : Player().CardList()) {
    if (perSeries[card->config->SeriesID] == 1) lastCardList.push_back(card);
  }
}

// Expects a card that is not picked yet, which therefore counts itself among those left. With
// three cards of a series and one picked, two are left and another may go; with two picked, one is
// left and the answer is no.
bool HeroListPanel::CanDecompose(const Card& card) {
  int left = 0;
  for (const std::shared_ptr<Card>& owned : Player().CardList()) {
    if (owned->config->SeriesID == card.config->SeriesID && !IsPicked(*owned)) ++left;
  }
  return left > 1;
}

// One pick over either limit is enough: star level 3 or rarity 3 asks, while star level 2 with
// rarity 2 does not.
bool HeroListPanel::NeedConfirm() {
  return std::ranges::any_of(selectedCardList, [](const std::shared_ptr<Card>& card) {
    return card->StarLevel > kPlainStarSteps || static_cast<int>(card->config->Rarity) > kPlainRarity;
  });
}

Handle<GridFormPanel<CardViewDecompose>> HeroListPanel::gridCardDecompose() {
  if (decomposeGrid) return decomposeGrid;
  decomposeGrid =
      AddView<GridFormPanel<CardViewDecompose>>(AddModeGrid(kDecomposeGrid, "gridCardDecompose", kDecomposeGridPlace));
  decomposeGrid->autoSelect = false;
  decomposeGrid->OnClick = Bind(this, &HeroListPanel::OnDecomposePick);
  return decomposeGrid;
}

void HeroListPanel::OnClickDecompose() {
  if (Player().IsFunctionLocked(FunctionID::FunctionID_Decompose, true)) return;
  ShowModeGrid(chipGrid, false);
  ShowModeGrid(gridCard, false);
  Filter->SetActive(false);
  isDecompose = true;
  ShowModeGrid(gridCardDecompose(), true);
  FreshDecomposeList();
  // Comes after the list is filled, because the cells take their marks from the picks still held
  // from an earlier visit. This clears both the marks and the picks.
  OnCancleDecompose();
  decomposeCanvas->GetGameObject()->SetActive(true);
  // The canvas is activated first because an animator does not play on an inactive object. The
  // start time of 0 runs the animation from its beginning on each entry.
  decomposeCanvas->Play("decompose", 0, 0.0f);
}

void HeroListPanel::FreshDecomposeList() {
  // Must run before SetData, since the cells look into lastCardList when they draw their lock
  // mark.
  GetLastCardList();
  // A copy, so that sorting does not disturb the order of the store's own list.
  std::vector<std::shared_ptr<Card>> cards = Player().CardList();
  std::ranges::stable_sort(cards, [](const auto& x, const auto& y) { return Card::SortAll(*x, *y) < 0; });
  gridCardDecompose()->SetData(std::move(cards), 0);
  NoChip->SetActive(false);
}

// A tap toggles: a picked card is taken out, another is added if CanDecompose allows it. A refused
// card returns early, so no count changes and no preview is sent.
void HeroListPanel::OnDecomposePick(Handle<CardViewDecompose> cell) {
  if (Player().IsFunctionLocked(FunctionID::FunctionID_Decompose, true)) return;
  const std::shared_ptr<Card> card = cell->Data();
  auto& picks = selectedCardList;
  const auto picked = std::ranges::find(picks, card->instanceID, &Card::instanceID);
  const bool adding = picked == picks.end();
  if (!adding) {
    picks.erase(picked);
  } else if (!CanDecompose(*card)) {
    return TipsToolPanel::Show(ExtentionNorra::ToI18n("DecomposeNotEnough"), -1);
  } else {
    picks.push_back(card);
  }
  ShowDecomposeCounts();
  // Only the tapped cell is changed, which avoids filling the whole list again for each pick.
  cell->imgSelect->SetActive(adding);
  SendDecomposePreview();
}

// These numbers come from the picks alone and show at once, while num1 to num4 wait for the
// preview's reply.
void HeroListPanel::ShowDecomposeCounts() {
  const int skillLevels = PickedSkillLevels();
  num0->SetText(Format(ExtentionNorra::ToI18n("HeroListPanel_cardnum"), selectedCardList.size()));
  skillNum->SetText(Format(ExtentionNorra::ToI18n("HeroListPanel_skillnum"), skillLevels));
  extra->SetActive(skillLevels > 0);
}

void HeroListPanel::SendDecomposePreview() {
  DecomposePreviewProtocol::SendRPC(Bind(this, &HeroListPanel::ShowDecompose), GetCarduidList());
}

// The two lists hold the same two item ids and fill separate readouts. If items has 30 of id 16
// and none of id 17, num1 shows "30" and num2 shows "0".
void HeroListPanel::ShowDecompose(const std::vector<std::shared_ptr<Item>>& items,
                                  const std::vector<std::shared_ptr<Item>>& extraItems) {
  num1->SetText(CountOf(items, DecomposeItemId1));
  num2->SetText(CountOf(items, DecomposeItemId2));
  num3->SetText(CountOf(extraItems, DecomposeItemId1));
  num4->SetText(CountOf(extraItems, DecomposeItemId2));
}

// Uses the field and not the accessor, so cancelling does not create the grid.
void HeroListPanel::OnCancleDecompose() {
  if (decomposeGrid) {
    for (const auto& [object, cell] : decomposeGrid->itemDic) cell->imgSelect->SetActive(false);
  }
  ResetDecomposeReadouts();
}

void HeroListPanel::ResetDecomposeReadouts() {
  // Cleared first, because ShowDecomposeCounts works from this list and would otherwise show the
  // old picks. The other readouts are set to zero here without asking for a preview.
  selectedCardList.clear();
  for (const Handle<engine::Text> num : {num1, num2, num3, num4}) num->SetText("0");
  ShowDecomposeCounts();
}

// Nothing picked ends with a tip, plain picks are sent directly, and picks that NeedConfirm names
// are sent only from the dialog's callback.
void HeroListPanel::OnOKDecompose() {
  if (selectedCardList.empty()) return TipsToolPanel::Show(ExtentionNorra::ToI18n("NoChooseHero"), -1);
  if (!NeedConfirm()) return SendDecompose();
  DecomposeDialog2::Show(Bind(this, &HeroListPanel::SendDecompose), nullptr, "", false, "");
}

void HeroListPanel::SendDecompose() {
  DecomposeProtocol::SendRPC(Bind(this, &HeroListPanel::OnDecompose), GetCarduidList());
}

void HeroListPanel::OnDecompose(const std::vector<std::shared_ptr<Item>>& items) {
  FreshDecomposeList();
  FreshHeroList();
  // The chip list is redrawn only if it was made and is showing; OnClickCompose fills it again on
  // entry anyway.
  if (chipGrid && chipGrid->Source()->IsActiveSelf()) FreshComposeList();
  // Drops the picks, which still refer to the cards just traded in, so they cannot go into a later
  // request.
  OnCancleDecompose();
  RewardPanel::ShowReward(items);
}

// Sets every mark on each refresh, so nothing remains from the card the cell showed before.
void CardViewDecompose::OnRefresh() {
  const std::shared_ptr<Card>& card = data;
  UtilGame::CreateCard(imgRarity, card.get(), Bind(this, &CardViewDecompose::Click));
  imgSelect->SetActive(IsPicked(*card));
  imgRed->SetActive(false);
  // Marks a card that is locked itself or is the last of its series. The search compares pointers,
  // which works because FreshDecomposeList fills both lastCardList and the grid from the same
  // store list.
  imgIsLock->SetActive(card->IsLock ||
                       std::ranges::find(HeroListPanel::lastCardList, card) != HeroListPanel::lastCardList.end());
}

}  // namespace vorda
