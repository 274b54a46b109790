// The stories of activities. `GetStoryIDByXmlName` gives 0 when no story has that script.
#pragma once

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"
#include "design/stories/story_types.h"

namespace vorda {

/// A story of an activity. The fields are those of `StoryConfig`.
class ActivityStoryConfig : public SingletonConfig<int, ActivityStoryConfig> {
 public:
  static int GetStoryIDByXmlName(const std::string& xmlPath);

  COLUMN int storyId = 0;
  COLUMN_NAMED("nextStory") int nextStoryId = 0;
  COLUMN_NAMED("autoPlay") bool ContinuousPlay = false;
  COLUMN int level = 0;
  COLUMN StoryType storyType{};
  COLUMN_NAMED("storyName") std::string Name;
  COLUMN std::string storyPath;
  COLUMN std::string warningContent;
  COLUMN int stageID = 0;
  COLUMN_NAMED("StoryReward") int storyReward = 0;

 private:
  void InitInstance() override;

  static ScriptNameMap xmlNameMap;
};

/// A tale that a heroine brings home.
class ActivityTaleConfig : public SingletonConfig<int, ActivityTaleConfig> {
 public:
  static int GetStoryIDByXmlName(const std::string& xmlPath);
  /// Her tales, numbered from 1.
  static std::vector<CommonStoryConfig> GetStoryListByHeroID(int heroID, bool onlyMemoryPanel);

  COLUMN_NAMED("ID") int id = 0;
  COLUMN int NeedHeroID = 0;
  COLUMN std::string Image;
  COLUMN std::string storyPath;
  /// Localised.
  COLUMN_NAMED("Name") std::string name;
  /// The key of its line in the journal.
  COLUMN std::string des;
  COLUMN_NAMED("IsShow") bool IsShowInMemoryPanel = false;
  COLUMN_NAMED("StoryReward") int storyReward = 0;
  // Its branches: ids of `TaleStoryConfig`.
  COLUMN std::vector<int> TaleStory1;
  COLUMN std::vector<int> TaleStory2;
  COLUMN std::vector<int> TaleStory3;

 private:
  void InitInstance() override;

  static ScriptNameMap xmlNameMap;
};

/// A branch of a tale.
class TaleStoryConfig : public SingletonConfig<int, TaleStoryConfig> {
 public:
  static int GetStoryIDByXmlName(const std::string& xmlPath);

  COLUMN_NAMED("ID") int id = 0;
  COLUMN int HeroID = 0;
  COLUMN std::string storyPath;
  /// Localised.
  COLUMN_NAMED("Name") std::string name;
  ItemList items;

 private:
  void InitInstance() override;

  static ScriptNameMap xmlNameMap;
};

/// Texts for a group of an activity, of which one is drawn.
class ActivityInfoConfig : public SingletonConfig<int, ActivityInfoConfig> {
 public:
  /// Empty for the share that the weights leave over.
  std::string getRandomDes() const;

  /// On the table object: the first row of that group and kind.
  ActivityInfoConfig* GetDataByType(int id, int type) const;

  COLUMN_NAMED("ID") int id = 0;
  COLUMN int GroupID = 0;
  COLUMN int GroupType = 0;
  /// Localised.
  COLUMN_NAMED("Name") std::string name;
  COLUMN_NAMED("Des") std::vector<std::string> des;
  /// In thousandths.
  COLUMN_NAMED("Weight") std::vector<int> weight;

 private:
  void InitInstance() override;
};

}  // namespace vorda
