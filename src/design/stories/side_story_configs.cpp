/*
 * Loads the side stories, the heroines' stories and the chapters that group the latter. Loading
 * the chapters also writes to the heroine stories: a chapter looks up the stories it lists, tells
 * them their heroine and position, and keeps pointers to them. Until the chapter table has been
 * loaded, a heroine story therefore knows neither. The chapters are then found by heroine and
 * page.
 */
#include "design/stories/side_story_configs.h"

#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "engine/object/global.h"

namespace vorda {

ScriptNameMap GaidenStoryConfig::xmlNameMap = engine::FirstValue<xmlNameMap>();
ScriptNameMap HeroStoryConfig::xmlNameMap = engine::FirstValue<xmlNameMap>();
std::map<int, std::vector<HeroStoryChapterConfig*>> HeroStoryChapterConfig::ChapterList =
    engine::FirstValue<ChapterList>();
std::vector<HeroStoryChapterConfig*> HeroStoryChapterConfig::SortedHeroList = engine::FirstValue<SortedHeroList>();

void GaidenStoryConfig::InitInstance() {
  xmlNameMap = {};
  for (auto [row, cells] : ReadRows("GaidenStory")) {
    Localise(row->Name);
    TryAddItem(row->ID, row);
    xmlNameMap[row->Path] = row->ID;
  }
}

int GaidenStoryConfig::GetStoryIDByXmlName(const std::string& xmlPath) {
  return StoryOfScript(_()->xmlNameMap, xmlPath);
}

void HeroStoryConfig::InitInstance() {
  xmlNameMap = {};
  for (auto [row, cells] : ReadRows("HeroStory")) {
    Localise(row->Title);
    TryAddItem(row->ID, row);
    xmlNameMap[row->Path] = row->ID;
  }
}

int HeroStoryConfig::HeroID() const { return HeroConf ? HeroConf->HeroID : 0; }

int HeroStoryConfig::GetStoryIDByXmlName(const std::string& xmlPath) { return StoryOfScript(_()->xmlNameMap, xmlPath); }

void HeroStoryChapterConfig::InitInstance() {
  ChapterList = {};
  SortedHeroList = {};
  for (auto [row, cells] : ReadRows("HeroStoryChapter")) {
    Localise(row->Name, row->Desc);
    row->AdoptStories(cells.Ints("subStory"));
    TryAddItem({row->HeroID, row->ChapterID}, row);
    // This test must come before the next line, whose `[]` creates the heroine's entry; the other
    // way round, no heroine would get into the sorted list.
    if (!ChapterList.contains(row->HeroID)) SortedHeroList.push_back(row);
    ChapterList[row->HeroID].push_back(row);
  }
}

void HeroStoryChapterConfig::AdoptStories(const std::vector<int>& ids) {
  int position = 0;
  for (const int id : ids) {
    // Counted before the lookup, so an id without a row still uses up its position: if the second
    // of three is unknown, the others get 1 and 3.
    ++position;
    HeroStoryConfig* story = HeroStoryConfig::_()->GetData(id);
    if (!story) continue;
    // A story listed by several chapters keeps the heroine and index of the last one loaded.
    story->HeroConf = HeroConfig::_()->GetData(HeroID);
    // The length of the id list decides, not the number of stories found: two ids with one unknown
    // still give the other its position, not 0.
    story->IndexInChapter = ids.size() == 1 ? 0 : position;
    SubStoryConfs.push_back(story);
  }
}

bool HeroStoryChapterConfig::IsUnlock() const { return true; }

HeroStoryChapterConfig* HeroStoryChapterConfig::GetDataByPageHeroID(int heroid, int pageid) const {
  return GetData({heroid, pageid});
}

std::optional<std::vector<HeroStoryConfig*>> HeroStoryChapterConfig::GetStoryList(int heroid, int pageid) const {
  const HeroStoryChapterConfig* chapter = GetDataByPageHeroID(heroid, pageid);
  if (!chapter) return std::nullopt;
  // A chapter without known stories gives an empty list, which differs from none.
  return chapter->SubStoryConfs;
}

}  // namespace vorda
