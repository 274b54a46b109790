/*
 * Checks what the heroine tables make of their rows: values derived while loading, lookups across
 * tables, and the order in which missing columns are reported. Most tests put CSV text in place of
 * a table, let the config class read it, and compare the resulting rows or lists. A table keeps
 * its rows, and state such as the angry-line counts, until it is reset, so new rows must be
 * provided before the first read or be followed by InitOrReset(true). Two tests log a player in
 * from a snapshot instead, because their results depend on the heroines owned and their favor.
 * Small Lua snippets and reflection lookups check that scripts see the same values.
 */
#include <gmock/gmock.h>

#include "design/framework/table/csv_mgr.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/favor_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/hero_profile_configs.h"
#include "design/heroes/hero_relation_config.h"
#include "design/heroes/painting_config.h"
#include "design/row_ids.h"
#include "engine/object/reflection.h"
#include "player/hero.h"
#include "script/binding/lua_env.h"
#include "support/bundles.h"
#include "support/player.h"
#include "support/tables.h"

namespace vorda {
namespace {

using test::Each;
using test::ProvideRows;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class HeroTables : public testing::Test {
  void SetUp() override { test::StartBundles(); }
};

TEST_F(HeroTables, TheFirstRaceEntryOverridesTheColumnIfItIsANumber) {
  ProvideRows("HeroInfo", "ID,HeroID,InfoType,infoDesc,UnlockType\n1,1,1,4,2\n2,1,2,3\n3,1,2,4\n4,2,2,fox");
  ProvideRows("HeroDesign", "hid,race\n1,1\n2,1\n3,3");
  // Heroine 2 keeps the race of her column because her only entry, fox, is no number, and heroine
  // 3 keeps hers because she has no entry. Heroine 1 has the same column value as heroine 2 but
  // ends up with another race, which comes from her entries.
  EXPECT_THAT(Each(HeroConfig::_()->Rows(), &HeroConfig::Race), ElementsAre(Race::Monster, Race::Ghost, Race::Xinren));
  // The three entries of heroine 1 are split between two lists without overlap: entry 1 counts as
  // a lock item, entries 2 and 3 as info items in table order.
  EXPECT_THAT(Each(HeroInfoConfig::_()->GetLockItems(1), &HeroInfoConfig::ID), ElementsAre(1));
  EXPECT_THAT(Each(HeroInfoConfig::_()->GetInfoItems(1), &HeroInfoConfig::ID), ElementsAre(2, 3));
}

TEST_F(HeroTables, ATableLackingColumnsNamesTheFirstThatItsRowsReadAndKeepsTheHeroinesStoredBefore) {
  struct Case {
    std::vector<std::string> without;
    std::string firstMissing;
    // Tells whether row 1 was already stored when the load stopped. It is true for columns read
    // after a heroine is stored and false for desc, which is read before.
    bool firstKept;
  };
  for (const Case& each :
       {Case{{"heroRace"}, "heroRace", true}, Case{{"bathrobeCost", "FavorLevelInit"}, "FavorLevelInit", true},
        Case{{"Tag", "desc"}, "desc", false}}) {
    CSVMgr::CleanCSVInfoCache();  // each case leaves the sample's columns out anew
    ProvideRows("HeroDesign", "hid,name\n1,akari\n2,yuna", each.without);
    // The helper hands back the column's name instead of letting the error end the test, so the
    // half-filled table can be examined next. Row 2 is never reached, since the load stops within
    // row 1.
    EXPECT_EQ(test::FirstMissingColumn([] { HeroConfig::InitOrReset(true); }), each.firstMissing);
    EXPECT_EQ(HeroConfig::_()->GetData(1) != nullptr, each.firstKept) << each.firstMissing;
    EXPECT_FALSE(HeroConfig::_()->GetData(2)) << each.firstMissing;
  }
}

TEST_F(HeroTables, ALifeSkillIsThatOfHerFirstSuchNode) {
  ProvideRows("LifeAbility", "Id,LifeType\n1,10\n2,20");
  // Node 1 of heroine 1 has another award type and is passed over. Node 2 is her first of type 8
  // and points to ability 2, whose LifeType is 20; node 3 would give 10 but comes too late.
  // Heroine 2's node points to ability 9, which does not exist, so she gets 0 like those without
  // nodes.
  ProvideRows("WarriorRoad", "heroId,gridID,awardType,awardParam\n1,1,2,1\n1,2,8,2\n1,3,8,1\n2,1,8,9");
  EXPECT_THAT(Each(HeroConfig::_()->GetHeroListByIllustrate(), &HeroConfig::LifeSkillType),
              ElementsAre(20, 0, 0, 0, 0, 0));
}

TEST_F(HeroTables, StarUpsFindTheLastSkinOfTheirRange) {
  ProvideRows("CardStarUpgrade", "CardID,Cardstar,AwardType,AwardParam\n20011,3,3,31\n20011,6,3,61\n7,3,3,31");
  // Going from star 1 to star 6 passes both skins, 31 at star 3 and 61 at star 6, and the later
  // one wins.
  EXPECT_EQ(HeroConfig::GetHeroUnlockNewSkin(6, 20011, 1), 61);
  // The lower end of the range is left out: from star 3 to star 5 the skin of star 3 no longer
  // counts as new, and stars 4 and 5 bring none.
  EXPECT_EQ(HeroConfig::GetHeroUnlockNewSkin(5, 20011, 3), -1);
  // With the same arguments this method does give the skin of star 3, so the two are not
  // interchangeable.
  EXPECT_EQ(HeroConfig::ShowHeroNewSkin(5, 20011, 3), 31);
  EXPECT_EQ(HeroConfig::ShowHeroNewSkin(5, 7, 1), -1) << "there is no card 7";
}

TEST_F(HeroTables, RelationsAddUpTheirFavorCaps) {
  ProvideRows("HeroRelation", "HeroID,Relations\n1,7|8|9");
  // Only reward type 1 raises a cap. Relation 7 adds up to 1 + 2 = 3 for partner 12, then relation
  // 9 puts 4 in its place rather than making 7. The 900s are of type 2, so partner 13, who has
  // nothing else, gets no entry.
  ProvideRows("HeroRelationReward",
              "RelationID,Level,HeroID,RewardType,RewardParam\n7,1,12,1,1\n7,2,12,2,900\n7,3,12,1,2\n8,1,13,2,900\n"
              "9,1,12,1,4");
  EXPECT_THAT(HeroRelationConfig::_()->HeroFavorMaxByRelation(1), ElementsAre(Pair(12, 4)))
      << "a later relation with the same partner takes the place of the earlier one's caps";
  // The count covers reward rows of either type: three for relation 7 and one each for relations 8
  // and 9.
  EXPECT_EQ(HeroRelationConfig::_()->GetRelationsCount(1), 5);
  EXPECT_THAT(HeroRelationConfig::_()->HeroFavorMaxByRelation(2), IsEmpty());
}

TEST_F(HeroTables, ATasksRewardIsAnItemAndPerhapsASkin) {
  ProvideRows("HeroTask", "TaskID,AwardID,Valid,TaskDes\n1,90012,-1,win {0}\n2,2\n3,777");
  const auto tasks = HeroTaskConfig::_()->Rows();
  EXPECT_TRUE(tasks[0]->skin && tasks[0]->isValid);
  // The rows give no goal, yet the text is filled in with 1, the least a goal can be.
  EXPECT_EQ(tasks[0]->Des(), "win 1");
  EXPECT_EQ(tasks[0]->goal, 1) << "a goal below 1 is raised for good";
  EXPECT_FALSE(tasks[1]->skin);
  EXPECT_EQ(tasks[1]->DialogName(), "Gold");
  EXPECT_EQ(tasks[2]->DialogName(), std::nullopt) << "777 names no item";
  LuaEnv lua;
  // A missing name must reach a script as nil, not as an empty string, which Lua would take as
  // true.
  lua.DoString("assert(vorda.HeroTaskConfig._():GetData(3):DialogName() == nil, 'no reward, no name')", "test");
}

TEST_F(HeroTables, FavorCurvesAndTips) {
  // Comparing the pointers shows that both calls reach the same row: the two numbers are joined
  // with an underscore to make its key.
  EXPECT_EQ(FavorConfig::GetData(1, 5), FavorConfig::_()->GetData("1_5"));
  EXPECT_EQ(FavorConfig::getMaxFavorLev(1), 10);
  // A curve that the table lacks has a maximum of 0.
  EXPECT_EQ(FavorConfig::getMaxFavorLev(9), 0);
  const engine::Class::Member* maxima = engine::ClassOf<FavorConfig>().FindField("maxFavorLev");
  EXPECT_TRUE(maxima && maxima->field->staticAddress) << "scripts find the curves' maxima on the class";
  EXPECT_EQ(FavorUnlockTipsConfig::_()->GetData(1, 3)->GetFavorUnlockTipsString(" / "),
            "Her own story / She has something new to say");
}

TEST_F(HeroTables, HiddenAndUnknownLinesAreDropped) {
  ProvideRows("DialogConfig", "id,isShow,soundID\n1,1,a\n2,0,b\n3,1,c");
  ProvideRows("PaintingConfig", "id,sceneType,hourlyDialog\n1,1,1|2|9|3");
  ProvideRows("FunctionVoice", "FunctionID,CardID,DialogID\n1,1,2\n4,1,3");
  const PaintingConfig* painting = PaintingConfig::_()->GetData(1, SceneType::Normal);
  EXPECT_EQ(painting->GetHourlyDialog(1)->id, 3);
  EXPECT_FALSE(painting->GetHourlyDialog(2));
  // The order and the repeats of the remaining ids are kept.
  EXPECT_THAT(*DialogConfig::RemoveInvalidDialogID({3, 9, 2, 3}), ElementsAre(3, 3));
  // No valid id gives none, not an empty list, also to a script.
  for (const std::vector<int>& none : {std::vector<int>{}, std::vector<int>{9, 2}}) {
    EXPECT_EQ(DialogConfig::RemoveInvalidDialogID(none), std::nullopt);
  }
  LuaEnv lua;
  lua.DoString("assert(vorda.DialogConfig.RemoveInvalidDialogID({9}) == nil, 'no list without valid lines')", "test");
  EXPECT_THAT(Each(FunctionVoiceConfig::_()->Rows(), &FunctionVoiceConfig::GetCue), ElementsAre("0", "c"));
}

TEST_F(HeroTables, ALineOrPortraitTableLackingColumnsNamesTheFirstInTheOrderOfItsColumns) {
  const auto lines = [] { DialogConfig::InitOrReset(true); };
  const auto portraits = [] { PaintingConfig::InitOrReset(true); };
  // The dialog rows are marked as shown on purpose: a hidden line is not read past its mark, so
  // its missing columns would go unnoticed.
  test::ExpectFirstMissingColumns({
      {"DialogConfig", "id,isShow\n1,1", {"sortID", "text"}, "text", lines},
      {"DialogConfig", "id,isShow\n1,1", {"totalTime", "soundunlockdes"}, "soundunlockdes", lines},
      {"DialogConfig", "id,isShow\n1,1", {"sounddes", "UnlockType"}, "UnlockType", lines},
      {"PaintingConfig", "id,sceneType\n1,1", {"ollafail", "bodyArea"}, "bodyArea", portraits},
      {"PaintingConfig", "id,sceneType\n1,1", {"dojodone", "lotteryEnterDialog"}, "lotteryEnterDialog", portraits},
  });
}

TEST_F(HeroTables, AHiddenLineIsNotReadBeyondItsMark) {
  ProvideRows("DialogConfig", "id,isShow\n1,0\n2,0", {"text", "sortID"});
  EXPECT_NO_THROW(DialogConfig::InitOrReset(true));
  EXPECT_THAT(DialogConfig::_()->Rows(), IsEmpty());
}

TEST_F(HeroTables, AHeroineGetsAngryEverSoonerUntilTheTableIsReloaded) {
  // Plays the given number of touches and writes a dot for a normal line and an exclamation mark
  // for an angry one. Each touch asks first, then either fetches the angry line or counts a normal
  // one; the counts are shared by the class, so they carry over from one call to the next.
  const auto touch = [](int times) {
    std::string moods;
    while (times-- > 0) {
      const bool angry = PaintingConfig::CanPlayAngryDialog();
      if (angry) PaintingConfig::GetAngryDialog(PaintingConfig::_()->Rows()[0]);
      if (!angry) PaintingConfig::IncreaseNormalDialogPlayedCount();
      moods += angry ? '!' : '.';
    }
    return moods;
  };
  // Five normal lines come before the first angry one, then four, three, two and one; from there
  // the wait stays at one.
  EXPECT_EQ(touch(25), ".....!....!...!..!.!.!.!.");
  // The first run ended on a normal line with a wait of one, so without this reload the next touch
  // would be angry at once.
  PaintingConfig::InitOrReset(true);
  EXPECT_EQ(touch(6), ".....!");
  // Scripts find the shared counts, and the poke feature's value, on the classes.
  for (const auto& [table, field] : {std::pair{"PaintingConfig", "s_normalDialogPlayedCount"},
                                     {"PaintingConfig", "s_angryDialogPlayIntervalCount"},
                                     {"PokeRewardConfig", "NeedFatigue"}}) {
    const engine::Class::Member* member = engine::GetClass(table).FindField(field);
    EXPECT_TRUE(member && member->field->staticAddress) << field;
  }
}

TEST_F(HeroTables, TheBathrobesAreListedOnceOfTheHeroinesOpenThen) {
  ProvideRows("HeroDesign", "hid,bathrobeRes\n1,robe_a\n2,robe_b\n3,nil");
  HeroConfig& first = *HeroConfig::_()->GetData(1);
  EXPECT_THAT(HeroConfig::_()->BathrobeList(), IsEmpty()) << "no heroine is open yet";
  first.IsOpen = true;
  EXPECT_THAT(HeroConfig::_()->BathrobeList(), IsEmpty()) << "the list, once made, is kept";

  HeroConfig::InitOrReset(true);
  HeroConfig::_()->GetData(1)->IsOpen = true;
  // Heroine 3 is open but has no robe, and heroine 2 has a robe but is not open, so only heroine 1
  // qualifies. The marks must be set before BathrobeList is first called after the reload.
  HeroConfig::_()->GetData(3)->IsOpen = true;
  ASSERT_EQ(HeroConfig::_()->BathrobeList().size(), 1) << "a reload starts a new list, of robes alone";
  EXPECT_EQ(HeroConfig::_()->BathrobeList()[0]->config->HeroID, 1);
}

TEST(HeroesOfAPlayer, ThePlayerThenHeroinesAtHomeThenOwnedOnesByFavorThenTheRest) {
  Game::PlayerWrap snapshot = test::SampleSnapshot("newcomer");
  snapshot.Heros.HeroDatas.push_back({.HeroID = 7, .FavorLevel = 2});
  const auto store = test::LogInAs(snapshot);
  // Only heroine 3 is at home; the comparison on the right gives false for the others.
  for (const int id : {1, 2, 3, 7}) store->GetHero(id)->OpenHonjin = id == 3;
  store->GetHero(1)->FavorLevel = 1;
  store->GetHero(2)->FavorLevel = 3;

  std::vector<HeroConfig*> heroes = HeroConfig::_()->GetDataList();
  // Reversing first makes sure that the order comes from CompareTo and not from the table.
  std::ranges::reverse(heroes);
  std::ranges::sort(heroes, [](const HeroConfig* a, const HeroConfig* b) { return a->CompareTo(b) < 0; });
  // The player's own row 4 leads, then 3, who is at home. Next come 2, 7 and 1 with favor 3, 2 and
  // 1, and last 5 and 6, who are not owned.
  EXPECT_THAT(Each(heroes, &HeroConfig::HeroID), ElementsAre(4, 3, 2, 7, 1, 5, 6))
      << "Rin, with more favor than Akari, comes before her, and so before Kaede, whom she lacks";
  // A row must compare equal to itself, or the sort above would lack the strict order it requires.
  EXPECT_EQ(heroes[0]->CompareTo(heroes[0]), 0);
}

TEST(HeroesOfAPlayer, ATouchOnHerBodyDrawsOnlyLinesThatHerFavorAllows) {
  test::LogInAs(test::SampleSnapshot("veteran"));  // Akari's favor is 5.
  const PaintingConfig* painting = PaintingConfig::_()->GetData(101, SceneType::Normal);
  ASSERT_THAT(Each(painting->BodyDialogs, &DialogConfig::id), ElementsAre(1006, 1007));
  // The limit is raised on the line table's own row, above her favor of 5, and the portrait
  // fetched earlier heeds it at the next draw.
  DialogConfig::_()->GetData(1006)->MinFavorLevel = 6;
  std::set<int> drawn;
  // The draw is random, so a single one could give 1007 by luck; many draws make a barred line
  // show up in the set.
  for (int i = 0; i < 50; ++i) drawn.insert(painting->GetRandomBodyDialog()->id);
  EXPECT_THAT(drawn, ElementsAre(1007));

  DialogConfig::_()->GetData(1007)->MinFavorLevel = 6;
  EXPECT_FALSE(painting->GetRandomBodyDialog());
}

TEST_F(HeroTables, TheProfileTablesNameTheFirstMissingColumnInTheOrderOfTheirColumns) {
  const auto profiles = [] { HeroInfoConfig::InitOrReset(true); };
  const auto gallery = [] { HeroCGConfig::InitOrReset(true); };
  const auto tasks = [] { HeroTaskConfig::InitOrReset(true); };
  const auto skills = [] { LifeAbilityConfig::InitOrReset(true); };
  // The HeroTask cases overlap to fix a longer order: Valid comes before TaskName, and TaskName
  // before HeroID.
  test::ExpectFirstMissingColumns({
      {"HeroInfo", "ID\n1", {"SortID", "UnlockType"}, "UnlockType", profiles},
      {"HeroInfo", "ID\n1", {"Title", "infoDesc"}, "infoDesc", profiles},
      {"HeroCG", "ID\n1", {"Path", "Des"}, "Des", gallery},
      {"HeroTask", "TaskID\n1", {"HeroID", "UnlockType"}, "UnlockType", tasks},
      {"HeroTask", "TaskID\n1", {"TaskName", "AwardRes", "Valid"}, "Valid", tasks},
      {"HeroTask", "TaskID\n1", {"HeroID", "TaskName"}, "TaskName", tasks},
      {"LifeAbility", "Id\n1", {"LifeType", "Icon", "Name"}, "Name", skills},
  });
}

}  // namespace
}  // namespace vorda
