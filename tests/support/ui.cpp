/*
 * Builds a UI from a template or from YAML and drives it with posted input. ShowUiFrom packs its
 * text and goes through ShowUi, which hangs the instance under a fresh root from MakeUiRoot. TapOn
 * finds its point with ScreenRectOf, so a tap lands where the element is really drawn.
 */
#include "support/ui.h"

#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "support/content.h"
#include "support/fingers.h"
#include "support/frames.h"

namespace test {

using namespace engine;

Handle<GameObject> MakeUiRoot() {
  const Handle<GameObject> root = GameObject::Create<RectTransform>("UiRoot");
  root->SetLayer(Layers::kUi);
  root->AddComponent<CanvasScaler>();
  root->AddComponent<Canvas>();
  root->AddComponent<GraphicRaycaster>();
  root->AddComponent<EventSystem>();
  return root;
}

Handle<GameObject> ShowUi(const std::string& templatePath) {
  const Handle<GameObject> shown = Instantiate(LoadAsset<Template>(templatePath)->Root(), MakeUiRoot()->GetTransform());
  StepFrames();
  return shown;
}

Handle<GameObject> ShowUiFrom(const std::string& yaml) {
  // The packed path carries the folder and the extension, while ShowUi asks for the same template
  // as "ui/screen".
  PackContent({{"templates/ui/screen.yaml", yaml}});
  return ShowUi("ui/screen");
}

Rect ScreenRectOf(Handle<Component> element) {
  const Handle<Camera> camera = Canvas::Above(element->GetGameObject())->WorldCamera();
  // A canvas without a camera has its world corners in screen pixels already, so the point is used
  // as it is.
  const auto onScreen = [&](Vector3 point) { return Vector2(camera ? camera->WorldToScreenPoint(point) : point); };
  const auto corners = RectTransform::Require(element->GetGameObject())->WorldCorners();
  // Two opposite corners, the lowest and the highest, are enough for the rectangle.
  return Rect::FromMinMax(onScreen(corners[0]), onScreen(corners[2]));
}

void TapOn(Handle<Component> element) { Tap(ScreenRectOf(element).Center()); }

void TypeText(const std::string& text) {
  Input::Post(TextEvent{text});
  StepFrames();
}

}  // namespace test
