// The growth roads' tables.
#include <gmock/gmock.h>

#include <functional>

#include "design/framework/table/csv_mgr.h"
#include "design/growth/player_road_configs.h"
#include "design/growth/warrior_road_configs.h"
#include "engine/object/reflection.h"
#include "support/bundles.h"
#include "support/tables.h"

namespace vorda {
namespace {

using test::ProvideRows;

// SetUp runs before each test, so the rows a test provides are laid over bundles started for that
// test.
class GrowthTables : public testing::Test {
  void SetUp() override { test::StartBundles(); }
};

TEST_F(GrowthTables, ATableLackingColumnsNamesTheFirstInTheOrderOfItsColumns) {
  struct Case {
    std::string table;
    std::string rows;
    std::vector<std::string> without;
    std::string firstMissing;
    std::function<void()> read;
  };
  const auto heroRoad = [] { WarriorRoadConfig::InitOrReset(true); };
  const auto playerRoad = [] { PlayerRoadConfig::InitOrReset(true); };
  const auto conditions = [] { WarriorRoadConditionConfig::InitOrReset(true); };
  // Each case leaves out two columns and expects the one listed second, so a reader that went by
  // the order in this list would fail. In the first case both parentID and X are gone, and X must
  // be named because the table puts it before parentID.
  const std::vector<Case> cases = {
      {"WarriorRoad", "heroId,gridID\n1,1", {"parentID", "X"}, "X", heroRoad},
      {"WarriorRoad", "heroId,gridID\n1,1", {"needPoint", "unlockItemID"}, "unlockItemID", heroRoad},
      {"WarriorRoad", "heroId,gridID\n1,1", {"ConditionID", "name"}, "name", heroRoad},
      {"PlayerRoad", "gridID\n1", {"needLevel", "factor"}, "factor", playerRoad},
      {"PlayerRoad", "gridID\n1", {"showType", "name"}, "name", playerRoad},
      {"WarriorRoadCondition", "ID\n1", {"EventType", "Desc"}, "Desc", conditions},
  };
  for (const Case& each : cases) {
    CSVMgr::CleanCSVInfoCache();  // each case leaves the sample's columns out anew
    ProvideRows(each.table, each.rows, each.without);
    EXPECT_EQ(test::FirstMissingColumn(each.read), each.firstMissing) << each.table;
  }
}

TEST_F(GrowthTables, ScriptsFindTheRowListsOnTheClasses) {
  // The first entry spells out std::pair so that the list's element type can be deduced; the
  // braced entry after it is converted to that type.
  for (const auto& [table, field] : {std::pair{"WarriorRoadConfig", "referDic"}, {"PlayerRoadConfig", "ItemsList"}}) {
    const engine::Class::Member* member = engine::GetClass(table).FindField(field);
    // The pointer is tested before it is followed, so a class without the field fails the
    // expectation instead of crashing the run.
    EXPECT_TRUE(member && member->field->staticAddress) << table << "." << field;
  }
}

}  // namespace
}  // namespace vorda
