/*
 * Counts frames or game time for a list of tasks and makes their calls from OnFrame. Each tick
 * first sweeps out the gaps left by removed and finished tasks, then updates the active ones in
 * list order. Nothing erases entries during that pass, so an index stays valid whatever the
 * callbacks add or remove.
 */
#include "core/time/timer_mgr.h"

#include <algorithm>

#include "engine/object/global.h"
#include "engine/object/time.h"

namespace vorda {
Handle<TimerMgr> TimerMgr::instance = engine::FirstValue<instance>();

DelayTask::DelayTask(Action<> callback, float total, int repeatCount, bool isFrame)
    : isFrame(isFrame), totalTime(total), totalCount(repeatCount), callback(std::move(callback)) {}

bool DelayTask::Update(float delta) {
  if (isEnd) return true;
  paseTime += isFrame ? 1 : delta;
  if (paseTime < totalTime) return false;
  // With a totalTime of 1, a delta of 2.5 fires once and leaves 1.5, so the next update fires
  // again at once.
  paseTime -= totalTime;
  ++passCount;
  // Settled before the call, so the callback already sees whether this was the last firing.
  isEnd = totalCount >= 1 && passCount >= totalCount;
  callback();
  return isEnd;
}

Handle<TimerMgr> TimerMgr::Instance() {
  if (!instance) instance = GameObject::Create("TimerMgr")->AddComponent<TimerMgr>();
  return instance;
}

std::shared_ptr<DelayTask> TimerMgr::AddTimeTask(Action<> callback, float totalTime, int repeatCount, bool isFrame) {
  return delayTaskList.emplace_back(std::make_shared<DelayTask>(std::move(callback), totalTime, repeatCount, isFrame));
}

std::shared_ptr<DelayTask> TimerMgr::AddFrameTask(Action<> callback, float totalTime, int repeatCount) {
  return AddTimeTask(std::move(callback), totalTime, repeatCount, true);
}

void TimerMgr::RemoveTimeTask(const std::shared_ptr<DelayTask>& task) {
  if (const auto found = std::ranges::find(delayTaskList, task); found != delayTaskList.end()) found->reset();
}

void TimerMgr::SetIsPause(bool value) { isPause = value; }

void TimerMgr::OnCreate() {
  if (!instance) instance = this;
}

void TimerMgr::OnFixedStep() {
  ++FixedCount;
  FixedTime += Time::Delta();
}

void TimerMgr::OnFrame() {
  ++UpdateCount;
  UpdateTime += Time::Delta();
  std::erase(delayTaskList, nullptr);
  // By index: a task that a callback adds gets its first update in this tick. A callback may also change the scene.
  for (size_t i = 0; i < delayTaskList.size() && !IsDead(); ++i) {
    // The copy keeps the task alive while it runs, even when its own callback removes it.
    const std::shared_ptr<DelayTask> task = delayTaskList[i];
    if (task && task->isActive && task->Update(Time::Delta())) delayTaskList[i].reset();
  }
}

}  // namespace vorda
