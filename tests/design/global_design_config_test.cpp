#include "design/global_design_config.h"

#include <gtest/gtest.h>

#include "design/framework/ports.h"
#include "design/items/item.h"
#include "engine/object/global.h"
#include "support/bundles.h"
#include "support/tables.h"

namespace vorda {
namespace {

// Each test starts the bundles: the exploration item looks its row up in the item table.
const GlobalDesignConfig& Load(const std::string& rows, bool again = true) {
  test::ProvideTable("GlobalConfig", "KS,N\nconfig,value\n" + rows);
  GlobalDesignConfig::Init(again);
  return *GlobalDesignConfig::_();
}

TEST(GlobalDesignConfig, RowsSetTheConstantsOfTheirExactKeys) {
  test::StartBundles();
  const GlobalDesignConfig& config = Load(
      "FriendNumMax,50\nFriendNumMax,100\nSkillAdvance1,-250\nBattleLineCD,3\nDayChangeClock,-1\nRenamePay,2\n"
      "dayBegin,6\nWantedUpateLev,9\nEquipSoulLevelMax,9\nZrVipURL,9");
  EXPECT_EQ(config.FriendNumMax, 100);
  EXPECT_EQ(config.SkillAdvance1, -2);
  EXPECT_EQ(config.GlobalBattleLineCD, 3);
  EXPECT_EQ(config.DayChangeClock, -1);
  EXPECT_EQ(config.FreeRenameCount, 2);
  EXPECT_EQ(config.DayBegin, 0);
  EXPECT_EQ(config.WantedUpateLev, 3);
}

TEST(GlobalDesignConfig, AReloadKeepsLostConstantsButNotTheExplorationItem) {
  test::StartBundles();
  Load("PlayerMaxLevel,60\nAutoTokoyoItemID,7");
  EXPECT_EQ(Load("PlayerMaxLevel,70", false).PlayerMaxLevel, 60);
  const GlobalDesignConfig& config = Load("");
  EXPECT_EQ(config.PlayerMaxLevel, 60);
  ASSERT_TRUE(config.TokoyoAutoItem);
  EXPECT_EQ(config.TokoyoAutoItem->ItemID, 4);
  EXPECT_EQ(config.TokoyoAutoItem->Count, 1);
}

// The exploration item is made as the constants load, its row looked up then, and every reader shares it.
TEST(GlobalDesignConfig, TheExplorationItemIsMadeOnceALoad) {
  test::StartBundles();
  EXPECT_FALSE(GlobalDesignConfig::_()->TokoyoAutoItem) << "before the first load";
  const GlobalDesignConfig& config = Load("AutoTokoyoItemCnt,3\nAutoTokoyoItemID,20");
  const std::shared_ptr<Item> item = config.TokoyoAutoItem;
  ASSERT_TRUE(item);
  EXPECT_EQ(item->ItemID, 20);
  EXPECT_EQ(item->Count, 3);
  EXPECT_EQ(config.TokoyoAutoItem, item);
  EXPECT_NE(Load("").TokoyoAutoItem, item);
}

TEST(GlobalDesignConfig, TextsComeFromTheScriptWhileThereIsOne) {
  test::StartBundles();
  auto& loadScript = engine::Global<DesignPorts>().loadScript;
  loadScript = [](std::string_view script) -> DesignPorts::ScriptGlobals {
    return [script](std::string_view name) { return fmt::format("{}:{}", script, name); };
  };
  Load("");
  loadScript = [](std::string_view) -> DesignPorts::ScriptGlobals {
    return [](std::string_view name) -> std::optional<std::string> {
      if (name == "ZrVipURL") return std::nullopt;
      return "new";
    };
  };
  const GlobalDesignConfig& config = Load("");
  EXPECT_EQ(config.ZrVipURL, "Utils/config:ZrVipURL") << "a global that the script no longer defines";
  EXPECT_EQ(config.SensorDataURL, "new");
  loadScript = nullptr;
  EXPECT_EQ(Load("").NoticeURL, "new");
}

}  // namespace
}  // namespace vorda
