/*
 * Checks how a hit limits its strikes on each target, which boxes it strikes with on a frame, and
 * what its two kinds of copy share. Recording a strike locks the target until it is reset, and the
 * count kept across those resets decides when the target is used up. Both RuntimeClone and Clone
 * share the damage record but own their boxes and start without targets. A runtime copy goes back
 * for reuse when its last holder lets go, so it has to be cleared by then.
 */
#include "battle/content/hit.h"

#include <gmock/gmock.h>

#include "battle/numeric/hit_damage.h"
#include "engine/scene/game_object.h"
#include "script/vorda_lua.h"

namespace vorda {
namespace {

using engine::GameObject;

// A hit counts strikes by identity, so any object stands for an actor here.
Handle<GameObject> SomeActor() { return GameObject::Create("actor"); }

// ResetHit lifts the lock but keeps the count, while Reset forgets both. With a maximum of 2, the
// target can be struck, reset, struck and reset, and is then refused until the full Reset.
TEST(Hit, CountsTheStrikesThatEachTargetMayStillTake) {
  struct Case {
    int maxHitCount;
    std::vector<bool> hittableBeforeEachStrike;
  };
  for (const Case& c : {Case{1, {true, false}}, Case{2, {true, true, false}}, Case{3, {true, true, true, false}}}) {
    Hit hit;
    hit.maxHitCount = c.maxHitCount;
    const Handle<GameObject> target = SomeActor();
    for (bool expected : c.hittableBeforeEachStrike) {
      EXPECT_EQ(hit.IsHittable(target), expected) << c.maxHitCount;
      hit.RecordHit(target);
      EXPECT_FALSE(hit.IsHittable(target));  // Locked until the reset.
      hit.RecordHit(target);                 // Counts once.
      hit.ResetHit(target);
    }
    hit.Reset();
    EXPECT_TRUE(hit.IsHittable(target));
  }
}

// A window includes its first frame and excludes its last. The hit's own boxes come first, then
// the timed groups in list order, each by its own window: frame 3 gives 1, 2, 1, while frame 4 is
// past the hit's own window and gives 2, 1.
TEST(Hit, StrikesWithTheBoxesWhoseWindowHoldsTheFrame) {
  Hit hit;
  hit.activeFramesBegin = 2;
  hit.activeFramesEnd = 4;
  hit.hurtBoxes = {HurtBox{.rect = {0, 0, 1, 1}}};
  hit.timedHurtBoxes = {
      TimedHurtBoxes{.activeFramesBegin = 3, .activeFramesEnd = 6, .hurtBoxes = {HurtBox{}, HurtBox{}}},
      TimedHurtBoxes{.activeFramesBegin = 0, .activeFramesEnd = 5, .hurtBoxes = {HurtBox{}}}};
  const auto sizes = [&](int frame) {
    std::vector<size_t> found;
    for (const std::vector<HurtBox>& boxes : hit.GetActiveHurtBoxes(frame)) found.push_back(boxes.size());
    return found;
  };
  EXPECT_THAT(sizes(2), testing::ElementsAre(1, 1));
  EXPECT_THAT(sizes(3), testing::ElementsAre(1, 2, 1));
  EXPECT_THAT(sizes(4), testing::ElementsAre(2, 1));
  EXPECT_THAT(sizes(6), testing::IsEmpty());

  // A window without boxes still yields an entry, so the script counts one at frame 2 and none at
  // frame 4, where the window has closed.
  const std::vector<Any> found = VordaLua::DoString(R"(
    local hit = vorda.Hit()
    hit.activeFramesEnd = 4
    return #hit:GetActiveHurtBoxes(2), #hit:GetActiveHurtBoxes(4)
  )");
  ASSERT_EQ(found.size(), 2u) << "scripts ask for the boxes";
  EXPECT_EQ(found[0].As<int>(), 1);
  EXPECT_EQ(found[1].As<int>(), 0);
}

TEST(Hit, ARunTimeCopySharesItsRecordButNotItsBoxes) {
  Hit hit;
  hit.entityID = EntityID("00000000-0000-0000-0004-000000000101");
  hit.maxHitCount = 3;
  hit.hurtBoxes = {HurtBox{.rect = {1, 2, 3, 4}}};
  hit.hitDamage = std::make_shared<HitDamage>();
  const Handle<GameObject> target = SomeActor();

  // Kept only to compare addresses after the copy's holder is gone; it must not be dereferenced in
  // between.
  Hit* first = nullptr;
  {
    const std::shared_ptr<Hit> copy = hit.RuntimeClone();
    first = copy.get();
    EXPECT_EQ(copy->hitDamage, hit.hitDamage);
    EXPECT_TRUE(copy->entityID.Is(hit.entityID));
    EXPECT_EQ(copy->maxHitCount, 3);
    EXPECT_EQ(copy->hurtBoxes.at(0).rect, hit.hurtBoxes[0].rect);
    // Changing the copy's box and recording a strike on it prepares two checks: the original's box
    // stays as it was, and the reused object no longer knows the target.
    copy->hurtBoxes[0].rect.x = 9;
    copy->RecordHit(target);
  }
  EXPECT_EQ(hit.hurtBoxes[0].rect.x, 1);
  // The last holder gave it back, forgetting its targets.
  const std::shared_ptr<Hit> again = hit.RuntimeClone();
  // The same address shows that the object was reused, not allocated anew, so state left from its
  // earlier use would show up in the next hit.
  EXPECT_EQ(again.get(), first);
  EXPECT_TRUE(again->IsHittable(target));
}

// Unlike a runtime copy, Clone returns a hit by value. The original has already struck the target,
// so a copied strike record would make the copy refuse it.
TEST(Hit, ACopyKeepsItsFieldsAndRecordButStartsWithoutTargets) {
  const std::vector<Any> copied = VordaLua::DoString(R"(
    local hit = vorda.Hit()
    hit.maxHitCount = 3
    hit.spaceBetweenHits = 0.25
    local copy = hit:Clone()
    return copy.maxHitCount, copy.spaceBetweenHits
  )");
  ASSERT_EQ(copied.size(), 2u) << "scripts copy a hit";
  EXPECT_EQ(copied[0].As<int>(), 3);
  EXPECT_EQ(copied[1].As<float>(), 0.25f);

  Hit hit;
  hit.hurtBoxes = {HurtBox{.rect = {1, 2, 3, 4}}};
  hit.hitDamage = std::make_shared<HitDamage>();
  const Handle<GameObject> target = SomeActor();
  hit.RecordHit(target);
  Hit copy = hit.Clone();
  EXPECT_EQ(copy.hitDamage, hit.hitDamage);
  EXPECT_TRUE(copy.IsHittable(target)) << "the copy has struck nobody";
  EXPECT_FALSE(hit.IsHittable(target));
  copy.hurtBoxes[0].rect.x = 9;
  EXPECT_EQ(hit.hurtBoxes[0].rect.x, 1);

  // The boxes are copied as boxes copy themselves: without the anchor a striker gave them, and the timed ones not yet
  // triggered.
  const Handle<GameObject> anchor = SomeActor();
  hit.hurtBoxes[0].parent = anchor->GetTransform();
  // The box inside the timed group carries the anchor too, so the clone has to drop it at both
  // levels, along with the triggered mark, while keeping the window's end of 2.
  hit.timedHurtBoxes = {TimedHurtBoxes{.activeFramesEnd = 2, .isTriggered = true, .hurtBoxes = {hit.hurtBoxes[0]}}};
  const Hit anchored = hit.Clone();
  EXPECT_FALSE(anchored.hurtBoxes.at(0).parent);
  ASSERT_EQ(anchored.timedHurtBoxes.size(), 1u);
  EXPECT_EQ(anchored.timedHurtBoxes[0].activeFramesEnd, 2);
  EXPECT_FALSE(anchored.timedHurtBoxes[0].isTriggered);
  EXPECT_FALSE(anchored.timedHurtBoxes[0].hurtBoxes.at(0).parent);
}

}  // namespace
}  // namespace vorda
