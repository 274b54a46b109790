// The side-story slots as the server sends them, the questions the home-base screens ask, and fatigue.
#include "home/gaiden/gaiden_center.h"

#include <gmock/gmock.h>

#include "core/util/values.h"
#include "design/home/gaiden_configs.h"
#include "design/interface/open_function_config.h"
#include "engine/object/reflection.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "player/function_ids.h"
#include "player/hero.h"
#include "support/player.h"
#include "support/tables.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/widgets/panels/u_list.h"

namespace vorda {
namespace {

using testing::ElementsAre;

// Builds a record as the server sends it. A honjinId of 0 means that no chibi is placed, and a
// state of 2 that the slot's job is finished; the default state of 1 is neither.
Game::HonjinGaiden Slot(int pos, int honjinId, int16_t state = 1, int gaidenId = 1) {
  return {.Pos = pos, .HonjinID = honjinId, .GaidenID = gaidenId, .State = state};
}

// The fields are built in the order they are declared: the player is logged in, then the center is
// fetched, and the event log starts last, so red-dot events raised by the login are not in it.
class SideStoryCenter : public testing::Test {
 protected:
  // Gives the keys in the map's own order, so a comparison with ElementsAre checks the sorting as
  // well as the content.
  std::vector<int> Positions() const {
    std::vector<int> positions;
    for (const auto& [pos, slot] : center->dicHonjinGaiden) positions.push_back(pos);
    return positions;
  }

  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  Handle<GaidenCenter> center = GaidenCenter::Instance();
  test::EventLog events{{"gaiden_red_point"}};
};

TEST_F(SideStoryCenter, TheSnapshotReplacesTheSlotsInOrderAndTheFirstRecordOfALocationWins) {
  center->UpdateData(Game::HonjinGaidenList{{Slot(4, 0)}});
  // A snapshot replaces what was there, so slot 4 from the push is gone. Slots 1 and 2 both name
  // location 501, and the record of slot 1, which comes first, is the one kept for it.
  center->UpdateDataTotal({Slot(3, 0), Slot(10001, 0, 2), Slot(1, 501), Slot(2, 501)});

  EXPECT_THAT(Positions(), ElementsAre(1, 2, 3, 10001));
  ASSERT_TRUE(center->dicRefreshSDAgent.contains(501));
  EXPECT_EQ(center->dicRefreshSDAgent.at(501)->Pos, 1);
  // The two maps share the record.
  EXPECT_EQ(center->dicRefreshSDAgent.at(501), center->dicHonjinGaiden.at(1));
  // One event is for the push and one for the snapshot. Take empties the log, so the next check
  // counts from here.
  EXPECT_THAT(events.Take(), ElementsAre("gaiden_red_point", "gaiden_red_point"));

  // Pushes without records change nothing, and still call for the red dots: a list off the wire is never absent,
  // only empty.
  center->UpdateData(Game::HonjinGaidenList{});
  center->UpdateData(Game::GaidenHistoryList{});
  EXPECT_THAT(Positions(), ElementsAre(1, 2, 3, 10001));
  EXPECT_THAT(events.Take(), ElementsAre("gaiden_red_point", "gaiden_red_point"));

  // A snapshot without slots or history empties them, and calls for the red dots, which now have nothing to show.
  center->UpdateDataTotal(std::vector<Game::HonjinGaiden>{});
  // The element type is written out because a bare pair of braces would fit the slot overload as
  // well as the history one.
  center->UpdateDataTotal(std::vector<Game::GaidenHistory>{});
  EXPECT_THAT(Positions(), ElementsAre());
  EXPECT_TRUE(center->dicRefreshSDAgent.empty());
  EXPECT_THAT(events.Take(), ElementsAre("gaiden_red_point", "gaiden_red_point"));
}

TEST_F(SideStoryCenter, APushReplacesBySlotAndALocationKeepsItsEntryUntilARecordOfItReplacesIt) {
  center->UpdateDataTotal({Slot(1, 501), Slot(2, 502)});
  // Slot 1 moves from 501 to 503. EventState marks the new record, so that it can be told from the
  // old one still held under 501.
  Game::HonjinGaiden moved = Slot(1, 503);
  moved.EventState = true;
  center->UpdateData(Game::HonjinGaidenList{{moved}});

  EXPECT_TRUE(center->dicHonjinGaiden.at(1)->EventState);
  EXPECT_EQ(center->dicRefreshSDAgent.at(503)->Pos, 1);
  EXPECT_EQ(center->dicRefreshSDAgent.at(502)->Pos, 2);
  ASSERT_TRUE(center->dicRefreshSDAgent.contains(501)) << "the old location keeps the record it had";
  // This would be true if the push had written into the existing record instead of putting a new
  // one in its place, since 501 still points at the old one.
  EXPECT_FALSE(center->dicRefreshSDAgent.at(501)->EventState);

  // A slot whose chibi went home keeps its record; no location 0 is added.
  center->UpdateData(Game::HonjinGaidenList{{Slot(2, 0, 2)}});
  EXPECT_TRUE(center->dicRefreshSDAgent.contains(502));
  EXPECT_FALSE(center->dicRefreshSDAgent.contains(0));
  EXPECT_EQ(center->dicHonjinGaiden.at(2)->State, 2);

  // A record of the same location replaces its entry.
  center->UpdateData(Game::HonjinGaidenList{{Slot(3, 501)}});
  // In a push the later record takes over the location, unlike in a snapshot, where the first
  // record of a location wins.
  EXPECT_EQ(center->dicRefreshSDAgent.at(501)->Pos, 3);
}

TEST_F(SideStoryCenter, AttentionIsDrawnByAnEmptyOrdinarySlotOrAFinishedJob) {
  struct Case {
    std::vector<Game::HonjinGaiden> slots;
    bool attention;
  };
  // An empty slot draws attention at position 2 but not at 10002. The third and fourth cases
  // differ just in the state of slot 10002: once its job is finished, it counts too.
  const Case cases[] = {
      {{Slot(1, 501), Slot(2, 502)}, false},
      {{Slot(1, 501), Slot(2, 0)}, true},
      {{Slot(1, 501), Slot(10002, 0)}, false},
      {{Slot(1, 501), Slot(10002, 0, 2)}, true},
      {{Slot(1, 501, 2)}, true},
  };
  for (const Case& c : cases) {
    center->UpdateDataTotal(c.slots);
    EXPECT_EQ(center->IsAnyFinish(), c.attention) << c.slots.size() << " slots, last at " << c.slots.back().Pos;
  }

  // Slot 1 is now both empty and finished, and either would draw attention by itself, so the false
  // answer comes from the locked function.
  store->openFuncDic[FunctionID::FunctionID_Gaiden] = std::make_shared<OpenFunction>(nullptr, FunctionStatus::Locked);
  center->UpdateDataTotal({Slot(1, 0, 2)});
  EXPECT_FALSE(center->IsAnyFinish());
}

TEST_F(SideStoryCenter, ASideStoryIsUnderWayOnlyWithItsChibiPlaced) {
  // Side story 7 sits in a slot with location 0 and so is not under way, 8 has its chibi at 501,
  // and 9 is in no slot.
  center->UpdateDataTotal({Slot(1, 0, 1, 7), Slot(2, 501, 1, 8)});
  EXPECT_FALSE(center->IsDDDDD(7));
  EXPECT_TRUE(center->IsDDDDD(8));
  EXPECT_FALSE(center->IsDDDDD(9));
}

TEST_F(SideStoryCenter, LockedByTheFirstRowsLevelOrForWantOfARow) {
  // Two rows share ID 5 and ask for levels 10 and 99. That level 10 unlocks it shows that the
  // first row decides; by the second it would still be locked. The rows are provided before the
  // reset, so that the config reads them.
  test::ProvideRows("HonjinGaiden",
                    "ID,SeriesID,NeedPlayerLevel,Title\n"
                    "5,1,10,a\n"
                    "5,2,99,b\n");
  HonjinGaidenConfig::InitOrReset(true);
  store->SetPlayerLevel(9);
  EXPECT_TRUE(center->IsLock(5));
  store->SetPlayerLevel(10);
  EXPECT_FALSE(center->IsLock(5));
  EXPECT_TRUE(center->IsLock(6));
  EXPECT_EQ(GaidenCenter::GetGaidenConfigCellArray(5).size(), 2u);
}

TEST_F(SideStoryCenter, AFatigueBandHalvesAtItsBoundsOnlyWhenItCutsTheReward) {
  test::ProvideTable("FatigueModity",
                     "KN,N,N,N,N\n"
                     "ID,FatigueMinRatio,FatigueMaxRatio,GaidenModity,OllaModity\n"
                     "1,0,4999,10000,10000\n"
                     "2,5000,8000,5000,5000\n");
  FatigueModityConfig::InitOrReset(true);
  Hero hero;
  hero.FatigueMax = 100;
  // The bands count in ten-thousandths of the cap. With a cap of 100, 49 is 4900, in the band that
  // leaves the reward whole; 50 and 80 are 5000 and 8000, both bounds of the halving band and both
  // inside it; 81 is 8100, which no band covers, so nothing is cut.
  for (const auto [fatigue, half] : {std::pair{49, false}, {50, true}, {80, true}, {81, false}}) {
    hero.Fatigue = fatigue;
    EXPECT_EQ(GaidenCenter::IsHalfRewardByHeroFatigue(hero), half) << fatigue;
  }
  // The hero still has the 81 fatigue of the last pass. Without a cap there is no ratio to look
  // up, and the answer is no cut.
  hero.FatigueMax = 0;
  EXPECT_FALSE(GaidenCenter::IsHalfRewardByHeroFatigue(hero));
}

TEST_F(SideStoryCenter, TheFatigueBarFillsAndColoursByTheShareOfTheCap) {
  const auto make = [](const char* name) { return GameObject::Create<engine::RectTransform>(name); };
  const Handle<engine::Text> value = make("value")->AddComponent<engine::Text>();
  const Handle<engine::Image> process = make("process")->AddComponent<engine::Image>();
  const Handle<engine::Image> lv = make("lv")->AddComponent<engine::Image>();
  struct Case {
    int fatigue, max;
    const char* text;
    float fill;
    Color colour;
    const char* icon;
  };
  // The text shows the true numbers while the fill stops at 1, as 120 of 100 shows. Exactly half
  // already takes the second colour and icon.
  const Case cases[] = {
      {30, 100, "30/100", 0.3f, ExtentionNorra::ToColor(0x7EC72CFF), "neizhi_icon_pilaodu02"},
      {50, 100, "50/100", 0.5f, ExtentionNorra::ToColor(0xFFAE00FF), "neizhi_icon_pilaodu03"},
      {120, 100, "120/100", 1, ExtentionNorra::ToColor(0xEC2121FF), "neizhi_icon_pilaodu04"},
      // Without a cap any fatigue is past it, and none is nothing.
      {5, 0, "5/0", 1, ExtentionNorra::ToColor(0xEC2121FF), "neizhi_icon_pilaodu04"},
      {0, 0, "0/0", 0, ExtentionNorra::ToColor(0x7EC72CFF), "neizhi_icon_pilaodu02"},
  };
  for (const Case& c : cases) {
    Hero hero;
    hero.Fatigue = c.fatigue;
    hero.FatigueMax = c.max;
    GaidenCenter::HeroFatigueStyle(hero, value, process, lv);
    EXPECT_EQ(value->GetText(), c.text);
    EXPECT_FLOAT_EQ(process->FillAmount(), c.fill) << c.text;
    EXPECT_EQ(process->GetColor(), c.colour) << c.text;
    ASSERT_TRUE(lv->GetSprite()) << c.text;
    EXPECT_EQ(lv->GetSprite()->Name(), c.icon) << c.text;
  }
}

TEST_F(SideStoryCenter, ACopiedRewardListLeavesTheTableRowsAlone) {
  // Ids and counts are paired by position: 3 of item 2 and 1 of item 10.
  const ItemList rewards = UtilGame::ParseItem({2, 10}, {3, 1});
  ItemList copy = GaidenCenter::CopyRewardList(rewards);
  // The list holds its items through pointers, so copying the list without its items would let
  // this 99 show up in the original.
  copy[0]->Count = 99;
  EXPECT_EQ(rewards[0]->Count, 3);
  EXPECT_EQ(copy[1]->ItemID, 10);
}

TEST_F(SideStoryCenter, ATiringBandHalvesOnlyTheRewardsOnShow) {
  test::ProvideTable("FatigueModity",
                     "KN,N,N,N,N\n"
                     "ID,FatigueMinRatio,FatigueMaxRatio,GaidenModity,OllaModity\n"
                     "1,0,7999,10000,10000\n"
                     "2,8000,10000,5000,5000\n");
  FatigueModityConfig::InitOrReset(true);
  const ItemList rewards = UtilGame::ParseItem({2, 10, 52005}, {3, 1, 7});
  // No tips at all: every reward comes back as it is, though the band cuts.
  const Owned<UList<ItemTips>> noTips = MakeOwned<UList<ItemTips>>();
  const ItemList returned = GaidenCenter::IsHalfRewardList(*noTips, rewards, 2);
  ASSERT_EQ(returned.size(), 3u);
  // Halving would change a 3 or a 7 whichever way it is rounded, while a 1 could round back to 1,
  // so the first and last counts carry the check.
  EXPECT_EQ(returned[0]->Count, 3);
  EXPECT_EQ(returned[1]->Count, 1);
  EXPECT_EQ(returned[2]->Count, 7);
  EXPECT_NE(returned[2], rewards[2]) << "a copy, not the table's row";
}

TEST(GaidenCenterMembers, ScriptsCanCallTheFatigueCutOfTheRewards) {
  // Scripts find the method by name through reflection, so exactly one method of that name has to
  // be registered, with something to call behind it.
  const auto methods = engine::ClassOf<GaidenCenter>().FindMethods("IsHalfRewardList").methods;
  ASSERT_EQ(methods.size(), 1u);
  EXPECT_TRUE(methods[0]->calling);
}

}  // namespace
}  // namespace vorda
