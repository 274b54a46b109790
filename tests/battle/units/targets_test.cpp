/*
 * Checks how battle units are gathered into target lists, and how a choice and a shadow object
 * behave. A targetable carries the camp it befriends and the camp it opposes, and registering it
 * with a side's camp decides which of that side's two slot sets receives it. The choice tests load
 * a broken formula and copy a choice from a script.
 */
#include <gmock/gmock.h>

#include "battle/units/choose_option.h"
#include "battle/units/projection_y.h"
#include "battle/units/target.h"
#include "battle/units/targetable.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/warnings.h"

namespace vorda {
namespace {

using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

Handle<Targetable> MakeTargetable(CampEnum asFriend, CampEnum asFoe) {
  const Handle<Targetable> targetable = GameObject::Create("actor")->AddComponent<Targetable>();
  targetable->SetCampData(asFriend, asFoe, asFriend);
  return targetable;
}

// Removing 2 frees the second slot and removing 4 the fourth. The freed slots are refilled newest
// first, so 5 takes the fourth and 6 the second, and 7 is appended once no hole is left.
TEST(SlotSet, ANewcomerTakesTheSlotFreedLast) {
  SlotSet<int> set;
  for (int value : {1, 2, 3, 4}) set.Add(value);
  EXPECT_FALSE(set.Add(2));
  set.Remove(2);
  set.Remove(4);
  EXPECT_FALSE(set.Remove(4));
  set.Add(5);
  set.Add(6);
  set.Add(7);
  EXPECT_THAT(set.ToVector(), ElementsAre(1, 6, 3, 5, 7));
  EXPECT_EQ(set.Count(), 5);
}

TEST(Target, AnEnemyIsAFriendOfItsCampAndAFoeOfTheOther) {
  Target left;
  Target right;
  const auto enemy = MakeTargetable(CampEnum::Right, CampEnum::Left);
  EXPECT_EQ(enemy->CampSetting(), CampEnum::Right);
  // Both sides register the same object and differ only in the camp they pass: Right matches its
  // friendly camp, Left the opposed one.
  for (auto [target, camp] : {std::pair{&left, CampEnum::Left}, std::pair{&right, CampEnum::Right}}) {
    target->Register(enemy, camp);
  }
  EXPECT_THAT(right.friends.ToVector(), ElementsAre(enemy));
  EXPECT_THAT(left.foes.ToVector(), ElementsAre(enemy));
  EXPECT_THAT(left.friends.ToVector(), IsEmpty());
  EXPECT_THAT(right.foes.ToVector(), IsEmpty());

  right.Unregister(enemy);
  EXPECT_EQ(right.friends.Count(), 0);
}

TEST(ChooseOption, AConditionThatDoesNotCompileIsLeftEmptyWithoutAWord) {
  const test::WarningLog log(engine::LogLevel::Error);
  ChooseOption option;
  option.condition = "caster_hp >";
  test::ExpectError("");
  option.OnAfterLoad();
  EXPECT_TRUE(option.exprCondition.IsInstantValue());
  EXPECT_EQ(option.exprCondition.InstantValue(), Fix64::Zero);
  EXPECT_THAT(log.messages, ElementsAre(""));  // the formula's own line: the empty piece after ">"
}

TEST(ChooseOption, ScriptsCopyAChoiceWithItsFields) {
  // The count is changed after the clone, so reading 3 proves that the copy has its own fields.
  const std::vector<Any> copied = VordaLua::DoString(R"(
    local option = vorda.ChooseOption()
    option.range = 2.5
    option.count = 3
    local copy = option:Clone()
    option.count = 4
    return copy.range, copy.count
  )");
  ASSERT_EQ(copied.size(), 2u) << "scripts copy a choice";
  EXPECT_EQ(copied[0].As<float>(), 2.5f);
  EXPECT_EQ(copied[1].As<int>(), 3);
}

TEST(ProjectionY, KeepsItsObjectOnItsLineUnderTheFollowedPoint) {
  const Handle<GameObject> body = GameObject::Create("body");
  body->GetTransform()->SetPosition({3, 2, 1});
  const Handle<ProjectionY> shadow = GameObject::Create("shadow")->AddComponent<ProjectionY>();
  // The second argument is the fixed height: x and z come from the body, while its y of 2 gives
  // way to 0.
  shadow->LoadTransform(body->GetTransform(), 0);
  test::StepFrames();
  EXPECT_EQ(shadow->GetTransform()->Position(), Vector3(3, 0, 1));
}

}  // namespace
}  // namespace vorda
