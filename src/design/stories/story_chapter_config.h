#pragma once

#include "design/framework/table/singleton_config.h"
#include "design/stories/story_types.h"

namespace vorda {

/// A chapter of the story review.
class StoryChapterConfig : public SingletonConfig<int, StoryChapterConfig> {
 public:
  /// The table that a chapter's stories come from.
  enum class SubStoryType { Main, Activity, Gaiden };

  /// A main-story chapter is unlocked once one of its groups is passed; any other always is.
  bool IsUnlock() const;
  /// The state of a story, or 0 until it and all that play straight on after it are passed.
  static uint16_t GetStoryGroupState(int firstStoryId);
  /// The main-story chapters, by `Order`; each load of the table makes it anew.
  static std::vector<StoryChapterConfig*> ChapterList;

  COLUMN int ID = 0;
  COLUMN_NAMED("order") int Order = 0;
  /// The list that it is in: 0 the main story, 1 the side stories.
  COLUMN_NAMED("type") int storyType = 0;
  COLUMN_NAMED("storyType") SubStoryType subStoryType{};
  std::vector<CommonStoryConfig> SubStoryConfs;

  // Localised.
  COLUMN_NAMED("name") std::string Name;
  COLUMN_NAMED("desc") std::string Desc;

  COLUMN_NAMED("image") std::string Image;
  /// The title picture.
  COLUMN_NAMED("image2") std::string Image2;
  COLUMN_NAMED("imageCG") std::string ImageCg;

 private:
  void InitInstance() override;
};

}  // namespace vorda
