// The bath salts' screen: the salts in the water with the time they have left, and the salts on offer.
#include "features/spa/shower_gel_panel.h"

#include <gmock/gmock.h>

#include "design/home/hang_configs.h"
#include "design/items/item_config.h"
#include "engine/object/reflection.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/spa/spa_choose_panel.h"
#include "features/spa/spa_mgr.h"
#include "player/store_fixture.h"
#include "support/bundles.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/tables.h"
#include "support/ui.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// Checks the bath salts' screen against a small table of its own and a state of the water written
// straight into SpaMgr. The fixture sets up the table for each test; Open then writes the state
// and opens the screen, in that order, because the tests read the panel before any frame has run.
// The test of the spa's choice puts its own state in the same place and opens the other panel on
// it. The door tests at the end use none of this: one opens a door on a template of its own, the
// other only asks the class by reflection.
class ShowerGels : public StoreTest {
 protected:
  // The interface in `ui` is already started when this body runs, since member initializers come
  // before it.
  ShowerGels() {
    // Offered in the order 5, 1, 3, with a hidden one and a disabled one among them.
    test::StartBundles();
    // Ids and order numbers disagree, so a list sorted by id (11, 12, 13) would not pass for one
    // sorted by order.
    test::ProvideRows(
        "ShowerGel",
        "id,order,status,isshow,itemid,time\n"
        "11,5,1,1,11501,3600\n12,1,1,1,11502,7200\n13,3,1,1,11501,1800\n14,2,1,0,11502,60\n15,4,0,1,11502,60");
    ShowerGelConfig::InitOrReset(true);
  }

  /// Opens the screen on this state of the water.
  Handle<ShowerGelPanel> Open(int inUse, int64_t startedAgo, int64_t lasts) {
    // Replaces the whole state, so nothing of an earlier Open remains. A negative startedAgo puts
    // the start in the future. Id 99 has no row in the table above, and the list is expected to
    // leave it out.
    SpaMgr::Instance()->_HangDoveData = Game::HangDoveData{
        .CurDoveId = inUse,
        .StartTime = store->CurServerTime() - startedAgo,
        .ActiveTime = lasts,
        .DoveList = {{.ItemId = 11}, {.ItemId = 12}, {.ItemId = 13}, {.ItemId = 14}, {.ItemId = 15}, {.ItemId = 99}}};
    // A test may call Open several times; closing first keeps an earlier panel from standing in
    // for one opened on the new state.
    ui->CloseWindow("ShowerGelPanel");
    // Read before a frame has counted the time down.
    return ui->OpenWindow<ShowerGelPanel>();
  }

  static std::string TimeLeft(const Handle<ShowerGelPanel>& panel) {
    return panel->usinggel->Find("time")->GetComponent<engine::Text>()->GetText();
  }

  Handle<CBGameUIManager> ui = test::StartUi();
};

