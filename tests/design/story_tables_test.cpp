/*
 * Feeds short CSV texts to the design tables and checks what the config classes derive from them:
 * look-ups, ordered lists, joins between tables and the state of a crossroads. A test provides its
 * rows first and then reads the table through its _() instance; several exploration tests run
 * GameDesign::Init in between. Some expected values, such as the path main/10011, come from sample
 * rows instead of rows given here. Where a table has to be read again, InitOrReset(true) does it.
 * Several tests also go through reflection or Lua, because scripts reach the same fields by name.
 */
#include <gmock/gmock.h>

#include "design/exploration/tokoyo_cross_data.h"
#include "design/exploration/tokoyo_layer_config.h"
#include "design/framework/table/csv_mgr.h"
#include "design/game_design.h"
#include "design/items/reward_config.h"
#include "design/row_ids.h"
#include "design/stories/activity_story_configs.h"
#include "design/stories/side_story_configs.h"
#include "design/stories/story_chapter_config.h"
#include "design/stories/story_config.h"
#include "design/stories/story_extra_configs.h"
#include "engine/object/random.h"
#include "engine/object/reflection.h"
#include "net/records/exploration_records.h"
#include "script/binding/lua_env.h"
#include "support/bundles.h"
#include "support/tables.h"

namespace vorda {
namespace {

using test::Each;
using test::ProvideRows;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

// The alias below gives the exploration tests the same set-up under a suite name of their own.
class StoryTables : public testing::Test {
  void SetUp() override { test::StartBundles(); }
};
using ExplorationTables = StoryTables;

TEST_F(StoryTables, TheLookUpsFollowTableOrder) {
  ProvideRows("Story",
              "storyId,storyType,storyTitle,storyPath,level\n"
              "20001,1,1,a,2\n10006,5,2,b,2\n10007,12,1,a\n9999,8,0\n10007,1,0,c");
  const StoryConfig* stories = StoryConfig::_();
  // Five lines make four rows: the second line with the key 10007 adds none, though its script
  // still enters the name look-up.
  EXPECT_THAT(Each(stories->Rows(), &StoryConfig::chapterID), ElementsAre(2, 0, 1, 0));
  EXPECT_EQ(stories->InitHeadStory->storyId, 10006);
  EXPECT_EQ(stories->InitHead2PartStory->storyId, 10007);
  EXPECT_EQ(StoryConfig::GetStoryGuide(10000), 20001);
  EXPECT_EQ(StoryConfig::GetStoryGuide(20001), -1);
  // Level 2 lists 20001 before 10006, as the table does and not by id. A level that unlocks
  // nothing has no list at all, which callers can tell from an empty one.
  EXPECT_THAT(StoryConfig::GetUnlockedList(2), Optional(ElementsAre(20001, 10006)));
  EXPECT_EQ(StoryConfig::GetUnlockedList(3), std::nullopt);
  // Script a stands on 20001 and on 10007, and the later row wins. Script c stands on the repeated
  // 10007 line alone. An empty name and an unknown one both give 0.
  EXPECT_THAT(Each(std::vector<std::string>{"a", "c", "", "z"}, StoryConfig::GetStoryIDByXmlName),
              ElementsAre(10007, 10007, 0, 0));
  // Scripts find the look-ups on the classes.
  for (const auto& [table, field] : {std::pair{"StoryConfig", "xmlNameMap"},
                                     {"StoryConfig", "levelUnlockMap"},
                                     {"StoryConfig", "ListStoryGuide"},
                                     {"StoryConfig", "InitHeadStory"},
                                     {"StoryConfig", "InitHead2PartStory"},
                                     {"StoryConfig", "chapterStory"},
                                     {"StoryConfig", "storyJudgeList"},
                                     {"StoryChapterConfig", "ChapterList"},
                                     {"GaidenStoryConfig", "xmlNameMap"},
                                     {"HeroStoryConfig", "xmlNameMap"},
                                     {"ActivityStoryConfig", "xmlNameMap"},
                                     {"ActivityTaleConfig", "xmlNameMap"},
                                     {"TaleStoryConfig", "xmlNameMap"},
                                     {"HeroStoryChapterConfig", "ChapterList"},
                                     {"HeroStoryChapterConfig", "SortedHeroList"},
                                     {"StoryAssConfig", "InitStoryAssConfig"}}) {
    // The null test comes before the address, so a field that scripts could no longer find fails
    // with its name in the message instead of crashing the test.
    const engine::Class::Member* member = engine::GetClass(table).FindField(field);
    EXPECT_TRUE(member && member->field->staticAddress) << table << "." << field;
  }
}

// IsAfter follows nextStory from the story it is called on and is false once it meets the id, the
// story itself included. From 2 the walk meets 2, 3 and 4, the last being named by row 3 without a
// row of its own. An id that the walk never meets counts as passed, even one from another chain,
// such as 10.
TEST_F(StoryTables, IsAfterWalksTheChainEvenIfItRunsInACircle) {
  ProvideRows("Story", "storyId,nextStory\n1,2\n2,3\n3,4\n10,11\n11,12\n12,11");
  const StoryConfig* second = StoryConfig::_()->GetData(2);
  for (const int id : {2, 3, 4}) EXPECT_FALSE(second->IsAfter(id)) << id;
  for (const int id : {1, 10}) EXPECT_TRUE(second->IsAfter(id)) << id;
  // Story 1 is not on the way 10, 11, 12, 11, so this call returns only if the walk notices that
  // it has come round.
  EXPECT_TRUE(StoryConfig::_()->GetData(10)->IsAfter(1));
  EXPECT_FALSE(StoryConfig::_()->GetData(10)->IsAfter(12));
  EXPECT_TRUE(StoryConfig::_()->GetData(3)->IsAfter(0)) << "before the first story";
}

TEST_F(StoryTables, ReviewChaptersTakeTheirStoriesFromTheTableTheyName) {
  ProvideRows("StoryChapter", "ID,order,type,storyType,subStory\n1,5,0,0,10011|7\n2,1,1,2,1\n3,2,0,1,1\n4,0,2,9,7");
  // Chapters 3 and 1 have type 0 and are sorted by order, 2 before 5. Chapters 2 and 4 have lower
  // orders but other types, so they stay out of the list, while GetData still finds them.
  EXPECT_THAT(Each(StoryChapterConfig::_()->ChapterList, &StoryChapterConfig::ID), ElementsAre(3, 1));
  const auto paths = [](int id) {
    return Each(StoryChapterConfig::_()->GetData(id)->SubStoryConfs, &CommonStoryConfig::storyPath);
  };
  // The storyType column picks the table: 0 gives main, 2 side and 1 activity stories. Story 7 has
  // no row in the main table and is dropped.
  EXPECT_THAT(paths(1), ElementsAre("main/10011"));
  EXPECT_THAT(paths(2), ElementsAre("side/1"));
  EXPECT_THAT(paths(3), ElementsAre("activity/1"));
  // A storyType that names no table still yields one entry, with an empty path, so the list is not
  // empty here.
  EXPECT_THAT(paths(4), ElementsAre(""));
}

TEST_F(StoryTables, AHeroinesChaptersNumberTheirStories) {
  ProvideRows("HeroStory", "ID\n1\n2\n3\n4");
  ProvideRows("HeroStoryChapter", "heroID,chapterID,subStory\n2,1,1|9|2\n1,1\n2,2,3");
  // The chapters are read before the stories are looked at: the HeroStory rows above give ids
  // alone, and the numbers and heroines checked next come from the chapter table.
  const HeroStoryChapterConfig* chapters = HeroStoryChapterConfig::_();
  // Places count from 1 along the subStory list 1|9|2. Id 9 has no row but uses up place 2, so
  // story 2 gets 3. Story 3, alone in its chapter, stays at 0, as does story 4, which no chapter
  // lists.
  EXPECT_THAT(Each(HeroStoryConfig::_()->Rows(), &HeroStoryConfig::IndexInChapter), ElementsAre(1, 3, 0, 0));
  EXPECT_THAT(Each(HeroStoryConfig::_()->Rows(), &HeroStoryConfig::HeroID), ElementsAre(2, 2, 2, 0));
  // Heroine 2 has two chapter rows but one entry here, and she comes before 1 because her first
  // row does.
  EXPECT_THAT(Each(HeroStoryChapterConfig::SortedHeroList, &HeroStoryChapterConfig::HeroID), ElementsAre(2, 1));
  LuaEnv lua;
  lua.DoString("assert(#vorda.HeroStoryChapterConfig.SortedHeroList == 2, 'scripts reach the class-wide list')",
               "test");
  EXPECT_EQ(HeroStoryChapterConfig::ChapterList.at(2).size(), 2u);
  const auto second = chapters->GetStoryList(2, 2);
  ASSERT_TRUE(second);
  EXPECT_THAT(Each(*second, &HeroStoryConfig::ID), ElementsAre(3));
  EXPECT_EQ(chapters->GetStoryList(2, 3), std::nullopt) << "a page that she does not have is none, not an empty list";
}

TEST_F(StoryTables, ScriptsFindEveryStoryByItsScriptTheLaterOfTwoWinning) {
  ProvideRows("GaidenStory", "storyId,path\n1,side/a\n2,\n3,side/a\n3,side/b");
  // The function answers 0 for an empty name, although the map itself holds story 2 under that
  // key, as the script below checks.
  EXPECT_THAT(Each(std::vector<std::string>{"side/a", "side/b", "", "side/z"}, GaidenStoryConfig::GetStoryIDByXmlName),
              ElementsAre(3, 3, 0, 0));
  LuaEnv lua;
  lua.DoString(
      "local map = vorda.GaidenStoryConfig.xmlNameMap\n"
      "assert(map['side/a'] == 3 and map['side/b'] == 3, 'a row whose key is taken still names its script')\n"
      "assert(map[''] == 2, 'a story without a script is entered under the empty name')",
      "test");
}

TEST_F(StoryTables, TalesAreNumberedAsListedAndTheirItemsNeedCounts) {
  ProvideRows("ActivityTale", "ID,NeedHeroID,IsShow\n1,1,1\n2,1,0\n3,2,1\n4,1,1");
  // Tale 2 is not shown and tale 3 belongs to another heroine. The numbers are given after that
  // selection, so tale 4 is number 2.
  const auto tales = ActivityTaleConfig::GetStoryListByHeroID(1, true);
  EXPECT_THAT(Each(tales, &CommonStoryConfig::storyID), ElementsAre(1, 4));
  EXPECT_THAT(Each(tales, &CommonStoryConfig::storyNum), ElementsAre("1", "2"));

  ProvideRows("TaleStory", "ID,ItemID,ItemCnt\n1,1|2|4,5|6");
  // Ids and counts are paired by position. The third id, 4, has no count and makes no item.
  EXPECT_THAT(Each(TaleStoryConfig::_()->GetData(1)->items, &Item::Count), ElementsAre(5, 6));
}

TEST_F(StoryTables, ActivityTextsAreDrawnInThousandths) {
  // The weights are shares of 1000, not of their sum. Text a gets 200 of 1000, so about 400 of
  // 2000 draws. The weight 100 has no text, and with the 400 left over it makes 500 of 1000 empty
  // draws, about 1000.
  ProvideRows("ActivityInfo", "ID,Des,Weight\n1,a|b|c,200|0|300|100");
  // A fixed seed makes the draws repeatable, so the tolerances below cannot fail by chance from
  // run to run.
  engine::Random::Seed(1);
  std::map<std::string, int> seen;
  for (int i = 0; i < 2000; ++i) ++seen[ActivityInfoConfig::_()->GetData(1)->getRandomDes()];
  EXPECT_NEAR(seen["a"], 400, 70);
  EXPECT_EQ(seen["b"], 0);
  EXPECT_NEAR(seen[""], 1000, 70);
}

TEST_F(ExplorationTables, ALayerListsEachReachablePointOnce) {
  ProvideRows("TokoyoGrid", "Grid,NextGrid\n101,3|2\n2,101|4\n3,4|99\n4,2\n5,101");
  GameDesign::Init();
  // The walk goes breadth first from the start 101: its neighbours 3 and 2 in their written order,
  // then 4 from point 3. Depth first would put 4 before 2. Point 99 has no row and is skipped, the
  // way back from 2 to 101 adds nothing, and 5 leads in but cannot be reached.
  EXPECT_THAT(TokoyoLayerConfig::_()->GetData(1)->AllPoint(), ElementsAre(101, 3, 2, 4));
  EXPECT_THAT(TokoyoLayerConfig::_()->GetData(2)->AllPoint(), IsEmpty()) << "its start has no row";
}

TEST_F(ExplorationTables, APointOrLayerNamingNothingHasNoList) {
  ProvideRows("TokoyoGrid", "Grid,Event\n1,nil\n2,9999");
  ProvideRows("TokoyoLevel", "Level,StarCondition,StarReward\n1,nil,nil");
  GameDesign::Init();
  // The word nil in a cell means no list, whereas an id that finds no row leaves a list with
  // nothing in it.
  EXPECT_EQ(TokoyoWayPointConfig::_()->GetData(1)->pointEventList, std::nullopt);
  EXPECT_THAT(TokoyoWayPointConfig::_()->GetData(2)->pointEventList, Optional(IsEmpty())) << "an id without a row";
  const TokoyoLayerConfig* layer = TokoyoLayerConfig::_()->GetData(1);
  EXPECT_EQ(layer->StarConditions, std::nullopt);
  EXPECT_EQ(layer->rewardList, std::nullopt);
  LuaEnv lua;
  // The cast is there because the script is handed a mutable object; the script below only reads
  // it.
  lua.Global().Set("layer", const_cast<TokoyoLayerConfig*>(layer));
  lua.DoString("assert(layer.StarConditions == nil and layer.rewardList == nil, 'scripts see no lists')", "test");
}

// The order in which a case lists its columns does not decide the answer: NextLevel is written
// before TeamID, yet TeamID is the one named.
TEST_F(ExplorationTables, ATableLackingColumnsNamesTheFirstInTheOrderOfItsColumns) {
  struct Case {
    std::string table;
    std::vector<std::string> without;
    std::string firstMissing;
  };
  for (const Case& each : {
           Case{"TokoyoLevel", {"NextLevel", "TeamID"}, "TeamID"},
           Case{"TokoyoLevel", {"MapRes", "StarCondition"}, "StarCondition"},
           Case{"TokoyoLevel", {"RecommendLevel", "CardUp"}, "CardUp"},
           Case{"TokoyoGrid", {"NodeName", "ConditionGroup"}, "ConditionGroup"},
       }) {
    CSVMgr::CleanCSVInfoCache();  // each case leaves the sample's columns out anew
    ProvideRows(each.table, each.table == "TokoyoGrid" ? "Grid\n1" : "Level\n1", each.without);
    // Loading the referred tables first means that the missing column reported belongs to the
    // table under test and not to one read along the way.
    const auto read = [&] {
      // The tables that a row refers to are loaded before it, as at login.
      TokoyoCrossConditionConfig::_();
      TokoyoCrossGroupConfig::_();
      TokoyoWayPointEventConfig::_();
      // The grid case must return here, since the next line would already read the way points as a
      // mere dependency of the layers.
      if (each.table == "TokoyoGrid") return void(TokoyoWayPointConfig::InitOrReset(true));
      TokoyoWayPointConfig::_();
      TokoyoStarConditionConfig::_();
      RewardConfig::_();
      TokoyoLayerConfig::InitOrReset(true);
    };
    EXPECT_EQ(test::FirstMissingColumn(read), each.firstMissing) << each.table;
  }
  // Each entry gives the table, its rows, the columns left out, the one expected to be named and
  // the call that reads the table again.
  test::ExpectFirstMissingColumns({
      {"TokoyoCrossCondGroup",
       "GroupID\n1",
       {"Conditions", "AddPercent"},
       "Conditions",
       [] { TokoyoCrossGroupConfig::InitOrReset(true); }},
      {"TaleStory", "ID\n1", {"ItemID", "ItemCnt"}, "ItemID", [] { TaleStoryConfig::InitOrReset(true); }},
      {"PrizeAward", "ID\n1", {"ItemID", "ItemCnt"}, "ItemID", [] { PrizeAwardConfig::InitOrReset(true); }},
      {"HeroStoryChapter",
       "heroID,chapterID\n1,1",
       {"image", "name"},
       "name",
       [] { HeroStoryChapterConfig::InitOrReset(true); }},
      {"HeroStory", "ID\n1", {"NextStory", "Title"}, "Title", [] { HeroStoryConfig::InitOrReset(true); }},
      {"ActivityStory", "storyId\n1", {"storyPath", "level"}, "level", [] { ActivityStoryConfig::InitOrReset(true); }},
      {"ActivityStory",
       "storyId\n1",
       {"stageID", "warningContent"},
       "warningContent",
       [] { ActivityStoryConfig::InitOrReset(true); }},
      {"ActivityTale", "ID\n1", {"storyPath", "Image"}, "Image", [] { ActivityTaleConfig::InitOrReset(true); }},
  });
}

TEST_F(ExplorationTables, CrossroadsThatShareAGroupKeepTheirOwnState) {
  ProvideRows("TokoyoCrossCondGroup", "GroupID,BasePercent,Conditions,AddPercent\n1,50,1|2,20\n2,60,3,10");
  GameDesign::Init();
  TokoyoCrossData here({1, 2}), mirrored({2, 1}), oneWay({1});
  const Game::TokoyoCrossCondStatus met{.Heroid = 3, .Status = true}, unmet;

  // Both crossroads are refreshed before either is checked. If the status were kept on the shared
  // groups, the second refresh would mark condition 3 as met, and the first would stand at 70
  // against 70. The fourth status here has no condition to go with it and is ignored.
  here.RefeshStatus({.IsLeftRoad = true, .CondStatus = {met, met, unmet, met}});
  mirrored.RefeshStatus({.IsLeftRoad = false, .CondStatus = {met, met}});
  EXPECT_THAT(Each(here.conditionList(), &TokoyoCrossCondition::isLeft), ElementsAre(true, true, false));
  // The result is 1 if the first sum is larger, 2 if the second is and 0 on a tie. Group 1 has two
  // conditions but one weight, so with both met it reaches 50 + 20 = 70; group 2 stays at its base
  // of 60 while its condition is unmet.
  EXPECT_EQ(here.randomType(), 1) << "70 against 60";
  EXPECT_EQ(mirrored.randomType(), 0) << "70 against 70";
  EXPECT_EQ(oneWay.randomType(), 2) << "0 against 50";
  const TokoyoHeroConfig* firstDecider = here.decideHero();
  EXPECT_EQ(firstDecider->heroID, 1);
  // Reading the heroine table again between the two calls shows whether the crossroads holds on to
  // its row or looks it up anew.
  TokoyoHeroConfig::InitOrReset(true);
  EXPECT_EQ(here.decideHero(), firstDecider) << "heroine 1, once read, is kept";
  EXPECT_EQ(here.conditionList()[2].config->Des(), "1 heroine with favor level 3 or more");
  EXPECT_TRUE(engine::ClassOf<TokoyoCrossData>().FindField("mConditionList")) << "the kept list, by its name";
}

TEST_F(ExplorationTables, AGroupsConditionsCanBeParsedAgainByName) {
  ProvideRows("TokoyoCrossCondGroup", "GroupID,BasePercent,Conditions,AddPercent\n1,50,1|2,20");
  GameDesign::Init();
  TokoyoCrossGroupConfig* group = TokoyoCrossGroupConfig::_()->GetData(1);
  EXPECT_EQ(engine::ClassOf<TokoyoCrossGroupConfig>().FindMethods("ParseConditions").methods.size(), 1u);

  // The parsed list replaces the old one: the two conditions of the row give way to a single one
  // of weight 10.
  group->ParseConditions({3}, {10});
  EXPECT_THAT(Each(group->conditionList.value(), &TokoyoCrossCondition::weight), ElementsAre(10)) << "a new list";
  group->ParseConditions({}, {5});
  EXPECT_THAT(Each(group->conditionList.value(), &TokoyoCrossCondition::weight), ElementsAre(10))
      << "no ids: left alone";

  TokoyoCrossGroupConfig bare;
  bare.ParseConditions({3}, {});
  EXPECT_EQ(bare.conditionList, std::nullopt) << "a group without weights has no conditions";
}

}  // namespace
}  // namespace vorda
