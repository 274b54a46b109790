#pragma once

#include <map>
#include <optional>
#include <vector>

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// A story of the home base.
class HonjinStoryConfig : public SingletonConfig<int, HonjinStoryConfig> {
 public:
  COLUMN std::string storyPath;
  /// Localised.
  COLUMN std::string storyName;
  COLUMN std::string warningContent;
  COLUMN int storyId = 0;
  COLUMN std::string HeadIcon;
  COLUMN int StoryReward = 0;
  COLUMN int type = 0;

 private:
  void InitInstance() override;
};

class HonjinStoryChapterConfig : public SingletonConfig<int, HonjinStoryChapterConfig> {
 public:
  /// On the table object: the chapters of that type, by `Sort` and then by id; none when the type has none.
  std::optional<std::vector<HonjinStoryChapterConfig*>> GetStoryList(int index) const;

  COLUMN std::string image;
  /// Localised.
  COLUMN std::string name;
  COLUMN int ID = 0;
  COLUMN int Sort = 0;
  COLUMN int type = 0;
  /// None when the chapter names no stories.
  std::optional<std::vector<HonjinStoryConfig*>> SubStoryConfs;

 private:
  void InitInstance() override;

  std::map<int, std::vector<HonjinStoryChapterConfig*>> dicChapter;
};

}  // namespace vorda
