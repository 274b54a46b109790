// What all story tables share.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "net/records/enums.h"

namespace vorda {

/// How a story is played. These are flags.
enum class StoryType {
  AVG = 1,        ///< As a visual novel.
  Living = 2,     ///< By the figures in the home base.
  Head = 4,       ///< In the prologue, before the login.
  Head2Part = 8,  ///< In the prologue, after the login.
};

constexpr bool HasFlag(StoryType flags, StoryType flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// A story of any table, as the review screens list it.
struct CommonStoryConfig {
  int storyID = -1;
  Game::StoryClass storyClass = Game::StoryClass::StoryClass_None;
  std::string storyPath;
  std::string storyName;
  /// Its number, as a label.
  std::string storyNum;
  int heroID = -1;
  /// An id of `StoryRewardConfig`; 0 for none.
  int storyReward = -1;
};

/// Tells which story a script belongs to. Of two stories with one script, the later counts.
using ScriptNameMap = std::map<std::string, int>;

/// The story of a script; 0 for an unknown or empty name.
int StoryOfScript(const ScriptNameMap& stories, const std::string& scriptName);

}  // namespace vorda
