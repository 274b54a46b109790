/*
 * Checks which cards the hero list shows, in what order, and how the list and the card window
 * opened from it stay in step. The order comes from the store's sort type, while the filter and
 * the lineup's pick are static fields of the panel, so tests set these before the list is built or
 * refresh it afterwards. Some tests read the filtered cards directly; others open the panel, step
 * frames and compare its grid with the cards the window pages through. Tests that listen to the
 * panel's script swap a global Lua table and put the shipped one back before they check anything.
 */
#include "features/collection/hero_list_panel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "battle/stage/team_prefs.h"
#include "core/util/ordering.h"
#include "engine/ui/widgets/button.h"
#include "features/collection/card_window/grow_road_detail_panel.h"
#include "player/card.h"
#include "script/binding/lua_env.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/displays/cards/big_card_widgets.h"
#include "ui/displays/cards/pooled_widget.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using testing::ElementsAre;

// The veteran's team is 4, 5 and 6, led by 4.
constexpr int kTeam = 1;
// Sort types run from 0 to 3 here; this one puts the highest instance ID first.
constexpr int kNewest = 3;
constexpr int kByLevel = 0;
// Locked while it has an entry in the store's openFuncDic; tests that press the change-weapon
// button erase that entry first.
constexpr int kWeaponFunction = 50;

class HeroList : public testing::Test {
 protected:
  // Runs after the members are built, so the team is chosen once the log-in is done.
  void SetUp() override { TeamPrefs::_()->TeamID = kTeam; }

  // The lineup's pick is static and would otherwise put its card and the team first in the lists
  // of later tests.
  void TearDown() override {
    HeroListPanel::isLineup = false;
    HeroListPanel::selectCard = nullptr;
  }

