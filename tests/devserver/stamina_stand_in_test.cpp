// How the stand-in gives back the stamina that stage battles cost.
#include <gmock/gmock.h>

#include "design/profile/player_level_config.h"
#include "devserver/gifts.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "engine/object/time.h"
#include "net/records/constants.h"
#include "net/records/item_records.h"
#include "net/records/profile_records.h"

namespace vorda::devserver {
namespace {

using Game::GOODS_ID::GOODS_ID_STAMINA;
using testing::Contains;
using testing::Not;
using Times = std::tuple<int64_t, int64_t>;

constexpr int kAStage = 201;
// In seconds: one stamina returns every 300.
constexpr int64_t kWait = 5 * 60;

// The clock stands still unless a test moves it with At, and due stamina is handed out at a
// heartbeat or login, not by the passing of time itself.
class StandInStamina : public StandInTest {
 protected:
  void SetUp() override { LogIn("veteran"); }

  int Stamina() const { return CountOf(context.account.player, GOODS_ID_STAMINA); }
  int Most() const { return context.account.player.Limits.MaxStamina; }
  // First the time when the next stamina comes, then the time when the last one does. Both are 0
  // when no clock runs.
  Times Told() const { return Pushed<int64_t, int64_t>(ClientCmdsCodes::STAMINA_RESTORE_NTF); }

  void At(int64_t time) { engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(time)); }
};

TEST_F(StandInStamina, SpentStaminaComesBackOneAWaitAndTheClientIsToldWhen) {
  ASSERT_EQ(Stamina(), Most());
  EXPECT_EQ(Told(), Times(0, 0)) << "the login tells that none is owed";
  Fight(kAStage);
  // The fight's first clear raises her level, and her cap with it: she is owed what she spent and the cap's rise.
  const int spent = Most() - Stamina();
  ASSERT_GT(spent, 6);
  Beat();
  EXPECT_EQ(Told(), Times(kWednesdayNoon + kWait, kWednesdayNoon + spent * kWait)) << "the clock starts";
  Beat();
  EXPECT_THAT(PushCodes(), Not(Contains(ClientCmdsCodes::STAMINA_RESTORE_NTF))) << "none is due yet";

  // Exactly the due second, which already counts.
  At(kWednesdayNoon + kWait);
  Beat();
  const auto [items] = Pushed<Game::ItemDataList>(ClientCmdsCodes::ITEM_CHANGE_NTF);
  ASSERT_EQ(items.ItemDatas.size(), 1u);
  EXPECT_EQ(items.ItemDatas[0].ItemID, GOODS_ID_STAMINA);
  EXPECT_EQ(items.ItemDatas[0].Count, Most() - spent + 1);
  // One has come, so the next moves on by a wait, while the time of the last stays where it was.
  EXPECT_EQ(Told(), Times(kWednesdayNoon + 2 * kWait, kWednesdayNoon + spent * kWait));

  // Away for hours, she comes back to as much as she may hold, and no more.
  At(kWednesdayNoon + 100 * kWait);
  ComeBack();
  EXPECT_EQ(Stamina(), Most());
  EXPECT_EQ(Told(), Times(0, 0));
}

TEST_F(StandInStamina, StaminaAboveTheMostStaysAndRunsNoClock) {
  // Far enough above that the fight's 6 and the rise of her cap still leave her over it.
  const int held = Most() + 60;
  SetItemCount(context.Player(), GOODS_ID_STAMINA, held);
  Beat();
  EXPECT_THAT(PushCodes(), Not(Contains(ClientCmdsCodes::STAMINA_RESTORE_NTF)));
  Fight(kAStage);
  Beat();
  EXPECT_THAT(PushCodes(), Not(Contains(ClientCmdsCodes::STAMINA_RESTORE_NTF)));
  EXPECT_EQ(Stamina(), held - 6);

  // Spent below it, the clock starts; spent further while it runs, the last comes later; and filled above it by
  // other means, the clock stops.
  SetItemCount(context.Player(), GOODS_ID_STAMINA, Most() - 1);
  Beat();
  // With one missing, the next is also the last, so both times are the same.
  EXPECT_EQ(Told(), Times(kWednesdayNoon + kWait, kWednesdayNoon + kWait));
  SetItemCount(context.Player(), GOODS_ID_STAMINA, Most() - 3);
  Beat();
  // Two more are missing, yet the running wait is not started over: only the last moves, to 3 *
  // 300 = 900 seconds after noon.
  EXPECT_EQ(Told(), Times(kWednesdayNoon + kWait, kWednesdayNoon + 3 * kWait));
  SetItemCount(context.Player(), GOODS_ID_STAMINA, Most() + 10);
  Beat();
  EXPECT_EQ(Told(), Times(0, 0));
  EXPECT_EQ(Stamina(), Most() + 10);
}

TEST_F(StandInStamina, TheCapsAreThePlayerLevelTablesForHerLevelAndRiseWithIt) {
  const PlayerLevelConfig* levels = PlayerLevelConfig::_();
  // Reads her level at each call, so the same check serves after another login and after a rise.
  const auto expectTheLevelsCaps = [this](const Game::LimitData& limits, const std::string& whose) {
    const PlayerLevelConfig& row = *PlayerLevelConfig::_()->GetItemByLevel(context.Player().Level);
    EXPECT_EQ(limits.MaxStamina, row.StaminaMax) << whose;
    EXPECT_EQ(limits.MaxHang, row.HangMax) << whose;
    EXPECT_EQ(limits.MaxInvite, row.TaskInviteMax) << whose;
  };
  expectTheLevelsCaps(context.Player().Limits, "the veteran's");
  LogIn("newcomer");
  ASSERT_EQ(context.Player().Level, 1);
  expectTheLevelsCaps(context.Player().Limits, "the newcomer's");
  EXPECT_EQ(Stamina(), Most()) << "she starts full";

  // GivePlayerExp runs outside a request, so the pushes of the login would otherwise remain among
  // its own.
  context.pushes.clear();
  GivePlayerExp(context, levels->GetData(1)->ExpMax);
  ASSERT_EQ(context.Player().Level, 2);
  EXPECT_GT(levels->GetMaxStamina(2), levels->GetMaxStamina(1));
  EXPECT_EQ(Most(), levels->GetMaxStamina(2));
  const auto [limits] = Pushed<Game::LimitData>(ClientCmdsCodes::LIMIT_DATA_NTF);
  expectTheLevelsCaps(limits, "the client learns the new caps");
  EXPECT_EQ(limits.MaxPvP, context.Player().Limits.MaxPvP) << "beside the other caps";
  Beat();
  // The rise lifts the cap but gives no stamina, so the difference is owed from here on.
  EXPECT_EQ(Told(), Times(kWednesdayNoon + kWait, kWednesdayNoon + (Most() - Stamina()) * kWait))
      << "the room above her stamina fills again";
}

}  // namespace
}  // namespace vorda::devserver
