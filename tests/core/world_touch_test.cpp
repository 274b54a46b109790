/*
 * Checks how touches on the screen reach objects in the world. A touch is cast through the
 * registered cameras, and the object hit gets its start, click and up handlers called, while
 * global handlers hear every finger. The handlers are kept in static chains, so registering needs
 * no instance, but the cameras belong to the dispatcher taken from the root prefab. Most tests
 * send taps or single fingers and compare the notes in heard with the expected order.
 */
#include <gmock/gmock.h>

#include "core/events/world_event.h"
#include "core/ports.h"
#include "core/touch/c_event_touch_distrubtion.h"
#include "engine/object/reflection.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "support/bundles.h"
#include "support/fingers.h"
#include "support/frames.h"

namespace vorda {
namespace {

using Touches = CEventTouchDistrubtion;
using testing::ElementsAre;

/// One camera, and two boxes that note their clicks and lifts.
class WorldTouch : public testing::Test {
 protected:
  // Runs after the members below are built, so the cameras and boxes get one frame before the
  // first touch.
  WorldTouch() { test::StepFrames(); }

  Handle<Camera> MakeCamera(float depth, float z) {
    const Handle<Camera> made = GameObject::Create("camera")->AddComponent<Camera>();
    made->depth = depth;
    made->GetTransform()->SetPosition({0, 0, z});
    dispatcher->AddCamera(made);
    return made;
  }

  Handle<GameObject> MakeBox(const char* name, Vector3 position) {
    const Handle<GameObject> box = GameObject::Create(name)->AddComponent<BoxCollider>()->GetGameObject();
    box->GetTransform()->SetPosition(position);
    Touches::RegisterClickEvent(box, Note("click"));
    Touches::RegisterUpEvent(box, Note("up"));
    return box;
  }

  TouchEventDistrubtionCall Note(std::string what) {
    // Keeps its own copy of the word, as the handler outlives this call.
    return [this, what](Handle<GameObject> touched) { heard.push_back(what + " " + touched->Name()); };
  }

  // Always projects through the first camera, also in tests that add a second one.
  Vector2 Over(Handle<GameObject> box) const { return camera->WorldToScreenPoint(box->GetTransform()->Position()); }

