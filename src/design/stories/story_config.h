#pragma once

#include <optional>
#include <set>

#include "design/framework/table/singleton_config.h"
#include "design/stories/story_types.h"

namespace vorda {

class StageConfig;
class StoryChapterConfig;

/// A story of the main line. Each names the one that follows it.
class StoryConfig : public SingletonConfig<int, StoryConfig> {
 public:
  /// A story's row in `ChapterConfig` has its `chapterID` plus this.
  static constexpr int kChapterIdOffset = 10000;

  bool IsPassed() const;
  /// The stage that it is fought on, if any.
  StageConfig* stage() const;
  std::string UnlockTips() const;
  std::string StoryGuideDesc() const;
  /// The stories that follow it, in order. A chain that runs in a circle ends before it repeats.
  std::vector<StoryConfig*> Followers() const;
  /// That story is neither this one nor one that follows it.
  bool IsAfter(int storyId) const;

  /// The chapter's story line as far as the player may see it: what is passed, and the first that is not.
  static std::vector<StoryConfig*> GetDataListByChatperID(int chapter);
  /// 0 when no story has that script.
  static int GetStoryIDByXmlName(const std::string& xmlPath);
  /// The ids of the stories that need exactly that level; none when no story needs it.
  static std::optional<std::vector<int>> GetUnlockedList(int playerLevel);
  /// The first story of the guide with a greater id; -1 when there is none.
  static int GetStoryGuide(int recordStoryID);

  // Found by each load of the table, from its own rows.
  static StoryConfig* InitHeadStory;
  static StoryConfig* InitHead2PartStory;
  static std::vector<StoryConfig*> ListStoryGuide;

  COLUMN int storyId = 0;
  COLUMN_NAMED("nextStory") int nextStoryId = 0;
  /// It plays straight on after the story before it.
  COLUMN_NAMED("autoPlay") bool ContinuousPlay = false;
  /// The player level that it needs.
  COLUMN int level = 0;
  COLUMN StoryType storyType{};
  /// Localised.
  COLUMN_NAMED("storyName") std::string Name;
  /// The name of its script.
  COLUMN std::string storyPath;
  /// The key of a notice before it plays.
  COLUMN std::string warningContent;
  COLUMN int stageID = 0;
  // Localised.
  COLUMN std::string storyNumber;
  COLUMN std::string storyShow;
  /// A label such as "1-2".
  COLUMN std::string storyOrder;
  /// Its group. The first story of each group stands for it on the chapter's story line; -1 is never shown.
  COLUMN int storyJudge = 0;
  COLUMN_NAMED("StoryReward") int storyReward = 0;
  /// 0 is the prologue.
  int chapterID = 0;

  // The guide that points the player to the next story. Its texts are keys.
  bool needShowGuide = false;
  std::string storyGuideTips;
  std::string stroyIcon;
  std::string storyGuideDesc;

  // Free for scripts to set.
  StoryChapterConfig* ChapterConfig = nullptr;
  int IndexInChapter = 0;

 private:
  void InitInstance() override;
  void Index(StoryConfig* story);

  static ScriptNameMap xmlNameMap;
  static std::map<int, std::vector<int>> levelUnlockMap;
  /// By chapter: the first story of each group of the story line.
  static std::map<int, std::vector<StoryConfig*>> chapterStory;
  /// The groups that already have their first story.
  static std::set<int> storyJudgeList;
};

}  // namespace vorda
