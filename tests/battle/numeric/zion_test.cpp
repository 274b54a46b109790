/*
 * Loads battle tables from CSV text and checks the numbers, names and rules that come out of them,
 * from C++, through reflection and from Lua scripts. Most tests edit the fixture's `tables` map,
 * call Load() or LoadRules(), and then read the static state of Zion, ModifierAttr and
 * ModifierUnit. Units and hits are looked up by scoped names such as caster_atk through a
 * ZionContext, and rules change them through ApplyRule. A load that throws leaves part of that
 * static state in place, so the order in which the tables and the formula environment are built is
 * tested as well.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "battle/actors/actor_ports.h"
#include "battle/content/character_config.h"
#include "battle/content/hit.h"
#include "battle/content/move_info.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/local_zion_unit.h"
#include "battle/numeric/modifier_attr.h"
#include "battle/numeric/modifier_unit.h"
#include "core/packet/structural_packet.h"
#include "core/packet/z_packet.h"
#include "core/text/text.h"
#include "design/framework/table/csv_mgr.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "numeric_fixture.h"
#include "script/vorda_lua.h"
#include "support/content.h"
#include "support/tables.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Zion::EventType;

using ZionTables = NumericFixture;
using ZionRules = NumericFixture;

/// The table with its rows of data in the opposite order, after its two lines of column types and names.
std::string WithRowsReversed(std::string_view csv) {
  // The text ends in a newline, so without RemoveEmpty an empty last piece would be turned round
  // to the top of the data. Lines "types, names, a, b" come out as "types, names, b, a". The text
  // needs at least its two heading lines, or begin() + 2 would pass the end.
  std::vector<std::string> lines = SplitAny(csv, "\n", SplitOptions::RemoveEmpty);
  std::ranges::reverse(lines.begin() + 2, lines.end());
  return Join(lines, "\n") + "\n";
}

TEST_F(ZionTables, AnswerForCardsMonstersAndBosses) {
  EXPECT_EQ(Zion::CharacterOfCardOrMonster(kHero), "everyday");
  EXPECT_EQ(Zion::CharacterOfCardOrMonster(kMonster), "slime");
  EXPECT_THROW(Zion::CharacterOfCardOrMonster(7), std::out_of_range);  // Its series has no base row.
  EXPECT_EQ(Zion::GetMonsterHealthBar(7, 3), 2);
  // 5 is the fallback: (7, 3) gives the same 5 when the HealthBarNum table is absent, as a later
  // test shows.
  EXPECT_EQ(Zion::GetMonsterHealthBar(7, 4), 5);
  // twice(4) gives 8 and sum(2, 3) gives 5, together 13. Neither reads a scoped name, so an empty
  // context is enough.
  const ExpressionValue formula("twice(4) + sum(2, 3)");
  EXPECT_EQ(formula.Eval({}), Fix64(13));
  // Asked for diagnostics, it answers the same.
  EXPECT_EQ(formula.Eval({}, true), Fix64(13));
  EXPECT_EQ(Zion::EvalWithContext({}, formula, true), Fix64(13));
}

TEST_F(ZionTables, ScriptsFindTheMapsRawTablesAndLoadFlagByTheirNames) {
  const engine::Class* zion = engine::FindClass("Zion");
  ASSERT_TRUE(zion);
  // Scripts reach these members by text, so renaming one would still compile in C++ and break only
  // the scripts. The loop catches that, and the streamed name tells which one is gone.
  for (const char* name :
       {"Decap", "VocabularyDisplay", "CardOrMonsterIdMapping", "UnitExts", "MoveExts", "DictMonsterHealthBar",
        "loaded", "formuladata", "mtdata", "madata", "mdata", "aldata", "ruledata"}) {
    EXPECT_TRUE(zion->FindField(name)) << name;
  }
  for (const char* name :
       {"SetVocabulary", "Setunits", "Setrankings", "Setmoves", "Sethits", "SetunitsDesc", "SetHitTagSystem"}) {
    EXPECT_FALSE(zion->FindMethods(name).methods.empty()) << name;
  }
  // The script indexes the maps with their own keys, not with positions: 7 and then 3 is the same
  // path as at(7).at(3) below.
  VordaLua::DoString(
      "seenLoaded = vorda.Zion.loaded "
      "seenSlime = vorda.Zion.CardOrMonsterIdMapping[2] "
      "seenBars = vorda.Zion.DictMonsterHealthBar[7][3] "
      "seenShort = vorda.Zion.Decap.caster_atk");
  EXPECT_TRUE(VordaLua::Globals().Get<bool>("seenLoaded"));
  EXPECT_EQ(VordaLua::Globals().Get<std::string>("seenSlime"), "slime");
  EXPECT_EQ(VordaLua::Globals().Get<int>("seenBars"), 2);
  EXPECT_EQ(VordaLua::Globals().Get<std::string>("seenShort"), "atk");
  EXPECT_EQ(Zion::CardOrMonsterIdMapping.at(kMonster), "slime");
  EXPECT_EQ(Zion::VocabularyDisplay.at("hp_max"), "{0:0}");
  EXPECT_EQ(Fix64(Zion::UnitExts.at(kHero).at("long_reach")), Fix64(3));  // The first row wins.
  EXPECT_EQ(Zion::DictMonsterHealthBar.at(7).at(3), 2);
  // The table is asked for again by its path and must equal the one Zion holds, so the field is
  // the parsed table itself and not something made from it.
  EXPECT_EQ(Zion::formuladata, CSVMgr::GetCSVData(CSVMgr::PathOf("Formulas")));
  EXPECT_EQ(Zion::ruledata, CSVMgr::GetCSVData(CSVMgr::PathOf("Rules")));
}

TEST_F(ZionTables, ScriptsFindTheFormulaEnvironmentAndTheRulesByTheirNames) {
  const engine::Class* zion = engine::FindClass("Zion");
  ASSERT_TRUE(zion);
  for (const char* name : {"Parser", "parsedUserRule", "Limiters", "Rules", "ValidEventTypes"}) {
    EXPECT_TRUE(zion->FindField(name)) << name;
  }
  EXPECT_TRUE(engine::ClassOf<ModifierAttr>().FindField("lookupTable"));
  EXPECT_TRUE(engine::ClassOf<ModifierAttr>().FindField("parsedTiers"));
  EXPECT_TRUE(engine::ClassOf<ModifierUnit>().FindField("modifierDictionay"));
  const engine::Class* rule = engine::FindClass("vorda::Zion::Rule");
  ASSERT_TRUE(rule);
  for (const char* name : {"priority", "evnt", "attr", "expr"}) EXPECT_TRUE(rule->FindField(name)) << name;

  // Lists count from 1 in the script: z.Rules has two entries and z.Rules[2] is the last, which
  // C++ would call Rules[1].
  const std::vector<Any> read = VordaLua::DoString(
      "local z = vorda.Zion "
      "return #z.Rules, z.Rules[2].priority, z.Rules[2].attr, #z.ValidEventTypes, #z.Limiters, "
      "#vorda.ModifierAttr.parsedTiers, "
      "vorda.ModifierAttr.lookupTable[4].overrideContext, #vorda.ModifierUnit.modifierDictionay.vigour.attrs, "
      "z.parsedUserRule.twice ~= nil, z.Parser ~= nil");
  // An assertion and not an expectation, because the lines below index up to read[9].
  ASSERT_EQ(read.size(), 10u);
  EXPECT_EQ(read[0].As<int>(), 2);
  EXPECT_EQ(read[1].As<int>(), 2);
  EXPECT_EQ(read[2].As<std::string>(), "receiver_hp");
  EXPECT_EQ(read[3].As<int>(), 2);
  EXPECT_EQ(read[4].As<int>(), 2);  // One per tier, and the tiers end where the rows leave their sequence.
  EXPECT_EQ(read[5].As<int>(), 2);
  EXPECT_EQ(read[6].As<std::string>(), "power");
  EXPECT_EQ(read[7].As<int>(), 2);
  EXPECT_TRUE(read[8].As<bool>());
  EXPECT_TRUE(read[9].As<bool>());
  EXPECT_THAT(Zion::ValidEventTypes, ElementsAre(EventType::ON_DAMAGE, EventType::ON_DAMAGE_APPLY));
  // C++ counts from 0, so this is the second tier. Its ceiling for hp_max is 2500, and 3000 is cut
  // down to that.
  EXPECT_EQ(Zion::Limiters[1].at("hp_max").Apply(Fix64(3000)), Fix64(2500));
}

// A script may drop the parser; the next build of the environment makes another. A reset makes a new one too, and
// leaves the environment empty.
TEST_F(ZionTables, TheParserIsMadeAgainWhenGoneAndAResetEmptiesTheEnvironment) {
  VordaLua::DoString("vorda.Zion.Parser = nil");
  EXPECT_FALSE(Zion::Parser);
  // The text is parsed when the value is made, so the throw comes from the constructor and no
  // Eval() is needed to see it.
  EXPECT_THROW(ExpressionValue(std::string_view("1 + 2")), std::logic_error);
  // No Load() is needed: this call alone makes the parser, and twice can then be used in new
  // expressions.
  Zion::InitExpressionEnv();
  ASSERT_TRUE(Zion::Parser);
  EXPECT_EQ(ExpressionValue(std::string_view("twice(2)")).Eval({}), Fix64(4));

  // One call clears the statics of three classes. The parser is the exception among those checked:
  // it exists afterwards, though there are no formulas for it to use.
  engine::ResetGlobals();
  EXPECT_TRUE(Zion::Parser);
  EXPECT_TRUE(Zion::parsedUserRule.empty());
  EXPECT_TRUE(Zion::Limiters.empty());
  EXPECT_TRUE(Zion::Rules.empty());
  EXPECT_TRUE(Zion::ValidEventTypes.empty());
  EXPECT_TRUE(ModifierAttr::lookupTable.empty());
  EXPECT_TRUE(ModifierAttr::parsedTiers.empty());
  EXPECT_TRUE(ModifierUnit::modifierDictionay.empty());
  // The reset reaches engine-wide state, so the bundles are started again before another test runs
  // in this process.
  test::StartBundles();
}

// Only rows marked as a header have a short name, and a reload sets them again without forgetting the old ones.
TEST_F(ZionTables, DecapCutsTheScopeOffTheHeaderRows) {
  EXPECT_EQ(Zion::Decap.at("caster_atk"), "atk");
  EXPECT_FALSE(Zion::Decap.contains("caster_unmarked"));
  EXPECT_FALSE(Zion::Decap.contains("damage"));
  EXPECT_FALSE(Zion::Decap.contains("atk"));  // Shorter than its scope.
  const auto sound = tables;
  // The cells are the name, its scope and the mark of a header. Cutting "target_" off
  // "target_speed" leaves "speed".
  tables["Vocabulary"] += "target_speed,target,yes\n";
  Load();
  EXPECT_EQ(Zion::Decap.at("target_speed"), "speed");
  tables = sound;
  // This table has no target_speed row any more, so an answer now can only come from the load
  // before: Decap is added to and not cleared.
  Load();
  EXPECT_EQ(Zion::Decap.at("target_speed"), "speed");
}

TEST(ZionGetOrCreate, AnswersTheValueOrStoresANewOne) {
  std::unordered_map<int, NameMap<int>> byId;
  // The answer must be a reference into the outer map. With a copy, the entry added here would be
  // lost and the Find() on the next line would have nothing to point at.
  Zion::GetOrCreate(byId, 3).Add("a", 1);
  EXPECT_EQ(*Zion::GetOrCreate(byId, 3).Find("a"), 1);
  NameMap<int> byName;
  Zion::GetOrCreate(byName, "b") = 2;
  EXPECT_EQ(Zion::GetOrCreate(byName, "b"), 2);
  // Three things could have gone wrong unseen by the value alone; a count of 1 shows that asking
  // again did not store a second "b".
  EXPECT_EQ(byName.Count(), 1);
}

TEST_F(ZionTables, TheMoveExtensionsAreMadeAnewFromTheTableGivenAndNoneWithout) {
  // Taking the id from the first row of the move table ties the extension to a move that exists,
  // whatever the fixture's rows are.
  const std::string& move = Zion::moves().content->Get<std::string>(0, "uuid");
  // The first line gives the column types, the second their names, and data starts at the third.
  test::ProvideTable("MoveExt", "S,S,D\nuuid,key,value\n" + move + ",reach,3\n");
  Zion::InitMoveExt(CSVMgr::GetCSVData(CSVMgr::PathOf("MoveExt")).get());
  EXPECT_EQ(Zion::MoveExt(move, "reach"), Fix64(3));
  // Null stands for a table that does not exist. The extensions made above are dropped, and a key
  // without a row answers zero instead of throwing.
  Zion::InitMoveExt(nullptr);
  EXPECT_EQ(Zion::MoveExt(move, "reach"), Fix64::Zero);
}

TEST_F(ZionTables, AFaultyTableStopsTheLoadAndTheNextStartsOver) {
  // Each pair is a table and one row that spoils it. Among them are a second display for hp_max, a
  // formula with an open bracket, a limit with its bounds the wrong way round (3 before 2), a side
  // called nobody and an event that does not exist.
  const std::pair<std::string, std::string> faults[] = {
      {"MonId", "1,twin\n"},
      {"VocabularyDisplay", "hp_max,again\n"},
      {"Formulas", "broken,1 + (2\n"},
      {"Formulas", "no name,1\n"},
      {"AttrLimit", "2,atk,0,1\n"},  // The tiers end where their numbers first skip.
      {"AttrLimit", "0,hp_max,0,1\n"},
      {"AttrLimit", "0,atk,3,2\n"},
      {"ModAttr", "9,CONSTANT,nobody,global,0,atk,nil\n"},
      {"Rules", "9,ON_TUESDAY,damage,1\n"},
  };
  const auto sound = tables;
  for (const auto& [table, row] : faults) {
    tables[table] += row;
    EXPECT_ANY_THROW(Load()) << row;
    // Each round begins with a sound load behind it, so the flag was true and the failed load has
    // to take it back.
    EXPECT_FALSE(Zion::IsLoaded());
    tables = sound;
    // The sound load after every fault shows that nothing half-built stands in the way, for
    // instance an entry that would now count as a duplicate.
    Load();
    EXPECT_TRUE(Zion::IsLoaded());
  }
}

// The environment is built step by step, so a faulty formula leaves the tiers, modifiers, limits and rules of the last
// load.
TEST_F(ZionTables, ABrokenFormulaLeavesWhatTheEnvironmentBuildsAfterTheFormulas) {
  tables["Formulas"] += "broken,1 + (2\n";
  EXPECT_ANY_THROW(Load());
  EXPECT_TRUE(Zion::parsedUserRule.contains("twice"));
  // The counts are those a sound load gives: two tiers, six attribute rows in the lookup, two
  // limiters and two rules.
  EXPECT_EQ(ModifierAttr::parsedTiers.size(), 2u);
  EXPECT_EQ(ModifierAttr::lookupTable.size(), 6u);
  EXPECT_TRUE(ModifierUnit::modifierDictionay.contains("vigour"));
  EXPECT_EQ(Zion::Limiters.size(), 2u);
  EXPECT_EQ(Zion::Rules.size(), 2u);
}

// A move set or hit options loaded after a load that failed past the hit tags still have their options' tags made
// flags.
TEST_F(ZionTables, TaggedOptionsTakeTheirTagsFromTheHitTagsOfALoadThatFailedLater) {
  // The id 2 already belongs to slime, so a second row for it ends the load. The hit tags have
  // been read by then, which is why Convert() can still be used below.
  tables["MonId"] += "2,twin\n";
  EXPECT_ANY_THROW(Load());
  ASSERT_FALSE(Zion::IsLoaded());
  const Flags256 critical = Zion::HitTagSystem().Convert("critical");
  MoveSetData moveSet;
  moveSet.optClip1.tags = {"critical"};
  // The hook turns the tag texts into flags. It has to run after the tags are set, and the flags
  // are what is compared here.
  moveSet.OnAfterDeserialize();
  EXPECT_EQ(moveSet.optClip1.flags, critical);
  HitOptions hitOptions;
  // Hit options carry tags on every shake effect and use another hook, OnAfterLoad(), so this path
  // is checked apart from the move set's.
  hitOptions.hitShakeEffects.resize(1);
  hitOptions.hitShakeEffects[0].tags = {"critical"};
  hitOptions.OnAfterLoad();
  EXPECT_EQ(hitOptions.hitShakeEffects[0].flags, critical);
}

// The cells of a row are read in the order event, as, scope, tier, override, display: the first faulty one is told.
TEST_F(ZionTables, AnAttributeRowIsReadSideAndScopeBeforeTierAndTexts) {
  // The whole table is replaced by one without an override column. The event is valid and "nobody"
  // is the first faulty cell, so a reader that took the columns in another order could stop
  // elsewhere with another message.
  tables["ModAttr"] = "N,S,S,S,N,S\nid,event,as,scope,tier,display\n9,CONSTANT,nobody,global,0,nil\n";
  try {
    Load();
    // Reached only if nothing was thrown. ADD_FAILURE() does not throw, so it cannot land in the
    // handler below.
    ADD_FAILURE() << "the row loaded";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("unknown as \"nobody\""));
  }
}

TEST_F(ZionTables, AReloadFindsEachRowByItsKeyWhereverTheNewTableHasIt) {
  tables["Ranking"] += "2,3,10,0,100\n";
  // Two rows are enough to notice a stale position: everyday is first here and last once the rows
  // are reversed.
  tables["UnitsDesc"] = "KS,S[]\nuuid,caster_tags\neveryday,heavy\nslime,nil\n";
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "rows reversed" : "rows in order");
    // Reversal happens in the second round only, on the texts already edited above. Doing it twice
    // would bring the first order back.
    if (reversed) {
      for (const char* name : {"Vocabulary", "Unit", "Ranking", "MoveZion", "HitDamage", "UnitsDesc"})
        tables[name] = WithRowsReversed(tables[name]);
    }
    Load();
    // The units are made after Load() in each round, so they look their rows up in the new tables.
    // A row number kept from the first round would now give the hero the monster's numbers, say
    // 500 hp instead of 1200.
    Unit hero(kHero, 1, 3);
    const Unit monster(kMonster, 1, 3);
    EXPECT_EQ(hero.hp.Max(), Fix64(1200));
    EXPECT_EQ(Zion::LookupValue({.caster = &hero}, "caster_atk"), Fix64(120));
    EXPECT_EQ(monster.hp.Max(), Fix64(500));
    EXPECT_EQ(monster.Lookup("atk"), Fix64(50));
    EXPECT_EQ(HitDamage("sure").Lookup("evasion_disable"), Fix64::One);
    EXPECT_EQ(HitDamage("sure").Lookup("crit_disable"), Fix64::Zero);
    EXPECT_THAT(Zion::moves().GetStringArrayData("slash", "tags"), testing::Optional(ElementsAre("heavy")));
    EXPECT_THAT(Zion::unitsDesc().GetStringArrayData("everyday", "caster_tags"),
                testing::Optional(ElementsAre("heavy")));
  }
}

/// Only the tables that the test gives exist.
class ZionOwnTables : public NumericFixture {
 protected:
  // NumericFixture's own SetUp() is deliberately not called here, so nothing is loaded yet.
  // Content is packed empty before the bundles start, which leaves no packed table to stand in for
  // one the test takes away.
  void SetUp() override {
    test::PackContent({});
    test::StartBundles();
  }
};

TEST_F(ZionOwnTables, EveryTableButTheMoveExtensionsAndHealthBarsMustBeThere) {
  const auto all = tables;
  // The loop walks the copy, because its body assigns to `tables` and erases from it.
  for (const auto& [name, csv] : all) {
    // Tables parsed in an earlier round are cached. Without this an erased table would still be
    // found, and its load would succeed.
    CSVMgr::CleanCSVInfoCache();
    tables = all;
    tables.erase(name);
    const bool optional = name == "MoveExt" || name == "HealthBarNum";
    if (optional) {
      EXPECT_NO_THROW(Load()) << name;
    } else {
      EXPECT_THROW(Load(), TableError) << name;
    }
    // Rounds with an optional table succeed, so this also checks that a later failing round does
    // not keep their loaded flag.
    EXPECT_EQ(Zion::IsLoaded(), optional) << name;
    // With the table there the answer is 2; without it, the fallback of 5.
    if (name == "HealthBarNum") EXPECT_EQ(Zion::GetMonsterHealthBar(7, 3), 5);
  }
}

TEST_F(ZionTables, DecodingACopyLeavesTheAttributesOfTheRecordItWasCopiedFrom) {
  Unit hero(kHero, 1, 0);
  HitDamage cut("cut");
  HitDamage copy(cut);
  ZPacket written;
  // The record of "sure" is written out so that Decode() has attributes that differ from those of
  // "cut": power 1 against power 50.
  StructuralPacket(written).Enclose("hit", HitDamage("sure"));
  ZPacket read(written.GetData());
  // If the copy shared its attributes with `cut`, this would overwrite both, and the last line
  // would read 1 instead of 50.
  copy.Decode(read);
  const ZionContext context{.caster = &hero};
  EXPECT_EQ(copy.LookupWithContext(context, "power"), Fix64(1));
  EXPECT_EQ(cut.LookupWithContext(context, "power"), Fix64(50));
}

TEST(ModifierUnitName, IsTwoPartsJoinedByAnAmpersandForScriptsToo) {
  const std::vector<Any> name = VordaLua::DoString("return vorda.ModifierUnit.MODIFIER_UNIT_NAME");
  ASSERT_EQ(name.size(), 1u);
  EXPECT_EQ(name[0].As<std::string>(), "{0}&{1}");
}

TEST(ZionScripts, ReadAndWriteScopedNamesAskingForDiagnosticsOrNot) {
  // `local` is a Lua keyword, so the context's field has to be written as ["local"].
  const std::vector<Any> read = VordaLua::DoString(
      "local local_unit = vorda.LocalZionUnit()\n"
      "local ctx = vorda.ZionContext({[\"local\"] = local_unit})\n"
      "vorda.Zion.SetValue(ctx, 'scratch', 7, true)\n"
      "return vorda.Zion.LookupValue(ctx, 'scratch', false), vorda.Zion.LookupValue(ctx, 'scratch', true)");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].As<Fix64>(), Fix64(7));
  EXPECT_EQ(read[1].As<Fix64>(), Fix64(7));
}

TEST(ZionScripts, ARecordIsReadWithTheDiagnosticsSwitchAndItsTiersOneByOne) {
  // scratch is set directly and carries no modifier. The full and the basic lookups therefore
  // agree on 7, the additive part is zero, and QueryModification hands back the 5 it was given.
  const std::vector<Any> read = VordaLua::DoString(
      "local unit = vorda.LocalZionUnit()\n"
      "local ctx = vorda.ZionContext({[\"local\"] = unit})\n"
      "vorda.Zion.SetValue(ctx, 'scratch', 7, false)\n"
      "return unit:LookupWithContext(ctx, 'scratch', true), unit:Lookup('scratch', false),\n"
      "  unit:LookupBasicWithContext(ctx, 'scratch', true), unit:QueryAdditive('scratch', true),\n"
      "  unit:QueryModification(ctx, 'scratch', 5, -1, 0, false, true)");
  ASSERT_EQ(read.size(), 5u);
  EXPECT_EQ(read[0].As<Fix64>(), Fix64(7));
  EXPECT_EQ(read[1].As<Fix64>(), Fix64(7));
  EXPECT_EQ(read[2].As<Fix64>(), Fix64(7));
  EXPECT_EQ(read[3].As<Fix64>(), Fix64::Zero);
  EXPECT_EQ(read[4].As<Fix64>(), Fix64(5)) << "no modifier changes it";
}

TEST_F(ZionTables, NamesResolveThroughTheirScopes) {
  Unit hero(kHero, 1, 0);
  HitDamage hit("cut");
  const ZionContext context{.caster = &hero, .hit = &hit};
  // Names that lead nowhere answer zero, whether the scope is not in the context, is unknown, or
  // is not written at all.
  const std::pair<std::string, int> cases[] = {
      {"caster_atk", 100},
      {"power", 50},
      {"receiver_hp", 0},            // Absent from the context.
      {"atk", 0},                    // Lacks its scope's prefix.
      {"caster_ext_long_reach", 3},  // The shorter function wins, and so does the first row.
      {"caster_ext_width", 0},
      {"stranger_", 0},
  };
  for (const auto& [name, value] : cases) EXPECT_EQ(Zion::LookupValue(context, name), Fix64(value)) << name;
  // The caster is present, so the lookup gets as far as the short name, and caster_unmarked has
  // none in Decap. That throws, where an absent scope would have given zero.
  EXPECT_THROW(Zion::LookupValue(context, "caster_unmarked"), std::out_of_range);

  // power comes from the hit's table row. Writing it by name is accepted but changes nothing, so
  // the next lookup still gives 50 and not 7.
  Zion::SetValue(context, "power", Fix64(7));
  EXPECT_EQ(Zion::LookupValue(context, "power"), Fix64(50));
}

TEST_F(ZionTables, AHitCountsItsStrikesAndItsWorkingValues) {
  const auto definition = std::make_shared<Hit>();
  definition->maxHitCount = 3;
  // The count of strikes comes from the definition, 3 here. The record made below without a
  // definition counts as one strike.
  HitDamage hit("cut", definition);
  EXPECT_EQ(hit.Lookup("max_hit_count"), Fix64(3));
  EXPECT_EQ(HitDamage("cut").Lookup("max_hit_count"), Fix64::One);

  EXPECT_EQ(hit.Lookup("damage"), Fix64::Zero);
  // damage is a working value and not a table attribute, so unlike power in the test above it can
  // be written by name.
  hit.SetWithContext({}, "damage", Fix64(12));
  EXPECT_EQ(Zion::LookupValue({.hit = &hit}, "damage"), Fix64(12));
  EXPECT_EQ(HitDamage(hit).Lookup("damage"), Fix64::Zero);  // A copy starts afresh.
}

// Scripts make them as the move does: from the move, and from the move with a hit's definition or with a hit's GUID.
TEST_F(ZionTables, ScriptsMakeTheRecordsOfAMoveAndItsHitsFromTheMove) {
  constexpr char kMoveGuid[] = "00000000-0000-0000-0004-000000000001";
  constexpr char kHitGuid[] = "00000000-0000-0000-0004-000000000002";
  // The rows are keyed by the same texts that become the entity ids below, which is how a record
  // made from a move or hit finds its row.
  tables["MoveZion"] += std::string(kMoveGuid) + ",heavy\n";
  tables["HitDamage"] += std::string(kHitGuid) + ",heavy,3,0,0\n";
  Load();
  FillActorPorts();
  const engine::Owned<MoveInfo> move = engine::MakeOwned<MoveInfo>();
  move->entityID = EntityID(kMoveGuid);
  const auto hit = std::make_shared<Hit>();
  hit->entityID = EntityID(kHitGuid);
  hit->maxHitCount = 4;
  // Lua gets a handle only; the move stays owned by this test.
  VordaLua::Globals().Set("move", Handle<MoveInfo>(move.get()));
  VordaLua::Globals().Set("hit", hit);
  const std::vector<Any> made = VordaLua::DoString(
      "local moveRecord = vorda.MoveZion(move)\n"
      "local hitRecord = vorda.HitDamage(move, hit)\n"
      "local byGuid = vorda.HitDamage(move, 'sure')\n"
      "return moveRecord.moveTags:Overlaps(hitRecord.hitTags), hitRecord:Lookup('power'), "
      "hitRecord:Lookup('max_hit_count'),\n"
      "  byGuid:Lookup('evasion_disable'), byGuid:Lookup('max_hit_count')");
  // The Lua state outlives the test, so both globals are cleared before the move they refer to is
  // destroyed.
  VordaLua::Globals().Set("move", Any());
  VordaLua::Globals().Set("hit", Any());
  ASSERT_EQ(made.size(), 5u);
  EXPECT_EQ(made[0].As<bool>(), true) << "both rows are tagged heavy";
  EXPECT_EQ(made[1].As<Fix64>(), Fix64(3));
  EXPECT_EQ(made[2].As<Fix64>(), Fix64(4));
  EXPECT_EQ(made[3].As<Fix64>(), Fix64::One);
  EXPECT_EQ(made[4].As<Fix64>(), Fix64::One) << "a hit known by its GUID has no definition";
}

TEST_F(ZionTables, AnUnknownHitNamesItsTable) {
  // ThrowsMessage calls what it is given, hence the lambda. It compares the whole message, so
  // table and id must both be named exactly like this.
  EXPECT_THAT([] { HitDamage("nothing"); }, testing::ThrowsMessage<std::out_of_range>(
                                                "failed to load ZionUnit from [table:HitDamage] [uuid:nothing]"));
}

TEST_F(ZionRules, RunByIdAndReportEachNameOnceWhenItIsFirstRead) {
  LoadRules(
      "30,ON_DAMAGE,local_a,99\n"  // Too late: a local keeps its first value.
      "10,ON_DAMAGE,local_a,local_a + 5\n"
      "15,ON_DAMAGE,receiver_hp,0\n"
      "20,ON_DAMAGE,damage,damage + local_a*local_a\n"
      "40,ON_DAMAGE,damage,damage + local_a\n");
  HitDamage hit("cut");
  hit.damage = Fix64(1);
  std::vector<std::pair<std::string, int>> seen;
  constexpr std::string_view kKeys[] = {"damage", "heal"};
  const auto capture = [&](const ZionContext&, std::string_view name, Fix64 value) {
    seen.emplace_back(name, value.GetIntValue());
  };

  // Starting at damage 1: rule 10 makes local_a 0 + 5 = 5, rule 15 has no receiver to write to,
  // rule 20 gives 1 + 25 = 26, rule 30 is ignored and rule 40 gives 26 + 5 = 31.
  Zion::ApplyRule({.evnt = EventType::ON_DAMAGE, .hit = &hit}, kKeys, capture);
  EXPECT_EQ(hit.damage, Fix64(31));
  // Locals start again with each application, so this adds another 25 + 5 to reach 61.
  Zion::ApplyRule({.evnt = EventType::ON_DAMAGE, .hit = &hit}, kKeys, capture);
  EXPECT_EQ(hit.damage, Fix64(61));
  // Rules 20 and 40 both read damage, yet it is reported once per application, with its value
  // before any rule changed it. No rule reads heal, so it is not reported.
  EXPECT_THAT(seen, ElementsAre(Pair("damage", 1), Pair("damage", 31)));
}

// One list of every event's rules in the order of their ids, and the events in the order the table first names them,
// both where scripts find them; an event without a rule runs nothing.
TEST_F(ZionRules, KeepEveryRuleInOneListByIdAndTheEventsThatHaveOne) {
  LoadRules(
      "20,ON_MOVE_HIT,damage,2\n"
      "5,ON_DAMAGE,damage,damage + 1\n"
      "10,ON_MOVE_HIT,damage,damage * 3\n");
  std::vector<int> ids;
  for (const Zion::Rule& rule : Zion::Rules) ids.push_back(rule.priority);
  EXPECT_THAT(ids, ElementsAre(5, 10, 20));
  EXPECT_THAT(Zion::ValidEventTypes, ElementsAre(EventType::ON_MOVE_HIT, EventType::ON_DAMAGE));
  const engine::Class* zion = engine::FindClass("Zion");
  ASSERT_TRUE(zion);
  EXPECT_TRUE(zion->FindField("Rules"));
  EXPECT_TRUE(zion->FindField("ValidEventTypes"));
  EXPECT_EQ(engine::FindClass("vorda::Zion::Rule"), &engine::ClassOf<Zion::Rule>());

  HitDamage hit("cut");
  hit.damage = Fix64(1);
  // By id, 1 * 3 = 3 and then 2 takes its place. In the order of the rows it would be 2 * 3 = 6.
  Zion::ApplyRule({.evnt = EventType::ON_MOVE_HIT, .hit = &hit});
  EXPECT_EQ(hit.damage, Fix64(2));  // 10 before 20, whatever their rows' order.
  Zion::ApplyRule({.evnt = EventType::ON_MOVE_END, .hit = &hit});
  EXPECT_EQ(hit.damage, Fix64(2));
}

TEST_F(ZionRules, AnEnvironmentThatFailsBeforeItsRulesKeepsTheRulesOfTheLastOne) {
  LoadRules("1,ON_DAMAGE,damage,damage + 5\n");
  tables["Formulas"] += "broken,1 + (2\n";
  EXPECT_ANY_THROW(Load());
  // The fixture's own table gives two rules, so a single one is the rule loaded above.
  ASSERT_THAT(Zion::Rules, testing::SizeIs(1));
  EXPECT_EQ(Zion::Rules.front().evnt, EventType::ON_DAMAGE);
  EXPECT_THAT(Zion::ValidEventTypes, ElementsAre(EventType::ON_DAMAGE));
}

TEST_F(ZionRules, AFailingRuleEndsTheApplicationAndLeavesNothingBehind) {
  // damage is zero, so the second rule divides by zero. The third does not run, and damage stays
  // zero instead of becoming 5.
  LoadRules("1,ON_DAMAGE,local_a,1\n2,ON_DAMAGE,local_b,1/damage\n3,ON_DAMAGE,damage,5\n");
  const auto env = FestraEngine::SeedCoreRecord(1);
  HitDamage hit("cut");
  EXPECT_THROW(Zion::ApplyRule({.evnt = EventType::ON_DAMAGE, .hit = &hit}), DivideByZeroError);
  EXPECT_EQ(hit.damage, Fix64::Zero);
  EXPECT_FALSE(env->IsArbitraryRecording());
  // local_a was set before the throw, so the pool has to be emptied on the failing path too, or
  // the value would leak into the next application.
  EXPECT_FALSE(LocalZionPool::Get()->ContainsKey("local_a"));
}

// Scripts may build the environment again; it is made anew, so the rules still run once each.
TEST_F(ZionRules, ScriptsBuildTheFormulasEnvironmentAnew) {
  LoadRules("1,ON_DAMAGE,damage,damage + 5\n");
  // The rule has now been built three times in all. Were the lists added to and not replaced,
  // damage would end at 15.
  VordaLua::DoString("vorda.Zion.InitExpressionEnv() vorda.Zion.InitExpressionEnv()");
  HitDamage hit("cut");
  Zion::ApplyRule({.evnt = EventType::ON_DAMAGE, .hit = &hit});
  EXPECT_EQ(hit.damage, Fix64(5));
}

TEST_F(ZionRules, AUnitThinksAtMostOnceAStepAndDropsTheRest) {
  LoadRules("1,ON_UNIT_THINK,self_mp,self_mp + 1\n");
  Unit hero(kHero, 1, 0);
  // Each run of the rule adds one mp, so mp counts the thoughts. Seven steps of 0.06 come to 0.42
  // and bring three.
  for (int step = 0; step < 7; ++step) hero.DoSomeUpdate(0.06f);
  EXPECT_EQ(hero.mp.CurrentMp(), Fix64(3));
}

}  // namespace
// The texts are the names scripts use: the field isInstantValue here, where C++ code calls
// IsInstantValue().
TEST(ZionScripts, ReadTheFieldsOfRecordsByTheirNames) {
  EXPECT_TRUE(engine::ClassOf<ExpressionValue>().FindField("isInstantValue"));
  EXPECT_TRUE(engine::ClassOf<Unit>().FindField("CardOrMonsterId"));
}

TEST_F(ZionTables, ScriptsTellAConstantFromAFormula) {
  const std::vector<Any> read = VordaLua::DoString("return vorda.ExpressionValue().isInstantValue");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_TRUE(read[0].As<bool>());
  // An expression given as text is not folded into a constant, even when it reads no name, as
  // here.
  EXPECT_FALSE(ExpressionValue(std::string_view("1 + 2")).IsInstantValue());
}

// A table's fixed-point cell makes a constant as any other number does, for scripts as for code.
TEST_F(ZionTables, ScriptsMakeAConstantOfATableNumber) {
  const std::vector<Any> read = VordaLua::DoString(
      "local v = vorda.ExpressionValue(vorda.UnsafeFix64(3)) return v.isInstantValue, v.instantValue");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_TRUE(read[0].As<bool>());
  EXPECT_EQ(read[1].As<Fix64>(), Fix64(3));
  // A constant needs no scope, so the empty context will do.
  EXPECT_EQ(ExpressionValue(UnsafeFix64(3)).Eval(ZionContext::Empty), Fix64(3));
}

}  // namespace vorda
