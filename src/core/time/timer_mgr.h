#pragma once

#include <memory>
#include <vector>

#include "engine/scene/game_object.h"

namespace vorda {

/// A call that TimerMgr makes after an interval, once or again and again.
class DelayTask {
 public:
  DelayTask(Action<> callback, float total, int repeatCount, bool isFrame);

  /// Fires at most once; time left over counts toward the next firing. True when the task is finished.
  bool Update(float delta);

  bool isActive = true;
  /// Whether the two times count frames, or seconds of game time.
  bool isFrame;
  float totalTime;
  float paseTime = 0;
  /// 0 or less repeats until the task is removed.
  int totalCount;
  int passCount = 0;
  bool isEnd = false;
  Action<> callback;
};

/// Delayed and repeating calls, made in the order in which they were added. The manager lives in the scene that was
/// active when it was first needed, so a change of scene drops every pending task.
class TimerMgr : public Component {
 public:
  static Handle<TimerMgr> Instance();

  std::shared_ptr<DelayTask> AddTimeTask(Action<> callback, float totalTime, int repeatCount = 1, bool isFrame = false);
  std::shared_ptr<DelayTask> AddFrameTask(Action<> callback, float totalTime, int repeatCount = 1);
  void RemoveTimeTask(const std::shared_ptr<DelayTask>& task);

  /// A flag for callers. It does not stop the tasks.
  bool IsPause() const { return isPause; }
  void SetIsPause(bool value);

  TRANSIENT int64_t UpdateCount = 0;
  TRANSIENT float UpdateTime = 0;
  TRANSIENT int64_t FixedCount = 0;
  TRANSIENT float FixedTime = 0;

 private:
  void OnCreate() override;
  void OnFixedStep() override;
  void OnFrame() override;

  /// The manager that Instance gives: the first to wake, or else the one that Instance made.
  static Handle<TimerMgr> instance;
  /// A removed task leaves a gap until the next tick, so that removing one from a callback shifts no other.
  std::vector<std::shared_ptr<DelayTask>> delayTaskList;
  bool isPause = false;
};

}  // namespace vorda
