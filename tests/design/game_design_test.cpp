/*
 * Runs the game's whole table load against packed sample content, and checks how table files are
 * packed, cached and released. RunLoad drives the load as a routine over frames and collects its
 * progress, while other tests call GameDesign::Init, which loads in a single call. A finished load
 * sets a flag that turns later loads into nothing until LoadConfigsBegin(true) or a cleared flag
 * opens the way again. The TablePacking tests go through CSVMgr directly and look at merged files,
 * cached paths and the messages for bad content.
 */
#include "design/game_design.h"

#include <gmock/gmock.h>

#include "design/design_registry.h"
#include "design/framework/table/csv_mgr.h"
#include "design/global_design_config.h"
#include "engine/object/reflection.h"
#include "support/bundles.h"
#include "support/content.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/tables.h"
#include "support/warnings.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Runs a load as the login does, and gives its reports.
std::vector<int> RunLoad(Routine (*load)(OnLoadConfigProgress, bool), bool reset) {
  std::vector<int> reports;
  // Writes to a local through a reference, so the routine has to be finished before RunLoad
  // returns.
  const auto report = [&](int index, int totalCount) {
    EXPECT_EQ(totalCount, 173);
    reports.push_back(index);
  };
  // The routine runs on the bundle manager, so the bundles must have been started before this is
  // called.
  const RoutineHandle routine = AssetBundleManager::Instance()->StartRoutine(load(report, reset));
  EXPECT_TRUE(test::StepUntil([&] { return !routine; }));
  GameDesign::LoadConfigsEnd();
  return reports;
}

TEST(GameDesign, TheLoginsLoadOutlivesTheBundlesAndAReloadSeesChanges) {
  const auto bundles = test::StartBundles();
  GameDesign::LoadConfigsBegin(false);
  const std::vector<int> reports = RunLoad(GameDesign::InitWithAsync, false);
  EXPECT_EQ(reports.size(), 173u);
  EXPECT_EQ(reports.back(), 173);

  // Gives the bundles time to let go of the table files; the rows read from them must stay usable
  // afterwards.
  test::StepSeconds(10);
  EXPECT_FALSE(bundles->GetAssetBundleInfo(CSVMgr::PathOf("Combat")));
  EXPECT_EQ(GameDesign::Combat()->content->name, "Combat");
  EXPECT_GT(GlobalDesignConfig::PlayerMaxLevel, 0);
  // The tables count as loaded, so the routine ends without a single report.
  EXPECT_THAT(RunLoad(GameDesign::InitWithAsync, false), IsEmpty());

  GameDesign::LoadConfigsBegin(true);
  // Replaces the table after the reload has been opened and before it runs, so 999 can only come
  // from a fresh read.
  test::ProvideTable("GlobalConfig", "KS,N\nconfig,value\nPlayerMaxLevel,999");
  RunLoad(GameDesign::ReinitWithAsync, true);
  EXPECT_EQ(GlobalDesignConfig::PlayerMaxLevel, 999);
}

TEST(GameDesign, ScriptsReachTheLoadsLastTwoSteps) {
  const engine::Class& steps = engine::GetClass("vorda::GameDesign");
  for (const char* name : {"InitSpecialCSVInfoes", "InitSpecialConfigs"}) {
    const auto methods = steps.FindMethods(name).methods;
    ASSERT_EQ(methods.size(), 1u) << name;
    // Finding the method is not enough: without a way of calling it, a script could see the step
    // but not run it.
    EXPECT_TRUE(methods[0]->calling) << name;
  }
}

// The load reads each table through the entry at its place in the list, which content finds by name and may replace.
TEST(GameDesign, ALoadReadsTheTablesThroughTheListOfEntries) {
  ASSERT_NE(engine::GetClass("vorda::GameDesign").FindField("ConfigInitFuncList"), nullptr);
  test::StartBundles();
  // The answer is dropped; the call comes first because the list is compared with the registry
  // right after it.
  GameDesign::IsLoaded();
  ASSERT_EQ(GameDesign::ConfigInitFuncList.size(), DesignRegistry::Tables().size());
  int calls = 0;
  // Starts as true, so the false expected below must have been written by the replaced entry.
  bool reset = true;
  // Keeps the former entry, so that the replacement can count the call and still load the table.
  const ConfigInitFunc first = GameDesign::ConfigInitFuncList[0];
  GameDesign::ConfigInitFuncList[0] = [&](bool bReset) {
    ++calls;
    reset = bReset;
    return first(bReset);
  };
  GameDesign::Init();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(reset) << "a load empties its tables up front and then reads each";
  EXPECT_NE(first(false), nullptr) << "the entry gives its table object";
}

