/*
 * Casts rays along z at boxes in a scene and checks which box is hit, where, and which boxes are
 * passed over. AddBox makes the boxes; one test asks the whole scene, the other a single collider.
 */
#include "engine/object/data.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

namespace engine {
namespace {

Handle<BoxCollider> AddBox(Vector3 position) {
  const Handle<GameObject> object = GameObject::Create("Box");
  object->GetTransform()->SetPosition(position);
  return object->AddComponent<BoxCollider>();
}

TEST(Raycast, FindsTheNearestEnabledBoxWithinReachOnTheLayers) {
  const Handle<BoxCollider> far = AddBox({0, 0, 9});
  const Handle<BoxCollider> near = AddBox({0, 0, 5});
  AddBox({0, 0, 0});   // Around the ray's origin.
  AddBox({0, 0, -3});  // Behind it.
  const Ray ray;

  EXPECT_EQ(Physics::Raycast(ray, 100).value().collider, near);
  // The box at 5 is one unit deep, so its front face is at 4.5, beyond the reach of 4 tried next.
  EXPECT_EQ(Physics::Raycast(ray, 100).value().point, Vector3(0, 0, 4.5f));
  EXPECT_FALSE(Physics::Raycast(ray, 4));

  near->GetGameObject()->SetLayer(Layers::kUi);
  const LayerMask allButUi = LayerMask::FromData(Data::Map{{"except", Data::List{"UI"}}});
  EXPECT_EQ(Physics::Raycast(ray, 100, allButUi).value().collider, far);
  far->GetGameObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(ray, 100, allButUi));
}

TEST(Raycast, FollowsAFlatBoxThatIsTurnedScaledAndOffCentre) {
  const Handle<BoxCollider> box = AddBox({0, 0, 5});
  box->center = {100, 0, 0};
  box->size = {200, 20, 0};
  // Locally the box spans x 0 to 200 and y -10 to 10. Scaled and turned, it covers x -0.1 to 0.1
  // and y -2 to 0 in the world, so only the first ray hits. With the mirroring ignored, the second
  // would hit too. The zero depth means the scale cannot simply be inverted.
  box->GetTransform()->SetLocalScale({-0.01f, 0.01f, 0});
  box->GetTransform()->SetLocalEulerAngles({0, 0, 90});

  EXPECT_NEAR(box->Intersect({{0, -1.9f, 0}}).value(), 5, 1e-4);
  EXPECT_FALSE(box->Intersect({{0, 0.1f, 0}}));
  EXPECT_FALSE(box->Intersect({{0.2f, -1, 0}}));
}

}  // namespace
}  // namespace engine
