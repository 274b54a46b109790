#include "design/stories/side_story_configs.h"

#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"

namespace vorda {

void GaidenStoryConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("GaidenStory")) {
    Localise(row->Name);
    TryAddItem(row->ID, row);
    xmlNameMap.Set(row->Path, row->ID);
  }
}

int GaidenStoryConfig::GetStoryIDByXmlName(const std::string& xmlPath) { return _()->xmlNameMap.Find(xmlPath); }

void HeroStoryConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("HeroStory")) {
    Localise(row->Title);
    TryAddItem(row->ID, row);
    xmlNameMap.Set(row->Path, row->ID);
  }
}

int HeroStoryConfig::HeroID() const { return HeroConf ? HeroConf->HeroID : 0; }

int HeroStoryConfig::GetStoryIDByXmlName(const std::string& xmlPath) { return _()->xmlNameMap.Find(xmlPath); }

void HeroStoryChapterConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("HeroStoryChapter")) {
    Localise(row->Name, row->Desc);
    row->AdoptStories(cells.Ints("subStory"));
    TryAddItem({row->HeroID, row->ChapterID}, row);
    if (!chapterList.contains(row->HeroID)) sortedHeroList.push_back(row);
    chapterList[row->HeroID].push_back(row);
  }
}

void HeroStoryChapterConfig::AdoptStories(const std::vector<int>& ids) {
  int position = 0;
  for (const int id : ids) {
    ++position;
    HeroStoryConfig* story = HeroStoryConfig::_()->GetData(id);
    if (!story) continue;
    story->HeroConf = HeroConfig::_()->GetData(HeroID);
    story->IndexInChapter = ids.size() == 1 ? 0 : position;
    SubStoryConfs.push_back(story);
  }
}

bool HeroStoryChapterConfig::IsUnlock() const { return true; }

const std::map<int, std::vector<HeroStoryChapterConfig*>>& HeroStoryChapterConfig::ChapterList() {
  return _()->chapterList;
}

const std::vector<HeroStoryChapterConfig*>& HeroStoryChapterConfig::SortedHeroList() { return _()->sortedHeroList; }

HeroStoryChapterConfig* HeroStoryChapterConfig::GetDataByPageHeroID(int heroid, int pageid) const {
  return GetData({heroid, pageid});
}

std::optional<std::vector<HeroStoryConfig*>> HeroStoryChapterConfig::GetStoryList(int heroid, int pageid) const {
  const HeroStoryChapterConfig* chapter = GetDataByPageHeroID(heroid, pageid);
  if (!chapter) return std::nullopt;
  return chapter->SubStoryConfs;
}

}  // namespace vorda
