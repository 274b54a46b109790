/*
 * Loads the zones of the home base, their props and the links between way points, and searches
 * them by id, scene, name or source. Searches walk the rows in table order, so that order decides
 * between several matches. The zone of a link is worked out once at load, and the search by zone
 * relies on it.
 */
#include "design/home/hon_jin_zone_config.h"

#include "core/text/text.h"
#include "design/detail/row_queries.h"
#include "design/ports.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

constexpr char kNoID[] = "HonJinZoneConfig No ID: {0}";
constexpr char kNoName[] = "HonJinZoneConfig No Name: {0}";

}  // namespace

// Negative when this zone comes first: `sort` 3 against 5 gives -2.
int HonJinZoneConfig::CompareTo(const HonJinZoneConfig* other) const { return sort - other->sort; }

HonJinZoneConfig* HonJinZoneConfig::GetItem(int id, std::string& errmsg) const {
  HonJinZoneConfig* zone = GetData(id);
  // The message is written only on a miss, here and in the lookups below, so test the pointer and
  // not the text.
  if (!zone) errmsg = Format(kNoID, id);
  return zone;
}

HonJinZoneConfig* HonJinZoneConfig::GetItemByIndex(HonJinTopology tmphjt, std::string& errmsg) const {
  HonJinZoneConfig* zone = GetData(static_cast<int>(tmphjt));
  if (!zone) errmsg = Format(kNoName, engine::EnumName(tmphjt));
  return zone;
}

HonJinZoneConfig* HonJinZoneConfig::GetItemByName(std::string_view name1, std::string& errmsg) const {
  // Collects all matches because the last one wins, unlike the search by level, which stops at the
  // first.
  const std::vector<HonJinZoneConfig*> zones = detail::RowsWhere(Rows(), [&](auto* zone) {
    return EqualsIgnoreCase(zone->name, name1) || EqualsIgnoreCase(zone->dayscenename, name1) ||
           EqualsIgnoreCase(zone->nightscenename, name1);
  });
  if (!zones.empty()) return zones.back();
  errmsg = Format(kNoName, name1);
  return nullptr;
}

HonJinZoneConfig* HonJinZoneConfig::GetItemByLevel(std::string_view scenename, bool isnight,
                                                   std::string& errmsg) const {
  HonJinZoneConfig* found = detail::FirstRow(Rows(), [&](auto* zone) {
    // Only the scene name for the asked time of day is compared; a match on the other one is a
    // miss.
    return EqualsIgnoreCase(isnight ? zone->nightscenename : zone->dayscenename, scenename);
  });
  if (!found) errmsg = Format(kNoName, Format("{0} {1}", scenename, isnight));
  return found;
}

HonJinZoneConfig* HonJinZoneConfig::GetRootZone(int id, std::string& errmsg) const {
  HonJinZoneConfig* zone = GetData(id);
  // Gives the zone itself, not its parent, and looks just one level up.
  if (zone && (zone->parentzoneid == 0 || ContainsKey(zone->parentzoneid))) return zone;
  errmsg = Format(kNoID, id);
  return nullptr;
}

std::vector<HonJinZoneConfig*> HonJinZoneConfig::GetZoneList() const {
  // A negative function id settles it without asking the player's state; 0 is still asked about.
  return detail::RowsWhere(Rows(), [](auto* zone) {
    return zone->isShow != 0 &&
           (zone->openFuncId < 0 || !engine::Global<PlayerStatePort>().isStatusLocked(zone->openFuncId));
  });
}

void HonJinZoneConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("HonjinZone")) {
    if (!InitHonJinConfig) InitHonJinConfig = row;
    // Only 1 opens it; any other number leaves it false.
    row->isopen = cells.Int("isopen") == 1;
    row->Title = cells.String("Title");
    TryAddItem(row->id, row);
  }
}

HonJinZonePropsConfig* HonJinZonePropsConfig::GetDataBy(std::string_view propname, HonJinTopology hjt) const {
  // The name must match exactly here, case included, unlike the names of zones.
  return detail::FirstRow(
      Rows(), [&](auto* prop) { return prop->propname == propname && HonJinTopology{prop->honjinzoneid} == hjt; });
}

void HonJinZonePropsConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("HonJinZoneProps")) {
    if (!InitHonJinConfig) InitHonJinConfig = row;
    TryAddItem(row->id, row);
  }
}

std::vector<HonJinTransferConfig*> HonJinTransferConfig::GetTransfers(HonJinTopology srchjt) const {
  return detail::RowsWhere(Rows(), &HonJinTransferConfig::srchjt, srchjt);
}

std::vector<HonJinTransferConfig*> HonJinTransferConfig::GetTransfers(int srcpoint) const {
  return detail::RowsWhere(Rows(), &HonJinTransferConfig::src, srcpoint);
}

void HonJinTransferConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("HonJinTransfer")) {
    // Source 1203 and destination 1401 make a link from zone 12, the spa, to zone 14, the dojo.
    row->srchjt = HonJinTopology{row->src / 100};
    row->desthjt = HonJinTopology{row->dest / 100};
    // The source is part of the key, so links from different way points can share an id.
    TryAddItem({row->id, row->src}, row);
  }
}

}  // namespace vorda
