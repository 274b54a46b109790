#pragma once

#include <optional>

#include "design/framework/table/singleton_config.h"
#include "engine/object/math.h"

namespace vorda {

/// One drop of a gift, by gift and drop. Outside the table it is a line of a gift pack: the item `dropId`, and `count`.
class GiftConfig : public SingletonConfig<PairKey<int, int>, GiftConfig> {
 public:
  /// On the table object.
  std::vector<GiftConfig*> GetGiftItemList(int giftId) const;

  COLUMN_NAMED("id") int giftId = 0;
  COLUMN_NAMED("dropid") int dropId = 0;
  int count = 0;

 private:
  void InitInstance() override;
};

/// A gift pack of the shop: some items at once, and others every day for `totalDays`. Its id is also that of its item.
class GiftPackConfig : public SingletonConfig<int, GiftPackConfig> {
 public:
  /// The days left of the player's latest copy of that pack.
  static std::optional<int> OwnedDaysLeft(int giftId);

  // On the table object.
  std::vector<std::shared_ptr<GiftConfig>> GetGiftItemList(const GiftPackConfig* config) const;
  std::vector<std::shared_ptr<GiftConfig>> GetDailyGiftItemList(const GiftPackConfig* config) const;
  /// 0 when the player has none.
  int GetDailyLeftTime(const GiftPackConfig* config) const;

  COLUMN_NAMED("GiftID") int giftId = 0;
  COLUMN_NAMED("TotalDays") int totalDays = 0;
  COLUMN_NAMED("ImmediatelyItemID") std::vector<int> immediatelyItemID;
  COLUMN_NAMED("ImmediatelyItemCnt") std::vector<int> immediatelyItemCnt;
  COLUMN_NAMED("DailyItemID") std::vector<int> dailyItemID;
  COLUMN_NAMED("DailyItemCnt") std::vector<int> dailyItemCnt;

  // Its display.
  KNOWN_AS("template") COLUMN_NAMED("Template") int Template = 0;
  COLUMN_NAMED("BG") std::string imgBg;
  Vector2 datePos{};
  int icon = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
