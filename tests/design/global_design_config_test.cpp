/*
 * Checks how the rows of the GlobalConfig table become the game's constants. Load supplies the
 * rows and runs Init, after which the tests read the values back. The constants are static, so
 * they carry over from one load to the next and survive a reset of the globals; Unload puts them
 * back to their initial values. The exploration item is the exception: a repeated load makes it
 * anew, and a reset of the globals drops it.
 */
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
void Load(const std::string& rows, bool again = true) {
  // Replaces the whole table, so a constant missing from `rows` has no row at all in this load.
  test::ProvideTable("GlobalConfig", "KS,N\nconfig,value\n" + rows);
  GlobalDesignConfig::Init(again);
}

TEST(GlobalDesignConfig, RowsSetTheConstantsOfTheirExactKeys) {
  test::StartBundles();
  Load(
      "FriendNumMax,50\nFriendNumMax,100\nSkillAdvance1,-250\nSkillAdvance2,99\nBattleLineCD,3\nDayChangeClock,-1\n"
      "RenamePay,2\ndayBegin,6\nWantedUpateLev,9\nEquipSoulLevelMax,9\nZrVipURL,9\nHeroHungerInterval,7");
  EXPECT_EQ(GlobalDesignConfig::FriendNumMax(), 100);
  EXPECT_EQ(GlobalDesignConfig::SkillAdvance1, -2);
  EXPECT_EQ(GlobalDesignConfig::SkillAdvance2, 0);
  EXPECT_EQ(GlobalDesignConfig::GlobalBattleLineCD, 3);
  EXPECT_EQ(GlobalDesignConfig::DayChangeClock(), -1);
  EXPECT_EQ(GlobalDesignConfig::FreeRenameCount(), 2);
  EXPECT_EQ(GlobalDesignConfig::FullPointReduceInterval(), 7);
  // The row is spelled `dayBegin`, and keys are matched with their case, so it sets nothing. The
  // rows for WantedUpateLev and EquipSoulLevelMax have no effect either.
  EXPECT_EQ(GlobalDesignConfig::DayBegin(), 0);
  EXPECT_EQ(GlobalDesignConfig::WantedUpateLev, 3);
  EXPECT_EQ(GlobalDesignConfig::EquipSoulLevelMax, 5);
  EXPECT_EQ(GlobalDesignConfig::ShopTokoyo, 8) << "kept while no row sets it";
}

TEST(GlobalDesignConfig, AReloadKeepsLostConstantsButNotTheExplorationItem) {
  test::StartBundles();
  Load("PlayerMaxLevel,60\nAutoTokoyoItemID,7");
  // With `again` false a loaded table is left alone, so 70 never arrives.
  Load("PlayerMaxLevel,70", false);
  EXPECT_EQ(GlobalDesignConfig::PlayerMaxLevel, 60);
  Load("");
  EXPECT_EQ(GlobalDesignConfig::PlayerMaxLevel, 60);
  ASSERT_TRUE(GlobalDesignConfig::TokoyoAutoItem);
  // The rows no longer name an item, so it falls back to id 4 and count 1 and does not keep the 7
  // of the first load.
  EXPECT_EQ(GlobalDesignConfig::TokoyoAutoItem->ItemID, 4);
  EXPECT_EQ(GlobalDesignConfig::TokoyoAutoItem->Count, 1);
}

// The exploration item is made as the constants load, its row looked up then, and every reader shares it.
TEST(GlobalDesignConfig, TheExplorationItemIsMadeOnceALoad) {
  test::StartBundles();
  EXPECT_FALSE(GlobalDesignConfig::TokoyoAutoItem) << "before the first load";
  // The count stands before the id, and both reach the item, so it is made after the rows have
  // been read.
  Load("AutoTokoyoItemCnt,3\nAutoTokoyoItemID,20");
  // Holding the old item keeps its memory in use, so the item of the next load cannot have the
  // same address by chance.
  const std::shared_ptr<Item> item = GlobalDesignConfig::TokoyoAutoItem;
  ASSERT_TRUE(item);
  EXPECT_EQ(item->ItemID, 20);
  EXPECT_EQ(item->Count, 3);
  EXPECT_EQ(GlobalDesignConfig::TokoyoAutoItem, item);
  Load("");
  EXPECT_NE(GlobalDesignConfig::TokoyoAutoItem, item);
  engine::ResetGlobals();
  EXPECT_FALSE(GlobalDesignConfig::TokoyoAutoItem) << "as the game starts again, which frees the row it holds";
}

TEST(GlobalDesignConfig, TextsComeFromTheScriptWhileThereIsOne) {
  test::StartBundles();
  auto& loadScript = engine::Global<DesignPorts>().loadScript;
  loadScript = [](std::string_view script) -> DesignPorts::ScriptGlobals {
    // Answers with the script's name and the global's name, so the value shows which script was
    // asked for what.
    return [script](std::string_view name) { return fmt::format("{}:{}", script, name); };
  };
  Load("");
  loadScript = [](std::string_view) -> DesignPorts::ScriptGlobals {
    return [](std::string_view name) -> std::optional<std::string> {
      if (name == "ZrVipURL") return std::nullopt;
      return "new";
    };
  };
  Load("");
  EXPECT_EQ(GlobalDesignConfig::ZrVipURL(), "Utils/config:ZrVipURL") << "a global that the script no longer defines";
  EXPECT_EQ(GlobalDesignConfig::SensorDataURL(), "new");
  EXPECT_EQ(GlobalDesignConfig::NoticeURL(), "new") << "from NoticeURL_Japan";
  EXPECT_EQ(GlobalDesignConfig::LoginFailCountAndWaitTime, "new");
  // Without a script the texts of the last load stay, as "new" shows below.
  loadScript = nullptr;
  Load("");
  EXPECT_EQ(GlobalDesignConfig::NoticeURL(), "new");
}

// The constants outlive a return to start-up, as static members do; only the tests put them back.
TEST(GlobalDesignConfig, AReturnToStartUpKeepsTheConstants) {
  test::StartBundles();
  Load("PlayerMaxLevel,60\nDayBegin,6");
  engine::ResetGlobals();
  EXPECT_EQ(GlobalDesignConfig::PlayerMaxLevel, 60);
  EXPECT_EQ(GlobalDesignConfig::DayBegin(), 6);
  GlobalDesignConfig::Unload();
  // The initial value is not zero for every constant: ShopTokoyo goes back to 8.
  EXPECT_EQ(GlobalDesignConfig::PlayerMaxLevel, 0);
  EXPECT_EQ(GlobalDesignConfig::DayBegin(), 0);
  EXPECT_EQ(GlobalDesignConfig::ShopTokoyo, 8);
  EXPECT_FALSE(GlobalDesignConfig::TokoyoAutoItem);
}

}  // namespace
}  // namespace vorda
