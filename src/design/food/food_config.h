#pragma once

#include "design/framework/table/singleton_config.h"
#include "design/items/prop_data.h"

namespace vorda {

class ItemConfig;

enum class FoodEatType { None, Bowl, Hand, Chopsticks };

/// A dish. Its id is also that of its item.
class FoodConfig : public SingletonConfig<int, FoodConfig> {
 public:
  /// Its item's row. Named as the class, so the class is named in full in this one.
  vorda::ItemConfig* ItemConfig() const;
  /// Null when the dish has no such bonus.
  const PropData* GetPropData(PropType propType) const;
  bool isAddFavor() const;
  /// How many the player has of this dish and its variants.
  int Count() const;

  /// The portrait's animation; empty for none.
  std::string EatAnimation() const;
  std::string FavorDes() const;
  std::string FatigueDes() const;

  COLUMN_NAMED("id") int ItemID = 0;
  COLUMN_NAMED("fullPoint") int FullPoint = 0;
  COLUMN_NAMED("faverPoint") int FavorPoint = 0;
  COLUMN int level = 0;
  COLUMN std::string bigIcon;
  /// In whole points; the table gives hundredths.
  int AddFatigue = 0;
  /// Favor and fatigue, if it gives any, and then its attribute bonuses.
  std::vector<PropData> PropList;

  std::string Effect;
  FoodEatType EatType{};
  /// What the heroines' likes and dislikes go by.
  std::vector<std::string> tag;
  /// Shared by the variants of one dish.
  int baseID = 0;
  int UseType = 0;

 private:
  void InitInstance() override;
  /// Favor and fatigue first, then a bonus for each attribute number.
  void ParsePropData(const std::vector<int>& ids, const std::vector<UnsafeFix64>& values);

  /// Looked up on first read and kept.
  mutable vorda::ItemConfig* item = nullptr;
};

}  // namespace vorda
