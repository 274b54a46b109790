// The test panel's goods: the sub shop of the first page that the pantry's gift button opens, open to every player; and
// the lines that the test panels write as they are made and destroyed.
#include "devtools/test_a.h"

#include "design/shop/store_config.h"
#include "engine/object/log.h"
#include "engine/object/reflection.h"
#include "engine/ui/widgets/button.h"
#include "player/store_fixture.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kPage = 1;
constexpr int kPantryGoods = 101;

using TestPanelGoods = StoreTest;

// The matchers compare order as well as content, so moving an item or a tab in the shop data fails
// here too.
TEST_F(TestPanelGoods, AreThePantrysOnAnOpenTabOfThePlayersShop) {
  const StoreConfig* shop = StoreConfig::_();
  std::optional<std::vector<int>> currencies;
  EXPECT_THAT(Each(shop->GetItems(kPage, kPantryGoods, currencies), &StoreConfig::id),
              ElementsAre(1021, 1022, 1023, 1024, 1025, 1026, 1027));
  EXPECT_THAT(shop->GetSubShopTypes(kPage), ElementsAre(11, 12, kPantryGoods));
  EXPECT_TRUE(shop->isSubShopOpen(kPantryGoods));
}

TEST(TestPanels, LeaveTheirBackButtonToTheOverlaysCloseButton) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<TestA> panel = ui->OpenWindow<TestA>(false);
  ASSERT_TRUE(panel);
  test::StepFrames();
  // Raises the click directly on the button's event, without a simulated finger. The frame after
  // it gives a close that waits for the next frame time to happen, so the panel found below has
  // really stayed open.
  panel->btnBack->Source()->GetComponent<engine::Button>()->onClick.Raise();
  test::StepFrames();
  EXPECT_TRUE(ui->GetPanel("TestA"));
}

// Collects log lines in the order they arrive and ignores their level. The text comes as a view,
// so it is copied into a string.
struct LogRecorder : engine::Object {
  void OnLog(engine::LogLevel, std::string_view line) { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

TEST(TestPanels, TellOfTheirMakingAndTheirEndWithTheirTextAfterTheLine) {
  const engine::Owned<LogRecorder> log = engine::MakeOwned<LogRecorder>();
  engine::Log::Listeners().Add(Bind(log.get(), &LogRecorder::OnLog));
  std::string id;
  {
    const engine::Owned<TestA> panel = engine::CreateByName<TestA>("TestB");
    // Read while the panel lives, since the closing lines are compared after it has gone.
    id = std::to_string(panel->InstanceId());
  }
  // The listener stays on for this frame so that it hears the closing lines. It is taken off
  // before the recorder is destroyed, with a binding built from the same object and method.
  test::StepFrames();
  engine::Log::Listeners().Remove(Bind(log.get(), &LogRecorder::OnLog));
  EXPECT_THAT(log->lines, ElementsAre("++++++++++++++TestA open" + id, "++++++++++++++TestB open" + id,
                                      "--------------TestB close" + id, "--------------TestA close" + id));
}

}  // namespace
}  // namespace vorda
