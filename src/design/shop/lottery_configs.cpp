/*
 * Loads the gacha tables, links them to each other, and prepares the sorted lists and texts that
 * their screens show. A `LotteryConfig` points to its `LotteryOpen` page, which points to the
 * `LotteryGroup` of the same id, so a link can be followed without another lookup. Either link may
 * lead nowhere, and the sorting here allows for a gacha without a page. The rates are apart from
 * this: each `LotteryExplain` row lists the gachas it applies to, and the two explain methods
 * split those rows into cards and kinds of result.
 */
#include "design/shop/lottery_configs.h"

#include <limits>

#include "core/text/text.h"
#include "core/util/ordering.h"
#include "design/cards/card_config.h"
#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "net/records/constants.h"

namespace vorda {
namespace {

/// Ends with the shorter of the two lists.
std::vector<CostItem> Costs(const std::vector<int>& ids, const std::vector<int>& counts) {
  std::vector<CostItem> costs;
  for (size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) {
    // The item is looked up now and kept as a pointer, which `GetLotteryType` tests for null
    // before use.
    costs.push_back({ItemConfig::_()->GetData(ids[i]), counts[i]});
  }
  return costs;
}

std::string JoinItems(const std::vector<int>& ids) {
  std::vector<std::string> texts;
  for (const int id : ids) {
    // A 0 is an empty place and is left out, so {10101, 0, 10102} gives "10101,10102". Positions
    // in the text therefore need not match those in the list.
    if (id != 0) texts.push_back(std::to_string(id));
  }
  return Join(texts, ",");
}

int PageOrder(const LotteryConfig* gacha) {
  // The largest int puts a gacha without a page behind the others.
  return gacha->openConfig ? gacha->openConfig->order : std::numeric_limits<int>::max();
}

/// Null unless the item is a card.
CardConfig* CardOfItem(int itemID) {
  const ItemConfig* item = ItemConfig::_()->GetData(itemID);
  // A card shares its id with its item, so the same number serves for both lookups.
  return item && item->ItemType == ItemType::GOODS_TYPE_CARD ? CardConfig::_()->GetData(itemID) : nullptr;
}

}  // namespace

void LotteryGroup::InitInstance() { ReadTable("LotteryGroup", &LotteryGroup::GroupID); }

void LotteryOpen::InitInstance() {
  for (auto [row, cells] : ReadRows("LotteryOpen")) {
    // The column holds a text key; from here on the field holds the translated text.
    row->LotteryHelp = ToI18n(row->LotteryHelp);
    row->NoticeNotEnough = ToI18n(row->NoticeNotEnough);
    row->topItemStr = JoinItems(row->TopItem);
    row->groupConfig = LotteryGroup::_()->GetData(row->id);
    row->ShowEffect = cells.Int("ShowEffect") == 1;
    row->EffectPos = cells.String("EffectPos");
    row->PoolMat = cells.String("PoolMat");
    TryAddItem(row->id, row);
  }
}

int LotteryConfig::GetLotteryType() const {
  // Only the first cost decides the type, and the ticket is tested before the activity: a gacha
  // that costs the ticket is 1 even when it has an `OperationID`.
  const ItemConfig* price = CostList.empty() ? nullptr : CostList.front().item;
  if (price && price->ItemID == Game::GOODS_ID::GOODS_ID_VOUCHERYUE) return 1;
  return OperationID.empty() ? 2 : 3;
}

int LotteryConfig::SortLotteryConfig(const LotteryConfig* a, const LotteryConfig* b) {
  const int orderA = PageOrder(a);
  const int orderB = PageOrder(b);
  // Also covers two gachas without a page, as both have the largest order. Ids 12 and 10 give 10 -
  // 12 = -2, so 12 comes first.
  if (orderA == orderB) return b->LotteryType - a->LotteryType;
  // A gacha without a page has no order to subtract.
  return a->openConfig && b->openConfig ? orderA - orderB : Compare(orderA, orderB);
}

void LotteryConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Lottery")) {
    const auto& items = cells.Ints("needitem");
    row->CostList = Costs(items, cells.Ints("neednum"));
    const auto& items2 = cells.Ints("needitem2");
    row->CostList2 = Costs(items2, cells.Ints("neednum2"));
    row->DropID = cells.Ints("dropid");
    row->Desc = ToI18n(cells.String("desc"));
    row->OperationID = cells.Ints("OperationID");
    row->Level = cells.Int("Level");
    row->StoryID = cells.Int("StoryID");
    row->StageID = cells.Int("StageID");
    row->RecordType = cells.Int("RecordId");
    row->FreeNum = cells.Int("FreeNum");
    row->DiscountNum = cells.Int("DiscountNum");
    row->DiscountItemID = cells.Int("DiscountItemID");
    row->DiscountItemNum = cells.Int("DiscountItemNum");
    row->Type = cells.Int("Type");
    row->openConfig = LotteryOpen::_()->GetData(cells.Int("OpenID"));
    TryAddItem(row->LotteryType, row);
  }
}

std::vector<LotteryExplain::CardInfo> LotteryExplain::GetCardExplain(int id) const {
  std::vector<CardInfo> cards;
  for (const LotteryExplain* line : Rows()) {
    if (line->itemid == 0 || !detail::Lists(line->relatedlottery, id)) continue;
    CardConfig* card = CardOfItem(line->itemid);
    // A card that several lines name keeps the rate of the first such line in the table.
    if (card && std::ranges::count(cards, card, &CardInfo::card) == 0) cards.push_back({card, line->probability});
  }
  // The projection hands the comparator the cards alone, and none is null because of the check
  // above. The sort needs a yes or no, hence the test of the three-way result against 0.
  std::ranges::stable_sort(
      cards, [](auto* x, auto* y) { return SortCardConfig(x, y) < 0; }, &CardInfo::card);
  return cards;
}

std::vector<std::string> LotteryExplain::GetTypeExplain(int id) const {
  std::vector<std::string> texts;
  for (const LotteryExplain* line : Rows()) {
    // The reverse of the test in `GetCardExplain`: here the lines without an item are the ones
    // wanted.
    if (line->itemid != 0 || !detail::Lists(line->relatedlottery, id)) continue;
    texts.push_back(Format("{0};{1}%", line->name, line->probability));
  }
  return texts;
}

int LotteryExplain::SortCardConfig(const CardConfig* x, const CardConfig* y) {
  // `Rarity` is taken from the other card on each side, which turns its order round: 5 against 4
  // compares 4 with 5, is negative, and puts the 5 first. The ids are not swapped and so rise.
  return Compare(std::tie(y->Rarity, x->CardId, x->HeroId), std::tie(x->Rarity, y->CardId, y->HeroId));
}

void LotteryExplain::InitInstance() {
  for (auto [row, cells] : ReadRows("LotteryExplain")) {
    // Converted before the division, which would otherwise drop the fraction: 150 gives 1.5, not
    // 1.
    row->probability = static_cast<float>(cells.Int("probability")) / 100;
    row->name = ToI18n(cells.String("name"));
    row->relatedlottery = cells.Ints("relatedlottery");
    TryAddItem(row->id, row);
  }
}

}  // namespace vorda
