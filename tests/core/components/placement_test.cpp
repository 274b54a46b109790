/*
 * Checks components that place or turn objects relative to others, and the fields and constructors
 * that templates and scripts reach by reflection. The placement tests build small transform trees,
 * attach a component and step frames, since the components act during the frame unless a method
 * such as SyncPosition is called directly. The reflection tests compare field names in order, so
 * adding, renaming or moving a field of those types means changing the expected lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/components/delayed_action.h"
#include "core/components/follow_target.h"
#include "core/components/head_look_controller.h"
#include "core/components/stay_upright.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/reflection.h"
#include "engine/object/serializer.h"
#include "support/frames.h"

namespace vorda {
namespace {

// The position is relative to the parent when one is given, so nested nodes add up: a head at
// height 1 on a spine at height 1 stands at 2.
Handle<Transform> Node(Vector3 localPosition, Handle<Transform> parent = nullptr) {
  const Handle<Transform> node = GameObject::Create("node", parent)->GetTransform();
  node->SetLocalPosition(localPosition);
  return node;
}

TEST(Placement, AFollowerMovesOnItsAxesOnly) {
  const Handle<Transform> own = Node({1, 1, 1});
  const auto follower = own->GetGameObject()->AddComponent<FollowTarget>();
  follower->target = Node({4, 5, 6});
  follower->followZ = false;
  follower->SyncPosition();
  EXPECT_EQ(own->Position(), Vector3(4, 5, 1));
  // The offset is own position minus target position, taken after the move. Only the unfollowed z
  // differs: 1 - 6 = -5.
  EXPECT_EQ(follower->offset, Vector3(0, 0, -5));

  // Moving the object by hand makes the stored offset stale, which Check reports. ApplyOffset then
  // takes the new one, (0, 2, -5), and the object keeps a height of 2 above its target from there
  // on.
  own->SetPosition({4, 7, 1});
  EXPECT_FALSE(follower->Check());
  follower->ApplyOffset();
  EXPECT_TRUE(follower->Check());
  follower->target->SetPosition({0, 0, 0});
  test::StepFrames();
  EXPECT_EQ(own->Position(), Vector3(0, 2, 1));

  // The camera controller arrives after the follower has already run, and is still noticed. The
  // followed point becomes the camera's target at 9, so y is 9 + 2, while z stays at 1.
  follower->target->GetGameObject()->AddComponent<CameraController2D>()->AddTarget(Node({9, 9, 9}));
  test::StepFrames();
  EXPECT_EQ(own->Position(), Vector3(9, 11, 1));
}

TEST(Placement, TheFollowerOfACameraFollowsWhatTheCameraDoes) {
  const Handle<Transform> own = Node({0, 0, 0});
  const Handle<Transform> hero = Node({7, 0, 0});
  const auto follower = own->GetGameObject()->AddComponent<FollowTarget>();
  follower->target = Node({1, 0, 0});
  const auto camera = follower->target->GetGameObject()->AddComponent<engine::CameraController2D>();
  // The controller is disabled so that it cannot move its own object; the follower must read the
  // hero from its target list.
  camera->SetEnabled(false);
  camera->AddTarget(hero);
  test::StepFrames();
  EXPECT_EQ(own->Position().x, 7);

  // With the hero gone, the follower falls back to the camera object itself, at x = 1.
  engine::DestroyNow(hero->GetGameObject());
  test::StepFrames();
  EXPECT_EQ(own->Position().x, 1);
}

TEST(Placement, AnUprightObjectIgnoresItsParentsRotation) {
  const Handle<Transform> own = Node({1, 0, 0}, Node({0, 0, 0}));
  own->GetGameObject()->AddComponent<StayUpright>();
  own->Parent()->SetLocalEulerAngles({0, 0, 40});
  test::StepFrames();
  // A w of 1 means no rotation. Inheriting the parent's 40 degrees would give cos(20°), about
  // 0.94.
  EXPECT_NEAR(own->Rotation().w, 1, 1e-6);
}

TEST(Placement, AHeadTurnsByItsShareWhileAnArmKeepsItsDirection) {
  const Handle<Transform> body = Node({0, 0, 0});
  const Handle<Transform> spine = Node({0, 1, 0}, body);
  const Handle<Transform> head = Node({0, 1, 0}, spine);
  const Handle<Transform> shoulder = Node({0, 0.5f, 0}, spine);
  const Handle<Transform> hand = Node({1, 0, 0}, shoulder);
  const auto look = body->GetGameObject()->AddComponent<HeadLookController>();
  look->segments = {{.firstTransform = spine, .lastTransform = head}};
  look->nonAffectedJoints = {{.joint = shoulder}};
  // The head stands at (0, 2, 0), so this point is level with it and 45 degrees to the side. The
  // head takes 0.6 of that angle, 27 degrees.
  look->target = {10, 2, 10};
  // The turn is eased over time, so the pose is read after it has had time to settle.
  test::StepSeconds(3);

  EXPECT_NEAR(head->EulerAngles().y, 45 * 0.6, 0.01);
  // The arm hangs from the turning spine. Its z stays near 0 only because the shoulder is listed
  // as a joint that is not affected.
  EXPECT_NEAR(hand->Position().z, 0, 0.01);
  EXPECT_EQ(look->segments[0].chainLength, 2);
  EXPECT_EQ(look->segments[0].dirUp, Vector3(0, 1, 0));
}

TEST(Placement, ABendingSegmentHoldsItsSettingsAndStateInTheirOrder) {
  std::vector<std::string> names;
  for (const auto& member : engine::ClassOf<BendingSegment>().fields) names.emplace_back(member.field->name);
  EXPECT_THAT(names, testing::ElementsAre("bodyPart", "firstTransform", "lastTransform", "thresholdAngleDifference",
                                          "bendingMultiplier", "maxAngleDifference", "maxBendingAngle",
                                          "responsiveness", "angleH", "angleV", "dirUp", "referenceLookDir",
                                          "referenceUpDir", "chainLength", "origRotations"));
}

TEST(Placement, AFollowerHoldsItsSettingsInTheirOrder) {
  const engine::Class& follower = engine::ClassOf<FollowTarget>();
  std::vector<std::string> names;
  for (const auto& member : follower.fields) {
    // The reflected list also holds inherited fields, which this filter leaves out.
    if (member.owner == &follower) names.emplace_back(member.field->name);
  }
  EXPECT_THAT(names, testing::ElementsAre("target", "camera2D", "followX", "followCameraTarget", "followY", "followZ",
                                          "offset"));
}

TEST(Placement, ATemplateCanFillTheStateOfABendingSegment) {
  using engine::Data;
  const auto segment = engine::FromData<BendingSegment>(Data(Data::Map{
      {"angleH", 20},
      {"angleV", -5},
      {"dirUp", Data::List{0, 1, 0}},
      {"referenceLookDir", Data::List{0, 0, 1}},
      {"referenceUpDir", Data::List{0, 1, 0}},
      {"chainLength", 2},
      {"origRotations", Data::List{Data(Data::List{1, 0, 0, 0})}},
  }));
  EXPECT_EQ(segment.angleH, 20);
  EXPECT_EQ(segment.angleV, -5);
  EXPECT_EQ(segment.dirUp, Vector3(0, 1, 0));
  EXPECT_EQ(segment.referenceLookDir, Vector3(0, 0, 1));
  EXPECT_EQ(segment.referenceUpDir, Vector3(0, 1, 0));
  EXPECT_EQ(segment.chainLength, 2);
  EXPECT_EQ(segment.origRotations.size(), 1);
}

TEST(Placement, ADelayedActionIsMadeFromItsActionAndDelayAndScriptsCanPatchItsClear) {
  int runs = 0;
  DelayedAction steps([&runs] { ++runs; }, 3);
  DelayedRealTimeAction seconds([&runs] { ++runs; }, 0.5f);
  // The actions are called by hand; no frame runs here, so the delays of 3 steps and 0.5 seconds
  // are only stored.
  steps.action();
  seconds.action();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(steps.steps, 3);
  EXPECT_EQ(seconds.time, 0.5f);
  steps.Clear();
  seconds.Clear();
  EXPECT_FALSE(steps.action);
  EXPECT_FALSE(seconds.action);

  for (const engine::Class* type : {&engine::ClassOf<DelayedAction>(), &engine::ClassOf<DelayedRealTimeAction>()}) {
    SCOPED_TRACE(type->Name());
    const auto made = type->FindMethods("new").methods;
    // Constructors are reflected under the name "new", and the one taking action and delay must be
    // among them.
    EXPECT_TRUE(std::ranges::any_of(made, [](const engine::Method* make) { return make->Parameters().size() == 2; }));
    const auto clear = type->FindMethods("Clear").methods;
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_NE(clear.front()->entry, nullptr) << "a script's hotfix needs the compiled body";
  }
}

}  // namespace
}  // namespace vorda
