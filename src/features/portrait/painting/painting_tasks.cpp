/*
 * Lets the behaviour tree play animations on the manager's current portrait and pick the dialog
 * line that a tap leads to. Playing is split between OnStart, which starts the animation and may
 * finish at once, and OnTick, which watches the clock and then loops the follow-up; the shared
 * isPlayFinish links the two. The line is chosen within one tick from the tree's tap flags and
 * handed to PaintingMgr.
 */
#include "features/portrait/painting/painting_tasks.h"

#include "design/heroes/painting_config.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/object/time.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_mgr.h"

namespace vorda::tasks {
namespace {

Handle<PaintingDrag> Portrait() {
  const auto manager = PaintingMgr::Instance();
  return manager ? manager->SpineAnimation() : nullptr;
}

bool Flag(Handle<BehaviourTree> tree, const std::string& name) {
  return tree->GetVariable(name).As<bool>().value_or(false);
}

}  // namespace

void PaintingPlayAnimation::OnStart() {
  if (isPlayFinish.Get()) return;
  if (!bt) bt = GetComponent<BehaviourTree>();
  startTime = Time::Now();
  const Handle<PaintingDrag> portrait = Portrait();
  const std::string name = animationName.Get();
  if (animationTime.Get() <= 0) animationTime.Set(portrait ? portrait->GetAniamtionTime(name) : 0);
  // Without a portrait a length left open becomes 0, which a start time of 0 already reaches, so
  // the task finishes instead of holding up the tree.
  if (animationStartTime.Get() >= animationTime.Get()) {
    isPlayFinish.Set(true);
    return;
  }
  if (portrait) {
    const auto entry = portrait->Play(name, isLoop.Get(), layer.Get(), animationFade.Get());
    if (entry && animationStartTime.Get() > 0) entry->trackTime = animationStartTime.Get();
  }
  if (!isWaiting.Get()) {
    isPlayFinish.Set(true);
    // OnTick will return success at once and not reach its own follow-up, so the follow-up is
    // queued here behind the animation's full length.
    if (portrait) PlayFollow(portrait->GetAniamtionTime(name));
  }
}

void PaintingPlayAnimation::PlayFollow(float delay) const {
  const std::string follow = animationFollowName.Get();
  const Handle<PaintingDrag> portrait = Portrait();
  if (follow.empty() || !portrait) return;
  portrait->PlayQueue(follow, true, delay, layer.Get(), animationFollowFade.Get());
}

TaskStatus PaintingPlayAnimation::OnTick() {
  if (isPlayFinish.Get()) return TaskStatus::Success;
  // Skipped seconds are taken off the wait: a length of 3 started at 1 runs until 2 seconds have
  // passed.
  if (Time::Now() <= startTime + animationTime.Get() - animationStartTime.Get()) return TaskStatus::Running;
  isPlayFinish.Set(true);
  const std::string follow = animationFollowName.Get();
  if (const Handle<PaintingDrag> portrait = Portrait(); portrait && !follow.empty()) {
    portrait->Play(follow, true, layer.Get(), animationFollowFade.Get());
  }
  return TaskStatus::Success;
}

void PaintingSelectConfig::OnStart() {
  if (!bt) bt = GetComponent<BehaviourTree>();
}

TaskStatus PaintingSelectConfig::OnTick() {
  const auto manager = PaintingMgr::Instance();
  const bool head = Flag(bt, "clickHead");
  // The head wins when both flags are set.
  if (head || Flag(bt, "clickBody")) {
    const PaintingConfig* row = manager->DialogPainting();
    if (!row) {
      selected = nullptr;
    } else if (PaintingConfig::CanPlayAngryDialog()) {
      selected = PaintingConfig::GetAngryDialog(row);
    } else {
      selected = head ? row->GetRandomSpDialog() : row->GetRandomBodyDialog();
      PaintingConfig::IncreaseNormalDialogPlayedCount();
    }
  }
  manager->SetDialogConfig(selected);
  return TaskStatus::Success;
}

}  // namespace vorda::tasks
