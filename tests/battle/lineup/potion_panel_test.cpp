/*
 * Checks how the potion list and its buttons follow the potions that the player holds. Buttons are
 * registered with PotionPanel, whose static fields hold them and the open list. A push replaces
 * the stored potions and sends the update event, upon which the buttons show or hide and the list
 * redraws or closes. Because that state is static and outlives a test, the tests end by
 * unregistering the buttons they can still reach.
 */
#include "battle/lineup/potion_panel.h"

#include <gmock/gmock.h>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "engine/object/reflection.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/stage/hon_jin_zone_panel.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

// Members are initialised in the order they are declared, so the UI runs before the login. The
// small screen opens only when the first button is made, and later buttons share it.
class Potions : public testing::Test {
 protected:
  /// A potion button on a small screen of the game.
  Handle<CBBridgeButton> MakeButton(const char* name) {
    if (!screen) screen = ui->OpenWindow<HonJinZonePanel>();
    const Handle<GameObject> object = GameObject::Create<RectTransform>(name, screen->GetRectTransform());
    // The Button component is added before the bridge view is put on the object, so the view finds
    // it there.
    object->AddComponent<engine::Button>();
    return screen->AddView<CBBridgeButton>(object);
  }

  // Acts as the server's push: the stored list is replaced first and the event follows, since
  // listeners read the store. The frame lets the closing or redrawing that the event caused take
  // place.
  void Push(std::vector<Game::PotionData> potions) {
    store->Potions = std::move(potions);
    WorldEvent::Dispatcher(EventConfig::POTION_UPDATE_EVENT);
    test::StepFrames();
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  Handle<HonJinZonePanel> screen;
};

TEST_F(Potions, TheButtonsShowOnlyWhileAPotionIsHeld) {
  const Handle<CBBridgeButton> button = MakeButton("potion");
  // Emptied without an event, so the button's hiding below is the work of Regist itself.
  store->Potions.clear();
  PotionPanel::Regist(button);
  EXPECT_FALSE(button->Source()->IsActiveSelf());
  Push({{.SeriesID = 1, .PotionEndTime = store->CurServerTime() + 60}});
  EXPECT_TRUE(button->Source()->IsActiveSelf());
  PotionPanel::UnRegist(button);
}

TEST_F(Potions, TheListIsSortedBySeriesAndClosesWhenTheLastGoes) {
  const Handle<CBBridgeButton> first = MakeButton("first");
  const Handle<CBBridgeButton> second = MakeButton("second");
  PotionPanel::Regist(first);
  PotionPanel::Regist(second);
  const int64_t now = store->CurServerTime();
  // Pushed in the order 3, 1, 2 to make the sorting visible. The first potion has 3725 seconds
  // left, which is 3600 + 2 * 60 + 5 and reads 01:02:05; the second ends this very moment.
  Push({{.SeriesID = 3, .PotionEndTime = now + 3725},
        {.SeriesID = 1, .PotionEndTime = now},
        {.SeriesID = 2, .PotionEndTime = now + 5}});
  PotionPanel::btnClick(first);
  test::StepFrames(2);
  const Handle<PotionPanel> open = PotionPanel::instance;
  ASSERT_TRUE(open);
  EXPECT_FLOAT_EQ(open->gridItem->GetRectTransform()->Size().y, 220);
  EXPECT_EQ(open->gridItem->dataList.At(0)->SeriesID, 1);
  EXPECT_EQ(open->gridItem->dataList.At(2)->SeriesID, 3);
  // Index 2 counts in the sorted list, so this row shows series 3, the potion that was pushed
  // first.
  const auto lastRow = open->gridItem->GetItem(2);
  ASSERT_TRUE(lastRow);
  EXPECT_EQ(lastRow->txt_levelTime->GetText(), "01:02:05");
  EXPECT_EQ(open->gridItem->GetItem(0)->txt_levelTime->GetText(), "00:00:00") << "an ended potion stays listed";

  // Unregistering one button closes the list, and the other still opens it.
  PotionPanel::UnRegist(second);
  test::StepFrames();
  EXPECT_FALSE(PotionPanel::instance);
  PotionPanel::btnClick(first);
  test::StepFrames();
  EXPECT_TRUE(PotionPanel::instance);

  // An empty push does two things at once: it closes the open list and hides the button that is
  // still registered.
  Push({});
  EXPECT_FALSE(PotionPanel::instance);
  EXPECT_FALSE(first->Source()->IsActiveSelf());
  PotionPanel::UnRegist(first);
}

TEST_F(Potions, TheListFollowsThePushesWhileAButtonIsRegisteredEvenOneThatIsGone) {
  const Handle<CBBridgeButton> gone = MakeButton("gone");
  const Handle<CBBridgeButton> kept = MakeButton("kept");
  PotionPanel::Regist(gone);
  PotionPanel::Regist(kept);
  // A screen that disposed of its button without letting it go.
  gone->RemoveFromPanel();
  test::StepFrames();
  ASSERT_FALSE(gone);
  PotionPanel::UnRegist(kept);
  Push({{.SeriesID = 1, .PotionEndTime = store->CurServerTime() + 60}});
  // The click works although this button has just been unregistered: opening the list does not
  // depend on the registration, only following the pushes does.
  PotionPanel::btnClick(kept);
  test::StepFrames();
  ASSERT_TRUE(PotionPanel::instance);
  Push({});
  EXPECT_FALSE(PotionPanel::instance) << "the button that was never unregistered keeps the list listening";

  // A button whose object went with its screen is passed over.
  const Handle<CBBridgeButton> wrecked = MakeButton("wrecked");
  PotionPanel::Regist(wrecked);
  // Here the game object goes and the view stays, the opposite of the case above. The push must
  // get past a button whose Source is empty.
  engine::Destroy(wrecked->Source());
  test::StepFrames();
  Push({{.SeriesID = 1, .PotionEndTime = store->CurServerTime() + 60}});
  EXPECT_FALSE(wrecked->Source());
}

// Scripts and hot-fixes reach the open list and the registered buttons by name, and replace the row's own hooks.
TEST_F(Potions, TheOpenListAndTheButtonsAreStaticFieldsThatScriptsFindByName) {
  const engine::Class& panel = engine::ClassOf<PotionPanel>();
  const engine::Class::Member* open = panel.FindField("instance");
  const engine::Class::Member* buttons = panel.FindField("btnPotion");
  // A static address is what marks a field as static in the class data; an instance field would
  // leave it null.
  ASSERT_TRUE(open && open->field->staticAddress);
  ASSERT_TRUE(buttons && buttons->field->staticAddress);
  const Handle<CBBridgeButton> button = MakeButton("potion");
  PotionPanel::Regist(button);
  Push({{.SeriesID = 1, .PotionEndTime = store->CurServerTime() + 60}});
  PotionPanel::btnClick(button);
  test::StepFrames();
  // The cast must name the exact type of the field, since the address itself is untyped. A change
  // of the field's type has to be repeated here.
  EXPECT_EQ(*static_cast<const std::vector<Handle<CBBridgeButton>>*>(buttons->field->staticAddress),
            std::vector<Handle<CBBridgeButton>>{button});
  EXPECT_TRUE(*static_cast<const Handle<PotionPanel>*>(open->field->staticAddress));
  // Letting the only button go closes the list within the call, so no frame is stepped before the
  // next check.
  PotionPanel::UnRegist(button);
  EXPECT_FALSE(*static_cast<const Handle<PotionPanel>*>(open->field->staticAddress));

  const engine::Class& row = engine::ClassOf<PotionPanel::PotionItemView>();
  // The owner is the row's own class, so OnReady is declared there and not merely inherited; a
  // hot-fix on the row therefore leaves other views alone.
  EXPECT_EQ(row.FindMethods("OnReady").owner, &row);
}

}  // namespace
}  // namespace vorda