TEST_F(ShowerGels, TheOfferIsInTheirOrderWithoutTheHiddenOrDisabledAndNothingChosen) {
  const Handle<ShowerGelPanel> panel = Open(0, 0, 0);
  std::vector<int> listed;
  for (int i = 0; i < panel->xuanrengridCard->dataList.Count(); ++i) {
    listed.push_back(panel->xuanrengridCard->dataList.At(i)->_SGC->id);
  }
  // These have the orders 1, 3 and 5. If they were let through, 14 with order 2 would come second
  // and 15 with order 4 would come fourth.
  EXPECT_THAT(listed, ElementsAre(12, 13, 11));
  // Scripts order the gels through the cell's own comparison.
  EXPECT_FALSE(engine::ClassOf<ShowerGelPanel::GelCell>().FindMethods("CompareTo").methods.empty());
  EXPECT_FALSE(panel->usinggel->GetGameObject()->IsActiveSelf()) << "nothing is in the water";
  EXPECT_TRUE(panel->shiyong->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(panel->tihuan->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(panel->shiyong->GetComponent<engine::Button>()->IsInteractable()) << "no salts chosen";
}

TEST_F(ShowerGels, TheTimeLeftCountsFromTheStartNeverBeforeItAndStopsAtNothing) {
  // 3600 - 600 leaves 3000 seconds, which is 50 minutes.
  EXPECT_EQ(TimeLeft(Open(11, 600, 3600)), "00:50:00");
  // Without the limit, a start 600 seconds ahead would give 4200 seconds, shown as 01:10:00.
  EXPECT_EQ(TimeLeft(Open(11, -600, 3600)), "01:00:00") << "a start still to come counts as none elapsed";
  // Twice the salts' time has gone by, so the plain difference would be -3600 seconds.
  const Handle<ShowerGelPanel> over = Open(11, 7200, 3600);
  EXPECT_EQ(TimeLeft(over), "00:00:00");
  test::StepFrames(30);
  EXPECT_EQ(TimeLeft(over), "00:00:00") << "it does not go below nothing";
  EXPECT_TRUE(over->tihuan->GetGameObject()->IsActiveSelf()) << "salts in the water are replaced";
}

// The spa's choice writes the salts in the water into its countdown box's "name" and "ItemBase", and pictures the
// leaving heroine in the leave popup's "Viewport".
TEST_F(ShowerGels, TheChoicesCountdownBoxNamesAndShowsTheSaltsInTheWater) {
  // Row 12 of the fixture's table leads to item 11502, whose name is expected in the box below.
  SpaMgr::Instance()->_HangDoveData =
      Game::HangDoveData{.CurDoveId = 12, .StartTime = store->CurServerTime() - 60, .ActiveTime = 7200};
  const Handle<SpaChoosePanel> panel = ui->OpenWindow<SpaChoosePanel>();
  ASSERT_TRUE(panel);
  test::StepFrames();
  const Handle<Transform> box = panel->daojishi->GetTransform();
  const Handle<Transform> name = box->Find("name");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->GetComponent<engine::Text>()->GetText(), ItemConfig::_()->GetData(11502)->Name());
  const Handle<Transform> icon = box->Find("ItemBase");
  ASSERT_TRUE(icon);
  EXPECT_GT(icon->ChildCount(), 0);
  const Handle<Transform> picture = panel->Source()->GetTransform()->Find("spachuyu/dialog/Viewport");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->GetComponent<engine::Image>(), panel->Viewport);
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

/// A door whose controller plays another clip before the door's.
constexpr char kDoorWithTwoClips[] = R"(
size: [1334, 750]
children:
  - name: animator
    components:
      Animator:
        machine:
          floats: {revert: 0}
          states:
            - name: ajar
              tracks:
                - {path: left, property: anchoredPosition.x, keys: [[0, 0], [2, -10]]}
            - name: open_door_clip_spa
              speedParameter: revert
              tracks:
                - {path: left, property: anchoredPosition.x, keys: [[0, 0], [0.7, -800]]}
    children:
      - {name: left, size: 10}
)";

TEST(SpaDoor, TimesItsAnimationByTheControllersFirstClip) {
  const Handle<CBGameUIManager> ui =
      test::StartUi({{"templates/UIMain/Panels/NewOpenDoorSpa.yaml", kDoorWithTwoClips}});
  const Handle<NewOpenDoorSpa> door = ui->OpenWindow<NewOpenDoorSpa>(false, false);
  ASSERT_TRUE(door);
  // The first clip's last key is at 2 seconds and the door's own clip ends at 0.7, so a time of 2
  // can only come from the clip's place in the controller, not from its name.
  EXPECT_FLOAT_EQ(door->m_doorAnimTime, 2);
}

TEST(SpaDoor, ScriptsFindItsWaitAsAMethodOfTheDoorAndItsOwnHooks) {
  const engine::Class::Overloads wait = engine::ClassOf<NewOpenDoorSpa>().FindMethods("OnDoorCloseFinished");
  ASSERT_EQ(wait.methods.size(), 1u);
  EXPECT_FALSE(wait.methods.front()->Is(engine::Method::kStatic));
  EXPECT_EQ(wait.methods.front()->Parameters().size(), 3u) << "the delay, the callback and whether to close";
  for (const char* hook : {"OnReady", "OnShow", "OnHide", "OnDispose"}) {
    // The owner is the class in which the lookup found the hook, so one merely inherited from a
    // base would fail here.
    EXPECT_EQ(engine::ClassOf<NewOpenDoorSpa>().FindMethods(hook).owner, &engine::ClassOf<NewOpenDoorSpa>()) << hook;
  }
}

}  // namespace
}  // namespace vorda
