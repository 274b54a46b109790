/*
 * Loads four tables for the screens after a battle. Three are read as they stand, by one key
 * column, while the starting positions are also gathered by set, so that a caller can draw a set
 * number and then fetch that set.
 */
#include "design/stages/stage_result_configs.h"

#include "core/util/collections.h"
#include "engine/object/random.h"

namespace vorda {

void FailGuideConfig::InitInstance() { ReadTable("FailGuide", &FailGuideConfig::id); }

void FailTipsConfig::InitInstance() { ReadTable("FailTips", &FailTipsConfig::ChapterID); }

void FinishFlashHeroConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("FinishFlashHero")) {
    StartPosDic[row->Set].push_back(row->StartPos);
    TryAddItem(row->ID, row);
  }
}

int FinishFlashHeroConfig::GetRadomSetIdx() const {
  // The draw uses the number of sets, not their keys, so its result fits `GetRadomSet` only while
  // the numbering has no gaps.
  return engine::Random::Range(0, ExtentionBase::GetCount(StartPosDic));
}

std::optional<FinishFlashHeroConfig::Positions> FinishFlashHeroConfig::GetRadomSet(int idx) const {
  const auto found = StartPosDic.find(idx);
  if (found == StartPosDic.end()) return std::nullopt;
  return found->second;
}

void CollectTipsConfig::InitInstance() { ReadTable("CollectTips", &CollectTipsConfig::ID); }

}  // namespace vorda
