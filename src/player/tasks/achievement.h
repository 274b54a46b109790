// Achievements, and the two levels of the tree that lists them. Only those that the server has reported are shown.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "net/records/enums.h"
#include "net/records/task_records.h"

namespace vorda {

class AchievementConfig;
class NewbieClassConfig;

class Achievement {
 public:
  explicit Achievement(const AchievementConfig* row);

  void Refresh(const Game::AchievementData& _data);
  Game::AchievementState status() const;
  int process() const;
  float progress() const;
  /// Its reward is waiting; it has been taken.
  bool IsRed() const;
  bool IsFinish() const;
  /// Rewards to take, then the unfinished, then the finished.
  int CompareTo(const Achievement& other) const;

  const AchievementConfig* config;
  std::optional<Game::AchievementData> data;
};

/// A leaf of the tree.
class AchievementMember {
 public:
  /// Takes its achievements from the store.
  explicit AchievementMember(const NewbieClassConfig* row);

  void RefeshShowAchievement();
  // Of those shown.
  bool IsAllFinish() const;
  bool IsRed() const;
  int CompareTo(const AchievementMember& other) const;

  const NewbieClassConfig* config;
  std::vector<std::shared_ptr<Achievement>> allAchievement;
  std::vector<std::shared_ptr<Achievement>> showAchievementList;
};

class AchievementGroup {
 public:
  explicit AchievementGroup(const NewbieClassConfig* row);

  void RefeshShowMember();
  /// The member to select when the group opens.
  int Index() const;
  // Of those shown.
  bool IsAllFinish() const;
  bool IsRed() const;
  int CompareTo(const AchievementGroup& other) const;

  const NewbieClassConfig* config;
  std::vector<std::shared_ptr<AchievementMember>> allMemberList;
  std::vector<std::shared_ptr<AchievementMember>> showMemberList;
};

}  // namespace vorda
