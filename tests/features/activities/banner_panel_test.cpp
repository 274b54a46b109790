// The banner carousel over the hub: which banners it shows, in what order, and how it turns.
#include "features/activities/banner_panel.h"

#include <gmock/gmock.h>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "design/activities/operation_config.h"
#include "design/activities/operation_feature_configs.h"
#include "design/activities/operation_show_config.h"
#include "design/shop/store_config.h"
#include "engine/scene/transform.h"
#include "net/records/activity_records.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The sample's activities: 1 and 8 name the banners 1 and 2, 9 names none and 5 is a gift-pack sale without a page.
constexpr int kFestival = 1, kGiftPacks = 5, kLanterns = 8, kNightMarket = 9;

// The members start the UI first and then log the player in, since they are initialised in the
// order they are declared. A test adjusts the design tables, calls Run and then Open. A later
// change reaches the open panel through UPDATE_ACTIVIE.
class BannerCarousel : public testing::Test {
 protected:
  // Replaces the whole list of running activities. The show config is synced from the stored list,
  // so the assignment has to come first.
  void Run(std::vector<int> activities) {
    store->operationList = Game::OperationList{.Operations = std::move(activities)};
    OperationShowConfig::_()->SyncOperationFromNet(*store->operationList);
  }

  Handle<BannerPanel> Open() {
    const Handle<BannerPanel> panel = ui->OpenWindow<BannerPanel>();
    test::StepFrames();
    return panel;
  }

  /// Each banner shown, as its row and the activity that it was taken for.
  static std::vector<std::pair<int, int>> Shown() {
    // The list is static, so no panel is needed to read it. The default banner comes out as (-1,
    // -1).
    std::vector<std::pair<int, int>> shown;
    for (const OperationBanner* banner : BannerTransVars::listData) shown.emplace_back(banner->ID, banner->opID);
    return shown;
  }

