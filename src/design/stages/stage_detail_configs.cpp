/*
 * Loads the small tables around a stage and turns their rows into texts and lookups. Lists that
 * stand side by side in a row, such as skills and their levels, become maps while loading, so that
 * `GetSkillLv` only has to search.
 */
#include "design/stages/stage_detail_configs.h"

#include "design/framework/locale/to_i18n.h"

namespace vorda {
namespace {

/// Pairs two lists by position, as far as both reach. Of a repeated key the first counts. No keys give no map.
template <class Value>
std::optional<tsl::ordered_map<int, Value>> PairUp(const std::vector<int>& keys, const std::vector<Value>& values) {
  if (keys.empty()) return std::nullopt;
  tsl::ordered_map<int, Value> pairs;
  // Keys {5, 5, 7} with values {1, 2} give only 5 with 1: the second 5 is dropped as a repeat, and
  // 7 has no value.
  for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) pairs.emplace(keys[i], values[i]);
  return pairs;
}

}  // namespace

void StageStarConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("StageStarConfig")) {
    const auto& ids = cells.Ints("AwardItemID");
    row->AwardList = UtilGame::ParseItem(ids, cells.Ints("AwardItemCnt"));
    row->StarDes = cells.String("StarDes");
    TryAddItem(row->ID, row);
  }
}

// `StarDes` is kept as a key and translated at each call; other types take no argument.
std::string StageStarConfig::GetDes(std::string_view bossName) const {
  if (Type == 1) return _ToI18nFormate(StarDes, bossName);
  if (Type == 2 || Type == 3) return _ToI18nFormate(StarDes, Goal);
  return ToI18n(StarDes);
}

void StageModifierConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("StageModifier")) {
    // Only the name is translated at load; `des` stays a key until `Des` is called.
    Localise(row->name);
    TryAddItem(row->id, row);
  }
}

std::string StageModifierConfig::Des() const { return ToI18n(des); }

void StageSuggestionConfig::InitInstance() { ReadTable("StageSuggestion", &StageSuggestionConfig::id); }

void NpcGroupConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("NpcGroup")) {
    const std::vector<int>& skills = cells.Ints("skill_id");
    row->DicSkillDatas = PairUp(skills, cells.Ints("skill_lv"));
    row->facade = cells.Int("facade");
    const std::vector<int>& attributes = cells.Ints("weapon_attr_id");
    const std::vector<UnsafeFix64>& values = cells.Fixeds("weapon_attr_value");
    // Converts the values to `Fix64` in a temporary list, which may go after the call because the
    // map holds copies.
    row->DicWeaponAttrs = PairUp(attributes, std::vector<Fix64>(values.begin(), values.end()));
    TryAddItem(row->id, row);
  }
}

bool NpcGroupConfig::GetSkillLv(int skillID, int& level) const {
  if (!DicSkillDatas) return false;
  const auto found = DicSkillDatas->find(skillID);
  if (found == DicSkillDatas->end()) return false;
  level = found->second;
  return true;
}

// Keyed by the stage, not by the card.
void EscortNpcConfig::InitInstance() { ReadTable("EscortNpc", &EscortNpcConfig::stageID); }

}  // namespace vorda
