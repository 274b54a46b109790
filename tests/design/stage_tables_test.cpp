/*
 * Checks how rows of the design tables become objects and what those objects answer about
 * chapters, stages, stories, ranks, pictures and blocked words. Most cases give a table a few rows
 * of CSV text, reach it through its _() accessor or force a fresh read with InitOrReset(true), and
 * compare what the row methods return. The rows must be in place before the read they are meant
 * for, because a table already loaded keeps what it has. Several cases ask the same question
 * through a Lua script, so that scripts and C++ agree on values and on what counts as nil. The
 * last cases log a player in and follow progress from one stage to the next.
 */
#include <gmock/gmock.h>

#include "design/battle/attribute_display_config.h"
#include "design/battle/unit_configs.h"
#include "design/block_words_config.h"
#include "design/framework/table/csv_mgr.h"
#include "design/game_design.h"
#include "design/global_design_config.h"
#include "design/items/reward_config.h"
#include "design/row_ids.h"
#include "design/stages/chapter_config.h"
#include "design/stages/loading_cg_config.h"
#include "design/stages/pvp_rank_config.h"
#include "design/stages/reward_task_config.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_detail_configs.h"
#include "design/stages/stage_result_configs.h"
#include "design/stories/story_config.h"
#include "design/stories/story_extra_configs.h"
#include "design/tasks/achievement_config.h"
#include "engine/object/global.h"
#include "engine/object/random.h"
#include "engine/object/reflection.h"
#include "script/binding/lua_env.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/fix64_printer.h"
#include "support/isolation.h"
#include "support/player.h"
#include "support/tables.h"

