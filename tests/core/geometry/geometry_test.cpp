#include <gtest/gtest.h>

#include "core/geometry/bezier.h"
#include "core/geometry/collision_check.h"
#include "core/geometry/graphic_algo.h"
#include "core/geometry/vector2_int.h"
#include "engine/object/reflection.h"
#include "engine/scene/game_object.h"

namespace vorda {
namespace {

Circle CircleAt(Vector2 center, float radius) {
  Circle circle;
  circle.parent = GameObject::Create("circle")->GetTransform();
  circle.localCenter = center;
  circle.radius = radius;
  return circle;
}

TEST(Geometry, RingSectorsOverlapByRangeEdgesAndHollow) {
  // A quarter ring from 2 to 4 that its transform turns from +y to +x.
  RingSector ring;
  ring.parent = GameObject::Create("ring")->GetTransform();
  ring.parent->SetLocalEulerAngles({0, 90, 0});
  ring.radius = 4;
  ring.innerRadius = 2;
  ring.SetdegRadius(45);

  const struct {
    Vector2 center;
    float radius;
    bool overlaps;
  } cases[] = {
      {{3, 0}, 0.1f, true},     {{0, 3}, 0.1f, false},      // Inside, and where it would be unturned.
      {{4.9f, 0}, 1, true},     {{5.1f, 0}, 1, false},      // At the rim.
      {{1, 0}, 1.1f, true},     {{1, 0}, 0.9f, false},      // In the hollow.
      {{2, 2.5f}, 0.4f, true},  {{2, 2.5f}, 0.3f, false},   // Beside an edge.
      {{2.8f, -3.8f}, 1, true}, {{2.8f, -3.9f}, 1, false},  // Beyond a corner.
  };
  for (const auto& row : cases) {
    EXPECT_EQ(CollisionCheck::TestRingSectorCollision(ring, CircleAt(row.center, row.radius)), row.overlaps)
        << "case " << &row - cases;
  }
  EXPECT_EQ(ring.GetVerticesForInnerArc().size(), 64u);
  ring.innerRadius = 1e-40f;
  EXPECT_FALSE(ring.isSimpleSector()) << "a hollow far below the smallest normal float is a hollow still";
  ring.innerRadius = 1e-44f;
  EXPECT_TRUE(ring.isSimpleSector());
  EXPECT_TRUE(CollisionCheck::TestCircleCircleCollision(CircleAt({0, 0}, 2), CircleAt({3, 4}, 3)));
  EXPECT_THROW(Circle().worldCenter(), engine::NullError);
}

TEST(Geometry, AShapesScaleCountsOnceAndEndsUpOnItsGrandparent) {
  const Handle<Transform> unit = GameObject::Create("unit")->GetTransform();
  unit->SetLocalScale(Vector3(7));
  Circle circle = CircleAt({1, 0}, 1);
  circle.parent->SetParent(unit, false);
  circle.scaleSize = 2;
  EXPECT_EQ(circle.GetVertices(Space::World).front(), Vector2(4, 0));
  EXPECT_EQ(unit->LocalScale(), Vector3(2));
}

TEST(Geometry, RectanglesAndPlanes) {
  EXPECT_EQ(GraphicAlgo::RectIntersect({0, 0, 2, 2}, {1, 1, 2, 2}), (Rect{1, 1, 1, 1}));
  EXPECT_EQ(GraphicAlgo::RectIntersect({0, 0, 1, 1}, {1, 0, 1, 1}), Rect{});
  EXPECT_EQ(GraphicAlgo::RaycastPointToPlane({0, 5, 0}, {0, -1, 0}, {0, 1, 0, -2}), Vector3(0, 2, 0));
  EXPECT_EQ(GraphicAlgo::RaycastVectorToPlane({0, 5, 0}, {0, -1, 0}, {0, 1, 0, -2}), Vector3(0));
}

TEST(Geometry, GridVectorsRoundToEvenAndWrap) {
  EXPECT_EQ(Vector2Int(Vector2(2.5f, -1.5f)).ToString(), "Vector2Int[x=2,y=-2]");
  EXPECT_EQ(Vector2Int::Distance({1, 1}, {4, 5}), 5);
  EXPECT_EQ(Vector2Int(INT32_MAX, 0) + Vector2Int::right, -Vector2Int(INT32_MIN, 0));
}

TEST(Geometry, ASplinePassesSmoothlyThroughItsPoints) {
  const BezierSpline spline({{0, 0}, {3, 0}, {3, 0}, {3, 1}});
  EXPECT_EQ(spline.GetPoint(-1), Vector2(0, 0));
  EXPECT_EQ(spline.GetPoint(0.75f), Vector2(3, 0));
  EXPECT_EQ(spline.GetPoint(2), Vector2(3, 1));

  const BezierSpline corner({{0, 0}, {3, 0}, {3, 1}});
  const Vector2 arriving = glm::normalize(corner.GetPoint(0.75f) - corner.GetPoint(0.749f));
  const Vector2 leaving = glm::normalize(corner.GetPoint(0.751f) - corner.GetPoint(0.75f));
  EXPECT_GT(glm::dot(arriving, leaving), 0.999f);

  EXPECT_EQ(CubicBezier({0, 0}, {1, 0}, {2, 0}, {3, 0}).GetNormal(0.5f), Vector2(0, 1));
  EXPECT_EQ(CubicBezier({1, 1}, {1, 1}, {1, 1}, {1, 1}).GetTangent(0.5f), Vector2(0));
  EXPECT_THROW(BezierSpline({Vector2(1, 1)}), std::out_of_range);

  const BezierSpline line({{0, 0}, {10, 0}});  // Its end points are written twice: four in all.
  EXPECT_EQ(line.TotalLength(), 10);
  EXPECT_EQ(line.GetPoint(0.5f), Vector2(5, 0));
  EXPECT_EQ(line.Prev(0), 3);
  EXPECT_EQ(line.Next(3), 0);
  EXPECT_EQ(line.Next(1), 2);
}

TEST(Geometry, ScriptsReachASegmentsPointsAndItsConstants) {
  const engine::Class& segment = engine::ClassOf<CubicBezier>();
  for (const char* field : {"points", "constants"}) EXPECT_TRUE(segment.FindField(field)) << field;
  EXPECT_FALSE(segment.FindMethods("CalcConstants").methods.empty());
}

// Scripts know the shapes' read-outs by their own names.
TEST(Geometry, ScriptsReachTheShapesReadOutsByTheirNames) {
  const std::pair<const engine::Class&, std::vector<const char*>> kShapes[] = {
      {engine::ClassOf<Circle>(), {"scaleRadius", "scaleLocalCenter", "worldCenter", "scaleWorldCenter"}},
      {engine::ClassOf<Sector>(),
       {"radDirection", "SetradDirection", "degDirection", "SetdegDirection", "degRadius", "SetdegRadius"}},
      {engine::ClassOf<RingSector>(), {"scaleInnerRadius", "isSimpleSector", "isSimpleCirle", "Clone"}},
  };
  for (const auto& [shape, names] : kShapes) {
    for (const char* name : names) EXPECT_FALSE(shape.FindMethods(name).methods.empty()) << name;
  }
}

TEST(Geometry, ASplineBuiltAgainFollowsOnlyItsNewPoints) {
  BezierSpline spline({{0, 0}, {10, 0}});
  spline.init({{0, 0}, {0, 4}, {0, 8}}, 0.5f);
  EXPECT_EQ(spline.TotalLength(), 8);
  EXPECT_EQ(spline.Next(4), 0);
  EXPECT_EQ(spline.GetPoint(0.5f), Vector2(0, 4));
  EXPECT_EQ(spline.GetPoint(1), Vector2(0, 8));
}

}  // namespace
}  // namespace vorda
