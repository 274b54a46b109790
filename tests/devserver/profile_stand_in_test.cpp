// How the stand-in answers a new name.
#include <gmock/gmock.h>

#include "design/game_design.h"
#include "design/global_design_config.h"
#include "design/profile/name_config.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/server/account_store.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/constants.h"
#include "net/transport/command.h"
#include "support/bundles.h"
#include "support/isolation.h"

namespace vorda::devserver {
namespace {

using namespace Game::GOODS_ID;

class StandInNaming : public testing::Test {
 protected:
  StandInNaming() {
    test::StartBundles();
    GameDesign::Init();
    context.Player().UserName = "#Traveller1";
  }

  /// The refusal, or success when the name was taken.
  ErrCode Rename(const std::string& name) { return RefusalOf(context, ServerCSCmdsCodes::RENAME, name); }

  Context context;
};

TEST_F(StandInNaming, KeepsTheNameAsSentAndTellsTheClient) {
  EXPECT_EQ(Rename("\u3000 Hana "), ErrCode::SUCCESS);
  EXPECT_EQ(context.Player().UserName, "\u3000 Hana ");
  ASSERT_EQ(context.pushes.size(), 1u);
  PooledPacket& push = context.pushes.front();
  push->SetPosition(0);
  EXPECT_EQ(Command::Read(*push).Opcode(), ClientCmdsCodes::NEWNAME_NTF);
  EXPECT_EQ(PackUtil::Unpack<std::string>(*push), "\u3000 Hana ");
  EXPECT_EQ(PackUtil::Unpack<int32_t>(*push), 0) << "her first name is no rename";
}

TEST_F(StandInNaming, CountsAndChargesOnlyTheRenamesAfterHerFirstName) {
  ASSERT_EQ(GlobalDesignConfig::ChangeNameCostItem(), GOODS_ID_RMB);
  const int cost = GlobalDesignConfig::ChangeNameCostNum();
  const auto held = [&] { return CountOf(context.Player(), GOODS_ID_RMB); };
  SetItemCount(context.Player(), GOODS_ID_RMB, cost);
  // Her first name, in place of the placeholder, and then each free rename: nothing is taken.
  for (int renames = 0; renames <= GlobalDesignConfig::FreeRenameCount(); ++renames) {
    ASSERT_EQ(Rename("Hana" + std::to_string(renames)), ErrCode::SUCCESS);
    EXPECT_EQ(context.Player().RenameCount, renames);
    EXPECT_EQ(held(), cost);
  }
  // The first rename past the free ones pays, and the next finds too few.
  EXPECT_EQ(Rename("Mio"), ErrCode::SUCCESS);
  EXPECT_EQ(held(), 0);
  EXPECT_EQ(context.Player().RenameCount, GlobalDesignConfig::FreeRenameCount() + 1);
  EXPECT_EQ(Rename("Yuna"), ErrCode::ERR_ITEM_NOT_ENOUGH);
}

TEST_F(StandInNaming, RefusesNamesOfTheWrongLengthOrWords) {
  const std::pair<std::string, ErrCode> cases[] = {
      {"Lanternkeep1", ErrCode::SUCCESS},          // 12 letters
      {"Lanternkeeper", ErrCode::ERR_NAME_LONG},   // 13
      {"灯守りの宿主", ErrCode::SUCCESS},          // 6 wide characters measure 12
      {"灯守りの宿主人", ErrCode::ERR_NAME_LONG},  // 7 measure 14
      {"    ", ErrCode::ERR_NAME_SHORT},           // nothing once trimmed
      {"\u3000\u3000", ErrCode::ERR_NAME_SHORT},   // wide spaces too
      {"#Hana", ErrCode::ERR_NAME_INVALID},        // the placeholder mark
      {"TheAdmin", ErrCode::ERR_NAME_INVALID},     // a blocked word, in any case
  };
  for (const auto& [name, refusal] : cases) {
    context.Player().UserName = "#Traveller1";
    context.Player().RenameCount = 0;
    EXPECT_EQ(Rename(name), refusal) << name;
    if (refusal != ErrCode::SUCCESS) EXPECT_EQ(context.Player().UserName, "#Traveller1") << name;
  }
}

TEST_F(StandInNaming, TakesTheCostOfANamePastTheFreeOnesFromDiamondsAndThenStarDiamonds) {
  ASSERT_EQ(GlobalDesignConfig::ChangeNameCostItem(), GOODS_ID_RMB);
  const int cost = GlobalDesignConfig::ChangeNameCostNum();
  ASSERT_GT(cost, 1);
  const auto held = [&](int item) { return CountOf(context.Player(), item); };
  context.Player().UserName = "Lantern";
  context.Player().RenameCount = GlobalDesignConfig::FreeRenameCount();
  SetItemCount(context.Player(), GOODS_ID_RMB, cost - 1);
  SetItemCount(context.Player(), GOODS_ID_PENGLAISHI, 5);
  EXPECT_EQ(Rename("Hana"), ErrCode::SUCCESS);
  EXPECT_EQ(held(GOODS_ID_RMB), 0);
  EXPECT_EQ(held(GOODS_ID_PENGLAISHI), 4);

  // Too few of both: the name and the holdings stay.
  SetItemCount(context.Player(), GOODS_ID_RMB, cost - 1);
  SetItemCount(context.Player(), GOODS_ID_PENGLAISHI, 0);
  EXPECT_EQ(Rename("Mio"), ErrCode::ERR_ITEM_NOT_ENOUGH);
  EXPECT_EQ(context.Player().UserName, "Hana");
  EXPECT_EQ(held(GOODS_ID_RMB), cost - 1);

  // While a free one is left, nothing is taken.
  context.Player().RenameCount = GlobalDesignConfig::FreeRenameCount() - 1;
  EXPECT_EQ(Rename("Mio"), ErrCode::SUCCESS);
  EXPECT_EQ(held(GOODS_ID_RMB), cost - 1);
}

TEST_F(StandInNaming, RefusesANameThatAnotherPlayerHas) {
  const AccountStore store(test::ScratchFolder());
  store.Prepare();
  Account first = store.Create("first@betapt");
  first.player.UserName = "Tamsin";
  store.Save(first);
  context.account = store.Create("second@betapt");
  store.Save(context.account);
  context.nameTaken = [&](std::string_view name) { return store.NameTaken(name, context.Player().GUID); };

  for (const char* taken : {"Tamsin", " Tamsin\u3000"}) {
    EXPECT_EQ(Rename(taken), ErrCode::ERR_NAME_ALREADY_EXIST) << taken;
    EXPECT_EQ(context.Player().UserName, "#Traveller100002");
  }
  EXPECT_EQ(Rename("Tamsine"), ErrCode::SUCCESS);
  store.Save(context.account);
  // Her own name is no other player's: the first may not take it, but she may keep it with other blanks.
  context.account = *store.Load("first@betapt");
  EXPECT_EQ(Rename("Tamsine"), ErrCode::ERR_NAME_ALREADY_EXIST);
  context.account = *store.Load("second@betapt");
  EXPECT_EQ(Rename("Tamsine "), ErrCode::SUCCESS);
}

TEST(NameMeasure, CountsWideCharactersTwice) {
  EXPECT_EQ(NameConfig::Measure(""), 0);
  EXPECT_EQ(NameConfig::Measure("Hana"), 4);
  EXPECT_EQ(NameConfig::Measure("é"), 2);
  EXPECT_EQ(NameConfig::Measure("灯り"), 4);
  EXPECT_EQ(NameConfig::Measure("🏮"), 4);  // two 16-bit units
}

}  // namespace
}  // namespace vorda::devserver
