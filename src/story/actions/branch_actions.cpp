/*
 * Runs the story steps that play another story inside the current one. A step obtains a
 * sub-process from `CStoryModel` and hands it a callback; the step counts as complete once that
 * callback has set `_isComplete`. The choice step first waits for a world event that names the
 * picked story, the condition step asks a Lua function which story to take, and the insert step
 * plays a fixed one. When the last two are skipped before they have started, they start first and
 * then let a coroutine skip the sub-story, so their skip-done flag stays false until that is over.
 */
#include "story/actions/branch_actions.h"

#include <algorithm>
#include <array>

#include "core/time/coroutine_mgr.h"
#include "design/home/task_configs.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/chibi/sd_stage_agent.h"
#include "home/incidents/incident_mgr.h"
#include "story/panels/story_panel.h"
#include "story/runner/c_story_model.h"
#include "story/runner/living_process.h"
#include "story/script/story_item.h"

namespace vorda {
namespace {

using enum Game::StoryClass;

// About 0.46 in each colour channel. Alpha is left at 1, so the portraits darken without becoming
// transparent.
constexpr float kGrey = 118.0f / 255;

/// Skips a sub-story that an action has just started, and tells the action when the skip is over.
Routine SkipSubStory(Handle<CProcess> process, Action<> over) {
  // With no process there is nothing to wait for, so the callback runs at once; otherwise the
  // action's skip-done flag would stay false.
  if (process)
    co_await process->Skip(over);
  else
    over();
}

}  // namespace

// A choice.

void BranchStoryAction::onStart() {
  CActionBaseOf::onStart();
  _storyPanel = _owner;
  if (realMeta().storyIds.empty()) {
    _isComplete = true;
  } else {
    // Listening starts before the choice is announced, so a selection raised while the
    // announcement is still being handled is heard too.
    WorldEvent::RegisterEvent(EventConfig::STORY_TALK_SELECTED_EVENT,
                              Bind(this, &BranchStoryAction::onBranchStorySelected));
    WorldEvent::Dispatcher(EventConfig::STORY_TALK_BRANCH_EVENT, Any(std::static_pointer_cast<BranchStoryMeta>(_meta)));
  }
  TintPortraits({kGrey, kGrey, kGrey, 1});
}

void BranchStoryAction::TintPortraits(Color color) {
  for (const Handle<Transform> portrait : _storyPanel->GetPaintingPoolTrans()->Children()) {
    // A portrait without a `body` child, a skeleton component or a loaded skeleton is passed over;
    // the null is carried through to the last test.
    const Handle<Transform> body = portrait->Find("body");
    const auto skeleton = body ? body->GetGameObject()->GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (const auto pose = skeleton ? skeleton->GetSkeleton() : nullptr) pose->color = color;
  }
}

void BranchStoryAction::onBranchStorySelected(const CBEvent& e) {
  const auto story = e.Body.As<std::shared_ptr<StoryItem>>();
  // The event is global, so it may carry no story or one that belongs to another branch. Only a
  // listed name is taken, and only the first time.
  if (!story || !*story || _selectedStoryItem) return;
  const auto& ids = realMeta().storyIds;
  if (std::ranges::find(ids, (*story)->Id) == ids.end()) return;
  _selectedStoryItem = *story;
  // One choice per branch. A branch inside the chosen story raises the same event; heard here, a name that is also one
  // of ours would start a second story over the first and lose its runner.
  StopListening();
  _subProcess = CStoryModel::Instance()->CreateAVGStory(
      StoryClass_None, 0, _selectedStoryItem, Bind(this, &BranchStoryAction::onProcessComplete), nullptr, false);
  TintPortraits({1, 1, 1, 1});
}

// The award's number is the story's zero-based place in the list: with stories a, b, c and b
// chosen, it is 1. The name was checked against the same list on selection, so the search finds
// it; a name listed twice gives its first place. Without a current task no award is drawn.
void BranchStoryAction::onProcessComplete(Handle<CProcess> p) {
  if (_selectedStoryItem && realMeta().hasTaskAwards) {
    const Handle<IncidentMgr> incidents = IncidentMgr::Instance();
    const auto& ids = realMeta().storyIds;
    const auto place = std::ranges::find(ids, _selectedStoryItem->Id) - ids.begin();
    if (const TaskConfig* task = incidents->CurrentTask())
      incidents->LotteryAward(task->TaskID, static_cast<int>(place));
  }
  if (_storyPanel) _storyPanel->ShowBasicMenu();
  _isComplete = true;
}

void BranchStoryAction::onComplete() {
  CActionBaseOf::onComplete();
  StopListening();
  // The callback leaves the sub-process alive, and it is destroyed here. Clearing the handle then
  // keeps a later `onStop` from stopping it again.
  if (_subProcess) Destroy(Handle<Component>(_subProcess));
  _subProcess = nullptr;
}

// A stop can come while the choice is open or while the chosen story plays. The sub-process is
// stopped before it is destroyed, and the panel is restored here because the completion callback
// may not have run.
void BranchStoryAction::onStop() {
  CActionBaseOf::onStop();
  if (_subProcess) {
    _subProcess->StopProcess();
    Destroy(Handle<Component>(_subProcess));
  }
  _subProcess = nullptr;
  if (_storyPanel) {
    _storyPanel->branchStory->UnActive();
    _storyPanel->ShowBasicMenu();
  }
  StopListening();
}

void BranchStoryAction::OnDispose() { StopListening(); }

// Choosing, completing, stopping and disposing each come here, so one registration may be removed
// more than once. The handler is bound anew, so removal relies on equal bindings matching.
void BranchStoryAction::StopListening() {
  WorldEvent::UnRegisterEvent(EventConfig::STORY_TALK_SELECTED_EVENT,
                              Bind(this, &BranchStoryAction::onBranchStorySelected));
}

// A branch by conditions.

void ConditionBranchStoryAction::onStart() {
  CActionBaseOf::onStart();
  // Must be set before `ChooseBranch`, which reads it.
  _luaCondition = AttachProcess->LuaCondition();
  _subProcess = CStoryModel::Instance()->CreateAVGStory(
      StoryClass_None, 0, ChooseBranch(), Bind(this, &ConditionBranchStoryAction::onProcessComplete), nullptr, false);
}

// Conditions are asked in list order and the asking ends at the first true one: for false, true,
// true the second branch is taken. An empty result or one that is no boolean counts as false. If
// the scripts have no `CheckCondition`, the first branch is taken. Null comes back only for an
// empty list or from the story lookup itself.
std::shared_ptr<StoryItem> ConditionBranchStoryAction::ChooseBranch() {
  const auto& branches = realMeta().branches;
  if (branches.empty()) return nullptr;
  for (const ConditionBranch& branch : branches) {
    const auto check = _luaCondition->TryGet<LuaFunction>("CheckCondition");
    if (!check) break;
    const std::array<Any, 2> arguments{Any(realMeta().heroID), Any(branch.condition)};
    const std::vector<Any> results = check->Invoke(arguments);
    if (!results.empty() && results.front().As<bool>().value_or(false)) return CStoryModel::GetStory(branch.storyId);
  }
  return CStoryModel::GetStory(branches.front().storyId);
}

void ConditionBranchStoryAction::onProcessComplete(Handle<CProcess> p) {
  if (_subProcess) Destroy(Handle<Component>(_subProcess));
  _subProcess = nullptr;
  _isComplete = true;
}

void ConditionBranchStoryAction::Skip() {
  SetIsSkipDone(false);
  RemoveDelayStartTask();
  if (_isStart) return;
  onStart();
  // The sub-story's skip may outlast this call, so the flag is raised by the callback and not
  // here.
  CoroutineMgr::Instance()->MyStartCoroutine(SkipSubStory(_subProcess, Bind(this, [this] { SetIsSkipDone(true); })));
}

bool ConditionBranchStoryAction::IgnoreWhenSkip() const { return false; }

// An inserted story.

namespace {

/// The figures of a living story hold still while a story inserted into it plays.
void ForEachFigureController(Handle<CProcess> process, void (SDSpineAnimationController::*call)()) {
  // Only a living process has figures to hold; for any other kind this does nothing.
  const Handle<LivingProcess> living = process.As<LivingProcess>();
  if (!living) return;
  for (const Handle<SDStageAgent>& figure : living->GetAllPlayer()) {
    if (!figure) continue;
    if (const auto controller = figure->GetComponent<SDSpineAnimationController>()) (controller.Get()->*call)();
  }
}

}  // namespace

void InsertAVGAction::onStart() {
  CActionBaseOf::onStart();
  // The figures are halted before the inserted story is created; `onComplete` resets them.
  ForEachFigureController(AttachProcess, &SDSpineAnimationController::Stop);
  _avgProc = CStoryModel::Instance()->CreateAVGStory(StoryClass_None, realMeta().avgId,
                                                     Bind(this, &InsertAVGAction::onAvgComplete), nullptr, false);
}

void InsertAVGAction::onAvgComplete(Handle<CProcess> p) { _isComplete = true; }

void InsertAVGAction::onComplete() {
  CActionBaseOf::onComplete();
  _avgProc = nullptr;
  ForEachFigureController(AttachProcess, &SDSpineAnimationController::Reset);
}

void InsertAVGAction::onStop() {
  if (_avgProc) _avgProc->StopProcess();
  _avgProc = nullptr;
}

void InsertAVGAction::Skip() {
  SetIsSkipDone(false);
  RemoveDelayStartTask();
  if (_isStart) return;
  onStart();
  CoroutineMgr::Instance()->MyStartCoroutine(SkipSubStory(_avgProc, Bind(this, [this] {
                                                            SetIsSkipDone(true);
                                                            // Completing here releases the figures, as the base
                                                            // class's skip would do. It is done only if the
                                                            // inserted story has already reported its end.
                                                            if (_isComplete) Complete();
                                                          })));
}

bool InsertAVGAction::IgnoreWhenSkip() const { return false; }

}  // namespace vorda
