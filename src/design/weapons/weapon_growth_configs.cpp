#include "design/weapons/weapon_growth_configs.h"

#include "core/util/collections.h"
#include "design/detail/list_cells.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"

namespace vorda {

std::optional<std::string> WeaponStarConfig::SlotRandomDes() const {
  if (slot.size() < 2) return std::nullopt;
  return _ToI18nFormate("SlotRandomDes", slot[0], slot[1]);
}

WeaponStarConfig* WeaponStarConfig::GetWeaponStarByStarLev(int starLevel) const {
  return ExtentionBase::_GetValue(maxLevel, starLevel);
}

void WeaponStarConfig::InitInstance() {
  ReadTable("WeaponStar", &WeaponStarConfig::starLevel);
  for (WeaponStarConfig* row : Rows()) {
    if (row->slot.size() == 1 || row->slot.size() == 2) row->minslot = row->slot[0];
    if (row->slot.size() == 2) row->maxslot = row->slot[1];
    maxLevel.try_emplace(row->starLevel, row);
  }
}

float WeaponEnhanceConfig::RecycleExp() const {
  if (recycleExp >= 0 || level < 0) return recycleExp;
  // Each level of the star found on the way keeps what it has worked out.
  const WeaponEnhanceConfig* before = nullptr;
  for (int reached = 0; reached <= level; ++reached) {
    const WeaponEnhanceConfig* row = GetData({starLevel, reached});
    if (!row) continue;
    row->recycleExp = before ? before->recycleExp + before->recycleRate * static_cast<float>(before->needExp) : 0;
    before = row;
  }
  return recycleExp;
}

WeaponEnhanceConfig* WeaponEnhanceConfig::GetMaxEnhanceConfigByStar(int star) const {
  return ExtentionBase::_GetValue(maxStarLevel, star);
}

void WeaponEnhanceConfig::InitInstance() {
  ReadTable("WeaponEnhance", &WeaponEnhanceConfig::starLevel, &WeaponEnhanceConfig::level);
  for (WeaponEnhanceConfig* row : Rows()) {
    WeaponEnhanceConfig*& highest = maxStarLevel[row->starLevel];
    if (!highest || row->level > highest->level) highest = row;
  }
}

std::vector<int> WeaponSoulConfig::GetNeedCounts(int curLevel) const {
  std::vector<int> sums(needCount.size());
  // The rows of the levels passed, as the table has them: the weapon's soul level comes from the server, and one below
  // the table's first row would otherwise fail the soul screen as it opens, or count down through every level to it.
  for (const WeaponSoulConfig* step : Rows()) {
    if (step->star != star || step->level <= curLevel || step->level > level) continue;
    if (GetData({step->star, step->level}) != step) continue;  // only the row that its key finds
    for (int i = 0; i < std::ssize(sums); ++i) sums[i] += ExtentionBase::GetAt(step->needCount, i);
  }
  return sums;
}

WeaponSoulConfig* WeaponSoulConfig::GetData(int star, int soulLevel) const {
  return GetData({star, std::min(soulLevel, GlobalDesignConfig::EquipSoulLevelMax)});
}

void WeaponSoulConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("WeaponSoul")) {
    detail::RequireParallel(cells, "NeedItem", "NeedCount");
    TryAddItem({row->star, row->level}, row);
  }
}

WeaponSubPropertyConfig* WeaponSubPropertyConfig::GetConfig(int subID, int level) const {
  return GetData({subID, level});
}

void WeaponSubPropertyConfig::InitInstance() {
  ReadTable("WeaponSubProperty", &WeaponSubPropertyConfig::id, &WeaponSubPropertyConfig::level);
}

}  // namespace vorda
