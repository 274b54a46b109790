/*
 * Puts pointer components on small laid-out objects, drives them with a simulated finger and
 * stepped time, and checks what they report or how the object looks afterwards. Callbacks append
 * to one list in the fixture, so the order of its entries is the order of the calls. Durations are
 * picked to fall before or after a threshold, so a changed delay in a component can turn an
 * expected click into a hold.
 */
#include <gmock/gmock.h>

#include "engine/object/time.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "script/vorda_lua.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/ui.h"
#include "ui/framework/view/ugui_remove_events.h"
#include "ui/widgets/pointer/button_animation.h"
#include "ui/widgets/pointer/listeners.h"
#include "ui/widgets/pointer/pointer.h"

namespace vorda {
namespace {

using testing::ElementsAre;

// Half of 1334 by 750. The shown objects are 200 in size and lie around this point, so an offset
// below 100 still hits them.
constexpr Vector2 kMiddle{667, 375};

class PointerHelpers : public testing::Test {
 protected:
  // The keys are spliced in after the size, so they must be bare pairs without the outer braces.
  Handle<GameObject> Show(const std::string& keys) { return test::ShowUiFrom("{size: 200, " + keys + "}"); }

  // The action keeps a pointer to the fixture, so it must not be called after the test has ended.
  Action<> Note(std::string what) {
    return [this, what] { heard.push_back(what); };
  }

  // The exchange hands out the notes and empties the list in one go, so a second call returns only
  // what its own press caused.
  std::vector<std::string> Hold(double seconds) {
    test::Press(kMiddle);
    test::StepSeconds(seconds);
    test::Release(kMiddle);
    return std::exchange(heard, {});
  }

  std::vector<std::string> heard;
};

TEST_F(PointerHelpers, APressIsEitherAClickOrAHold) {
  const auto button = Show("color: '#fff'")->AddComponent<ButtonPointer>();
  button->onClick.Add(Note("click"));
  button->onPress.Add(Note("press"));
  // The release after a long hold adds no click, and the short press that follows adds no second
  // press.
  EXPECT_THAT(Hold(0.5), ElementsAre("press"));
  EXPECT_THAT(Hold(0.1), ElementsAre("click"));
}

TEST_F(PointerHelpers, AHoldThatNobodyHearsStillSwallowsTheClick) {
  const auto button = Show("color: '#fff'")->AddComponent<ButtonPointer>();
  button->onClick.Add(Note("click"));
  EXPECT_THAT(Hold(0.5), ElementsAre());
  // The state outlives the release. The next touch has to start afresh, or the short tap below
  // would be swallowed too.
  EXPECT_EQ(button->status, ButtonPointer::State::Press);
  EXPECT_THAT(Hold(0.1), ElementsAre("click"));
}

TEST_F(PointerHelpers, ALongPressRepeatsOnGameTime) {
  const auto listener = Show("color: '#fff'")->AddComponent<LongPressListener>();
  listener->onClick.Add(Note("click"));
  listener->onLongPress.Add(Note("long"));
  // Two repeats fit into 0.36 seconds and the release then gives no click. At time scale 0 the
  // same hold never becomes long, so it ends as a click.
  EXPECT_THAT(Hold(0.36), ElementsAre("long", "long"));
  Time::SetScale(0);
  EXPECT_THAT(Hold(0.36), ElementsAre("click"));
}

TEST_F(PointerHelpers, APressedButtonShrinksAndDarkensWhatIsWhite) {
  const Handle<GameObject> button =
      Show("color: '#fff', components: {Button: {}, ButtonAnimation: {}}, children: [{name: red, color: '#f00'}]");
  test::Press(kMiddle);
  test::StepSeconds(0.14);
  EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 0.9f);
  EXPECT_FLOAT_EQ(button->GetComponent<engine::Image>()->GetColor().r, 0.5f);
  // The tint picks its images by colour: the red child keeps its full red while the white parent
  // drops to half.
  EXPECT_EQ(test::Find<engine::Image>(button, "red")->GetColor().r, 1);
  // The finger slides off without being released, and that alone brings the normal size back.
  test::MoveTo({10, 10});
  test::StepSeconds(0.14);
  EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 1);

  button->GetComponent<engine::Button>()->SetInteractable(false);
  // The finger is still down from the first press, so coming back over the button would be the
  // moment to shrink again if it were interactable.
  test::MoveTo(kMiddle);
  test::StepSeconds(0.14);
  EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 1);
}

