/*
 * Lists the player's cards in a filtered, sorted grid with two uses: browsing, where a tap opens
 * the detail window, and lineup picking, where a tap hands the card to the team. The static
 * isLineup and selectCard choose between them; sorting and the cells read both, so a caller sets
 * them before the panel opens, and disposal clears them. Cards flow from the store through the
 * filter and SortCards into gridCard. The panel also has a decompose mode, whose picks sit in
 * selectedCardList and are looked up again after a reconnect.
 */
#include "features/collection/hero_list_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "battle/lineup/lineup_panel.h"
#include "battle/stage/team_prefs.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/text/format.h"
#include "core/util/ordering.h"
#include "core/util/values.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "features/collection/card_window/grow_road_detail_panel.h"
#include "features/guide/guide_manager.h"
#include "home/hub/hon_jin_god.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "ui/displays/cards/big_card_widgets.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"

namespace vorda {
namespace {

constexpr int kLayout = 1203;
constexpr int kSortKinds = 4;
/// Above every lineup state.
constexpr int kSlotCardRank = 100;

// A field taken from y on the left sorts high to low, one taken from x low to high. With x at 5
// stars and y at 4 the tuples begin 4 and 5, so x comes first. Ties go on to level and rarity,
// then to the lower CardId and the lower instanceID.
int ByStars(const Card& x, const Card& y) {
  return Compare(std::tie(y.StarLevel, y.Level, y.config->Rarity, x.config->CardId, x.instanceID),
                 std::tie(x.StarLevel, x.Level, x.config->Rarity, y.config->CardId, y.instanceID));
}

// Level weighs more than stars here, the reverse of ByStars: at equal rarity, level 30 with 2
// stars stands before level 20 with 5.
int ByRarity(const Card& x, const Card& y) {
  return Compare(std::tie(y.config->Rarity, y.Level, y.StarLevel, x.config->CardId, x.instanceID),
                 std::tie(x.config->Rarity, x.Level, x.StarLevel, y.config->CardId, y.instanceID));
}

// Takes the higher instanceID as the newer card.
int ByNewest(const Card& x, const Card& y) { return Compare(y.instanceID, x.instanceID); }

/// The order, with the lineup's rank ahead of it while the lineup picks.
template <int (*Order)(const Card&, const Card&)>
int Ordered(const Card& x, const Card& y) {
  // The arguments are swapped so that the higher rank comes first. Outside the lineup both ranks
  // are 0 and Order alone decides.
  const int byRank = Compare(HeroListPanel::LineupRank(y), HeroListPanel::LineupRank(x));
  return byRank != 0 ? byRank : Order(x, y);
}

void SortCards(std::vector<std::shared_ptr<Card>>& cards) {
  // The stored sort type is clamped to 0 through 3, so a stored 7 sorts as 3 and at() cannot
  // throw.
  const auto order =
      HeroListPanel::sortList.at(std::clamp(PlayerResources::Instance()->lastSortHeroType, 0, kSortKinds - 1));
  std::ranges::stable_sort(cards, [order](const auto& x, const auto& y) { return order(*x, *y) < 0; });
}

// The text keys count from 1: sort type 0 is heroSort1.
std::string SortLabel(int sortType) { return ExtentionNorra::ToI18n(Format("heroSort{0}", sortType + 1)); }

}  // namespace

// Indexed by the sort type, so the entries must stay in step with the dropdown's labels, and their
// number with kSortKinds.
const std::array<HeroListPanel::CardOrder, 4> HeroListPanel::sortList{&Card::SortAll, &Ordered<&ByStars>,
                                                                      &Ordered<&ByRarity>, &Ordered<&ByNewest>};

// Ranks the slot's own card at 100, ahead of the others, which go by their lineup state. The
// slot's card is recognized by object identity, not by its id.
int HeroListPanel::LineupRank(const Card& card) {
  if (!isLineup) return 0;
  if (selectCard.get() == &card) return kSlotCardRank;
  return card.GetCardStateInLineup();
}

std::vector<std::shared_ptr<Card>> HeroListPanel::PassingCards() {
  std::vector<std::shared_ptr<Card>> cards;
  for (const std::shared_ptr<Card>& card : PlayerResources::Instance()->CardList()) {
    if (CardFilter::FilterCard(*card, _saveFilter)) cards.push_back(card);
  }
  return cards;
}

std::vector<std::shared_ptr<Card>> HeroListPanel::FilteredCards() {
  std::vector<std::shared_ptr<Card>> cards = PassingCards();
  SortCards(cards);
  return cards;
}

int HeroListPanel::GetLayout() const { return kLayout; }

void HeroListPanel::OnReady() {
  // The filter has to be set up before the first refresh, since PassingCards tests each card
  // against it.
  CardFilter::InitFilters(_saveFilter);
  btnFilter->AddClickEvent(Bind(this, &HeroListPanel::OnFilter));
  btnCancle->AddClickEvent(Bind(this, &HeroListPanel::onBack));
  btnOK->AddClickEvent(Bind(this, &HeroListPanel::OnOKDecompose));
  for (const Handle<RectTransform> icon : {icon1, icon3}) UtilGame::CreateItem(icon, DecomposeItemId1, 0);
  for (const Handle<RectTransform> icon : {icon2, icon4}) UtilGame::CreateItem(icon, DecomposeItemId2, 0);
  for (const Handle<engine::Text> num : {num1, num2, num3, num4}) num->SetText("0");
  imgHeroRed->SetActive(PlayerResources::Instance()->isHeroRed());
  imgComposeRed->SetActive(PlayerResources::Instance()->isComposeRed());
  gridCard->autoSelect = false;
  gridCard->OnClick = Bind(this, &HeroListPanel::OnCardClick);
  // Held from OnReady until OnDispose, so a reconnect renews the cards even while the panel is
  // hidden.
  WorldEvent::RegisterEvent(EventConfig::NETWORK_RECONNECT_SUCCESS, Bind(this, &HeroListPanel::OnReconnected));
  std::vector<std::string> labels;
  for (int sortType = 0; sortType < kSortKinds; ++sortType) labels.push_back(SortLabel(sortType));
  SortDropdown->SetOptions(labels);
  SortDropdown->onValueChanged.Add(Bind(this, &HeroListPanel::OnSortChange));
  // The listener is already attached, so if setting the value raises a change, OnSortChange runs
  // here, inside OnReady.
  SortDropdown->SetValue(PlayerResources::Instance()->lastSortHeroType);
  decomposeCanvas->GetGameObject()->SetActive(false);
  selectedCardList.clear();
  CallScript("HeroListPanelLua.onReady");
  // Comes after the script, so the mark stays off in the lineup whatever the script did with it.
  if (isLineup) imgHeroRed->SetActive(false);
}

void HeroListPanel::onActive() {
  CBBridgePanelBase::onActive();
  FreshPanel();
  CallScript("HeroListPanelLua.show");
}

void HeroListPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  WorldEvent::RegisterEvent(EventConfig::CARD_DATA_EVENT, Bind(this, &HeroListPanel::OnCardData));
}

