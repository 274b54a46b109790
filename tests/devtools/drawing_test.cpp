/*
 * Simulates a finger on a small screen to check a drawing that is repeated four times by quarter
 * turns round the origin. The fixture builds the camera, four line renderers and four start
 * markers, and lets one frame pass so that the drawing has set itself up. Tests then give points
 * in world units, which At turns into screen points for the simulated finger, and read the
 * resulting vertices, length and marker states.
 */
#include "devtools/drawing.h"

#include "engine/render/screen.h"
#include "support/fingers.h"
#include "support/frames.h"

namespace vorda {
namespace {

// An orthographic camera on a screen of 200x100 that sees 80x40 world units round the origin: the screen point of a
// world point (x, y) is (100 + 2.5 x, 50 + 2.5 y).
class DrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::Resize(200, 100);
    const Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 20;
    camera->GetTransform()->SetPosition({0, 0, -10});
    drawing = GameObject::Create("Drawing")->AddComponent<Drawing>();
    for (int k = 0; k < 4; ++k) {
      drawing->line.push_back(GameObject::Create("Line")->AddComponent<engine::LineRenderer>());
      drawing->_StartPoints.push_back(GameObject::Create("Marker"));
    }
    drawing->_cam = camera;
    // Set after the lists and the camera are filled, and before the first frame runs.
    drawing->_Start = true;
    test::StepFrames();
  }

  static Vector2 At(float x, float y) { return {100 + 2.5f * x, 50 + 2.5f * y}; }

  /// Presses at the first point, moves through the rest and lets go.
  void Stroke(std::initializer_list<Vector2> points) {
    test::Press(At(points.begin()->x, points.begin()->y));
    for (auto point = points.begin() + 1; point != points.end(); ++point) test::MoveTo(At(point->x, point->y));
    test::Release(At((points.end() - 1)->x, (points.end() - 1)->y));
  }

  Handle<Drawing> drawing;
};

TEST_F(DrawingTest, PlacesTheStartMarkersByQuarterTurns) {
  const std::vector<Vector3> expected{{3, 0, 0}, {0, 3, 0}, {-3, 0, 0}, {0, -3, 0}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(glm::distance(drawing->_StartPoints[k]->GetTransform()->Position(), expected[k]), 0, 1e-5f);
  }
}

TEST_F(DrawingTest, AStartMarkerIsHitOnlyStrictlyInside) {
  // An offset of 0.1 on both axes still hits the marker at (3, 0), while 0.2 on one axis is
  // already outside.
  EXPECT_TRUE(drawing->CheckStartPoint({3.1f, -0.1f, 0}));
  EXPECT_FALSE(drawing->CheckStartPoint({3.2f, 0, 0}));
  EXPECT_TRUE(drawing->CheckStartPoint({0.1f, -3.1f, 0}));
}

TEST_F(DrawingTest, DrawsTheStrokeFourTimesTurnedAndFinishesOnlyWhenLongEnough) {
  // The first move, from y = 0 to 6, is not measured, so this stroke counts 6. The second one
  // below counts 6 + 6 = 12 and is long enough.
  Stroke({{3, 0}, {3, 6}, {3, 12}});
  EXPECT_FALSE(drawing->Finish());
  EXPECT_EQ(drawing->_vertexCount, 0) << "a short stroke resets";
  EXPECT_TRUE(drawing->_StartPoints[0]->IsActiveSelf());

  test::Press(At(3, 0));
  for (const float y : {6.0f, 12.0f, 18.0f}) test::MoveTo(At(3, y));
  EXPECT_FALSE(drawing->_StartPoints[2]->IsActiveSelf());
  const std::vector<Vector3>& turned = drawing->line[1]->positions;
  ASSERT_EQ(turned.size(), 4u);
  // A quarter turn takes (x, y) to (-y, x), so the last point (3, 18) becomes (-18, 3) on the
  // second line.
  EXPECT_NEAR(turned.back().x, -18, 1e-3f);
  EXPECT_NEAR(turned.back().y, 3, 1e-3f);
  test::Release(At(3, 18));
  EXPECT_NEAR(drawing->_LineLength, 12, 1e-3f);
  EXPECT_TRUE(drawing->Finish());
}

TEST_F(DrawingTest, APressOffTheMarkersDrawsNothing) {
  Stroke({{1, 1}, {1, 10}, {1, 20}});
  EXPECT_FALSE(drawing->Finish());
  EXPECT_TRUE(drawing->line[0]->positions.empty());
}

TEST_F(DrawingTest, KeepsOnlyTheNewestPartOfALongStroke) {
  drawing->_MaxLength = 10;
  test::Press(At(3, 0));
  for (const float y : {2.0f, 6.0f, 10.0f, 14.0f, 18.0f}) test::MoveTo(At(3, y));
  // Measured: 4 + 4 + 4 + 4 = 16, so 6 must fold away: the 2 up to y = 2 and the 4 up to y = 6, onto that point.
  EXPECT_NEAR(drawing->_LineLength, 16, 1e-3f);
  for (const Handle<engine::LineRenderer>& renderer : drawing->line) {
    // Folding keeps the vertex count at 6, the press and five moves; the first three merely
    // coincide. The turned copies must fold at the same indices.
    ASSERT_EQ(renderer->positions.size(), 6u);
    EXPECT_EQ(renderer->positions[0], renderer->positions[2]);
    EXPECT_EQ(renderer->positions[1], renderer->positions[2]);
    EXPECT_NE(renderer->positions[2], renderer->positions[3]);
  }
}

}  // namespace
}  // namespace vorda
