#include "design/global_design_config.h"

#include <gtest/gtest.h>

#include "design/framework/ports.h"
#include "engine/object/global.h"
#include "support/tables.h"

namespace vorda {
namespace {

const GlobalDesignConfig& Load(const std::string& rows, bool again = true) {
  test::ProvideTable("GlobalConfig", "KS,N\nconfig,value\n" + rows);
  GlobalDesignConfig::Init(again);
  return *GlobalDesignConfig::_();
}

TEST(GlobalDesignConfig, RowsSetTheConstantsOfTheirExactKeys) {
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
  Load("PlayerMaxLevel,60\nAutoTokoyoItemID,7");
  EXPECT_EQ(Load("PlayerMaxLevel,70", false).PlayerMaxLevel, 60);
  const GlobalDesignConfig& config = Load("");
  EXPECT_EQ(config.PlayerMaxLevel, 60);
  EXPECT_EQ(config.AutoTokoyoItemID, 4);
}

TEST(GlobalDesignConfig, TextsComeFromTheScriptWhileThereIsOne) {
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
