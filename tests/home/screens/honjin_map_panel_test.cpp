// The home map: which parts of the inn are open, and where a tap on each leads.
#include "home/screens/honjin_map_panel.h"

#include <gmock/gmock.h>

#include "home/hub/hon_jin_god.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// The fixture takes this id out of the sample's open functions, which is what leaves btnHonjin3
// locked in the first test.
constexpr int16_t kShrineFunction = 26;

class HomeMap : public testing::Test {
 protected:
  // The order matters: the id is erased before the login takes the snapshot, and honjin is made
  // the current part before the map opens, because the second test relies on honjin being the part
  // on screen.
  HomeMap() {
    Game::PlayerWrap snapshot = test::SampleSnapshot("veteran");
    std::erase(snapshot.OpenFunc.FunctionID, kShrineFunction);
    test::LogInAs(snapshot);
    test::StartUi();
    HonJinGod::Instance()->Set_HonJinTopology(HonJinTopology::honjin);
    map = CBGameUIManager::Instance()->OpenWindow<HonjinMapPanel>();
    test::StepFrames();
  }

  // A button must show exactly one of its two children, so equal states fail here whatever the
  // caller expects. The answer itself comes from the lock child alone.
  static bool ShowsLock(Handle<CBBridgeButton> button) {
    const Handle<Transform> lock = button->GetRectTransform()->Find("rtfmLock");
    const Handle<Transform> normal = button->GetRectTransform()->Find("rtfmNormal");
    EXPECT_NE(lock->GetGameObject()->IsActiveSelf(), normal->GetGameObject()->IsActiveSelf()) << "one of the two";
    return lock->GetGameObject()->IsActiveSelf();
  }

  Handle<HonjinMapPanel> map;
};

TEST_F(HomeMap, ShowsWhichPartsAreOpenAndLocksThoseWithoutAButton) {
  ASSERT_TRUE(map);
  EXPECT_FALSE(ShowsLock(map->btnHonjin1));
  EXPECT_FALSE(ShowsLock(map->btnDojo));
  EXPECT_TRUE(ShowsLock(map->btnHonjin3)) << "the shrine is not open to her";
  EXPECT_TRUE(HonjinMapPanel::IsSceneLock(HonJinTopology::yard, false)) << "the map has no way to the yard";
}

TEST_F(HomeMap, ALockedPartKeepsTheMapOpenAndThePartOnScreenOnlyClosesIt) {
  // The refusal shows in two ways: the map stays open, and a tip panel comes up.
  map->GoToHonjin(HonJinTopology::threegods);
  test::StepFrames();
  EXPECT_TRUE(CBGameUIManager::Instance()->GetPanel("HonjinMapPanel"));
  EXPECT_TRUE(CBGameUIManager::Instance()->GetPanel("TipsToolPanel")) << "the lock tip";

  // honjin is already the current part, so the map closes while the scene stays the same and no
  // load begins.
  map->GoToHonjin(HonJinTopology::honjin);
  test::StepFrames();
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel("HonjinMapPanel"));
  EXPECT_EQ(HonJinGod::Instance()->CurHonJinScene(), HonJinTopology::honjin);
  EXPECT_FALSE(HonJinGod::Instance()->IsLoadingHonjin()) << "no scene to load";
}

}  // namespace
}  // namespace vorda
