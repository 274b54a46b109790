/*
 * Drives the draw's information panel with hand-made histories and checks what it keeps in its
 * list and what its cells display. A history comes in either straight through ShowRecord or as a
 * server push through ClientCmds, and both must leave the list sorted newest first. The cells are
 * read only after Show, a change of tab and some stepped frames. Ages are counted from the store's
 * server time, so the tests build their times from that clock.
 */
#include "features/shop/lottery/lottery_info_panel.h"

#include <gmock/gmock.h>

#include "design/shop/lottery_configs.h"
#include "engine/ui/widgets/button.h"
#include "net/commands/client_cmds.h"
#include "net/transport/simple_rpc.h"
#include "player/player_resources.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/warnings.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::Field;

class RatesAndDraws : public testing::Test {
 protected:
  Handle<LotteryInfoPanel> Open() { return ui->OpenWindow<LotteryInfoPanel>(false); }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(RatesAndDraws, TheHistoryIsNewestFirstHoweverFarApartItsTimesAre) {
  const Handle<LotteryInfoPanel> panel = Open();
  // Times a difference that no 32-bit number holds apart, which a comparison by subtraction would turn around.
  panel->ShowRecord({.Id = 1,
                     .Records = {{.ItemID = 1, .Time = 100},
                                 {.ItemID = 2, .Time = int64_t{5} << 32},
                                 {.ItemID = 3, .Time = (int64_t{5} << 32) + 10}}});
  // The gap between the first two times is just under 5 * 2^32, whose low 32 bits say nothing of
  // its sign. The expected order 3, 2, 1 also needs the 10 seconds between the two late times to
  // count.
  EXPECT_THAT(panel->list,
              ElementsAre(Field(&Game::LotteryRecordData::ItemID, 3), Field(&Game::LotteryRecordData::ItemID, 2),
                          Field(&Game::LotteryRecordData::ItemID, 1)));
}

TEST_F(RatesAndDraws, TheHelpTextsMeasureIsLogged) {
  const Handle<LotteryInfoPanel> panel = Open();
  // The log has to exist before Show, because the measure is written while Show runs.
  const test::WarningLog log(engine::LogLevel::Info);
  panel->Show(LotteryConfig::_()->GetData(1));
  const std::string measure =
      fmt::format("txt h : {}, {}", panel->tipsTxt->PreferredWidth(), panel->tipsTxt->PreferredHeight());
  EXPECT_THAT(log.messages, testing::Contains(measure));
}

TEST_F(RatesAndDraws, AHistoryPushedUnaskedReachesTheOpenScreenAlone) {
  SimpleRPC rpc{"test", engine::Bytes(8)};
  ClientCmds cmds{rpc};
  Packet body;
  Command cmd{0, 0, body};
  // The records come oldest first, times 10 and 20, so the expected order 5, 4 also shows that a
  // pushed history is sorted.
  const Game::LotteryRecordListData history{.Id = 1, .Records = {{.ItemID = 4, .Time = 10}, {.ItemID = 5, .Time = 20}}};
  cmds.LotteryRecordListNtf(cmd, history);  // None is open: it goes nowhere.

  const Handle<LotteryInfoPanel> panel = Open();
  cmds.LotteryRecordListNtf(cmd, history);
  EXPECT_THAT(panel->list,
              ElementsAre(Field(&Game::LotteryRecordData::ItemID, 5), Field(&Game::LotteryRecordData::ItemID, 4)));
}

TEST_F(RatesAndDraws, ADrawsAgeIsToldInItsLargestWholeUnit) {
  const Handle<LotteryInfoPanel> panel = Open();
  const int64_t now = store->CurServerTime();
  const int64_t hour = 60 * 60;
  // 59 * 60 seconds stay below an hour and read as minutes. 2 * 24 + 23 = 71 hours read as 2 days,
  // the remainder being dropped and not rounded up to 3. The tagged name has 3 + 3 + 4 = 10
  // characters, all of which must be counted as visible text.
  panel->ShowRecord({.Id = 1,
                     .Records = {{.ItemID = 20061, .UserName = "<b>Ada</b>", .Time = now - 59 * 60},
                                 {.ItemID = 20012, .UserName = "Bo", .Time = now - 3 * hour},
                                 {.ItemID = 20012, .UserName = "Cy", .Time = now - (2 * 24 + 23) * hour}}});
  panel->Show(LotteryConfig::_()->GetData(1));
  test::StepFrames();
  // The history cells are read from this tab, so it is chosen through its button, and a frame step
  // follows before they are read.
  panel->Source()->GetTransform()->Find("btnType2")->GetGameObject()->GetComponent<engine::Button>()->onClick.Raise();
  test::StepFrames();
  std::vector<std::string> ages;
  for (const Handle<LotteryInfoPanel::LotteryHistory>& cell : panel->historyList->GetItemList()) {
    ages.push_back(cell->txtName->GetText() + ": " + cell->txtTime->GetText());
  }
  EXPECT_THAT(ages, ElementsAre("<b>Ada</b>: 59 min ago", "Bo: 3 h ago", "Cy: 2 d ago"));
  // Another player chose the name: it shows as she wrote it, tags and all.
  EXPECT_EQ(panel->historyList->GetItemList().front()->txtName->CharacterCount(), 10);
}

}  // namespace
}  // namespace vorda
