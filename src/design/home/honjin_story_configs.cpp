/*
 * Loads the home stories and their chapters, links each chapter to its story rows, and groups the
 * chapters by type for listing.
 */
#include "design/home/honjin_story_configs.h"

#include "design/framework/locale/to_i18n.h"

namespace vorda {

void HonjinStoryConfig::InitInstance() {
  ReadTable("HonjinStory", &HonjinStoryConfig::storyId);
  // Replaces the key with its text, so the key is gone after the load.
  for (HonjinStoryConfig* row : Rows()) row->storyName = ToI18n(row->storyName);
}

std::optional<std::vector<HonjinStoryChapterConfig*>> HonjinStoryChapterConfig::GetStoryList(int index) const {
  const auto chapters = dicChapter.find(index);
  if (chapters == dicChapter.end()) return std::nullopt;
  return chapters->second;
}

void HonjinStoryChapterConfig::InitInstance() {
  HonjinStoryConfig::Instance();  // ParseKeys would not load it.
  for (auto [row, cells] : ReadRows("HonjinStoryChapter")) {
    row->name = ToI18n(row->name);
    row->SubStoryConfs = ParseKeys<HonjinStoryConfig>(cells.Ints("subStory"));
    TryAddItem(row->ID, row);
    dicChapter[row->type].push_back(row);
  }
  for (auto& [type, chapters] : dicChapter) {
    // Sorted once all rows are in. `Sort` 1 with id 7 comes before `Sort` 2 with id 3.
    std::ranges::stable_sort(chapters, {}, [](auto* chapter) { return std::pair(chapter->Sort, chapter->ID); });
  }
}

}  // namespace vorda