  std::vector<std::string> heard;
  // Has to stand before the camera and the boxes: members are built in this order, and MakeCamera
  // already uses the dispatcher.
  const Handle<Touches> dispatcher =
      test::StartBundles()->InstantiatePrefab("UIMain/GameUIRoot")->GetComponentInChildren<Touches>();
  const Handle<Camera> camera = MakeCamera(0, -10);
  const Handle<GameObject> left = MakeBox("left", {-2, 0, 0}), right = MakeBox("right", {2, 0, 0});
};

TEST_F(WorldTouch, ATapRunsTheChainsInOrder) {
  Touches::RegisterStartEvent(left, Note("start"));
  EXPECT_TRUE(Touches::RegisterClickEventAtHead(left, Note("guide")));
  // The camera's object has no click handlers, so there is no chain to go in front of.
  EXPECT_FALSE(Touches::RegisterClickEventAtHead(camera->GetGameObject(), Note("guide")));
  const TouchEventDistrubtionCall twice = Note("twice");
  // Registered twice and removed once, the handler runs once.
  for (int i = 0; i < 2; ++i) Touches::RegisterClickEvent(left, twice);
  Touches::UnRegisterClickEvent(left, twice);
  test::Tap(Over(left));
  EXPECT_THAT(heard, ElementsAre("start left", "guide left", "click left", "twice left", "up left"));
}

TEST_F(WorldTouch, ALongPressOrALiftElsewhereIsNoClick) {
  test::Press(Over(left));
  // Held this long, a touch no longer counts as a click, but its lift is still reported.
  test::StepSeconds(0.22);
  test::Release(Over(left));
  test::Press(Over(left));
  test::Release(Over(right));
  // A lift goes to the object under the finger at that moment, not to the one pressed.
  EXPECT_THAT(heard, ElementsAre("up left", "up right"));
}

TEST_F(WorldTouch, OnlyGlobalHandlersHearASecondFinger) {
  int lifts = 0;
  Touches::RegisterUpEvent([&](const engine::Gesture&) { ++lifts; });
  // The first finger stays down in the corner, away from both boxes, and remains the current touch
  // throughout.
  test::Press({1, 1});
  // A second finger, told apart by its id, taps the left box without any effect on the box.
  Input::Post(engine::PointerEvent{engine::PointerEvent::Type::Down, Over(left), 7});
  Input::Post(engine::PointerEvent{engine::PointerEvent::Type::Up, Over(left), 7});
  test::StepFrames(3);
  EXPECT_EQ(lifts, 1);
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_EQ(Touches::CurTouch()->position, Vector2(1, 1));
}

TEST_F(WorldTouch, ALaterCameraWinsOnlyWhenDeeperAndNearer) {
  MakeBox("behind", {-2, 0, 50});
  const Handle<Camera> second = MakeCamera(0, 0);
  // The left box is 10 from the first camera. At z 45 the second is only 5 from the box behind and
  // wins, but at z 30 it is 20 away and loses. With equal depth the earlier camera keeps the
  // touch, however near the other is.
  for (const auto& [depth, z, winner] :
       {std::tuple{1.0f, 45.0f, "up behind"}, {1.0f, 30.0f, "up left"}, {0.0f, 45.0f, "up left"}}) {
    second->depth = depth;
    second->GetTransform()->SetPosition({0, 0, z});
    test::Tap(Over(left));
    // The last note is the one of the lift, which names the object that was hit.
    EXPECT_EQ(heard.back(), winner) << depth << " at " << z;
  }
}

TEST_F(WorldTouch, NothingIsTouchedThroughACameraOfNegativeDepth) {
  camera->depth = -1;
  test::Tap(Over(left));
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(WorldTouch, TheTutorialCanSingleOutOneObjectOrNone) {
  const auto tapBoth = [this] {
    heard.clear();
    for (const auto box : {left, right}) test::Tap(Over(box));
    return heard;
  };
  EXPECT_TRUE(Touches::StartSpecialStatus(right));
  EXPECT_THAT(tapBoth(), ElementsAre("click right", "up right"));
  EXPECT_TRUE(Touches::EndSpecialStatus());
  // Returns false because the object has no handlers, yet the special status is on: nothing at all
  // can be touched.
  EXPECT_FALSE(Touches::StartSpecialStatus(camera->GetGameObject()));
  EXPECT_THAT(tapBoth(), ElementsAre());
  // False again, as no object was singled out, but the status does end and both boxes give click
  // and up.
  EXPECT_FALSE(Touches::EndSpecialStatus());
  EXPECT_EQ(tapBoth().size(), 4u);
}

TEST_F(WorldTouch, FeedbackGoesOnWhileGesturesAreOff) {
  // Replaces the whole port, so that effects and sounds land in the same list as the events and
  // their order can be compared.
  engine::Global<TouchFeedbackPort>() = {
      .playEffect = [&](const std::string& effect, float, Vector3) { heard.push_back(effect); },
      .playUISFX = [&](int cue) { heard.push_back(std::to_string(cue)); }};
  WorldEvent::RegisterEvent(EventConfig::CLICK_BUTTON,
                            [&](const CBEvent& event) { heard.push_back(event.Body.Get<std::string>()); });
  GameObject::Create("events")->AddComponent<engine::EventSystem>();
  const Handle<GameObject> panel = GameObject::Create<RectTransform>("ShopPanel");
  panel->AddComponent<engine::Canvas>();
  panel->AddComponent<engine::GraphicRaycaster>();
  // Panel and control names together make up the reported "ShopPanel.btnBuy".
  const Handle<GameObject> control = GameObject::Create<RectTransform>("btnBuy", panel->GetTransform());
  control->AddComponent<engine::Image>();
  const Handle<Component> button = control->AddComponent<engine::Button>();
  test::StepFrames();

  test::Tap(Screen::Size() / 2.0f);
  // The button is reported twice, before and after the effect, and plays no cue.
  EXPECT_THAT(heard, ElementsAre("ShopPanel.btnBuy", "Effect/Prefabe/uieffect_dianji", "ShopPanel.btnBuy"));

  heard.clear();
  // Removed at once, so that the toggle is the only control on the object when the next tap comes.
  engine::DestroyNow(button);
  control->AddComponent<engine::Toggle>();
  Touches::SetEnabled(false);
  test::Tap(Screen::Size() / 2.0f);
  // With gestures off the effect still plays; the toggle gives a cue where the button gave its
  // name.
  EXPECT_THAT(heard, ElementsAre("Effect/Prefabe/uieffect_dianji", "11"));
}

TEST(WorldTouchMembers, ScriptsFindTheSharedStateAsFieldsOfTheClass) {
  for (const char* name : {"_curTouch", "_clickListeners", "_touchStartListeners", "_touchDownListeners",
                           "_touchUpListeners", "_isSpecialStatus", "_specialObj"}) {
    const engine::Class::Member* found = engine::ClassOf<Touches>().FindField(name);
    ASSERT_NE(found, nullptr) << name;
    // A static address means that the field belongs to the class, so scripts can read it without
    // an instance.
    EXPECT_NE(found->field->staticAddress, nullptr) << name;
  }
}

TEST(WorldTouchMembers, ScriptsReachTheStepsOfTheTapFeedback) {
  for (const char* name : {"HasAnyTouchUp", "GetTouchPos", "TouchSfx", "CanHandleTouch"}) {
    const auto methods = engine::ClassOf<Touches>().FindMethods(name).methods;
    // Exactly one method per name, since a script asking by name could not tell overloads apart
    // here.
    ASSERT_EQ(methods.size(), 1u) << name;
    EXPECT_TRUE(methods[0]->calling) << name;
  }
}

}  // namespace
}  // namespace vorda
