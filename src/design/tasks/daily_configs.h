// What comes round every day: gifts, greetings, tasks and the weekly sign-in.
#pragma once

#include <optional>

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"

namespace vorda {

class CardConfig;

class DailyGiftConfig : public SingletonConfig<int, DailyGiftConfig> {
 public:
  COLUMN int id = 0;
  COLUMN std::vector<int> ItemID;
  COLUMN std::vector<int> ItemCnt;

 private:
  void InitInstance() override;
};

/// What a heroine says at the daily check-in.
class DailyGiftWishConfig : public SingletonConfig<int, DailyGiftWishConfig> {
 public:
  /// A wish at random, to be formatted with the days checked in. Weights that sum to less than 100 leave room for none.
  std::string GetWish() const;

  COLUMN int HeroID = 0;
  COLUMN std::vector<std::string> Wish;
  /// In percent.
  COLUMN std::vector<int> Weight;

 private:
  void InitInstance() override;
};

class DailyTaskConfig : public SingletonConfig<int, DailyTaskConfig> {
 public:
  /// At least 1. A lower `goal` is raised for good.
  int Goal() const;
  std::string Name() const;
  std::string Desciption() const;

  COLUMN_NAMED("ID") int id = 0;
  COLUMN_NAMED("Goal") mutable int goal = 0;

  // Text keys.
  COLUMN std::string name;
  COLUMN_NAMED("description") std::string desciption;

  COLUMN int sort = 0;
  ItemList rewardList;
  /// The activity that it belongs to; 0 for none.
  int OperationID = 0;
  int jumpID = 0;

 private:
  void InitInstance() override;
};

/// A card that the weekly sign-in offers, and its picture there, if the row gives one.
struct SSRCard {
  SSRCard(CardConfig* config, std::optional<std::string> icon) : config(config), icon(std::move(icon)) {}

  CardConfig* config = nullptr;
  std::optional<std::string> icon;
};

/// A day of the weekly sign-in, or its special row, which offers a choice of cards.
class WeeklySignConfig : public SingletonConfig<int, WeeklySignConfig> {
 public:
  std::string Dayth() const;

  COLUMN_NAMED("ID") int id = 0;
  /// This is the special row.
  bool isFlag = false;
  ItemList rewardList;

  // On the table object: the days in table order; the special row, its cards, and what they cost.
  std::vector<WeeklySignConfig*> AutoSignList;
  WeeklySignConfig* SSRConfig = nullptr;
  std::vector<SSRCard> cardList;
  ItemList needList;

 private:
  void InitInstance() override;
  void ReadCardChoice(const std::vector<int>& cardIDs, const RowCells& cells);
};

}  // namespace vorda
