/*
 * Plays GameObjects, their components' hooks and their Transforms through whole frames. Witness
 * components write each hook as "name.hook " into one global Diary, so a single string shows the
 * order across objects. TakeDiary empties it, and each expectation therefore covers only what
 * happened since the last take.
 */
#include "engine/scene/game_object.h"

#include <gmock/gmock.h>

#include "engine/object/any.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/scene/scene.h"
#include "fixtures/samples.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace engine {
namespace {

using test::StepFrames;

struct Diary {
  std::string text;
};

std::string TakeDiary() { return std::exchange(Global<Diary>().text, ""); }

/// Writes its hooks into the diary, and runs whatever a test has set for one.
class Witness : public Component {
 public:
  std::map<std::string, Action<>> on;

 private:
  // The entry is written before the Action runs, so it stays even if the Action throws or destroys
  // this component. For a hook without an Action, the lookup adds an empty one and calls it.
  void Note(const std::string& hook) {
    Global<Diary>().text += Name() + '.' + hook + ' ';
    on[hook]();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFixedStep() override { Note("fixed"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

Handle<Witness> AddWitness(std::string name, Handle<Transform> parent = nullptr) {
  return GameObject::Create(std::move(name), parent)->AddComponent<Witness>();
}

TEST(GameObject, RunsHooksInOrder) {
  const auto a = AddWitness("a");
  AddWitness("b");
  EXPECT_EQ(TakeDiary(), "a.create a.enable b.create b.enable ");
  // Destroy waits for the end of the frame: a still gets all its frame hooks, and only then
  // disable and destroy.
  Destroy(a->GetGameObject());
  EXPECT_TRUE(a);
  StepFrames();
  EXPECT_EQ(TakeDiary(), "a.first b.first a.fixed b.fixed a.frame b.frame a.late b.late a.disable a.destroy ");
  EXPECT_THROW(a->Name(), NullError);
}

TEST(GameObject, DefersCreationUntilActiveAndNeverRepeatsIt) {
  const auto parent = GameObject::Create("parent");
  parent->SetActive(false);
  const auto child = AddWitness("c", parent->GetTransform());
  // This one was never active, so it gets no create and, in turn, no destroy; the diary stays
  // empty.
  DestroyNow(AddWitness("unborn", parent->GetTransform())->GetGameObject());
  StepFrames();
  EXPECT_EQ(TakeDiary(), "");

  parent->SetActive(true);
  // A frame of 0.001 seconds is too short for a fixed step here, so no "fixed" appears in the
  // diary.
  StepFrames(1, 0.001);
  child->SetEnabled(false);
  child->SetEnabled(true);
  StepFrames(1, 0.001);
  EXPECT_EQ(TakeDiary(), "c.create c.enable c.first c.frame c.late c.disable c.enable c.frame c.late ");
}

TEST(GameObject, MayBeMadeAndDestroyedInsideHooks) {
  const auto a = AddWitness("a");
  const auto b = AddWitness("b", a->GetTransform());
  // The new object is created and enabled at once, but too late for this frame's "frame" hooks, so
  // it gets only first and late. Destroying b runs b's hook, which destroys a while a's own frame
  // hook is still running.
  a->on["frame"] = [=] {
    AddWitness("new");
    DestroyNow(b->GetGameObject());
  };
  b->on["destroy"] = [=] { DestroyNow(a->GetGameObject()); };
  TakeDiary();
  StepFrames(1, 0.001);
  EXPECT_EQ(
      TakeDiary(),
      "a.first b.first a.frame new.create new.enable b.disable b.destroy a.disable a.destroy new.first new.late ");
  EXPECT_EQ(Scenes::AllRoots().size(), 1u);
}

TEST(GameObject, LogsAFailingHookAndGoesOn) {
  const auto gone = GameObject::Create("gone");
  DestroyNow(gone);
  StepFrames();
  // The handle outlives its object, so using it throws inside the hook. The error must be logged
  // without keeping b from its frame or a from its late hook.
  AddWitness("a")->on["frame"] = [=] { gone->SetActive(false); };
  AddWitness("b");
  test::ExpectError("on \"a\": Use of a destroyed GameObject");
  StepFrames();
  EXPECT_THAT(TakeDiary(), testing::HasSubstr("a.frame b.frame a.late"));
}

TEST(GameObject, DelayedDestructionAndFixedStepsFollowGameTime) {
  const auto object = GameObject::Create("o");
  Time::SetScale(0.5f);
  // The delay counts game time, which runs at half speed. Four frames of 0.1 give 0.2, short of
  // 0.25; two more give 0.3, and the object is gone.
  Destroy(object, 0.25f);
  StepFrames(4, 0.1);
  EXPECT_TRUE(object);
  EXPECT_NEAR(Time::FixedNow(), 0.2, 1e-6);
  EXPECT_NEAR(Time::RealNow(), 0.4, 1e-6);
  StepFrames(2, 0.1);
  EXPECT_FALSE(object);
}

TEST(GameObject, IsFoundByNamePathTagAndTypeOnlyWhileActive) {
  const auto shelf = GameObject::Create("shelf", GameObject::Create("room")->GetTransform());
  const auto lantern = GameObject::Create("lantern", shelf->GetTransform());
  lantern->SetTag("Light");
  lantern->AddComponent("PaperLantern");
  EXPECT_TRUE(Scenes::FindObject("shelf/lantern") == lantern);
  EXPECT_TRUE(Scenes::FindObjectWithTag("Light") == lantern);
  EXPECT_TRUE(lantern->SendMessage("Refill", 3));
  EXPECT_EQ(Scenes::FindComponent<test::Lantern>()->Oil(), 3);

  // The lantern's own flag stays on; its parent alone takes it out of the searches.
  shelf->SetActive(false);
  EXPECT_FALSE(Scenes::FindObject("lantern"));
  EXPECT_FALSE(lantern->SendMessage("Refill", 3));
  EXPECT_FALSE(Scenes::FindComponent<test::Lantern>());
  EXPECT_TRUE(Scenes::FindComponent<test::Lantern>(true) == lantern->GetComponent("Lantern"));
}

void ExpectNear(Vector3 actual, Vector3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3f); }

TEST(Transform, FollowsItsParentAndKeepsItsPlaceWhenMoved) {
  const auto parent = GameObject::Create("parent")->GetTransform();
  const auto child = GameObject::Create("child", parent)->GetTransform();
  child->SetLocalPosition({1, 0, 0});
  ExpectNear(child->Position(), {1, 0, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  // The child's (1, 0, 0) is scaled to (2, 0, 0) and turned to (0, 2, 0). Going back, (0, 4, 7)
  // turns to (4, 0, 7), halves to x = 2, and less the child's offset of 1 gives x = 1. The zero
  // scale has no inverse, so z must come out as 0.
  parent->SetLocalScale({2, 2, 0});
  ExpectNear(child->Position(), {0, 2, 0});
  ExpectNear(child->InverseTransformPoint({0, 4, 7}), {1, 0, 0});
  ExpectNear(child->WorldToLocal() * Vector4(0, 4, 7, 1), {1, 0, 0});

  EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
  // Leaving the parent keeps the place in the world, so the local values take over the parent's
  // turn and scale.
  child->SetParent(nullptr);
  ExpectNear(child->LocalPosition(), {0, 2, 0});
  ExpectNear(child->LocalEulerAngles(), {0, 0, 90});
}

TEST(Transform, EulerAnglesSurviveTheRoundTrip) {
  // The angles themselves are compared, so the same rotation written with -10 in place of 350
  // would fail.
  for (const Vector3 angles : {Vector3(10, 200, 350), Vector3(300, 180, 0), Vector3(90, 40, 0)}) {
    ExpectNear(ToEuler(FromEuler(angles)), angles);
  }
}

}  // namespace
}  // namespace engine
