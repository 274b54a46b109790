/*
 * Loads the drops of gifts and the gift packs of the shop, and turns a pack's columns into lists
 * of items with counts. A pack's items and counts sit in two lists matched by position, which the
 * load checks and `Lines` then relies on. The days left come from the player's state, not from the
 * table.
 */
#include "design/shop/gift_configs.h"

#include "core/util/values.h"
#include "design/detail/list_cells.h"
#include "design/detail/row_queries.h"
#include "design/ports.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

std::vector<std::shared_ptr<GiftConfig>> Lines(const std::vector<int>& ids, const std::vector<int>& counts) {
  std::vector<std::shared_ptr<GiftConfig>> lines;
  for (size_t i = 0; i < ids.size(); ++i) {
    GiftConfig& line = *lines.emplace_back(std::make_shared<GiftConfig>());
    line.dropId = ids[i];
    line.count = counts.at(i);  // the load checks that the lists match; one changed since is refused, not read past
  }
  return lines;
}

}  // namespace

std::vector<GiftConfig*> GiftConfig::GetGiftItemList(int giftId) const {
  return detail::RowsWhere(Rows(), &GiftConfig::giftId, giftId);
}

// Both ids form the key, since one gift has a row for each of its drops.
void GiftConfig::InitInstance() { ReadTable("Gift", &GiftConfig::giftId, &GiftConfig::dropId); }

std::optional<int> GiftPackConfig::OwnedDaysLeft(int giftId) {
  std::optional<int> days;
  for (const Game::ShopGiftData& gift : engine::Global<PlayerStatePort>().shopGifts()) {
    // The loop goes on after a match, so the last copy wins: copies with 3 and then 12 days give
    // 12.
    if (gift.ItemID == giftId) days = gift.ExpireDays;
  }
  return days;
}

std::vector<std::shared_ptr<GiftConfig>> GiftPackConfig::GetGiftItemList(const GiftPackConfig* config) const {
  return Lines(config->immediatelyItemID, config->immediatelyItemCnt);
}

std::vector<std::shared_ptr<GiftConfig>> GiftPackConfig::GetDailyGiftItemList(const GiftPackConfig* config) const {
  return Lines(config->dailyItemID, config->dailyItemCnt);
}

int GiftPackConfig::GetDailyLeftTime(const GiftPackConfig* config) const {
  // An empty result and a copy with 0 days left look the same here; a caller that must tell them
  // apart needs `OwnedDaysLeft`.
  return OwnedDaysLeft(config->giftId).value_or(0);
}

void GiftPackConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("ShopGiftPack")) {
    detail::RequireParallel(cells, "ImmediatelyItemID", "ImmediatelyItemCnt");
    detail::RequireParallel(cells, "DailyItemID", "DailyItemCnt");
    row->datePos = ExtentionNorra::ParseToVector2(cells.Floats("DatePos"));
    row->icon = cells.Int("Icon");
    TryAddItem(row->giftId, row);
  }
}

}  // namespace vorda
