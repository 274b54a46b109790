// The beginner's tasks: classes of tasks that follow one another, and a ladder of awards over all of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/records/enums.h"
#include "net/records/task_records.h"

namespace vorda {

class NewbieClassConfig;
class NewbieTaskAwardConfig;
class NewbieTaskConfig;

class NewbieTask {
 public:
  explicit NewbieTask(const NewbieTaskConfig* row);

  void Refresh(const Game::NewbieTaskData& _data);
  /// Looks up the task that must be finished first, into `preTask`.
  bool IsFinishPreTask();
  bool IsFinish() const;
  /// It can be accepted, or handed in.
  bool IsRed() const;
  std::string ProgressDes() const;
  /// The designed order, with the finished at the end.
  int CompareTo(const NewbieTask& other) const;

  const NewbieTaskConfig* config;
  Game::NewbieTaskState status{};
  int process = 0;
  /// `process` as a fraction of the goal.
  float progress = 0;
  /// The store's task that must be finished first, once `IsFinishPreTask` has looked it up.
  std::shared_ptr<NewbieTask> preTask;
};

/// One tab of the screen.
class NewbieClass {
 public:
  /// Takes its tasks from the store.
  explicit NewbieClass(const NewbieClassConfig* row);

  /// A task is shown once it is offered, or as soon as the one before it is finished.
  void RefeshShowTask();
  // Of those shown.
  /// The one to scroll to: a reward, else something to do, and a purchase only as the last resort.
  int Index() const;
  bool IsAllFinish() const;
  bool IsRed() const;
  bool HasCanFinish() const;
  bool HasDoingExceptPay() const;
  bool HasDoingPay() const;
  int CompareTo(const NewbieClass& other) const;

  const NewbieClassConfig* config;
  std::vector<std::shared_ptr<NewbieTask>> allTaskList;
  std::vector<std::shared_ptr<NewbieTask>> showTaskList;
};

/// The ladder. Each rung's state is written into its row, where the screen reads it.
class NewbieTaskAward {
 public:
  explicit NewbieTaskAward(const Game::NewbieAwardData& data);

  void Refresh(const Game::NewbieAwardData& data);
  /// The finished share of all tasks.
  float Progress() const;
  bool HasCanAward() const;
  bool IsAllAwarded() const;

  /// The number of tasks, and of those finished.
  int total;
  int process = 0;
  std::vector<NewbieTaskAwardConfig*> configList;
  std::vector<int> awardedList;
};

}  // namespace vorda
