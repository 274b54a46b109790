/*
 * Tests when nodes on the heroes' and the player's growth roads may be opened, when red dots
 * light, how voice lines are weighted, and how pushed trysts and follow lists are taken in. The
 * tests put needs into fresh nodes or design rows, set the hero's record in the store, and ask the
 * shared GrowRoadMgr. A test that provides its own rows must rebuild the table with InitOrReset
 * before it asks. The last test works on FansMgr and the events it sends.
 */
#include "core/util/preferences.h"
#include "design/growth/player_road_configs.h"
#include "design/growth/warrior_road_configs.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_relation_config.h"
#include "design/stories/side_story_configs.h"
#include "features/growth/grow_road_mgr.h"
#include "features/portrait/favor/fans_mgr.h"
#include "player/hero.h"
#include "player/store_fixture.h"
#include "script/vorda_lua.h"
#include "story/panels/story_panel.h"
#include "support/panels.h"
#include "support/tables.h"

namespace vorda {
namespace {

using enum Game::HeroInfoState;
using enum Game::HeroInfoType;

constexpr int kAkari = 1;
constexpr int kYuna = 2;

class GrowRoad : public StoreTest {
 protected:
  Handle<GrowRoadMgr> road = GrowRoadMgr::Instance();
};

// The veteran's Akari has favor 5, and the cards 20011 with one star and 20012 with three.
TEST_F(GrowRoad, AHeroNodeNeedsAllThatItsRowAsks) {
  using Node = WarriorRoadConfig;
  struct Case {
    int Node::*need;
    int met, unmet;
  };
  const int condition = WarriorRoadConditionConfig::_()->Keys().at(0);
  store->WarriorRoadConditionDic[condition] = 2;
  // Two ids are studied but only the first belongs to the tree, so she has one point: needPoint 1
  // is met and 2 is not.
  road->GetHeroData(kAkari)->WarriorRoad = {Node::_()->GetItems(kAkari)->at(0)->gridID, 987654};
  // A need is met at exactly the value held and fails one above it, save the card id, which is
  // simply owned or not. The node is new in each round, so no need of an earlier case lingers.
  for (const Case c : {Case{&Node::needFavorLevel, 5, 6},
                       {&Node::needCardStar, 3, 4},
                       {&Node::needCardID, 20012, 29999},
                       {&Node::needPoint, 1, 2},
                       {&Node::ownGold, 200'000, 200'001},
                       {&Node::conditionCount, 2, 3}}) {
    Node node;
    node.heroId = kAkari;
    node.conditionID = condition;
    node.*c.need = c.met;
    EXPECT_TRUE(road->IsCanLock(&node)) << c.met;
    node.*c.need = c.unmet;
    EXPECT_FALSE(road->IsCanLock(&node)) << c.unmet;
  }
}

TEST_F(GrowRoad, APlayerNodeMeasuresWhatItsTypeNames) {
  using enum PlayerRoadConfig::SpType;
  struct Case {
    PlayerRoadConfig::SpType type;
    std::vector<int> reached;
  };
  store->TotalhangTimes = 60;
  store->TotalGardens = 7;
  for (const Case& c : {Case{HumenFavorTotal, {5 + 4 + 3}},
                        {GhostFavorTotal, {4}},
                        {MonsterFavorTotal, {2}},
                        {XirenFavorTotal, {1}},
                        {CardStarTotal, {2, 5}},
                        {SpaTimeTotal, {60}},
                        {GardenTotal, {7}}}) {
    PlayerRoadConfig node;
    node.needSpType = c.type;
    node.needSpParam = c.reached;
    EXPECT_TRUE(road->IsCanLock(&node)) << static_cast<int>(c.type);
    // Only the last parameter rises by one: the favor total of 12 fails at 13, and {2, 5} fails as
    // {2, 6}, so the bound itself counts as reached.
    ++node.needSpParam.back();
    EXPECT_FALSE(road->IsCanLock(&node)) << static_cast<int>(c.type);
  }
}

TEST_F(GrowRoad, IsRedUntilTheStudiableNodesHaveBeenSeen) {
  const std::vector<int> roots = road->GetHeroCanUnlockGird(kAkari);
  ASSERT_FALSE(roots.empty());
  for (const int grid : roots) EXPECT_EQ(WarriorRoadConfig::_()->GetItems(kAkari, grid)->parentID, 0);
  EXPECT_TRUE(road->HeroGrowroadRed(kAkari));
  road->RecordHeroRead(kAkari);
  EXPECT_FALSE(road->HeroGrowroadRed(kAkari));

  // Studying the roots takes the first of them off the list and lights the dot again, although the
  // earlier list was recorded as seen.
  road->GetHeroData(kAkari)->WarriorRoad = roots;
  EXPECT_THAT(road->GetHeroCanUnlockGird(kAkari), testing::Not(testing::Contains(roots[0])));
  EXPECT_TRUE(road->HeroGrowroadRed(kAkari));
  store->GetHero(kAkari)->OpenHonjin = false;
  EXPECT_FALSE(road->HeroGrowroadRed(kAkari));
}

TEST_F(GrowRoad, PointsAreTheStudiedIdsOfTheTreeAndANodeNumberedZeroIsStudiedOnlyOnTheRecord) {
  const WarriorRoadConfig& root = *WarriorRoadConfig::_()->GetItems(kAkari)->at(0);
  ASSERT_EQ(root.parentID, 0);
  const int rootGrid = root.gridID;
  road->GetHeroData(kAkari)->WarriorRoad = {rootGrid, 987654};
  EXPECT_EQ(road->GetRealOwnPoint(kAkari), 1) << "an id of no node of the tree is no point";

  test::ProvideRows("WarriorRoad", "heroId,gridID\n1,0");
  WarriorRoadConfig::InitOrReset(true);
  // The record holds rootGrid, which the new table lacks, so it earns no point. Node 0 is not on
  // the record and is still offered: the number zero alone must not pass for studied.
  road->GetHeroData(kAkari)->WarriorRoad = {rootGrid};
  EXPECT_EQ(road->GetRealOwnPoint(kAkari), 0);
  EXPECT_THAT(road->GetHeroCanUnlockGird(kAkari), testing::Contains(0));
}

TEST_F(GrowRoad, ANodeWhoseKeyRepeatsIsJudgedByTheRowTheTableKeeps) {
  // Akari has favor 5: the first row of node 1 asks too much of her, the second nothing.
  test::ProvideRows("WarriorRoad", "heroId,gridID,needFavorLevel\n1,1,99\n1,1,0");
  WarriorRoadConfig::InitOrReset(true);
  ASSERT_EQ(WarriorRoadConfig::_()->GetItems(kAkari)->size(), 2);
  road->GetHeroData(kAkari)->WarriorRoad = {};
  // Her list holds both rows, yet nothing is offered: the second is judged through its key as
  // well, which leads to the first row and its need of 99 against a favor of 5. Judged by its own
  // fields, the second row would pass.
  EXPECT_THAT(road->GetHeroCanUnlockGird(kAkari), testing::IsEmpty());
}

TEST_F(GrowRoad, ARelationIsRedAlsoBehindAFinishedOne) {
  // Relation 35 is finished at 2 and stands first, so the dot has to come from 12 at 1. A search
  // that stops at the first entry would miss it.
  HeroRelationConfig::_()->GetData(kAkari)->Relations = {35, 12};
  road->GetHeroData(kAkari)->HeroRelations = {{35, 2}, {12, 1}};
  EXPECT_TRUE(road->HeroRelationRed(kAkari));
  EXPECT_EQ(UtilNorra::ReadPlayerPrefs<std::string>("RelationPref_1"), "2");

  road->GetHeroData(kYuna)->FavorLevel = 3;
  EXPECT_FALSE(road->HeroRelationRed(kAkari));
}

TEST_F(GrowRoad, WeighsALineByFavorAndUnlock) {
  DialogConfig& line = *DialogConfig::_()->GetData(1001);
  line.MinFavorLevel = 3;
  line.MaxFavorLevel = 5;
  // Both ends of the range count: 3 and 5 give the full 100, 2 gives nothing and 6 still gives 20.
  // The loop leaves her favor at 6 for the checks below.
  for (const auto [favor, weight] : {std::pair(2, 0), {3, 100}, {5, 100}, {6, 20}}) {
    road->GetHeroData(kAkari)->FavorLevel = favor;
    EXPECT_EQ(road->GetSoundWeight(kAkari, line.id, false), weight) << favor;
  }

  line.UnlockType = Game::HeroInfoUnlockType::HeroInfoUnlockType_Task;
  EXPECT_EQ(road->GetSoundWeight(kAkari, line.id, false), 0);
  EXPECT_EQ(road->GetSoundWeight(kAkari, line.id, true), 100);
  road->GetHeroData(kAkari)->Voices = {{line.id, HeroInfoState_Lock}};
  EXPECT_EQ(road->GetSoundWeight(kAkari, line.id, false), 0);
  // The pushed entry names no state and is stored as unread, which is enough to unlock the line.
  // The weight is then 20, not 100, because her favor is still 6.
  road->UpdateGRData(Game::HeroInfoData{HeroInfoType_Voices, line.id});
  EXPECT_EQ(road->GetSoundWeight(kAkari, line.id, false), 20);
  EXPECT_EQ(store->GetHero(kAkari)->GetHeroInfoState(HeroInfoType_Voices, line.id), HeroInfoState_Unread);
}

TEST_F(GrowRoad, AStudiedStoryNodePlaysItsStory) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  constexpr int kStoryNode = 4;
  const WarriorRoadConfig& node = *WarriorRoadConfig::_()->GetItemByGridid(kStoryNode, kAkari);
  ASSERT_EQ(node.awardType, Game::WarriorRoadAwardType::WarriorRoadAwardType_Story);
  HeroStoryConfig::_()->GetData(std::stoi(node.awardParam.at(0)))->Path = "main/10001";
  road->req = {kAkari, kStoryNode};
  road->StudyClickCallBack();
  EXPECT_TRUE(ui->GetPanel<StoryPanel>());
  EXPECT_EQ(road->req.HeroID, 0);
}

TEST_F(GrowRoad, MergesTrystsInTheirPlaces) {
  store->UpdateHeroDataTrystNtf({kAkari, {{1, 0}, {2, 0}}});
  // Tryst 1 is updated where it stands and 3 goes to the end, so the order of this push does not
  // matter to the entries already there.
  store->UpdateHeroDataTrystNtf({kAkari, {{3, 0}, {1, 1}}});
  EXPECT_THAT(road->GetHeroData(kAkari)->Trysts,
              ElementsAre(testing::FieldsAre(1, 1), testing::FieldsAre(2, 0), testing::FieldsAre(3, 0)));
}

TEST_F(GrowRoad, TellsFollowersFromThoseTheyAffect) {
  test::EventLog events({FansMgr::FAN_EVENT});
  FansMgr& fans = FansMgr::_();
  fans.HeroFollowListNtf(std::vector<Game::FollowData>{{.EffectHeroID = kAkari, .HeroID = kYuna}});
  // IsFan holds for the hero in EffectHeroID and not for the one in HeroID, whom IsContain finds.
  EXPECT_TRUE(fans.IsFan(kAkari) && fans.IsContain(kYuna));
  EXPECT_FALSE(fans.IsFan(kYuna));
  EXPECT_EQ(fans.GetHero(1), nullptr);
  // Take also empties the log, so a later check counts only the events sent since the one before.
  EXPECT_EQ(events.Take().size(), 1);

  // A push without a list, as a script may send it, changes nothing; an empty list empties the slots.
  VordaLua::DoString("vorda.FansMgr._():HeroFollowListNtf(nil)");
  EXPECT_EQ(fans.GetHeros().size(), 1);
  EXPECT_TRUE(events.Take().empty());
  fans.HeroFollowListNtf(std::vector<Game::FollowData>{});
  EXPECT_TRUE(fans.GetHeros().empty());
  EXPECT_EQ(events.Take().size(), 1);
}

}  // namespace
}  // namespace vorda
