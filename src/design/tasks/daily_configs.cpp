/*
 * Loads the tables for daily gifts, wishes, daily tasks and the weekly sign-in, and picks or
 * formats their texts. Most of what is loaded goes onto the row. The sign-in loader also gathers
 * results on the table object it runs on, so its day list, special row, cards and cost are read
 * from there.
 */
#include "design/tasks/daily_configs.h"

#include "core/util/collections.h"
#include "design/cards/card_config.h"
#include "design/detail/list_cells.h"
#include "design/detail/weights.h"
#include "design/framework/locale/to_i18n.h"

namespace vorda {

void DailyGiftConfig::InitInstance() { ReadTable("DailyGift", &DailyGiftConfig::id); }

std::string DailyGiftWishConfig::GetWish() const {
  const int index = detail::IndexAtWeight(Weight, engine::Random::Range(0, 100));
  // With weights 30 and 50, a roll of 90 lies past their sum of 80, so the index is negative and
  // the wish is empty.
  return index < 0 ? "" : ToI18n(Wish[index]);
}

void DailyGiftWishConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("DailyGiftWish")) {
    // GetWish uses a position in `Weight` as an index into `Wish`, so the two lists must match.
    detail::RequireParallel(cells, "Weight", "Wish");
    TryAddItem(row->HeroID, row);
  }
}

int DailyTaskConfig::Goal() const { return goal = std::max(goal, 1); }

std::string DailyTaskConfig::Name() const { return ToI18n(name); }

std::string DailyTaskConfig::Desciption() const { return _ToI18nFormate(desciption, Goal()); }

void DailyTaskConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("DailyTask")) {
    const auto& ids = cells.Ints("ItemID");
    row->rewardList = UtilGame::ParseItem(ids, cells.Ints("ItemCnt"));
    row->OperationID = cells.Int("OperationID");
    row->jumpID = cells.Int("JumpID");
    TryAddItem(row->id, row);
  }
}

std::string WeeklySignConfig::Dayth() const { return _ToI18nFormate("dayth", id); }

void WeeklySignConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Checkin")) {
    row->isFlag = cells.Int("Flag") != 0;
    const std::vector<int>& rewardIDs = cells.Ints("RewardID");
    // The flag decides what RewardID means: card ids on the special row, item ids on a day. Should
    // several rows be flagged, the last one replaces the choice of those before it.
    if (row->isFlag) {
      SSRConfig = row;
      ReadCardChoice(rewardIDs, cells);
    } else {
      row->rewardList = UtilGame::ParseItem(rewardIDs, cells.Ints("RewardCnt"));
      AutoSignList.push_back(row);
    }
    TryAddItem(row->id, row);
  }
}

void WeeklySignConfig::ReadCardChoice(const std::vector<int>& cardIDs, const RowCells& cells) {
  cardList.clear();
  const std::vector<std::string>& icons = cells.Strings("icons");
  for (size_t i = 0; i < cardIDs.size(); ++i) {
    // The picture list may be shorter than the card list: with three cards and two icons, the
    // third card gets no icon.
    cardList.push_back(
        {CardConfig::_()->GetData(cardIDs[i]), i < icons.size() ? std::optional(icons[i]) : std::nullopt});
  }
  const auto& needIDs = cells.Ints("NeedItem");
  needList = UtilGame::ParseItem(needIDs, cells.Ints("NeedCnt"));
}

}  // namespace vorda