TEST_F(PointerHelpers, ScriptsReadWhetherThePressAnimates) {
  const Handle<GameObject> button = Show("color: '#fff', components: {Button: {}, ButtonAnimation: {}}");
  VordaLua::Globals().Set("animation", button->GetComponent<ButtonAnimation>());
  const auto state = [] {
    const auto read = VordaLua::DoString("return animation.init, animation.action");
    return std::pair(read.at(0).As<bool>().value(), read.at(1).As<bool>().value());
  };
  EXPECT_EQ(state(), std::pair(false, false)) << "set up, and settled in the normal look";
  test::Press(kMiddle);
  test::StepSeconds(0.05);
  EXPECT_EQ(state(), std::pair(false, true));
  // 0.05 seconds fall inside the animation, while 0.15 in total lie past its end.
  test::StepSeconds(0.1);
  EXPECT_EQ(state(), std::pair(false, false));
  const auto tinted = VordaLua::DoString("return #animation.colorImage, #animation.labelList");
  EXPECT_EQ(tinted.at(0).As<int>(), 1) << "its own white image";
  EXPECT_EQ(tinted.at(1).As<int>(), 0);

  // The length of the animation is one for all buttons, and scripts may change it.
  VordaLua::DoString("vorda.ButtonAnimation.time = 0.3");
  // Leaving the button starts the way back, now 0.3 long: after 0.2 it still runs, after 0.4 it
  // has settled.
  test::MoveTo({10, 10});
  test::StepSeconds(0.2);
  EXPECT_EQ(state(), std::pair(false, true));
  test::StepSeconds(0.2);
  EXPECT_EQ(state(), std::pair(false, false));
}

// The component is told to scale a child instead of its own object. The child starts at 2 and must
// reach 1 although there is no button to take a state from.
TEST_F(PointerHelpers, WithoutAButtonTheAnimationStillSettlesWhatItScales) {
  const Handle<GameObject> object =
      Show("components: {ButtonAnimation: {trans: inner}}, children: [{name: inner, scale: [2, 2, 1]}]");
  test::StepSeconds(0.05);
  EXPECT_EQ(object->FindChild("inner")->GetTransform()->LocalScale(), Vector3(1));
}

TEST_F(PointerHelpers, AClickOnALinkNamesIt) {
  const Handle<GameObject> label =
      Show("text: '<link=a>one</link><link=b>two</link>', align: Center, tappable: true, components: {ButtonLink: {}}");
  label->GetComponent<ButtonLink>()->onClick = [&](int index, const std::string& id) {
    heard.push_back(std::to_string(index) + id);
  };
  UIEventListener::Get(label)->onUp = [&](Handle<GameObject>, const UiPointerEvent&) { heard.push_back("up"); };
  // The text is centred, so 15 to the right of the middle lies in the second link, which has index
  // 1 and id b. The other tap, 80 away, is still on the label but off the line of text, so only
  // the plain listener hears it.
  test::Tap(kMiddle + Vector2(15, 0));
  test::Tap(kMiddle + Vector2(15, 80));
  EXPECT_THAT(heard, ElementsAre("up", "1b", "up"));
  VordaLua::Globals().Set("link", label->GetComponent<ButtonLink>());
  EXPECT_TRUE(VordaLua::DoString("return link.m_Text").at(0).As<Handle<engine::Text>>() ==
              label->GetComponent<engine::Text>());
}

TEST_F(PointerHelpers, ALinkIsFoundThroughTheCameraThatTheLabelIsGiven) {
  const Handle<GameObject> label =
      Show("text: '<link=a>one</link><link=b>two</link>', align: Center, tappable: true, components: {ButtonLink: {}}");
  const Handle<ButtonLink> link = label->GetComponent<ButtonLink>();
  link->onClick = [&](int index, const std::string& id) { heard.push_back(std::to_string(index) + id); };
  const Handle<engine::Canvas> root = engine::Canvas::Above(label)->Root();
  const Handle<engine::Camera> camera =
      GameObject::Create("camera", root->GetTransform())->AddComponent<engine::Camera>();
  camera->cullingMask = engine::Layers::Mask("UI");
  camera->orthographic = false;
  root->SetWorldCamera(camera);
  // The canvas has to be laid out under its new camera before the label's place on the screen is
  // measured.
  test::StepFrames(2);
  const Vector2 second = test::ScreenRectOf(label->GetComponent<engine::Text>()).Center() + Vector2(15, 0);
  test::Tap(second);
  // Both taps hit the same spot. Without the camera the link lookup is expected to miss, and with
  // it to give 1b, hence a single entry for two taps.
  link->UICamera = camera;
  test::Tap(second);
  EXPECT_THAT(heard, ElementsAre("1b"));
}

TEST_F(PointerHelpers, ResettingEventsLeavesOnlyTheTemplatesListener) {
  const Handle<GameObject> object = Show(
      "components: {Toggle: {onValueChanged: {target: mark, method: SetActive}}, UGUIRemoveEvents: {m_toggle: .}}, "
      "children: [{name: mark}]");
  // This listener is added at run time and fails the test if it is ever called, whereas the one
  // that drives the mark comes from the layout.
  object->GetComponent<engine::Toggle>()->onValueChanged.Add([](bool) { ADD_FAILURE(); });
  object->GetComponent<UGUIRemoveEvents>()->ResetEvents();
  // No tap follows the reset, so the mark must already be off when the call returns.
  EXPECT_FALSE(object->FindChild("mark")->IsActiveSelf());
}

}  // namespace
}  // namespace vorda
