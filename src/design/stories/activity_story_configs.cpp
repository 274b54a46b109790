/*
 * Loads the story tables of activities and answers lookups on them. Three of the tables rebuild a
 * map from script name to story id on each load, and the static lookups search that map. A
 * heroine's tales are turned into the common records that the review screens list, and the info
 * table draws one of a row's texts by weight.
 */
#include "design/stories/activity_story_configs.h"

#include "core/util/collections.h"
#include "design/detail/counted_items.h"
#include "design/detail/row_queries.h"
#include "design/detail/weights.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/object/global.h"

namespace vorda {

ScriptNameMap ActivityStoryConfig::xmlNameMap = engine::FirstValue<xmlNameMap>();
ScriptNameMap ActivityTaleConfig::xmlNameMap = engine::FirstValue<xmlNameMap>();
ScriptNameMap TaleStoryConfig::xmlNameMap = engine::FirstValue<xmlNameMap>();

void ActivityStoryConfig::InitInstance() {
  // Without this, a script that has left the table would still lead to its old story after a
  // reload.
  xmlNameMap = {};
  for (auto [row, cells] : ReadRows("ActivityStory")) {
    Localise(row->Name);
    TryAddItem(row->storyId, row);
    xmlNameMap[row->storyPath] = row->storyId;
  }
}

int ActivityStoryConfig::GetStoryIDByXmlName(const std::string& xmlPath) {
  return StoryOfScript(_()->xmlNameMap, xmlPath);
}

void ActivityTaleConfig::InitInstance() {
  xmlNameMap = {};
  for (auto [row, cells] : ReadRows("ActivityTale")) {
    Localise(row->name);
    TryAddItem(row->id, row);
    xmlNameMap[row->storyPath] = row->id;
  }
}

int ActivityTaleConfig::GetStoryIDByXmlName(const std::string& xmlPath) {
  return StoryOfScript(_()->xmlNameMap, xmlPath);
}

std::vector<CommonStoryConfig> ActivityTaleConfig::GetStoryListByHeroID(int heroID, bool onlyMemoryPanel) {
  std::vector<CommonStoryConfig> records;
  for (const ActivityTaleConfig* tale : _()->Rows()) {
    if (tale->NeedHeroID != heroID || (onlyMemoryPanel && !tale->IsShowInMemoryPanel)) continue;
    // The number is read before the record is added and counts only the tales kept. If the second
    // of three tales is hidden from the memory panel, the first and third become 1 and 2 with
    // `onlyMemoryPanel`, but 1 and 3 without it.
    records.push_back({.storyID = tale->id,
                       .storyClass = Game::StoryClass::StoryClass_Tale,
                       .storyPath = tale->storyPath,
                       .storyName = tale->name,
                       .storyNum = std::to_string(records.size() + 1),
                       .storyReward = tale->storyReward});
  }
  return records;
}

void TaleStoryConfig::InitInstance() {
  xmlNameMap = {};
  for (auto [row, cells] : ReadRows("TaleStory")) {
    Localise(row->name);
    const auto& ids = cells.Ints("ItemID");
    row->items = detail::CountedItems(ids, cells.Ints("ItemCnt"));
    TryAddItem(row->id, row);
    xmlNameMap[row->storyPath] = row->id;
  }
}

int TaleStoryConfig::GetStoryIDByXmlName(const std::string& xmlPath) { return StoryOfScript(_()->xmlNameMap, xmlPath); }

void ActivityInfoConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("ActivityInfo")) {
    Localise(row->name);
    TryAddItem(row->id, row);
  }
}

std::string ActivityInfoConfig::getRandomDes() const {
  // The roll spans a thousand because the weights are thousandths. Weights of 300 and 500 leave a
  // share of 200, which gives an empty text.
  return ExtentionBase::GetAt(des, detail::IndexAtWeight(weight, engine::Random::Range(0, 1000)));
}

ActivityInfoConfig* ActivityInfoConfig::GetDataByType(int id, int type) const {
  // `id` is matched against the group, not against the row's own id.
  return detail::FirstRow(Rows(),
                          [=](const ActivityInfoConfig* row) { return row->GroupID == id && row->GroupType == type; });
}

}  // namespace vorda