TEST(GameDesign, ScriptsSeeAndClearTheLoadedFlag) {
  const engine::Class::Member* flag = engine::GetClass("vorda::GameDesign").FindField("loaded");
  ASSERT_NE(flag, nullptr);
  test::StartBundles();
  GameDesign::Init();
  EXPECT_TRUE(GameDesign::loaded);
  // Clearing the field directly is enough to make the loader count as not loaded.
  GameDesign::loaded = false;
  EXPECT_FALSE(GameDesign::IsLoaded()) << "the flag is the loader's own";
}

TEST(GameDesign, ARepeatedKeyFailsTheLoad) {
  test::StartBundles();
  // The id "duel" occurs twice. Here the repetition stops the load with a TableError, and the
  // tables do not count as loaded.
  test::ProvideTable("Combat", "KS\nid\nduel\nduel");
  EXPECT_THROW(GameDesign::Init(), TableError);
  EXPECT_FALSE(GameDesign::IsLoaded());
}

// A reader warns of a column whose kind is not the one that it expects.
TEST(GameDesign, EveryTableClassReadsTheSampleContentWithoutAWarning) {
  test::StartBundles();
  const test::WarningLog warnings;
  GameDesign::Init();
  for (const engine::Class* type : engine::AllClasses()) {
    // Abstract bases cannot be constructed and are passed over, as are the table types of the
    // tests, whose tables exist only where a test provides them.
    const bool isTable = type->IsA(engine::ClassOf<SingletonConfigBase>()) && type->construct;
    if (!isTable || type->qualifiedName.starts_with("test::")) continue;
    // The object is made just to reach its store; asking that for the instance reads a table that
    // the load has not covered.
    EXPECT_NO_THROW(engine::CreateByName<SingletonConfigBase>(type->qualifiedName)->Store().Instance()) << type->Name();
  }
  EXPECT_THAT(warnings.messages, IsEmpty());
}

TEST(TablePacking, FilesOfOneNameAreOneTableThatStaysLoadedWhileCached) {
  test::PackContent(
      {{"tables/Goods.csv", "KN,S[]\nid,tags\n1,a|b\n"}, {"tables/spa/Goods.csv", "KN,S[]\nid,tags\n2,c"}});
  const auto bundles = test::StartBundles();
  const auto goods = CSVMgr::Require("Goods");
  // Each file gives one row, and the rows of the second follow those of the first, so index 1 is
  // the row with the tag "c".
  EXPECT_EQ(goods->RowCount, 2);
  EXPECT_THAT(goods->GetStringArrayData(1, "tags"), testing::Optional(ElementsAre("c")));

  CSVMgr::BeginDoSomeSettings(false);
  // Time passes as it does for a bundle that is let go, but the cache still holds this table, so
  // its bundle has to stay.
  test::StepSeconds(6);
  EXPECT_TRUE(bundles->GetAssetBundleInfo(CSVMgr::PathOf("Goods")));
  EXPECT_EQ(CSVMgr::Require("Goods"), goods);
}

// Every path that was asked for is given back, the ones that gave no table too.
TEST(TablePacking, TheCleanUpReleasesEveryCachedPath) {
  test::StartBundles();
  test::ExpectError("不合法的asset path");
  const test::WarningLog errors(engine::LogLevel::Error);
  EXPECT_FALSE(CSVMgr::GetCSVData(""));
  EXPECT_FALSE(CSVMgr::GetCSVData(""));
  EXPECT_EQ(errors.messages.size(), 1u) << "a path that gave nothing is not asked for again";
  // The second clean-up adds no message, because the first has emptied the cache and nothing is
  // left to release.
  CSVMgr::CleanCSVInfoCache();
  EXPECT_EQ(errors.messages.size(), 2u) << "the bundles were asked to release the invalid path too";
  CSVMgr::CleanCSVInfoCache();
  EXPECT_EQ(errors.messages.size(), 2u);
}

TEST(TablePacking, FaultsNameTheFileAndTheCell) {
  EXPECT_THAT(
      test::TryPackContent(
          {{"tables/Bad.csv", "N,N\na,b\n1,x"}, {"tables/Goods.csv", "N\nid"}, {"tables/spa/Goods.csv", "S\nid"}}),
      ElementsAre(HasSubstr("table Bad line 3 column B"), HasSubstr("spa/Goods.csv:1: the two header lines")));
}

}  // namespace
}  // namespace vorda
