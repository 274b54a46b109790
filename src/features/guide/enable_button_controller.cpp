/*
 * Switches one button and its images between enabled and greyed out by comparing an index with the
 * button's order, and lifts the button into a temporary canvas with its own sorting. Both looks go
 * through one setter. While tempCanvas is set, the button hangs under it, and undoing the lift
 * relies on that.
 */
#include "features/guide/enable_button_controller.h"

#include "engine/render/drawable.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"

namespace vorda {
namespace {

constexpr Color kGreyedOut{0.375f, 0.375f, 0.375f, 0.6f};
constexpr Color kWhite{1, 1, 1, 1};
constexpr int kHighLightOrder = 10;

}  // namespace

void EnableButtonController::SetDisableAboveIndex(int index) {
  if (buttonType != ButtonType::NorraButton) return;
  // The button's own place counts as reached: with Order 3, index 2 greys it out and index 3
  // enables it.
  index < Order ? NorraButtonDisable() : NorraButtonEnable();
}

void EnableButtonController::NorraButtonDisable() { SetLook(false, kGreyedOut); }

void EnableButtonController::NorraButtonEnable() { SetLook(true, kWhite); }

void EnableButtonController::SetLook(bool interactable, Color tint) {
  if (thisButton) thisButton->SetInteractable(interactable);
  for (const Handle<engine::Image>& image : thisImages) {
    if (image) image->SetColor(tint);
  }
}

void EnableButtonController::SetHighLight() {
  const Handle<GameObject> button = thisButton->GetGameObject();
  tempCanvas = GameObject::Create<engine::RectTransform>("GuideButtonCanvas");
  tempCanvas->SetLayer(engine::Layers::kUi);
  const Handle<engine::Canvas> canvas = tempCanvas->AddComponent<engine::Canvas>();
  tempCanvas->AddComponent<engine::CanvasScaler>();
  tempCanvas->AddComponent<engine::GraphicRaycaster>();
  const Handle<Transform> holder = tempCanvas->GetTransform();
  // The canvas takes the button's parent before the button moves under the canvas; read
  // afterwards, that parent would be the canvas itself.
  holder->SetParent(button->GetTransform()->Parent(), true);
  holder->SetLocalPosition(Vector3{});
  holder->SetLocalScale(Vector3{1, 1, 1});
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayer(engine::SortingLayer::GuideButton);
  canvas->SetSortingOrder(kHighLightOrder);
  button->GetTransform()->SetParent(holder, true);
}

void EnableButtonController::UnsetHighLight() {
  if (!tempCanvas) return;
  // The button leaves first, so that it is not inside the canvas object when that is destroyed.
  thisButton->GetGameObject()->GetTransform()->SetParent(tempCanvas->GetTransform()->Parent(), true);
  engine::Destroy(tempCanvas);
  tempCanvas = nullptr;
}

}  // namespace vorda
