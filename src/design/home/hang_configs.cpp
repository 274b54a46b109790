/*
 * Loads the tables for slots, card displays, shower gels and training items, and answers lookups
 * on them. Slot lists are filtered and sorted anew on each call, while display rows are found by a
 * text key that is built once at load.
 */
#include "design/home/hang_configs.h"

#include "core/text/format.h"
#include "design/detail/row_queries.h"
#include "design/framework/table/csv_info_indexer.h"
#include "design/heroes/dialog_config.h"

namespace vorda {

std::vector<HangConfig*> HangConfig::GetItems(int Topology) const {
  // Integer division drops the last two digits: way point 1203 gives 12, the spa.
  auto slots = detail::RowsWhere(Rows(), [&](auto* slot) { return slot->HonjinPost / 100 == Topology; });
  std::ranges::stable_sort(
      slots, [](const HangConfig* a, const HangConfig* b) { return HangConfigCompare::Compare(*a, *b) < 0; });
  return slots;
}

// Never gives a positive number, so only the test for below 0 means anything. Slots of equal order
// keep their table order through the stable sort.
int HangConfigCompare::Compare(const HangConfig& a, const HangConfig& b) { return a.Order < b.Order ? -1 : 0; }

void HangConfig::InitInstance() { ReadTable("Hang", &HangConfig::HonjinPost); }

std::string HangHonjinConfig::GetKey(int id, int cid, int honjinid) { return Format("{0}_{1}_{2}", id, cid, honjinid); }

HangHonjinConfig* HangHonjinConfig::GetItem(std::string_view key, std::string& errmsg) const {
  HangHonjinConfig* row = GetData(key);
  // On a hit `errmsg` keeps whatever the caller had in it.
  if (!row) errmsg = Format("HangHonjinConfig No ID: {0}", key);
  return row;
}

void HangHonjinConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("HonjinHang")) {
    // Hero 5, card 51 and zone 12 give "5_51_12". Lookups must build their key with the same
    // function.
    row->uniquekey = GetKey(row->HeroId, row->cid, row->HONJINID);
    row->PaintingID = DialogConfig::RemoveInvalidDialogID(row->PaintingID.value_or(std::vector<int>{}));
    TryAddItem(row->uniquekey, row);
  }
}

void ShowerGelConfig::InitInstance() {
  // The index is not read afterwards: building it is the check, made before any row is stored.
  const CSVInfoIndexer_Int uniqueIDs(CSVMgr::Require("ShowerGel"));
  ReadTable("ShowerGel", &ShowerGelConfig::id);
}

// Read from the row that the table holds under this item's id.
Relation TrainConfig::GetRelation(int heroid) const {
  if (heroid <= 0) return Relation::Normal;
  const TrainConfig* stored = _()->GetData(ItemID);
  if (!stored) return Relation::Normal;
  if (detail::Lists(stored->HateHero, heroid)) return Relation::Hate;
  return detail::Lists(stored->LikeHero, heroid) ? Relation::Like : Relation::Normal;
}

bool TrainConfig::GetRelationIcon(int heroid, std::string& icon) const {
  icon.clear();
  // `GetRelation` yields only these three values, so the false below serves a kind added later
  // without a case.
  switch (GetRelation(heroid)) {
    case Relation::Like: icon = ICON_LIKE; return true;
    case Relation::Normal: icon = ICON_NORMAL; return true;
    case Relation::Hate: icon = ICON_HATE; return true;
  }
  return false;
}

std::string TrainConfig::IconClass() const { return Format(IconClassTemplate, Class); }

void TrainConfig::InitInstance() { ReadTable("Train", &TrainConfig::ItemID); }

}  // namespace vorda
