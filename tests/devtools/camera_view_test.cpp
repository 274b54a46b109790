/*
 * Checks the measuring and drawing of a camera's view by placing a component beside a perspective
 * camera tagged as the main one and stepping frames. The measurements are read after a frame has
 * run, and the outlines are counted among the pending debug lines.
 */
#include "devtools/camera_view.h"

#include "engine/render/debug_lines.h"
#include "engine/render/screen.h"
#include "support/frames.h"

namespace vorda {
namespace {

TEST(CameraView, MeasuresWhatTheCameraSeesAtItsOwnDistance) {
  engine::Screen::Resize(1600, 900);
  const Handle<GameObject> object = GameObject::Create("Camera");
  object->SetTag("MainCamera");
  const Handle<Camera> camera = object->AddComponent<Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 60;
  object->GetTransform()->SetPosition({0, 0, -10});
  const Handle<CameraView> view = object->AddComponent<CameraView>();
  test::StepFrames();

  // The camera stands at z = -10, 10 from the origin. With a 60 degree field the height is 2 * 10
  // * tan(30°) = 11.547, and 16:9 makes the width 20.528.
  EXPECT_FLOAT_EQ(view->upperDistance, 10);
  EXPECT_NEAR(view->upperwidth, 20.528f, 1e-3f);
  EXPECT_NEAR(view->upperheight, 11.547f, 1e-3f);
  const std::array<Vector3, 4> corners = view->GetCorners(12);
  // 0.5236 is 30 degrees in radians, half the field of view. The corner lies 12 ahead of the
  // camera, so its z is -10 + 12 = 2.
  EXPECT_NEAR(corners[3].x, 12 * std::tan(0.5236f) * 16 / 9, 1e-3f);
  EXPECT_NEAR(corners[3].z, 2, 1e-4f);
}

TEST(CameraView, OutlinesBothRectanglesEveryFrame) {
  const Handle<GameObject> object = GameObject::Create("Camera");
  object->SetTag("MainCamera");
  object->AddComponent<Camera>()->orthographic = false;
  object->AddComponent<CameraView>();
  test::StepFrames(2);
  // Two rectangles of four lines make 8, and after two frames it is still 8: the lines of the
  // earlier frame do not pile up.
  EXPECT_EQ(engine::DebugLines::Pending().size(), 8u);
}

TEST(CameraView, WithoutACameraMeasuresNothing) {
  const Handle<CameraView> view = GameObject::Create("View")->AddComponent<CameraView>();
  test::StepFrames(2);
  EXPECT_EQ(view->upperwidth, 0);
  EXPECT_TRUE(engine::DebugLines::Pending().empty());
}

}  // namespace
}  // namespace vorda