void HeroListPanel::OnHide() {
  CBBridgePanelBase::OnHide();
  // Leaving the panel ends the decompose mode, so a later reconnect sends no preview for it.
  isDecompose = false;
  WorldEvent::UnRegisterEvent(EventConfig::CARD_DATA_EVENT, Bind(this, &HeroListPanel::OnCardData));
}

void HeroListPanel::OnCardData(const CBEvent&) {}

// In place of the base's, which announces the panel as opened again.
void HeroListPanel::BackShow() { FreshPanel(); }

void HeroListPanel::OnDispose() {
  WorldEvent::UnRegisterEvent(EventConfig::NETWORK_RECONNECT_SUCCESS, Bind(this, &HeroListPanel::OnReconnected));
  CBBridgePanelBase::OnDispose();
  CardFilter::ResetFilters();
  // These outlive the panel where they are static: left set, the next opening would start in the
  // lineup. They are cleared before the script's close runs, so it sees the cleared values.
  selectCard = nullptr;
  selectPos = -1;
  isSelectAssist = false;
  isLineup = false;
  CallScript("HeroListPanelLua.close");
}

// The login after a reconnect brings every card anew: the lists and the picks to trade in take them from the store
// again, so that a lock or a trade made meanwhile shows, and a pick reads the card as it is now.
void HeroListPanel::OnReconnected(const CBEvent&) {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  std::vector<std::shared_ptr<Card>>& picks = selectedCardList;
  std::vector<std::shared_ptr<Card>> picksNow;
  for (const std::shared_ptr<Card>& picked : picks) {
    // A pick that the store no longer has gives null and drops out; the others are swapped for the
    // store's current object.
    if (std::shared_ptr<Card> now = store->GetCard(picked->instanceID)) picksNow.push_back(std::move(now));
  }
  // Picks only ever drop out, so comparing sizes is enough: three picks with one gone leave two.
  // Only such a loss sends the preview again, while the counts are redrawn in any case.
  const bool pickGone = picksNow.size() != picks.size();
  picks = std::move(picksNow);
  FreshPanel();
  // The login may have brought other chips than the mark was drawn for.
  imgComposeRed->SetActive(store->isComposeRed());
  if (!isDecompose) return;
  ShowDecomposeCounts();
  if (pickGone) SendDecomposePreview();
}

