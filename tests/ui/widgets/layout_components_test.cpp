/*
 * Checks two layout helpers: one fits a quad to what a camera sees, and the other ties a toggle's
 * mark to its state. Both do their work when their object is enabled or starts, so the tests build
 * them on inactive objects, fill in what they need and only then switch them on.
 */
#include "ui/widgets/holders/layout_components.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/widgets/toggle.h"
#include "support/bundles.h"
#include "support/frames.h"
#include "support/ui.h"

namespace vorda {
namespace {

TEST(LayoutComponents, AQuadCoversAllThatAnOrthographicCameraSees) {
  const auto camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
  camera->orthographicSize = 5;
  camera->nearClipPlane = 0.3f;
  camera->farClipPlane = 1000;
  const auto quad = GameObject::Create("quad", camera->GetTransform());
  // Kept inactive until the camera is assigned, because being enabled is what fits the quad.
  quad->SetActive(false);
  const auto match = quad->AddComponent<SizeMatchScreen>();
  match->m_camera = camera;
  quad->SetActive(true);
  // Half way between the clip planes: (0.3 + 1000) / 2 = 500.15. The height is twice the
  // orthographic size, 2 * 5 = 10, and the width is that times the aspect.
  EXPECT_FLOAT_EQ(quad->GetTransform()->LocalPosition().z, 500.15f);
  EXPECT_FLOAT_EQ(quad->GetTransform()->LocalScale().x, 10 * camera->Aspect());
  EXPECT_FLOAT_EQ(quad->GetTransform()->LocalScale().y, 10);

  const float fitted = quad->GetTransform()->LocalScale().x;
  engine::Screen::Resize(2160, 1080);
  EXPECT_FLOAT_EQ(quad->GetTransform()->LocalScale().x, fitted) << "a resize alone does not refit";
  quad->SetActive(false);
  quad->SetActive(true);
  // The new aspect is 2160 / 1080 = 2, so the width is 10 * 2 = 20.
  EXPECT_FLOAT_EQ(quad->GetTransform()->LocalScale().x, 20) << "enabled again on a wider screen";

  camera->orthographic = false;
  quad->GetTransform()->SetLocalScale(Vector3(1));
  // With a perspective camera even a direct call leaves the scale alone.
  match->Resize();
  EXPECT_EQ(quad->GetTransform()->LocalScale(), Vector3(1));
}

TEST(LayoutComponents, AToggleShowsItsMarkWhileItIsOnAndNothingElseListens) {
  const auto bundles = test::StartBundles();
  const auto root = GameObject::Create<RectTransform>("options", test::MakeUiRoot()->GetTransform());
  root->SetActive(false);
  root->AddComponent<ToggleEffect>();
  const auto option = bundles->InstantiatePrefab("kit/checkbox", root->GetTransform());
  const auto toggle = option->GetComponent<engine::Toggle>();
  // Switched on silently and before the root is active, so the mark has to follow the state found
  // at the start, not a change.
  toggle->SetIsOnWithoutNotify(true);
  root->SetActive(true);
  int heard = 0;
  // Added before the first frame and never called afterwards: the effect drops the listeners it
  // finds when it takes over the toggle.
  toggle->onValueChanged.Add([&heard](bool) { ++heard; });
  test::StepFrames();
  const Handle<GameObject> mark = toggle->CheckMark()->GetGameObject();
  EXPECT_TRUE(mark->IsActiveSelf());
  toggle->SetIsOn(false);
  EXPECT_FALSE(mark->IsActiveSelf());
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace vorda
