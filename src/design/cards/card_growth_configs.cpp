/*
 * Loads four tables on card growth and answers questions about levels, stars and decomposition
 * from their rows. Each `InitInstance` fills its table object, and the lookups then run on that
 * object, so they need the table to be read first. The level methods build on each other: `CalExp`
 * works from the sums of `GetTotalCardExpForLevel`. The texts and icons of star unlocks all pass
 * through `UnlockAt`, which turns a star number into a pair of columns.
 */
#include "design/cards/card_growth_configs.h"

#include "core/text/text.h"
#include "core/util/collections.h"
#include "design/cards/card_config.h"
#include "design/detail/level_experience.h"
#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/object/log.h"

namespace vorda {

void CardUpgradeConfig::InitInstance() {
  const CardUpgradeConfig* previous = nullptr;
  int64_t allLevels = 0;
  for (auto [row, cells] : ReadRows("CardUpgrade")) {
    detail::AddLevelExperience(allLevels, row->NeedExp, "CardUpgrade", row->Level);
    // Relies on rows in ascending level order. With `NeedExp` 10, 20 and 30 for levels 1 to 3,
    // `ExpTotal` becomes 0, 10 and 30; the first row keeps its 0.
    if (previous && previous->Level < row->Level) row->ExpTotal = previous->ExpTotal + previous->NeedExp;
    TryAddItem(row->Level, row);
    maxLevel = std::max(maxLevel, row->Level);
    previous = row;
  }
}

// Adds up the rows afresh instead of reading `ExpTotal`, so a level beyond the table also gets an
// answer: the sum of all rows.
int CardUpgradeConfig::GetTotalCardExpForLevel(int level) const {
  int total = 0;
  for (const CardUpgradeConfig* row : Rows()) {
    if (row->Level < level) total += row->NeedExp;
  }
  return total;
}

int CardUpgradeConfig::GetExpCardForLevel(int level, int toplevel) const {
  // `NeedExp` leads from a row's level to the next, so the step up to `level` is stored one row
  // below. The lowest level has no such row and gives 0.
  const CardUpgradeConfig* below = GetData(level - 1);
  return below && level <= toplevel ? below->NeedExp : 0;
}

int CardUpgradeConfig::CalExp(int startLv, int startExp, int endLv, int endExp) const {
  if (startLv > endLv) return 0;
  if (startLv == endLv) return std::max(0, endExp - startExp);
  int gained = GetTotalCardExpForLevel(endLv) - GetTotalCardExpForLevel(startLv);
  // Experience within a level counts only if that level has a row. With needs of 10, 20 and 30,
  // going from level 1 with 4 to level 3 with 5 gives 30 - 4 + 5 = 31.
  if (ContainsKey(startLv)) gained -= startExp;
  if (ContainsKey(endLv)) gained += endExp;
  return std::max(0, gained);
}

void CardStarUpgradeConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("CardStarUpgrade")) {
    row->ReadCost(cells);
    if (!TryAddItem({row->CardID, row->starLevel}, row)) Log::Error("{0},{1}", row->CardID, row->starLevel);
  }
}

void CardStarUpgradeConfig::ReadCost(const RowCells& cells) {
  const auto& ids = cells.Ints("Needitem");
  // Ids and counts are two parallel columns. Gold goes to its own field, and the rest keeps the
  // column order, on which `Magatama` depends.
  for (const auto& item : UtilGame::ParseItem(ids, cells.Ints("Needcount"))) {
    if (item->IsGold()) {
      gold = item;
    } else {
      itemList.push_back(item);
    }
  }
}

std::shared_ptr<Item> CardStarUpgradeConfig::Magatama() const { return ExtentionBase::GetAt(itemList, 0); }

CardStarUpgradeConfig* CardStarUpgradeConfig::GetItem(int Cardid, int Cardstar) const {
  return GetData({Cardid, Cardstar});
}

std::vector<CardStarUpgradeConfig*> CardStarUpgradeConfig::GetList(int Cardid) const {
  return detail::RowsWhere(Rows(), &CardStarUpgradeConfig::CardID, Cardid);
}

int CardStarUpgradeConfig::GetMaxStar(int Cardid) const {
  // Starting at -1 keeps a card without rows apart from one whose highest star is 0.
  int highest = -1;
  for (const CardStarUpgradeConfig* row : GetList(Cardid)) highest = std::max(highest, row->starLevel);
  return highest;
}

void CardStarUpConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("CardStarUp")) TryAddItem(row->id, row);
}

CardStarUpConfig::Unlock CardStarUpConfig::UnlockAt(int star) const {
  switch (star) {
    case 2: return {unlockIcon2, unlockDes2};
    case 3: return {unlockIcon3, unlockDes3};
    case 4: return {unlockIcon4, unlockDes4};
    case 5: return {unlockIcon5, unlockDes5};
    case 6: return {unlockIcon6, unlockDes6};
    default: return {};
  }
}

std::string CardStarUpConfig::Dialog() const { return ToI18n(dialog); }

bool CardStarUpConfig::IsUnlock(int star) const {
  const Unlock unlock = UnlockAt(star);
  // Either a text or an icon is enough. Stars outside 2 to 6 get an empty `Unlock` and so count as
  // no unlock.
  return ExtentionBase::NotEmpty(unlock.des) || ExtentionBase::NotEmpty(unlock.icon);
}

std::string CardStarUpConfig::UnlockDes(int star) const { return ToI18n(UnlockAt(star).des); }

std::string CardStarUpConfig::GetUnlockIcon(int star) const { return ToI18nPath(UnlockAt(star).icon); }

std::string CardStarUpConfig::UnlockDes2() const { return UnlockDes(2); }

std::string CardStarUpConfig::UnlockDes3() const { return UnlockDes(3); }

std::string CardStarUpConfig::UnlockDes4() const { return UnlockDes(4); }

std::string CardStarUpConfig::UnlockDes5() const { return UnlockDes(5); }

std::string CardStarUpConfig::UnlockDes6() const { return UnlockDes(6); }

void CardDecomposeConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("CardDecompose")) {
    row->cardConfig = CardConfig::_()->GetData(row->cardID);
    const auto& ids = cells.Ints("Item");
    row->rewardList = UtilGame::ParseItem(ids, cells.Ints("Num"));
    TryAddItem({row->cardID, row->star}, row);
  }
}

}  // namespace vorda