// Does nothing when the function is absent from the Lua globals, so each of these hooks is
// optional.
void HeroListPanel::CallScript(const char* function) {
  if (const LuaFunction script = VordaLua::Globals().GetInPath<LuaFunction>(function))
    script.Call(Handle<HeroListPanel>(this));
}

void HeroListPanel::FreshPanel() {
  SortTxt->SetText(SortLabel(PlayerResources::Instance()->lastSortHeroType));
  // Only a grid that is switched on gets refilled. The other two are also tested for null, so the
  // panel can refresh without them.
  if (gridCard->Source()->IsActiveSelf()) FreshHeroList();
  if (decomposeGrid && decomposeGrid->Source()->IsActiveSelf()) FreshDecomposeList();
  if (chipGrid && chipGrid->Source()->IsActiveSelf()) FreshComposeList();
}

void HeroListPanel::FreshHeroList() {
  FreshFilter(PassingCards());
  imgHeroRed->SetActive(PlayerResources::Instance()->isHeroRed() && !isLineup);
  NoChip->SetActive(false);
}

// Takes the cards by value because it sorts them and then moves them into the grid; the filter
// window's own list stays untouched.
void HeroListPanel::FreshFilter(std::vector<std::shared_ptr<Card>> cards) {
  SortCards(cards);
  gridCard->SetData(std::move(cards), 0);
  ChangeFilter->SetActive(CheckAllFilter());
}

bool HeroListPanel::CheckAllFilter() { return std::ranges::any_of(_saveFilter, &HeroListPanel::CheckFilter); }

// A list holding just 0 counts as no filter. Lists {0} and {0} leave the mark off, while {0} and
// {3} turn it on.
bool HeroListPanel::CheckFilter(const std::vector<int>& list) { return list != std::vector<int>{0}; }

void HeroListPanel::OnFilter() {
  // The window receives the address of _saveFilter, the same filter that PassingCards reads on
  // later refreshes.
  CardFilter::Show(Bind(this, [this](const std::vector<std::shared_ptr<Card>>& cards) { FreshFilter(cards); }),
                   &_saveFilter);
}

void HeroListPanel::OnSortChange(int sortType) {
  // Stored first, because SortCards takes the sort type from PlayerResources and not from this
  // argument.
  PlayerResources::Instance()->ChangeHeroSortType(sortType);
  SortTxt->SetText(SortLabel(sortType));
  FreshHeroList();
  onClickHero();
}

// Returns to the plain card list: the chip and decompose grids go off and the decompose mode is
// cancelled. A change of sort ends here too.
void HeroListPanel::onClickHero() {
  gridCard->Source()->SetActive(true);
  Filter->SetActive(true);
  ShowModeGrid(chipGrid, false);
  ShowModeGrid(decomposeGrid, false);
  decomposeCanvas->GetGameObject()->SetActive(false);
  FreshHeroList();
  OnCancleDecompose();
}

void HeroListPanel::OnCardClick(Handle<CardView> cell) {
  const std::shared_ptr<Card> card = cell->Data();
  // In the lineup the tap ends here, with the card offered for selectPos; no detail window opens.
  if (isLineup) return TeamPrefs::_()->CheckSaveTeam(card, selectPos, isSelectAssist);
  isDecompose = false;
  const Handle<GrowRoadDetailPanel> detail = CBGameUIManager::Instance()
                                                 ->OpenWindow("GrowRoadDetailPanel", Handle<ICBPanel>(this), true, true)
                                                 .As<GrowRoadDetailPanel>();
  // Null when the window did not open or is of another type.
  if (!detail) return;
  // The callback keeps the id rather than the card, whose object may be replaced while the window
  // is open.
  const int cardID = card->instanceID;
  // The window pages through the list as the grid shows it, from the card tapped.
  std::vector<std::shared_ptr<Card>> shown;
  for (int i = 0; i < gridCard->dataList.Count(); ++i) shown.push_back(*gridCard->dataList.At(i));
  detail->Fresh(std::move(shown), gridCard->selectedIndex, Bind(this, [this, cardID] { OnDetailClosed(cardID); }));
  detail->ShowProperty(0);
}

