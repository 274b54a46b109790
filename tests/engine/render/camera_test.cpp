/*
 * Checks the camera's mapping between world and screen in both projections, first against numbers
 * worked out by hand, then by mapping a point there and back.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }

Handle<Camera> AddCamera() {
  Screen::Resize(200, 100);
  const Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->GetTransform()->SetPosition({1, 0, -10});
  return camera;
}

TEST(Camera, MapsBetweenWorldAndScreen) {
  const Handle<Camera> camera = AddCamera();
  // The view is 10 units high and, at 200 by 100 pixels, 20 wide. The point lies 10 right of and 5
  // above the camera, at the top right corner; z is its distance, 10.
  EXPECT_THAT(camera->WorldToScreenPoint({11, 5, 0}), IsNear(Vector3(200, 100, 10)));
  EXPECT_THAT(camera->ScreenPointToRay({0, 0}).origin, IsNear(Vector3(-9, -5, -9.7f)));

  camera->orthographic = false;
  camera->fieldOfView = 90;
  // At 90 degrees and distance 10 the view is 40 by 20, so the same point lies halfway to each
  // edge.
  EXPECT_THAT(camera->WorldToScreenPoint({11, 5, 0}), IsNear(Vector3(150, 75, 10)));
  EXPECT_THAT(camera->ScreenPointToRay({100, 100}).direction, IsNear(glm::normalize(Vector3(0, 1, 1))));
  EXPECT_THAT(camera->ViewSizeAt(10), IsNear(Vector2(40, 20)));
}

TEST(Camera, UndoesItsMappingWhenTurnedAndSkewed) {
  const Handle<Camera> camera = AddCamera();
  camera->GetTransform()->SetEulerAngles({10, 20, 30});
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    // Drops the matrix set in the previous round, so that the skew is applied to the projection
    // now chosen.
    camera->ResetProjectionMatrix();
    Matrix4 skewed = camera->ProjectionMatrix();
    skewed[2][0] = 0.2f;
    camera->SetProjectionMatrix(skewed);

    const Vector3 point(3, -2, 4);
    EXPECT_THAT(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), IsNear(point));
  }
}

}  // namespace
}  // namespace engine
