/*
 * Loads the heroines' growth trees with their conditions, level bonuses and award looks, and
 * answers lookups on them. Each node is stored twice, by heroine and node id in the table and by
 * heroine alone in referDic, and loading it also marks its heroine as open. Icons and effects both
 * go through GetItem, which turns an award into a helper-table key, parsing the node's award text
 * where the attribute matters.
 */
#include "design/growth/warrior_road_configs.h"

#include "core/text/text.h"
#include "core/util/collections.h"
#include "design/detail/list_cells.h"
#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "engine/object/global.h"

namespace vorda {

using Game::WarriorRoadAwardType;

std::map<int, std::vector<WarriorRoadConfig*>> WarriorRoadConfig::referDic = engine::FirstValue<referDic>();

void WarriorRoadConfig::ParseAwardParam(std::string_view str, int& awardType, Fix64& awardParam) {
  const std::vector<std::string> sides = SplitAny(str, "=");
  // A text without "=" gives one side and "3=1=2" gives three; both are refused before either
  // output is written.
  if (sides.size() != 2) throw FormatError(Format("\"{0}\" is no attribute bonus.", str));
  awardType = Parse<int>(sides[0]);
  awardParam = Fix64::Parse(sides[1]);
}

std::optional<std::vector<WarriorRoadConfig*>> WarriorRoadConfig::GetItems(int heroid) const {
  const auto found = referDic.find(heroid);
  if (found == referDic.end()) return std::nullopt;
  return found->second;
}

// Heroine first, then node. GetItemByGridid takes them the other way round, and as both are int, a
// swapped call still compiles.
WarriorRoadConfig* WarriorRoadConfig::GetItems(int heroid, int gridid) const { return GetData({heroid, gridid}); }

WarriorRoadConfig* WarriorRoadConfig::GetItemByGridid(int gridid, int heroid) const { return GetItems(heroid, gridid); }

std::vector<int> WarriorRoadConfig::GetGridIdsByAwardType(int heroId, WarriorRoadAwardType awardType) const {
  std::vector<int> ids;
  for (const WarriorRoadConfig* node : Rows()) {
    if (node->heroId == heroId && node->awardType == awardType) ids.push_back(node->gridID);
  }
  return ids;
}

WarriorRoadConfig* WarriorRoadConfig::GetSon(const WarriorRoadConfig* wtcs) const {
  // A node id may recur in another heroine's tree, so the parent id alone could find a node that
  // is not hers.
  return detail::FirstRow(Rows(),
                          [&](auto* node) { return node->heroId == wtcs->heroId && node->parentID == wtcs->gridID; });
}

void WarriorRoadConfig::InitInstance() {
  referDic = {};
  for (auto [row, cells] : ReadRows("WarriorRoad")) {
    detail::RequireParallel(cells, "unlockItemID", "unlockItemCnt");
    row->name = ToI18n(row->name);
    row->unlockdescription = ToI18n("unlock_rp");
    TryAddItem({row->heroId, row->gridID}, row);
    referDic[row->heroId].push_back(row);
    // A heroine without a row in HeroConfig opens nobody, but her nodes have been stored all the
    // same.
    if (HeroConfig* hero = HeroConfig::_()->GetData(row->heroId)) hero->IsOpen = true;
  }
}

void WarriorRoadConditionConfig::InitInstance() { ReadTable("WarriorRoadCondition", &WarriorRoadConditionConfig::ID); }

void WarriorRoadGrowthConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("WarriorRoadGrowth")) {
    detail::RequireParallel(cells, "Attribute", "Value");
    TryAddItem(row->Level, row);
  }
}

WarriorRoadHelperConfig* WarriorRoadHelperConfig::GetItem(WarriorRoadAwardType type, const std::string& subtype) const {
  return GetData({static_cast<int>(type), subtype});
}

WarriorRoadHelperConfig* WarriorRoadHelperConfig::GetItem(WarriorRoadAwardType type,
                                                          const WarriorRoadConfig* row) const {
  using enum WarriorRoadAwardType;
  if (type == WarriorRoadAwardType_None || type > WarriorRoadAwardType_StoryHuDong) return nullptr;
  // Only attribute bonuses are told apart by subtype; for the other types row is not read at all.
  if (type != WarriorRoadAwardType_Prop) return GetItem(type, std::string());
  int attribute = 0;
  Fix64 amount;
  // The first bonus alone chooses the look: "3=0.05" leads to subtype "3", and the amount is
  // dropped. A malformed text throws FormatError out of GetIcon and GetEffectType too.
  WarriorRoadConfig::ParseAwardParam(ExtentionBase::GetAt(row->awardParam, 0), attribute, amount);
  return GetItem(type, std::to_string(attribute));
}

std::string WarriorRoadHelperConfig::GetIcon(WarriorRoadAwardType type, const WarriorRoadConfig* row) const {
  const WarriorRoadHelperConfig* look = GetItem(type, row);
  return look ? "UIMain/GrowUp/" + look->iconname : "";
}

int WarriorRoadHelperConfig::GetEffectType(WarriorRoadAwardType type, const WarriorRoadConfig* row) const {
  const WarriorRoadHelperConfig* look = GetItem(type, row);
  return look ? look->effectType : 0;
}

void WarriorRoadHelperConfig::InitInstance() {
  ReadTable("WarriorRoadHelper", &WarriorRoadHelperConfig::awardType, &WarriorRoadHelperConfig::subType);
}

}  // namespace vorda
