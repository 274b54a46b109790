// Side stories and the heroines' own stories. `GetStoryIDByXmlName` gives 0 when no story has that script.
#pragma once

#include <optional>
#include <vector>

#include "design/framework/table/singleton_config.h"
#include "design/stories/story_types.h"

namespace vorda {

class HeroConfig;

/// A side story.
class GaidenStoryConfig : public SingletonConfig<int, GaidenStoryConfig> {
 public:
  static int GetStoryIDByXmlName(const std::string& xmlPath);

  COLUMN_NAMED("storyId") int ID = 0;
  COLUMN_NAMED("nextStory") int NextStory = 0;
  /// The name of its script.
  COLUMN_NAMED("path") std::string Path;
  /// Localised.
  COLUMN std::string Name;
  COLUMN_NAMED("StoryReward") int storyReward = 0;

 private:
  void InitInstance() override;

  static ScriptNameMap xmlNameMap;
};

/// A story about one heroine.
class HeroStoryConfig : public SingletonConfig<int, HeroStoryConfig> {
 public:
  /// 0 when no chapter lists the story.
  int HeroID() const;
  static int GetStoryIDByXmlName(const std::string& xmlPath);

  COLUMN int ID = 0;
  /// Localised.
  COLUMN std::string Title;
  COLUMN std::string UnlockTips;
  /// The name of its script.
  COLUMN std::string Path;
  COLUMN int NextStory = 0;
  COLUMN_NAMED("StoryReward") int storyReward = 0;

  // Set by the chapter that lists it. The index counts from 1, and is 0 for a chapter's only story.
  HeroConfig* HeroConf = nullptr;
  int IndexInChapter = 0;

 private:
  void InitInstance() override;

  static ScriptNameMap xmlNameMap;
};

/// A page of a heroine's stories.
class HeroStoryChapterConfig : public SingletonConfig<PairKey<int, int>, HeroStoryChapterConfig> {
 public:
  bool IsUnlock() const;

  // Made anew by each load.
  /// Each heroine's chapters, by her id.
  static std::map<int, std::vector<HeroStoryChapterConfig*>> ChapterList;
  /// Each heroine's first chapter, in table order.
  static std::vector<HeroStoryChapterConfig*> SortedHeroList;

  // On the table object.
  HeroStoryChapterConfig* GetDataByPageHeroID(int heroid, int pageid) const;
  /// None for a page that the heroine does not have.
  std::optional<std::vector<HeroStoryConfig*>> GetStoryList(int heroid, int pageid) const;

  COLUMN_NAMED("heroID") int HeroID = 0;
  COLUMN_NAMED("chapterID") int ChapterID = 0;
  COLUMN_NAMED("order") int Order = 0;

  // Localised.
  COLUMN_NAMED("name") std::string Name;
  COLUMN_NAMED("desc") std::string Desc;

  COLUMN_NAMED("image") std::string Image;
  std::vector<HeroStoryConfig*> SubStoryConfs;

 private:
  void InitInstance() override;
  void AdoptStories(const std::vector<int>& ids);
};

}  // namespace vorda
