/*
 * Copies hits, finds the hurt boxes that strike at a given frame, and limits how often one hit may
 * strike each target. The limit lives in one signed counter per target, which recording a strike
 * and ending its lock move in turn. Both kinds of copy share the numeric record but not the
 * counters.
 */
#include "battle/content/hit.h"

#include "battle/numeric/hit_damage.h"
#include "core/containers/object_pool.h"

namespace vorda {
namespace {

using HitPool = SharedPool<Hit, &Hit::Reset>;

std::vector<HurtBox> CloneAll(const std::vector<HurtBox>& boxes) {
  std::vector<HurtBox> copies;
  copies.reserve(boxes.size());
  for (const HurtBox& box : boxes) copies.push_back(box.Clone());
  return copies;
}

}  // namespace

std::shared_ptr<Hit> Hit::RuntimeClone() const {
  // The pool's holder gives up the pointer, and the deleter wraps it again, so the last release
  // recycles the hit instead of deleting it.
  std::shared_ptr<Hit> clone(HitPool::Get().release(), [](Hit* hit) { HitPool::Release(Pooled<Hit>(hit, {})); });
  // Fields are assigned one by one onto a pooled object. Reset clears only the targets and the
  // trigger, so a new field that run-time hits need must be added here too.
  clone->entityID = entityID;
  clone->activeFramesBegin = activeFramesBegin;
  clone->activeFramesEnd = activeFramesEnd;
  clone->hurtBoxes = CloneAll(hurtBoxes);
  // A recycled hit may still hold timed boxes from its earlier use, and the loop only appends.
  clone->timedHurtBoxes.clear();
  for (const TimedHurtBoxes& timed : timedHurtBoxes) clone->timedHurtBoxes.push_back(timed.Clone());
  clone->spaceBetweenHits = spaceBetweenHits;
  clone->maxHitCount = maxHitCount;
  clone->groundHit = groundHit;
  clone->airHit = airHit;
  clone->stunHit = stunHit;
  clone->resetPreviousHitStun = resetPreviousHitStun;
  clone->hitStrength = hitStrength;
  clone->hitStunType = hitStunType;
  clone->hitStunOnHit = hitStunOnHit;
  clone->frameAdvantageOnHit = frameAdvantageOnHit;
  clone->hitType = hitType;
  clone->isHardStun = isHardStun;
  clone->useAttackDirection = useAttackDirection;
  clone->resetPreviousHorizontalPush = resetPreviousHorizontalPush;
  clone->resetPreviousVerticalPush = resetPreviousVerticalPush;
  clone->pushForce = pushForce;
  clone->resetPreviousHorizontal = resetPreviousHorizontal;
  clone->resetPreviousVertical = resetPreviousVertical;
  clone->appliedForce = appliedForce;
  clone->blockDamageEvent = blockDamageEvent;
  clone->hitDamage = hitDamage;
  return clone;
}

Hit Hit::Clone() const {
  Hit copy = *this;
  // Counters shared with this hit would let the strikes of the one lock the targets of the other.
  copy.hitTargets.clear();
  copy.hurtBoxes = CloneAll(hurtBoxes);
  copy.timedHurtBoxes.clear();
  for (const TimedHurtBoxes& timed : timedHurtBoxes) copy.timedHurtBoxes.push_back(timed.Clone());
  return copy;
}

void Hit::Reset() {
  hitTargets.clear();
  isTriggered = false;
}

std::vector<std::vector<HurtBox>> Hit::GetActiveHurtBoxes(int currentFrame) const {
  std::vector<std::vector<HurtBox>> active;
  // The end is exclusive: a window from 5 to 8 strikes at frames 5, 6 and 7, and equal bounds give
  // no frame.
  if (activeFramesBegin <= currentFrame && currentFrame < activeFramesEnd) active.push_back(hurtBoxes);
  for (const TimedHurtBoxes& timed : timedHurtBoxes) {
    if (timed.activeFramesBegin <= currentFrame && currentFrame < timed.activeFramesEnd) {
      active.push_back(timed.hurtBoxes);
    }
  }
  return active;
}

bool Hit::IsHittable(const engine::HandleBase& z) const {
  const auto found = hitTargets.find(z.Id());
  // Zero counts as not hittable: it marks a target whose strikes are used up.
  return found == hitTargets.end() || found->second < 0;
}

void Hit::RecordHit(const engine::HandleBase& z) {
  // With maxHitCount 3, the first strike stores 3, unlocking makes it -2, the second strike makes
  // it 2, then -1, then 1, and the last unlock leaves 0. Recording again during a lock changes
  // nothing.
  const auto [entry, isNew] = hitTargets.try_emplace(z.Id(), maxHitCount);
  if (!isNew && entry->second < 0) entry->second = -entry->second;
}

void Hit::ResetHit(const engine::HandleBase& z) {
  const auto found = hitTargets.find(z.Id());
  // The test for at least 1 makes a repeated unlock harmless, since it skips counters that are
  // already negative or spent.
  if (found != hitTargets.end() && found->second >= 1) found->second = 1 - found->second;
}

}  // namespace vorda
