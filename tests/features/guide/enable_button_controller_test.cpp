/*
 * Checks how a guide switches buttons off beyond an index, and how it lifts one button above the
 * rest. A highlight moves the button under a temporary canvas with its own sorting, and ending it
 * returns the button to its old parent and destroys the canvas. The fixture wires the controller's
 * fields by hand.
 */
#include "features/guide/enable_button_controller.h"

#include <gmock/gmock.h>

#include "engine/scene/layers.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "support/frames.h"

namespace vorda {
namespace {

class EnableButtons : public testing::Test {
 protected:
  Handle<EnableButtonController> AddButton(int order) {
    const Handle<GameObject> object = GameObject::Create<engine::RectTransform>("button", row->GetTransform());
    const auto controller = object->AddComponent<EnableButtonController>();
    controller->Order = order;
    controller->thisButton = object->AddComponent<engine::Button>();
    controller->thisImages = {object->AddComponent<engine::Image>()};
    return controller;
  }

  Handle<GameObject> row = GameObject::Create<engine::RectTransform>("row");
};

TEST_F(EnableButtons, AnIndexEnablesTheButtonsUpToItAndGreysOutTheRest) {
  const std::vector buttons = {AddButton(1), AddButton(2), AddButton(3)};
  // The bound is inclusive: with index 2, orders 1 and 2 stay enabled and 3 is greyed out.
  for (const auto& button : buttons) button->SetDisableAboveIndex(2);
  for (const auto& button : buttons) {
    const bool enabled = button->Order <= 2;
    EXPECT_EQ(button->thisButton->Interactable(), enabled) << button->Order;
    EXPECT_EQ(button->thisImages[0]->GetColor(), enabled ? Color(1, 1, 1, 1) : Color(0.375f, 0.375f, 0.375f, 0.6f));
  }
}

TEST_F(EnableButtons, AHighLightSortsOnTheGuideLayerAndPutsTheButtonBackWhereItWas) {
  const auto button = AddButton(1);
  const Handle<Transform> placed = button->GetGameObject()->GetTransform();
  placed->SetLocalPosition({40, -20, 0});
  // The world position is kept because the button changes parents twice, and a local one would
  // mean something else under each.
  const Vector3 where = placed->Position();
  button->SetHighLight();
  ASSERT_TRUE(button->tempCanvas);
  EXPECT_EQ(placed->Parent(), button->tempCanvas->GetTransform());
  const auto canvas = button->tempCanvas->GetComponent<engine::Canvas>();
  EXPECT_TRUE(canvas->OverrideSorting());
  EXPECT_EQ(canvas->GetSortingLayer(), engine::SortingLayer::GuideButton);
  EXPECT_EQ(canvas->SortingOrder(), 10);
  const Handle<GameObject> holder = button->tempCanvas;
  EXPECT_EQ(holder->Layer(), engine::Layers::kUi);
  button->UnsetHighLight();
  EXPECT_EQ(placed->Parent(), row->GetTransform());
  EXPECT_EQ(placed->Position(), where);
  // The canvas is destroyed only as frames advance; after that the kept handle reads as empty.
  test::StepFrames();
  EXPECT_FALSE(holder);
}

// The canvas joins the button's parent as a new object of the scene would, so it stands upright in the world under a
// turned parent, and the button turns with it.
TEST_F(EnableButtons, AHighLightsCanvasKeepsTheWorldsTurnUnderATurnedParent) {
  const auto button = AddButton(1);
  row->GetTransform()->SetLocalRotation(Quaternion(glm::radians(Vector3(0, 0, 90))));
  button->SetHighLight();
  const Quaternion turn = button->tempCanvas->GetTransform()->Rotation();
  // For a turn by an angle, w is the cosine of half of it: 1 when upright, but about 0.707 had the
  // canvas taken on the 90 degrees. The absolute value is needed because a quaternion and its
  // negative are the same turn.
  EXPECT_NEAR(std::abs(turn.w), 1, 1e-5f) << "the canvas is turned with the parent";
}

}  // namespace
}  // namespace vorda