  // Stores the sort type and then asks for the filtered cards, so the result depends on the saved
  // filter and the lineup's pick as well. It can be const because it changes the store behind the
  // handle, not the fixture; the sort type stays set after the call.
  std::vector<int> Listed(int sortType) const {
    store->lastSortHeroType = sortType;
    std::vector<int> uids;
    for (const std::shared_ptr<Card>& card : HeroListPanel::FilteredCards()) uids.push_back(card->instanceID);
    return uids;
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(HeroList, EachOrderListsEveryCardOnceAndTheNewestOrderGoesByInstance) {
  // The whole store is expected below, so no filter may be left from before.
  CardFilter::InitFilters(HeroListPanel::_saveFilter);
  const std::vector<int> newest = Listed(kNewest);
  ASSERT_EQ(newest.size(), store->CardList().size());
  EXPECT_TRUE(std::ranges::is_sorted(newest, std::greater<>()));
  for (int sortType = 0; sortType < 3; ++sortType) {
    std::vector<int> listed = Listed(sortType);
    // Sorting each list the same way takes its order out of the comparison. Being equal to the
    // newest list then means the same cards, with none missing and none doubled.
    std::ranges::sort(listed, std::greater<>());
    EXPECT_EQ(listed, newest) << "order " << sortType;
  }
  // By level: no card ranks above one of a higher level.
  int last = INT_MAX;
  // The first card always passes, because the limit starts at INT_MAX; from there the level may
  // only fall or stay equal.
  for (const int uid : Listed(kByLevel)) {
    EXPECT_LE(store->GetCard(uid)->Level, last) << uid;
    last = store->GetCard(uid)->Level;
  }
}

TEST_F(HeroList, WhileTheLineupPicksTheSlotsCardLeadsThenTheTeamInEveryOrder) {
  HeroListPanel::isLineup = true;
  HeroListPanel::selectCard = store->GetCard(6);
  for (int sortType = 0; sortType < 4; ++sortType) {
    const std::vector<int> listed = Listed(sortType);
    // The iterators below reach up to the third entry, so a shorter list has to stop the test
    // here.
    ASSERT_GE(listed.size(), 3u);
    EXPECT_EQ(listed[0], 6) << "order " << sortType;
    // Cards 4 and 5 rank equally as team members, so their order between themselves is left to the
    // sort type.
    EXPECT_THAT(std::vector<int>(listed.begin() + 1, listed.begin() + 3), testing::UnorderedElementsAre(4, 5))
        << "order " << sortType;
  }
}

// The card order of the store carries the lineup's rank itself, for every list that sorts by it.
TEST_F(HeroList, WhileTheLineupPicksTheStoresCardOrderPutsTheSlotsCardFirst) {
  HeroListPanel::isLineup = true;
  HeroListPanel::selectCard = store->GetCard(6);
  // A copy, so that sorting it does not reorder a list the store may hold.
  std::vector<std::shared_ptr<Card>> cards = store->GetAllCard();
  SortBy(cards, Card::SortAll);
  ASSERT_GE(cards.size(), 3u);
  EXPECT_EQ(cards[0]->instanceID, 6);
  EXPECT_THAT((std::vector{cards[1]->instanceID, cards[2]->instanceID}), testing::UnorderedElementsAre(4, 5));
}

TEST_F(HeroList, TheSavedFilterNarrowsTheList) {
  CardFilter::InitFilters(HeroListPanel::_saveFilter);
  // Healers only: 3 and 6.
  HeroListPanel::_saveFilter[3] = {6};
  // Both healers remain, and the newest order puts instance 6 before 3.
  EXPECT_THAT(Listed(kNewest), ElementsAre(6, 3));
}

// The lineup's pick, the filter and the decompose lists are static fields of the panel, which scripts read by name.
TEST_F(HeroList, ScriptsReadTheListsStaticsByName) {
  ui->OpenWindow<HeroListPanel>();
  test::StepFrames();
  LuaEnv lua;
  // A failed assert raises a Lua error. The # operator needs the lists to arrive as sequences, and
  // an empty pick has to read as nil.
  lua.DoString(R"(
    local list = vorda.HeroListPanel
    assert(list.selectCard == nil, "no lineup slot is being filled")
    assert(#list._saveFilter == 8, "a list of each category")
    assert(#list.selectedCardList == 0 and #list.lastCardList == 0)
  )",
               "test");
}

// The build's script hears the panel with the star-up mark as the store has it; the lineup's pick hides it after that.
TEST_F(HeroList, TheBuildsScriptSeesTheStarUpMarkBeforeTheLineupHidesIt) {
  // Raises cards to their top level one by one and stops at the first that brings up the star-up
  // mark, so no more of the store is changed than needed.
  for (const std::shared_ptr<Card>& card : store->CardList()) {
    card->Level = card->LevelMax();
    if (store->isHeroRed()) break;
  }
  ASSERT_TRUE(store->isHeroRed());
  HeroListPanel::isLineup = true;
  HeroListPanel::selectCard = store->GetCard(6);
  VordaLua::DoString(R"(
    shippedHeroListLua = HeroListPanelLua
    HeroListPanelLua = {onReady = function(panel) heroRedAtReady = panel.imgHeroRed:IsActiveSelf() end}
  )");
  const Handle<HeroListPanel> panel = ui->OpenWindow<HeroListPanel>();
  test::StepFrames();
  const bool heroRedAtReady = VordaLua::Globals().GetInPath<bool>("heroRedAtReady");
  VordaLua::DoString("HeroListPanelLua = shippedHeroListLua");
  EXPECT_TRUE(heroRedAtReady);
  EXPECT_FALSE(panel->imgHeroRed->IsActiveSelf());
}

TEST_F(HeroList, ComingBackOnTopDoesNotAnnounceTheListAsOpened) {
  EXPECT_EQ(test::OpeningsAnnouncedOnBackShow(ui->OpenWindow<HeroListPanel>()), 0);
}

TEST_F(HeroList, ItsShowScriptRunsOnceEachTimeTheListBecomesActive) {
  VordaLua::DoString(R"(
    shippedHeroListLua = HeroListPanelLua
    shows = 0
    HeroListPanelLua = {show = function(panel) shows = shows + 1 end}
  )");
  const Handle<CBBridgePanelBase> panel = ui->OpenWindow<HeroListPanel>();
  test::StepFrames();
  // The list is already active from opening, so this call must not run the show script again.
  panel->Active();
  // Read before the list is deactivated, so that the count while active stays apart from the later
  // one.
  const int whileActive = VordaLua::Globals().GetInPath<int>("shows");
  panel->UnActive();
  panel->Active();
  const int again = VordaLua::Globals().GetInPath<int>("shows");
  VordaLua::DoString("HeroListPanelLua = shippedHeroListLua");
  EXPECT_EQ(whileActive, 1) << "asked to activate while active, it stays as it is";
  EXPECT_EQ(again, 2);
}

// A category is narrowed unless it takes all alone, even where it takes all among others.
TEST_F(HeroList, TheFilterMarkShowsForANarrowedCategory) {
  const Handle<HeroListPanel> panel = ui->OpenWindow<HeroListPanel>();
  test::StepFrames();
  EXPECT_FALSE(panel->ChangeFilter->IsActiveSelf()) << "every category takes all";
  for (const std::vector<int>& narrowed : {std::vector<int>{6}, std::vector<int>{0, 6}}) {
    HeroListPanel::_saveFilter[3] = narrowed;
    // Changing the static filter does not redraw anything by itself; the mark follows only after
    // this refresh.
    panel->FreshHeroList();
    EXPECT_TRUE(panel->ChangeFilter->IsActiveSelf()) << narrowed.size() << " entries";
  }
}

TEST_F(HeroList, ClosingTheCardWindowMarksItsCardWhereTheListNowHasIt) {
  store->lastSortHeroType = kByLevel;
  const Handle<HeroListPanel> panel = ui->OpenWindow<HeroListPanel>();
  test::StepFrames();
  const Handle<GridFormPanel<CardView>> grid = panel->gridCard;
  constexpr int kOpened = 2;
  // Holds the card itself and not its place, since closing the window sorts the list again and
  // index 2 then belongs to another card.
  const std::shared_ptr<Card> card = *grid->dataList.At(kOpened);
  grid->Click(kOpened);
  const Handle<GrowRoadDetailPanel> window = ui->GetPanel<GrowRoadDetailPanel>();
  ASSERT_TRUE(window);
  // Levelled up in the window, she leads the list by level.
  card->Level = 999;
  // Going back sorts the list by level again: at 999 the card moves from index 2 to 0, and the
  // selection has to move with her.
  test::TapOn(window->btnBack->Source()->GetTransform());
  test::StepFrames();
  ASSERT_EQ(*grid->dataList.At(0), card);
  EXPECT_EQ(grid->selectedIndex, 0);
  EXPECT_TRUE(grid->GetItem(0)->imgSelect->IsActiveSelf()) << "her cell is marked";
  EXPECT_FALSE(grid->GetItem(kOpened)->imgSelect->IsActiveSelf()) << "the card now where she was is not";
}

// The saved order is set with the sort handler listening, so opening the list keeps it as a change does.
TEST_F(HeroList, OpeningTheListSavesTheOrderItComesUpIn) {
  store->lastSortHeroType = kNewest;
  ui->OpenWindow<HeroListPanel>();
  test::StepFrames();
  store->lastSortHeroType = kByLevel;
  // The sort type in memory was just changed to by-level, so reading back the newest order proves
  // that opening the list had saved it.
  store->ReadHeroSortType();
  EXPECT_EQ(store->lastSortHeroType, kNewest);
}

// The window takes the list as the grid shows it, even where the store would now order it otherwise.
TEST_F(HeroList, TheCardWindowPagesThroughTheListAsShownFromTheCardTapped) {
  store->lastSortHeroType = kByLevel;
  const Handle<HeroListPanel> panel = ui->OpenWindow<HeroListPanel>();
  test::StepFrames();
  const Handle<GridFormPanel<CardView>> grid = panel->gridCard;
  std::vector<std::shared_ptr<Card>> shown;
  for (int i = 0; i < grid->dataList.Count(); ++i) shown.push_back(*grid->dataList.At(i));
  constexpr int kTapped = 2;
  // Raised after the grid was filled: the store would now put her first, but the window must keep
  // the shown order and start at index 2.
  shown[kTapped]->Level = 999;
  grid->Click(kTapped);
  const Handle<GrowRoadDetailPanel> window = ui->GetPanel<GrowRoadDetailPanel>();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->Cards(), shown);
  EXPECT_EQ(window->Index(), kTapped);
}

TEST_F(HeroList, ALineupCardsChangeOfWeaponPagesThroughTheListOnlyWhileItIsOpen) {
  store->lastSortHeroType = kByLevel;
  // Unlocks the weapon function, without which the button pressed below would not lead to the
  // window.
  store->openFuncDic.erase(kWeaponFunction);
  // Builds a lineup card under the UI root, presses its change-weapon button and returns the
  // window that opens after a frame. It works the same with or without the list open, which is
  // what the two calls below compare.
  const auto changeWeaponOf = [this](const std::shared_ptr<Card>& card) {
    const auto root = GameObject::Create<RectTransform>("root", ui->Root()->GetTransform());
    const Handle<GameObject> widget =
        UtilGame::CreateBigCardNormalLineup(root->GetComponent<RectTransform>(), card.get(), nullptr, true, false);
    EXPECT_FALSE(store->IsFunctionLocked(kWeaponFunction, false));
    UtilGame::WidgetPart<engine::Button>(widget, "normal/btnChangeWeapon")->onClick.Raise();
    test::StepFrames();
    return ui->GetPanel<GrowRoadDetailPanel>();
  };
  CardFilter::InitFilters(HeroListPanel::_saveFilter);
  // Taken before anything changes, as the order both the window and the list must show later. The
  // third card is used so that a jump to the front would be seen.
  const std::vector<std::shared_ptr<Card>> listed = HeroListPanel::FilteredCards();
  ASSERT_GT(listed.size(), 2u);
  const std::shared_ptr<Card> card = listed[2];

  Handle<GrowRoadDetailPanel> window = changeWeaponOf(card);
  ASSERT_TRUE(window);
  EXPECT_THAT(window->Cards(), ElementsAre(card)) << "without the list, the card alone";
  // Closed first, so that the next lookup finds the window opened by the second press and not this
  // one.
  test::TapOn(window->btnBack->Source()->GetTransform());
  test::StepFrames();

  const Handle<HeroListPanel> panel = ui->OpenWindow<HeroListPanel>();
  test::StepFrames();
  window = changeWeaponOf(card);
  ASSERT_TRUE(window);
  // With the list open, the same button gives the whole list, and the window starts at the pressed
  // card.
  EXPECT_EQ(window->Cards(), listed);
  EXPECT_EQ(window->card(), card);
  // Levelled up in the window, she would lead a list sorted again by level.
  card->Level = 999;
  test::TapOn(window->btnBack->Source()->GetTransform());
  test::StepFrames();
  const Handle<GridFormPanel<CardView>> grid = panel->gridCard;
  ASSERT_EQ(grid->dataList.Count(), std::ssize(listed));
  EXPECT_EQ(*grid->dataList.At(2), card) << "the list comes back as it was paged through";
}

TEST_F(HeroList, ALineupCardThatTheFilterHidesIsPagedAloneAndTheListKeepsItsCards) {
  store->openFuncDic.erase(kWeaponFunction);
  const Handle<HeroListPanel> panel = ui->OpenWindow<HeroListPanel>();
  test::StepFrames();
  // Healers only: 3 and 6.
  HeroListPanel::_saveFilter[3] = {6};
  // The panel was opened before the filter was narrowed, so its grid has to be refilled to hold
  // the two healers only.
  panel->FreshHeroList();
  const std::shared_ptr<Card> hidden = store->GetCard(4);
  const auto root = GameObject::Create<RectTransform>("root", ui->Root()->GetTransform());
  const Handle<GameObject> widget =
      UtilGame::CreateBigCardNormalLineup(root->GetComponent<RectTransform>(), hidden.get(), nullptr, true, false);
  UtilGame::WidgetPart<engine::Button>(widget, "normal/btnChangeWeapon")->onClick.Raise();
  test::StepFrames();
  const Handle<GrowRoadDetailPanel> window = ui->GetPanel<GrowRoadDetailPanel>();
  ASSERT_TRUE(window);
  // Card 4 is no healer and so is not in the grid. The window therefore gets her alone, although
  // the list is open.
  EXPECT_THAT(window->Cards(), ElementsAre(hidden));

  test::TapOn(window->btnBack->Source()->GetTransform());
  test::StepFrames();
  const Handle<GridFormPanel<CardView>> grid = panel->gridCard;
  // Coming back normally hands the paged cards to the list; here that would replace the two
  // healers with card 4.
  ASSERT_EQ(grid->dataList.Count(), 2) << "the healers, not the card whose weapon was changed";
  EXPECT_NE(*grid->dataList.At(0), hidden);
  EXPECT_NE(*grid->dataList.At(1), hidden);
}

}  // namespace
}  // namespace vorda
