/*
 * Sends simulated touches to interfaces built from text and checks which object is hit and which
 * handlers run. Hit tests go through GraphicRaycaster, and the helpers for fingers press, drag and
 * release at screen points. The cases cover the order of pointer events, visibility, cameras,
 * buttons inside scroll views and listeners defined by data. Some handlers change or destroy the
 * very objects being served, which the event system must withstand.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/ui.h"

namespace engine {
namespace {

using test::Find;
using testing::ElementsAre;

constexpr Vector2 kMiddle{667, 375};

// Relies on the hits being sorted from front to back; an empty name means that nothing was hit.
std::string TopmostAt(Vector2 point) {
  const std::vector<UiHit> hits = GraphicRaycaster::RaycastAll(point);
  return hits.empty() ? "" : hits.front().object->Name();
}

// The trigger sits on the parent while the child has the graphic, so events must travel up from
// the object that was hit.
TEST(UiEvents, ComeInOrder) {
  using enum EventTriggerType;
  const auto screen = test::ShowUiFrom("{size: 100, components: {EventTrigger: {}}, children: [{color: '#fff'}]}");
  std::vector<EventTriggerType> heard;
  for (const auto type : {PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag}) {
    screen->GetComponent<EventTrigger>()->AddEntry(type, [&, type](const UiPointerEvent&) { heard.push_back(type); });
  }
  test::Drag(kMiddle, kMiddle + 3.0f, 1);
  // A move of 3 is small enough to remain a click. Taking the list out with exchange leaves it
  // empty for the second gesture.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre(PointerEnter, PointerDown, PointerUp, PointerClick, PointerExit));
  test::Drag(kMiddle, kMiddle + 200.0f, 1);
  // A move of 200 leaves the object, whose edge is 50 from the middle, so the exit comes before
  // the drag begins. Once it is a drag, lifting the finger gives no click.
  EXPECT_THAT(heard, ElementsAre(PointerEnter, PointerDown, PointerExit, BeginDrag, Drag, PointerUp, EndDrag));
}

// "raised" wins by its sorting order although it is listed first. "faded" and "caption" come last
// in the list yet are not reported, the former because its group lets rays through.
TEST(UiEvents, FindTheTopmostThingThatIsShown) {
  const auto screen = test::ShowUiFrom(R"(
    anchor: stretch
    children:
      - {name: raised, color: '#fff', components: {Canvas: {overrideSorting: true, sortingOrder: 5}, GraphicRaycaster: {}}}
      - {name: floor, color: '#fff'}
      - {name: nested, color: '#fff', components: {Canvas: {}, GraphicRaycaster: {}}}
      - {name: window, size: 50, components: {Mask: {}}, children: [{name: masked, size: 400, color: '#fff'}]}
      - {name: faded, color: '#fff', components: {CanvasGroup: {blocksRaycasts: false}}}
      - {name: caption, text: words}
  )");
  EXPECT_EQ(TopmostAt(kMiddle), "raised");
  Find<Canvas>(screen, "raised")->SetEnabled(false);
  EXPECT_EQ(TopmostAt(kMiddle), "masked");
  // At this point the masked child is cut off, since the window reaches only 25 from the middle,
  // and "nested" is next.
  EXPECT_EQ(TopmostAt(kMiddle + 100.0f), "nested");
  // A nested canvas is served by its own raycaster, so turning that off removes its graphics from
  // the hits.
  Find<GraphicRaycaster>(screen, "nested")->SetEnabled(false);
  EXPECT_EQ(TopmostAt(kMiddle + 100.0f), "floor");

  // Flattening z leaves the object visible from the front, so it still counts. With x and y at
  // zero too it has no area left, and the hit falls through to the floor.
  Find(screen, "masked")->SetLocalScale({1, 1, 0});
  EXPECT_EQ(TopmostAt(kMiddle), "masked");
  Find(screen, "masked")->SetLocalScale(Vector3(0));
  EXPECT_EQ(TopmostAt(kMiddle), "floor");
}

// The camera is a child of the canvas that it shows, so the two depend on each other's placement.
// The panel fills the top right corner from (1234, 650): x = 1240 is inside and 1230 outside, and
// both kinds of projection must agree on that. Off the UI layer the camera's mask leaves the panel
// out, and it can no longer be hit.
TEST(UiEvents, GoThroughACameraThatTheCanvasCarries) {
  const auto screen = test::ShowUiFrom(R"(
    {name: panel, layer: UI, anchor: top_right, size: 100, color: '#fff', components: {Canvas: {}, GraphicRaycaster: {}}}
  )");
  const Handle<Canvas> root = Canvas::Above(screen)->Root();
  const Handle<Camera> camera = GameObject::Create("camera", root->GetTransform())->AddComponent<Camera>();
  camera->cullingMask = Layers::Mask("UI");
  root->SetWorldCamera(camera);
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    test::StepFrames(2);
    EXPECT_EQ(TopmostAt({1240, 655}), "panel");
    EXPECT_EQ(TopmostAt({1230, 655}), "");
  }
  screen->SetLayer(Layers::kDefault);
  EXPECT_EQ(TopmostAt({1240, 655}), "");
}

// A plain press and release counts once; the drag, the tap on a group that is not interactable and
// the cancelled press must leave the count at 1.
TEST(UiEvents, AButtonClicksOnlyWhenItShould) {
  const auto screen = test::ShowUiFrom(R"(
    size: 400
    components: {ScrollView: {content: content}, CanvasGroup: {}}
    children: [{name: content, size: [400, 900], children: [{name: button, size: 200, color: '#fff', components: {Button: {}}}]}]
  )");
  const Handle<Button> button = Find<Button>(screen, "button");
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  test::Press(kMiddle);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(EventSystem::Current()->Selected(), button->GetGameObject());
  test::Release(kMiddle);
  EXPECT_EQ(clicks, 1);

  // The content is 900 high in a view of 400, so the scroll view can take the drag over, and the
  // button loses its press.
  test::Drag(kMiddle, kMiddle + Vector2(0, 30));
  EXPECT_FALSE(button->IsPressed());
  screen->GetComponent<CanvasGroup>()->interactable = false;
  test::TapOn(button);
  screen->GetComponent<CanvasGroup>()->interactable = true;
  test::Press(kMiddle);
  Input::Post(PointerEvent{PointerEvent::Type::Cancel, kMiddle});
  test::StepFrames(2);
  EXPECT_EQ(clicks, 1);
}

// The handler destroys the parent of the button being clicked and then throws, all within the
// delivery of the click. The exception must end up in the log, and a second tap on the same spot
// must find nothing left to call.
TEST(UiEvents, SurviveHandlersThatThrowOrDestroy) {
  const auto screen = test::ShowUiFrom("{size: 100, color: '#fff', components: {Button: {}}}");
  screen->GetComponent<Button>()->onClick.Add([&] {
    DestroyNow(screen->Parent());
    throw std::runtime_error("closed in a hurry");
  });
  test::ExpectError("closed in a hurry");
  test::Tap(kMiddle);
  EXPECT_FALSE(screen);
  test::Tap(kMiddle);
}

// The listener written in the data belongs to the toggle's setup: copying redirects it to the
// copy's own "second", and Clear does not remove it. The one added in code is neither copied nor
// kept by Clear, so heard stays 0.
TEST(UiEvents, ATemplatesListenerOutlastsClearingAndFollowsCopies) {
  const auto original = test::ShowUiFrom(R"(
    anchor: stretch
    children:
      - {name: first, components: {Toggle: {onValueChanged: {target: second, method: SetIsOn}}}, size: 10}
      - {name: second, components: {Toggle: {}}, size: 10}
  )");
  int heard = 0;
  Find<Toggle>(original, "first")->onValueChanged.Add([&](bool) { ++heard; });
  // Copied after the listener was added, so that the copy has the chance to take it along.
  const auto copy = Instantiate(original, original->GetTransform()->Parent());
  Find<Toggle>(copy, "first")->SetIsOn(true);
  EXPECT_TRUE(Find<Toggle>(copy, "second")->IsOn());
  EXPECT_FALSE(Find<Toggle>(original, "second")->IsOn());

  Find<Toggle>(original, "first")->onValueChanged.Clear();
  Find<Toggle>(original, "first")->SetIsOn(true);
  EXPECT_TRUE(Find<Toggle>(original, "second")->IsOn());
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace engine
