// The activity screen as a pop-up on entering the home base from the main city.
#include "core/time/date_time.h"
#include "core/time/util_time.h"
#include "engine/object/global.h"
#include "player/ports.h"
#include "player/store_fixture.h"

namespace vorda {
namespace {

class ActivityPopUps : public StoreTest {
 protected:
  ActivityPopUps() {
    PlayerPorts& ports = engine::Global<PlayerPorts>();
    ports.openActivities = [this](int id) { opened.push_back(id); };
    ports.isMainCity = [this] { return inMainCity; };
    store->operationList = Game::OperationList{.Operations = {8}};
    store->SignOpDataList = {{.OpID = 8, .SignDay = 1, .MaxSignDay = 2, .SignFlag = true}};
    store->weeklyData = Game::CheckinData{.CheckID = 2, .CanCheckin = true};
  }

  std::vector<int> opened;
  bool inMainCity = true;
};

TEST_F(ActivityPopUps, TheWeeklyCheckInOpensOnceADayAndAnOpenSignInJumpsToItsActivity) {
  EXPECT_TRUE(store->ShowActivity());
  EXPECT_FALSE(store->ShowActivity()) << "once a day";
  EXPECT_TRUE(store->ShowSignActivity());
  store->SignOpDataList.front().SignFlag = false;
  EXPECT_FALSE(store->ShowSignActivity());
  EXPECT_THAT(opened, ElementsAre(0, 8));
}

// The day on which the weekly check-in last opened is the calendar day of the server's time, which turns at midnight.
TEST_F(ActivityPopUps, TheWeeklyCheckInOpensAgainWhenTheCalendarDayTurns) {
  const auto at = [this](int day, int hour) {
    store->SetSeverTime(UtilTime::DateTimeToUnixTimestamp(DateTime(2024, 3, day, hour, 0)));
  };
  at(11, 6);
  EXPECT_TRUE(store->ShowActivity());
  at(11, 23);
  EXPECT_FALSE(store->ShowActivity()) << "still Monday";
  at(12, 2);
  EXPECT_TRUE(store->ShowActivity()) << "Tuesday, before the game day turns at 05:00";
  at(12, 5);
  EXPECT_FALSE(store->ShowActivity());
  EXPECT_THAT(opened, ElementsAre(0, 0));
}

// The entry's prompts stop at either, whether or not the activity screen came up.
TEST_F(ActivityPopUps, EitherPromptCountsAsShownOnceItHasAskedForTheScreen) {
  engine::Global<PlayerPorts>().openActivities = nullptr;
  EXPECT_TRUE(store->ShowActivity());
  EXPECT_TRUE(store->ShowSignActivity());
}

TEST_F(ActivityPopUps, NothingOpensOutsideTheMainCity) {
  inMainCity = false;
  EXPECT_FALSE(store->ShowActivity());
  EXPECT_FALSE(store->ShowSignActivity());
  EXPECT_THAT(opened, IsEmpty());
}

}  // namespace
}  // namespace vorda