void HeroListPanel::OnDetailClosed(int cardID) {
  // Filtered and sorted anew, since what was done in the window can move the card: one that rises
  // from place 4 to place 1 is then found at 1.
  std::vector<std::shared_ptr<Card>> cards = FilteredCards();
  // By its id: a reconnect's login brings every card anew while the window is open.
  const auto at = std::ranges::find(cards, cardID, &Card::instanceID);
  // Stays -1 when the card is gone or no longer passes the filter, and then nothing is marked.
  const int index = at == cards.end() ? -1 : static_cast<int>(at - cards.begin());
  imgHeroRed->SetActive(PlayerResources::Instance()->isHeroRed() && !isLineup);
  // The grid itself only ever clears its selection here, and taps nothing: the mark follows the card to its new place.
  gridCard->selectedIndex = index;
  gridCard->SetData(std::move(cards), index);
}

void HeroListPanel::onBack() {
  Close();
  const Handle<HonJinGod> home = HonJinGod::Instance();
  // Lifts the home's lock only if LineupPanel set it, so a lock held under another name stays.
  // Without a home scene object there is nothing to lift.
  if (home && home->LockPanelName() == "LineupPanel") home->UnlockBattleBack();
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  // Tells HonJinPanel to refresh if it exists as a Lua panel; otherwise this step is skipped.
  if (const Handle<CBLuaPanel> hub = ui->GetPanel("HonJinPanel").As<CBLuaPanel>()) hub->ExcAction("OnRefresh");
}

void CardView::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelect->GetTransform();
}

void CardView::OnRefresh() {
  const Card& card = *Data();
  UtilGame::CreateBigCardNormal(imgRarity, &card, Bind(this, &CardView::Click), false, false);
  // Needs both conditions: a card that could gain a star but is below its top level gets no mark.
  imgRed->SetActive(card.CanStarUp() && card.Level == card.LevelMax());
  // A cell can be given another card, so the marks are cleared on each refresh; otherwise they
  // would stay from the card before.
  for (const Handle<GameObject> mark : {imgLeave, imgState, black}) mark->SetActive(false);
  imgType->GetGameObject()->SetActive(false);
  imgUp->SetActive(LineupPanel::cardUpHash.contains(card.config->CardId));
  // Has to follow the clearing above, because it turns some of these marks on again and the red
  // one off.
  if (HeroListPanel::isLineup) ShowLineupState(card);
  // Raised only while the guide is unfinished. It points at the card object under imgRarity, so it
  // must come after CreateBigCardNormal has built it.
  if (card.Level == card.LevelMax() && !GuideManager::IsGuideOver()) {
    GuideManager::RaiseTrigger(GuideEnums::TriggerType::InitOver, "fullLevelCard",
                               imgRarity->GetGameObject()->FindChild("items#ItemBigCardNormal"));
  }
}

// Draws states 1 and 2 with their own text and color, plus the leave mark if this is the slot's
// card. Any other state shows no text unless the card may not join, in which case it is blacked
// out.
void CardView::ShowLineupState(const Card& card) {
  const bool isSlotCard = HeroListPanel::selectCard.get() == &card;
  const auto show = [this](const char* key, std::string_view color) {
    imgState->SetActive(true);
    txtState->SetText(ExtentionNorra::ToI18n(key));
    txtState->SetColor(UtilGame::FormatColor(color));
  };
  switch (card.GetCardStateInLineup()) {
    case 1:
      show("_txt_LineupPanel_Txt_2", HeroListPanel::color2);
      imgLeave->SetActive(isSlotCard);
      break;
    case 2:
      show("_txt_LineupPanel_Txt_1", HeroListPanel::color1);
      imgLeave->SetActive(isSlotCard);
      break;
    default:
      // Leaves the switch only, so an available card still gets its type icon below.
      if (card.CanLineupInTower()) break;
      black->SetActive(true);
      show("_txt_LineupPanel_Txt", HeroListPanel::color3);
  }
  imgType->GetGameObject()->SetActive(true);
  UtilGame::ShowImage(imgType, card.config->BattleFunctionIcon);
  // Overrides what OnRefresh set: the star-up mark is not shown while picking a lineup.
  imgRed->SetActive(false);
}

}  // namespace vorda