  /// The dots shown, and the one lit.
  static std::pair<int, int> Dots(Handle<BannerPanel> panel) {
    // The count takes the active dots, so a hidden spare is left out. The lit dot is the one whose
    // first child is active; -1 means that none is, and with several the last would win.
    int shown = 0, lit = -1;
    for (int j = 0; j < panel->Point->ChildCount(); ++j) {
      const Handle<Transform> dot = panel->Point->Child(j);
      shown += dot->GetGameObject()->IsActiveSelf();
      if (dot->Child(0)->GetGameObject()->IsActiveSelf()) lit = j;
    }
    return {shown, lit};
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(BannerCarousel, ShowsEachBannerOnceInItsOrderWithTheDefaultLast) {
  OperationConfig::_()->GetData(kNightMarket)->ShowBanner = 2;  // the banner of the lanterns too
  // The lowest int is the hardest sort key: a comparison by subtraction would overflow on it. The
  // banner must still come first.
  OperationBanner::_()->GetData(1)->order = std::numeric_limits<int>::min();
  Run({kNightMarket, kFestival, kLanterns});
  const Handle<BannerPanel> panel = Open();
  // The lanterns come before the night market in the activities' order, and take the banner that both name.
  EXPECT_THAT(Shown(), ElementsAre(Pair(1, kFestival), Pair(2, kLanterns), Pair(-1, -1)));
  EXPECT_EQ(Dots(panel), std::pair(3, 0)) << "a dot copied for the third banner; the first one lit";
}

TEST_F(BannerCarousel, ScriptsReadTheSortedBannersByTheFieldsName) {
  Run({kFestival});
  Open();
  // The festival's banner and the default make two. Lua counts from 1, so the length is also the
  // index of the last one.
  const std::vector<Any> read = VordaLua::DoString(R"(
    local banners = vorda.BannerTransVars.listData
    return #banners, banners[#banners].ID)");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].As<int64_t>(), 2);
  EXPECT_EQ(read[1].As<int64_t>(), -1) << "the default banner last";
}

TEST_F(BannerCarousel, ScriptsReadThePicturesFromThePanelAndFromEachPosition) {
  Run({kFestival});
  Open();
  // The nil check stands apart because two missing pictures would also compare equal. The ==
  // covers a binding that wraps one picture in two script objects.
  const std::vector<Any> read = VordaLua::DoString(R"(
    local panel = vorda.CBGameUIManager.Instance():GetPanel("BannerPanel")
    local path = "UIMain/Activity/Banner/Banner_default"
    local mine, theirs = panel.imageDic[path], panel.transVarsList[1].imageDic[path]
    return mine ~= nil, rawequal(mine, theirs) or mine == theirs)");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].As<bool>(), true) << "the panel's pictures by path";
  EXPECT_EQ(read[1].As<bool>(), true) << "a position shares the panel's pictures";
}

TEST_F(BannerCarousel, ShowsTheDefaultAloneOrAGiftPackSaleWithoutAPage) {
  Run({kNightMarket});
  const Handle<BannerPanel> panel = Open();
  EXPECT_THAT(Shown(), ElementsAre(Pair(-1, -1)));

  OperationConfig::_()->GetData(kGiftPacks)->ShowBanner = 1;
  Run({kGiftPacks});
  // The list is read straight after the event with no frame between, so the rebuild has to happen
  // inside the dispatch.
  WorldEvent::Dispatcher(EventConfig::UPDATE_ACTIVIE);
  EXPECT_THAT(Shown(), ElementsAre(Pair(1, kGiftPacks))) << "no activity to list, so no default banner";

  // The sale's first parameter is the id of its shop offer. One bought of one allowed makes it
  // sold out, which takes away the last banner.
  StoreConfig& offer = *StoreConfig::_()->GetData(OperationConfig::_()->GetData(kGiftPacks)->Param.front());
  offer.boughtCount = offer.buyCount = 1;
  WorldEvent::Dispatcher(EventConfig::UPDATE_ACTIVIE);
  test::StepFrames();
  EXPECT_FALSE(panel) << "sold out, and nothing else to show";
}

TEST_F(BannerCarousel, TurnsEveryFourSecondsAndComesRoundAgain) {
  Run({kFestival, kLanterns});
  const Handle<BannerPanel> panel = Open();
  const auto lit = [&] { return Dots(panel).second; };
  test::StepSeconds(3.9);
  EXPECT_EQ(lit(), 0);
  // Completes the four seconds and then leaves 0.6 s for a turn of about 0.56 s, because the dot
  // changes when the turn ends.
  test::StepSeconds(0.1 + 0.6);  // the turn itself takes 1 / 1.8 s
  EXPECT_EQ(lit(), 1);
  // A wait and a turn take about 4.56 s, so 4.6 s holds exactly one more step.
  test::StepSeconds(4.6);
  EXPECT_EQ(lit(), 2);
  test::StepSeconds(4.6);
  EXPECT_EQ(lit(), 0) << "after the default banner, the first again";
}

// A script may lengthen the wait before a turn; each turn still takes four seconds off what has passed.
TEST_F(BannerCarousel, AWaitThatAScriptLengthenedIsMetOnceThenFourSecondsLaterAgain) {
  Run({kFestival, kLanterns});
  const Handle<BannerPanel> panel = Open();
  VordaLua::Globals().Set("panel", panel);
  // The wait is written through the script's view of the field, before the first turn is due.
  VordaLua::DoString("panel.m_timeInterval = 6");
  const auto lit = [&] { return Dots(panel).second; };
  test::StepSeconds(5.9);
  EXPECT_EQ(lit(), 0);
  test::StepSeconds(0.1 + 0.6);
  EXPECT_EQ(lit(), 1);
  // The first turn came at 6 s and took off 4, leaving 2. Four more seconds reach 6 again, so this
  // step suffices, where a full wait of 6 s would not fit.
  test::StepSeconds(4.6);
  EXPECT_EQ(lit(), 2) << "two seconds were left over from the first wait";
}

TEST_F(BannerCarousel, ARebuildEndsATurnUnderWayAtOnce) {
  Run({kFestival, kLanterns});
  const Handle<BannerPanel> panel = Open();
  const auto lit = [&] { return Dots(panel).second; };
  // The turn began at 4.0 s and would end near 4.56 s, so the first dot is still lit.
  test::StepSeconds(4.1);
  EXPECT_EQ(lit(), 0) << "the turn has only begun";
  WorldEvent::Dispatcher(EventConfig::UPDATE_ACTIVIE);
  EXPECT_EQ(lit(), 1);
  // Long enough for the interrupted turn to have run out. Had the rebuild left it running, the dot
  // would move on to 2 here.
  test::StepSeconds(0.6);
  EXPECT_EQ(lit(), 1) << "turned once";
  WorldEvent::Dispatcher(EventConfig::UPDATE_ACTIVIE);
  test::StepSeconds(0.1);
  EXPECT_EQ(lit(), 1) << "a rebuild between turns turns nothing";
}

}  // namespace
}  // namespace vorda