namespace vorda {
namespace {

using test::Each;
using test::ProvideRows;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::Pair;

// Opens the bundles before each case, so that tables a case does not replace can still be read
// from them. The BlockedWords case further down does without this fixture because it needs a read
// with no bundles open.
class StageTables : public testing::Test {
  void SetUp() override { test::StartBundles(); }
};

TEST_F(StageTables, TheFirstUseOfTheStagesLoadsAllTables) {
  // Nothing has called GameDesign::Init here: asking for one stage is enough to load the design as
  // a whole, which the next line checks.
  const StageConfig* stage = StageConfig::_()->GetData(101);
  EXPECT_TRUE(GameDesign::IsLoaded());
  EXPECT_EQ(stage->Chapter()->Name(), "The Lantern Road");
  // Compares pointers, so the chapter must list the very row that the stage table hands out and
  // not a copy of it.
  EXPECT_EQ(stage->Chapter()->Stages().front(), stage);
  EXPECT_EQ(stage->Chapter()->starRewardList->size(), 3u);
  EXPECT_EQ(stage->MapPoint()->ToString(), "101(-540,120)");
}

TEST_F(StageTables, AChapterSortsItsStagesAndLeavesOutUnlistedChallenges) {
  // Stages 2 and 3 both have type 13, but only stage 2, with order 0, is left out. Stage 4 also
  // has order 0 and stays, since its type is blank. Stages 1 and 6 share order 2 and come out in
  // the order of their rows.
  ProvideRows(
      "StageConfig",
      "id,chapterID,orderInChapter,type\n1,10001,2\n2,10001,0,13\n3,10001,1,13\n4,10001,0\n5,20001,1\n6,10001,2");
  GameDesign::Init();
  const ChapterConfig* chapter = ChapterConfig::_()->GetData(10001);
  EXPECT_THAT(Each(chapter->Stages(), &StageConfig::id), ElementsAre(4, 3, 1, 6));
  // Stage 5 names chapter 20001, yet it is chapter 10001 that lists it among its hard stages.
  EXPECT_THAT(Each(chapter->HardStages(), &StageConfig::id), ElementsAre(5));
  // None of the rows above belongs to chapter 10002. A chapter without stages answers -1, which
  // cannot be mistaken for the first index, 0.
  EXPECT_EQ(ChapterConfig::_()->GetData(10002)->GetOpenIndex(), -1);
  EXPECT_FALSE(ChapterConfig::_()->GetData(10002)->IsOpen());
}

TEST_F(StageTables, ComparisonsGiveTheDifferenceOfTheirOrders) {
  ProvideRows("StageConfig", "id,orderInChapter\n1,5\n2,2");
  ProvideRows("ChapterConfig", "id,type\n7,1\n3,1\n9,3");
  ProvideRows("BattlePlayConfig", "id,sort\n1,10\n2,4");
  const StageConfig* stages = StageConfig::_();
  // The result is the plain difference, 5 - 2 = 3, and not just a sign.
  EXPECT_EQ(stages->GetData(1)->CompareTo(stages->GetData(2)), 3);
  const ChapterConfig* chapters = ChapterConfig::_();
  // Both chapters have type 1, so their ids decide: 7 - 3 = 4. Chapter 9 has type 3 and comes
  // before chapter 3 although its id is larger, so the type is weighed before the id.
  EXPECT_EQ(chapters->GetData(7)->CompareTo(chapters->GetData(3)), 4) << "two closed chapters go by id";
  EXPECT_EQ(chapters->GetData(9)->CompareTo(chapters->GetData(3)), -1) << "a chapter open every day comes first";
  const BattlePlayConfig* plays = BattlePlayConfig::_();
  EXPECT_EQ(plays->GetData(2)->CompareTo(plays->GetData(1)), -6);
}

// Food lists the drops of its open chapters, weapons those of the current chapter; a mode without one gives none.
TEST_F(StageTables, AModeNamesTheDropsOfItsOpenChapters) {
  ProvideRows("ChapterConfig", "id,type,typeClass\n1,3,5|6\n2,3,7\n3,1,8");
  ProvideRows("BattlePlayConfig", "id,type\n1,3\n2,4\n3,1");
  const BattlePlayConfig* plays = BattlePlayConfig::_();
  // Play 1 has type 3 and gathers the classes of both chapters of that type, 5|6 and then 7, into
  // one list in table order. Class 8 belongs to a chapter of type 1 and stays out.
  EXPECT_THAT(*plays->GetData(1)->DropTypes(), ElementsAre(5, 6, 7));
  EXPECT_EQ(plays->GetData(2)->DropTypes(), std::nullopt) << "no weapon chapter";
  // Chapter 3 shares type 1 with this play and does name a class, but that type yields no drops at
  // all, so the answer is no list rather than one holding 8.
  EXPECT_EQ(plays->GetData(3)->DropTypes(), std::nullopt);
}

TEST_F(StageTables, AStageDropsUnknownStoriesAndModifiers) {
  // Story 5 and modifier 9 have no rows and are dropped, while the ids beside them are kept. The
  // key lists differ in length on purpose: three ids against two counts.
  ProvideRows("StageConfig", "id,needStory,modifiers,keyID,keyCount,normalRewards\n1,5|10011,9|2,1|2|4,7|8,2");
  const StageConfig* stage = StageConfig::_()->GetData(1);
  EXPECT_THAT(Each(stage->mainStorys, &StoryConfig::storyId), ElementsAre(10011));
  // The stage's column holds row ids, but modifiers() gives the uid of each row found.
  EXPECT_THAT(stage->modifiers(), ElementsAre(StageModifierConfig::_()->GetData(2)->uid));
  // The ids decide how many items there are, so the third one is kept with a count of 0.
  EXPECT_THAT(Each(stage->needItemList, &Item::Count), ElementsAre(7, 8, 0));
  // No count is given for normalRewards, and its item carries -1 instead of the 0 that a missing
  // key count gets.
  EXPECT_THAT(Each(stage->DropItemList(), &Item::Count), ElementsAre(-1));
}

TEST_F(StageTables, TheStartingStagesAreOneForTheClassForScriptsAndNoneAfterALoad) {
  const engine::Class& stages = engine::ClassOf<StageConfig>();
  for (const char* start : {"InitNormalConfig", "InitHardConfig"}) {
    const engine::Class::Member* field = stages.FindField(start);
    ASSERT_TRUE(field) << start;
    // A static address marks a field that is stored once for the class; a field stored in each row
    // would have none.
    EXPECT_TRUE(field->field->staticAddress) << start << " is one for the class";
  }
  ProvideRows("StageConfig", "id\n1");
  // Both fields must point at a row before the reload, or the null checks would pass without the
  // reload having done anything. A pointer kept past it would name a row of the previous read.
  StageConfig::InitNormalConfig = StageConfig::InitHardConfig = StageConfig::_()->GetData(1);
  StageConfig::InitOrReset(true);
  EXPECT_EQ(StageConfig::InitNormalConfig, nullptr);
  EXPECT_EQ(StageConfig::InitHardConfig, nullptr);
}

// The rows go as the game starts again, but the fields that scripts set stay: until the table is read again a script
// finds no stage in them.
TEST_F(StageTables, TheStartingStagesGoWithTheTablesAsTheGameStartsAgain) {
  ProvideRows("StageConfig", "id\n1");
  StageConfig::InitNormalConfig = StageConfig::InitHardConfig = StageConfig::_()->GetData(1);
  engine::ResetGlobals();
  // Checked before the script runs, so that the script's own use of the class cannot be what
  // emptied the fields.
  ASSERT_EQ(StageConfig::InitNormalConfig, nullptr);
  ASSERT_EQ(StageConfig::InitHardConfig, nullptr);
  const std::vector<Any> read = VordaLua::DoString(
      "return vorda.StageConfig.InitNormalConfig == nil and vorda.StageConfig.InitHardConfig == nil");
  EXPECT_EQ(read.at(0).As<bool>(), true);
}

TEST_F(StageTables, AStagesModifiersAreTheRowsFoundAtTheirFirstUse) {
  ProvideRows("StageConfig", "id,modifiers\n1,9");
  const StageConfig* stage = StageConfig::_()->GetData(1);
  // This first call looks up modifier 9 while no such row exists and stores the empty result.
  // Without it, the call after the reload would be the first one and would find the new row.
  EXPECT_THAT(stage->BuffList(), IsEmpty());
  ProvideRows("StageModifier", "id,uid\n9,later");
  StageModifierConfig::InitOrReset(true);
  EXPECT_THAT(stage->BuffList(), IsEmpty()) << "the list is kept, also when it is empty";
}

TEST_F(StageTables, ChaptersLoadedBeforeTheRewardsSaySoAndHaveNone) {
  ProvideRows("ChapterConfig", "id,ChapStarAward,dateCheck\n1,1001,2024-3-9~2024-12-1\n2,nil,nil");
  // Has to be announced before the first use of the chapters on the next line, since that is when
  // the error is raised.
  test::ExpectError("RewardConfig 还未初始化");
  const ChapterConfig* chapter = ChapterConfig::_()->GetData(1);
  // Chapter 1 names a reward that cannot be looked up yet, so it has a list with nothing in it.
  // Chapter 2 names none and has no list, and the two must stay distinguishable.
  EXPECT_THAT(chapter->starRewardList, Optional(IsEmpty()));
  const ChapterConfig* without = ChapterConfig::_()->GetData(2);
  EXPECT_EQ(without->starRewardList, std::nullopt) << "no rewards named: no list";
  LuaEnv lua;
  // The cast only serves to hand the row to the script, which reads one field and changes nothing.
  lua.Global().Set("chapter", const_cast<ChapterConfig*>(without));
  lua.DoString("assert(chapter.starRewardList == nil, 'scripts see no rewards')", "test");
  // The column gives days without a time, and both ends of the range are set to 5 o'clock. The
  // chapter therefore finishes at 5:00 on December 1 and not at the end of that day.
  EXPECT_EQ(chapter->dateTime, DateTime(2024, 3, 9, 5));
  EXPECT_EQ(chapter->finishDateTime, DateTime(2024, 12, 1, 5));
}

TEST_F(StageTables, StarTextsTakeTheBossOrTheGoal) {
  // The three rows differ only in Type: 1 puts the name passed to GetDes into the text, 3 puts in
  // the Goal of 60, and 4 leaves the placeholder as it stands.
  ProvideRows("StageStarConfig", "ID,Type,Goal,StarDes\n1,1,60,<{0}>\n2,3,60,<{0}>\n3,4,60,<{0}>");
  EXPECT_THAT(Each(StageStarConfig::_()->Rows(), [](const StageStarConfig* star) { return star->GetDes("Oni"); }),
              ElementsAre("<Oni>", "<60>", "<{0}>"));
}

TEST_F(StageTables, HeroEntriesAreGroupedIntoNumberedSetsInTableOrder) {
  ProvideRows("FinishFlashHero", "ID,Set,StartPos\n1,1,0|1\n2,0,2|3\n3,1,4|5");
  const FinishFlashHeroConfig* entries = FinishFlashHeroConfig::_();
  // Rows 1 and 3 belong to set 1 although row 2 stands between them. Each row adds its own
  // StartPos list, so a set is a list of lists.
  EXPECT_THAT(entries->GetRadomSet(1), testing::Optional(ElementsAre(ElementsAre(0, 1), ElementsAre(4, 5))));
  EXPECT_THAT(entries->GetRadomSet(0), testing::Optional(ElementsAre(ElementsAre(2, 3))));
  EXPECT_EQ(entries->GetRadomSet(2), std::nullopt);
  // The index is drawn at random, so the test repeats the draw and checks only the range: with
  // sets 0 and 1 it must be 0 or 1.
  for (int draw = 0; draw < 20; ++draw)
    EXPECT_THAT(entries->GetRadomSetIdx(), testing::AllOf(testing::Ge(0), testing::Lt(2)));
}

TEST_F(StageTables, ALentCardsListsArePairedAsFarAsBothReach) {
  // Pairs go by position, 101 with 4 and 102 with 5. Skill 103 has no level beside it and is not
  // kept.
  ProvideRows("NpcGroup", "id,skill_id,skill_lv\n1,101|102|103,4|5\n2");
  int level = 0;
  EXPECT_TRUE(NpcGroupConfig::_()->GetData(1)->GetSkillLv(102, level));
  EXPECT_FALSE(NpcGroupConfig::_()->GetData(1)->GetSkillLv(103, level));
  // Still the 5 found for skill 102: a lookup that fails leaves the caller's variable alone.
  EXPECT_EQ(level, 5);
  // A group that names no skill or attribute has no map of them, which scripts can tell from an empty one.
  const NpcGroupConfig* plain = NpcGroupConfig::_()->GetData(2);
  EXPECT_EQ(plain->DicSkillDatas, std::nullopt);
  EXPECT_EQ(plain->DicWeaponAttrs, std::nullopt);
  EXPECT_FALSE(plain->GetSkillLv(101, level));
}

TEST_F(StageTables, LoadingPicturesFollowTheirWeightsAndCGsWaitToBeUnlocked) {
  // Pictures 1 to 3 have type 1 and weights 0, 1 and 3, so their expected shares are 0, 1/4 and
  // 3/4. Row 101 has type 2 and stays out of the draw until it is unlocked.
  ProvideRows("LoadingCG", "id,res,type,weight\n1,never,1,0\n2,rare,1,1\n3,usual,1,3\n101,own,2,1");
  LoadingCGConfig* pictures = LoadingCGConfig::_();
  // Measures how often each picture is drawn: each of 4000 draws adds 1/4000, so the shares add up
  // to 1. A picture that never comes up has no entry in the map.
  const auto shares = [&] {
    std::map<std::string, double> seen;
    for (int i = 0; i < 4000; ++i) seen[pictures->GetRandomRes().value()] += 1 / 4000.0;
    return seen;
  };
  // With 4000 draws the standard deviation of a share is below 0.01, so 0.03 leaves room for
  // chance while still telling the expected shares apart.
  const auto about = [](double share) { return testing::DoubleNear(share, 0.03); };
  engine::Random::Seed(1);
  EXPECT_THAT(shares(), ElementsAre(Pair("rare", about(0.25)), Pair("usual", about(0.75))));

  // Unlocking 101 twice adds it once, and 55, which has no row, adds nothing.
  for (const int id : {101, 101, 55}) pictures->RefreshCG(id);
  EXPECT_EQ(pictures->CGList.size(), 1u);
  EXPECT_THAT(shares()["scenery/lantern_road"], about(0.69));
  GlobalDesignConfig::NormalCGRate = 99;
  // Counts the different pictures seen at this rate and does not say which ones they are.
  EXPECT_EQ(shares().size(), 2u);
}

// Of two columns that a table lacks, its reader names the one that comes first among its columns.
TEST_F(StageTables, ATableLackingColumnsNamesTheFirstInTheOrderOfItsColumns) {
  // Each entry gives a table, its rows, the columns in question, the one that must be named and
  // the call that reads the table. In the first entry Goal is listed before Param but Param is
  // expected, so the answer follows the reader and not the list. Changing the order in which a
  // loader reads its columns can change the name reported here.
  test::ExpectFirstMissingColumns({
      {"StageStarConfig", "ID\n1", {"Goal", "Param"}, "Param", [] { StageStarConfig::InitOrReset(true); }},
      {"StageStarConfig",
       "ID\n1",
       {"StarDes", "AwardItemID"},
       "AwardItemID",
       [] { StageStarConfig::InitOrReset(true); }},
      {"StageModifier", "id\n1", {"name", "des"}, "des", [] { StageModifierConfig::InitOrReset(true); }},
      {"StageSuggestion",
       "id\n1",
       {"show_word", "answer_style"},
       "answer_style",
       [] { StageSuggestionConfig::InitOrReset(true); }},
      {"NpcGroup", "id\n1", {"facade", "skill_id"}, "skill_id", [] { NpcGroupConfig::InitOrReset(true); }},
      {"NpcGroup",
       "id\n1",
       {"weapon_attr_value", "weapon_attr_id"},
       "weapon_attr_id",
       [] { NpcGroupConfig::InitOrReset(true); }},
      {"AttributeDisplay", "id\n1", {"enum", "display"}, "display", [] { AttributeDisplayConfig::InitOrReset(true); }},
      {"ActorLines", "ID\n1", {"Voice", "Time"}, "Time", [] { ActorLinesConfig::InitOrReset(true); }},
      {"PvPRank", "RankID\n1", {"RankName", "MinScore"}, "MinScore", [] { PVPRankConfig::InitOrReset(true); }},
      {"RewardTask",
       "Level\n1",
       {"ModifierSwitch", "RandRewardID"},
       "RandRewardID",
       [] { RewardTaskConfig::InitOrReset(true); }},
      {"RewardTaskDetail",
       "Number\n1",
       {"Type", "Name", "Stage"},
       "Stage",
       [] { RewardTaskDetailConfig::InitOrReset(true); }},
      {"LoadingCG", "id\n1", {"weight", "type"}, "type", [] { LoadingCGConfig::InitOrReset(true); }},
      {"MapPoint", "id\n1", {"name", "x"}, "x", [] { MapPointConfig::InitOrReset(true); }},
      {"ChapterConfig", "id\n1", {"name", "icon"}, "icon", [] { ChapterConfig::InitOrReset(true); }},
      {"ChapterConfig", "id\n1", {"typeClass", "dateCheck"}, "dateCheck", [] { ChapterConfig::InitOrReset(true); }},
      {"StageConfig", "id\n1", {"openLevel", "costEnergy"}, "costEnergy", [] { StageConfig::InitOrReset(true); }},
      {"StageConfig", "id\n1", {"chapterID", "needStory"}, "needStory", [] { StageConfig::InitOrReset(true); }},
      {"StageConfig", "id\n1", {"firstEnergy", "keyCount"}, "keyCount", [] { StageConfig::InitOrReset(true); }},
      {"Story", "storyId\n1", {"storyPath", "level"}, "level", [] { StoryConfig::InitOrReset(true); }},
      {"Story", "storyId\n1", {"storyGuide", "storyTitle"}, "storyTitle", [] { StoryConfig::InitOrReset(true); }},
      {"StageStarConfig",
       "ID\n1",
       {"AwardItemID", "AwardItemCnt"},
       "AwardItemID",
       [] { StageStarConfig::InitOrReset(true); }},
      {"RewardTask",
       "Level\n1",
       {"RandRewardID", "RandRewardCnt"},
       "RandRewardID",
       [] { RewardTaskConfig::InitOrReset(true); }},
      {"StoryReward", "ID\n1", {"ItemID", "ItemCount"}, "ItemID", [] { StoryRewardConfig::InitOrReset(true); }},
  });
}

TEST_F(StageTables, ADrawFromNoPicturesStillMovesTheGeneratorOn) {
  const auto nextBitsAfter = [](const std::vector<LoadingCGConfig*>& list) {
    // Seeding inside the helper makes every measurement start from the same state, so that the
    // next bits depend only on what WeightRandom consumed.
    engine::Random::Seed(7);
    EXPECT_EQ(LoadingCGConfig::WeightRandom(list), std::nullopt);
    return engine::Random::Bits();
  };
  engine::Random::Seed(7);
  // Throws away the first value. The second is what must come next if a draw without a result has
  // used up exactly one value; returning early from WeightRandom would yield the first one
  // instead.
  engine::Random::Bits();
  const std::uint32_t second = engine::Random::Bits();
  ProvideRows("LoadingCG", "id,res,type,weight\n1,never,1,0");
  EXPECT_EQ(nextBitsAfter({}), second);
  EXPECT_EQ(nextBitsAfter({LoadingCGConfig::_()->GetData(1)}), second) << "weights that are all 0";
}

// Where there is nothing to give, a script gets nil rather than an empty text or list.
TEST_F(StageTables, NoPictureNoEntrySetAndNoDropsAreNoneToScripts) {
  ProvideRows("LoadingCG", "id,res,type,weight\n1,never,1,0");
  ProvideRows("FinishFlashHero", "ID,Set,StartPos\n1,0,0|1");
  ProvideRows("StageConfig", "id\n1");
  EXPECT_EQ(LoadingCGConfig::_()->GetRandomRes(), std::nullopt) << "the one ordinary picture weighs nothing";
  // An assert that fails in the script carries its own message, so each line says what scripts may
  // rely on. Set 0 is there to show that nil for set 1 means a missing set and not an empty table.
  VordaLua::DoString(R"(
    local pictures = vorda.LoadingCGConfig._()
    assert(pictures:GetRandomRes() == nil, 'no picture to draw')
    assert(vorda.LoadingCGConfig.WeightRandom({}) == nil, 'no picture in the list')
    assert(vorda.FinishFlashHeroConfig._():GetRadomSet(1) == nil, 'no such set')
    assert(#vorda.FinishFlashHeroConfig._():GetRadomSet(0) == 1)
    local stage = vorda.StageConfig._():GetData(1)
    assert(stage.Drops == nil, 'drops are none until set')
    stage.Drops = {4, 5}
    assert(#stage.Drops == 2 and stage.Drops[2] == 5, 'drops keep what a script sets')
  )");
  // The script changed the row itself: C++ reads back the two numbers that were set from Lua.
  EXPECT_THAT(StageConfig::_()->GetData(1)->Drops, testing::Optional(ElementsAre(4, 5)));
}

TEST_F(StageTables, ArenaRanks) {
  // The rows are out of order, and rank 3 has -1 as its upper score, meaning it has no upper end.
  ProvideRows("PvPRank", "RankID,MinScore,MaxScore\n1,0,99\n3,200,-1\n2,100,199");
  const PVPRankConfig* ranks = PVPRankConfig::_();
  // A score below the lowest minimum still gets rank 1, and the bounds are inclusive: 99 is the
  // last score of rank 1 and 100 the first of rank 2.
  for (const auto [score, id] : {std::pair{-5, 1}, {99, 1}, {100, 2}, {250, 3}}) {
    EXPECT_EQ(ranks->GetConfigByScore(score)->id, id) << score;
  }
  const PVPRankConfig* middle = ranks->GetData(2);
  // Counted from the rank's own minimum: 150 - 100 = 50, out of the 100 scores from 100 to 199.
  // The slider value on the next line is the same ratio.
  EXPECT_EQ(middle->GetSliderText(150), "50/100");
  EXPECT_EQ(middle->GetSliderProgressValue(150), 0.5f);
  // Rank 2 is the last row of the table and still has a next rank, so the lookup goes by rank and
  // not by row position.
  const PVPRankConfig* top = middle->GetNextConfig();
  EXPECT_EQ(top->GetSliderText(900), "Highest rank");
  EXPECT_FALSE(top->GetNextConfig());
  EXPECT_EQ(middle->RankGradeSmallImgPath(), "UIMain/Common/Grade/pvp_grade_2_s");
  // Scripts read the highest rank on the class; a reload of a shorter table lowers it.
  EXPECT_EQ(VordaLua::DoString("return vorda.PVPRankConfig.MaxRank").at(0).As<int>(), 3);
  ProvideRows("PvPRank", "RankID,MinScore,MaxScore\n1,0,99\n2,100,-1");
  PVPRankConfig::InitOrReset(true);
  EXPECT_EQ(PVPRankConfig::MaxRank, 2);
}

TEST_F(StageTables, ScriptsReadTheFormsOfTheGradeAndRarityPictures) {
  const std::vector<Any> forms = VordaLua::DoString(
      "return vorda.PVPRankConfig.IconTemplate, vorda.PVPRankConfig.IconTemplateSmall, "
      "vorda.RewardTaskDetailConfig.RarityWordResArray[5], vorda.RewardTaskDetailConfig.RarityColorArray[1]");
  ASSERT_EQ(forms.size(), 4u);
  // The placeholder reaches scripts unfilled, so they can put in the grade themselves. The colour
  // below is likewise raw text, without a leading hash sign.
  EXPECT_EQ(forms[0].As<std::string>(), "UIMain/Common/Grade/pvp_grade_{0}");
  EXPECT_EQ(forms[1].As<std::string>(), "UIMain/Common/Grade/pvp_grade_{0}_s");
  EXPECT_EQ(forms[2].As<std::string>(), "UIMain/Common/Hero_img_ur");
  EXPECT_EQ(forms[3].As<std::string>(), "E3D4C2FF");
}

TEST_F(StageTables, AReloadForgetsWantedStagesThatAreGone) {
  GameDesign::Init();
  EXPECT_EQ(RewardTaskConfig::_()->maxLevel, 3) << "level 99 only loops";
  EXPECT_EQ(RewardTaskDetailConfig::_()->GetData(1)->RarityColor(), engine::Color::FromHex("#87C2DFFF"));
  // Shows that stage 9001 is wanted before the reload; otherwise its absence afterwards would
  // prove nothing.
  EXPECT_TRUE(RewardTaskDetailConfig::IsWantedStage(9001));

  // Two entries name the same stage. The map keeps the first, so stage 77 leads to entry 1 and not
  // to entry 2.
  ProvideRows("RewardTaskDetail", "Number,Stage\n1,77\n2,77");
  RewardTaskDetailConfig::InitOrReset(true);
  EXPECT_THAT(RewardTaskDetailConfig::stageMap, ElementsAre(Pair(77, 1)));
  EXPECT_EQ(VordaLua::DoString("return vorda.RewardTaskDetailConfig.IsWantedStage(77)").at(0).As<bool>(), true);
  EXPECT_FALSE(RewardTaskDetailConfig::IsWantedStage(9001));
}

TEST_F(StageTables, AttributesAreShownUnsignedAndRoundedHalfToEven) {
  ProvideRows("AttributeDisplay", "id,display,des\n1,{0},up by {0}\n2,{0:0.##%}");
  const AttributeDisplayConfig* plain = AttributeDisplayConfig::_()->GetData(1);
  // Both values are exact in binary and lie halfway at the fourth decimal. 0.03125 goes down to
  // the even 2 and 0.09375 goes up from the odd 7 to the even 8; rounding halves up would give
  // 0.0313 for the first.
  EXPECT_EQ(plain->FormatAttrLua(0.03125f), "0.0312");
  EXPECT_EQ(plain->FormatAttrLua(0.09375f), "0.0938");
  // The sign is dropped and the percent format multiplies by 100, so -0.15 becomes 15%.
  EXPECT_EQ(AttributeDisplayConfig::FormatAttr(2, Fix64::FromFloat(-0.15f)), "15%");
  EXPECT_EQ(AttributeDisplayConfig::FormatDesc(1, Fix64(300000)), "up by 300000");
  // Id 9 has no row and so no text of its own. The bare number is given instead, still unsigned
  // and rounded to four decimals.
  EXPECT_EQ(AttributeDisplayConfig::FormatDesc(9, Fix64::FromFloat(-1.23456f)), "1.2346");
}

TEST_F(StageTables, AGoalBelowOneIsRaisedForGoodAsItIsRead) {
  ProvideRows("Achievement", "ID,Goal,Description\n1,0,reach {0}");
  ProvideRows("OperationTask", "ID,Goal,description\n1,-3,do it {0} times");
  AchievementConfig* achievement = AchievementConfig::_()->GetData(1);
  // The accessor is called before the field is checked, because reading is what raises the goal: 0
  // becomes 1 in the text and is then stored in the row.
  EXPECT_EQ(achievement->Desciption(), "reach 1");
  EXPECT_EQ(achievement->goal, 1);
  RewardConfig::_();
  ActivityTaskConfig* task = ActivityTaskConfig::_()->GetData(1);
  EXPECT_EQ(task->Goal(), 1);
  EXPECT_EQ(task->goal, 1);
}

TEST_F(StageTables, ADefeatGuidesModelNameIsATextThatNoColumnFills) {
  ProvideRows("FailGuide", "ID,imgPath,panelName,FunctionID\n3,guide/bag,BagPanel,0");
  // Asks for the type as well as the value, so that an empty text cannot be confused with nil,
  // which would break scripts that use it as a string.
  const std::vector<Any> name =
      VordaLua::DoString("local row = vorda.FailGuideConfig._():GetData(3) return type(row.modelName), row.modelName");
  ASSERT_EQ(name.size(), 2u);
  EXPECT_EQ(name[0].As<std::string>(), "string");
  EXPECT_EQ(name[1].As<std::string>(), "");
}

TEST_F(StageTables, BlockedWordsMatchInAnyCase) {
  EXPECT_TRUE(BlockWordsConfig::IsValid("admin")) << "nothing is loaded yet";
  // The second word is Cyrillic, so ignoring case has to work beyond ASCII.
  ProvideRows("BlockWords", "blockword\nBad\nзло");
  BlockWordsConfig::Init(false);
  for (const char* text : {"soBADly", "ЗЛОй"}) EXPECT_FALSE(BlockWordsConfig::IsValid(text)) << text;
  // Words are kept in lower case and found anywhere inside a text, which is why soBADly is caught
  // by Bad.
  EXPECT_THAT(BlockWordsConfig::_blockWords, testing::ElementsAre("bad", "зло"));
  EXPECT_TRUE(BlockWordsConfig::_init);
  const std::vector<Any> read = VordaLua::DoString(
      "return #vorda.BlockWordsConfig._blockWords, vorda.BlockWordsConfig._blockWords[1], "
      "vorda.BlockWordsConfig._init");
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].As<int>(), 2) << "scripts read the words";
  EXPECT_EQ(read[1].As<std::string>(), "bad");
  EXPECT_TRUE(read[2].As<bool>());
  // A blocked word split by a space no longer matches, and a byte that is not valid UTF-8 must be
  // answered like any other text without a match.
  for (const char* text : {"", "b ad", "\xFF"}) EXPECT_TRUE(BlockWordsConfig::IsValid(text)) << text;

  // A blank cell is a word too, and every text but the empty one holds it.
  ProvideRows("BlockWords", "blockword\nBad\nnil");
  BlockWordsConfig::Init(true);
  EXPECT_FALSE(BlockWordsConfig::IsValid("fine"));
  EXPECT_TRUE(BlockWordsConfig::IsValid(""));

  ProvideRows("BlockWords", "blockword\nworse");
  // With false, a list that is already loaded stays as it is, so the new table has no effect until
  // the call with true below.
  BlockWordsConfig::Init(false);
  EXPECT_FALSE(BlockWordsConfig::IsValid("bad"));
  BlockWordsConfig::Init(true);
  EXPECT_TRUE(BlockWordsConfig::IsValid("bad"));
}

// The words go before the table is read, so a reload that finds no table leaves none.
TEST(BlockedWords, AReloadWithoutItsTableLeavesNoWords) {
  // ProvideTable takes the complete table, including the line of column types, here S, above the
  // column names.
  test::ProvideTable("BlockWords", "S\nblockword\nbad");
  BlockWordsConfig::Init(true);
  ASSERT_FALSE(BlockWordsConfig::IsValid("bad"));
  // Without this the reload would find the text provided above and succeed.
  CSVMgr::CleanCSVInfoCache();
  test::AllowError("LoadAssetInternal");  // No bundles are open to read it from.
  EXPECT_ANY_THROW(BlockWordsConfig::Init(true));
  // The words were blocked just before the failed reload, so this shows that they were cleared
  // ahead of the read that threw.
  EXPECT_TRUE(BlockWordsConfig::IsValid("bad"));
}

TEST(ChapterProgress, ANewPlayersFirstStageWaitsOnlyForTheNextStory) {
  Game::PlayerWrap snapshot = test::SampleSnapshot("newcomer");
  snapshot.StoryID = 10003;  // The prologue is behind her.
  const auto store = test::LogInAs(snapshot);
  const ChapterConfig* chapter = ChapterConfig::_()->GetData(10001);
  ASSERT_THAT(Each(chapter->Stages(), &StageConfig::id), ElementsAre(101, 102, 103, 104));
  const StageConfig& first = *chapter->Stages()[0];
  const StageConfig& second = *chapter->Stages()[1];
  // Not open yet, though CanDoning already holds: story 10011, kept in NextStory, is all that
  // stands before the stage.
  EXPECT_FALSE(first.IsOpen());
  EXPECT_TRUE(first.CanDoning());
  EXPECT_EQ(first.NextStory->storyId, 10011);
  EXPECT_FALSE(second.isNew());
  // The list goes only as far as the story to be read next. Once 10011 is read, 10012 joins it
  // below.
  EXPECT_THAT(Each(StoryConfig::GetDataListByChatperID(1), &StoryConfig::storyId), ElementsAre(10011));

  store->ReadStory(Game::StoryClass::StoryClass_Main, 10011);
  store->SetMainStoryID(10011);
  // Passing the first stage moves the mark of being new on to the second: the first is open and no
  // longer new, and the second becomes new.
  store->RefreshStage({.StageID = 101, .StarAward = {true}});
  EXPECT_TRUE(first.IsOpen());
  EXPECT_FALSE(first.isNew());
  EXPECT_TRUE(second.isNew());
  EXPECT_THAT(Each(StoryConfig::GetDataListByChatperID(1), &StoryConfig::storyId), ElementsAre(10011, 10012));
}

TEST(ChapterProgress, AStageCountsAsPassedOnlyOnceThePlayerHasPassedIt) {
  const auto store = test::LogInAs(test::SampleSnapshot("newcomer"));
  ProvideRows("StageConfig", "id\n0");
  // InitOrReset gives back the table it has just read, so the row comes from the replaced rows and
  // not from those loaded at login.
  const StageConfig& zero = *StageConfig::InitOrReset(true)->GetData(0);
  EXPECT_FALSE(zero.isPass()) << "a stage of id 0 is no exception";
  // The record names only the stage and no stars, and that is enough for it to count as passed.
  // Before it, id 0 must not match a value that is merely zero by default.
  store->RefreshStage({.StageID = 0});
  EXPECT_TRUE(zero.isPass());
}

}  // namespace
}  // namespace vorda
