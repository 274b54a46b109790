#pragma once

#include <array>
#include <string_view>

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// The enumerators' names are text keys.
enum class ItemType {
  GOODS_TYPE_ITEM = 1,
  GOODS_TYPE_CARD,
  GOODS_TYPE_WEAPON,
  GOODS_TYPE_FOOD,
  GOODS_TYPE_WEAPONDESIGN,
  GOODS_TYPE_RECIPE,
  GOODS_TYPE_TASK,
  GOODS_TYPE_SPECIAL,
  GOODS_TYPE_GIFT,
  GOODS_TYPE_CONDIMENT,
  GOODS_TYPE_GEM,
  GOODS_TYPE_CARDCHIP,
  GOODS_TYPE_ICONBORDER,
  GOODS_TYPE_SKILLADVANCE,
  GOODS_TYPE_CARDEXP,
  GOODS_TYPE_TRAIN,
  GOODS_TYPE_POTION,
  GOODS_TYPE_GIFTPACK,
  GOODS_TYPE_WEAPONRESOURCE,
  GOODS_TYPE_ICON = 30,
  GOODS_TYPE_OFFLINE_ACTIVITY_MAX,
  GOODS_TYPE_FOOD_MATERIAL,
  GOODS_TYPE_SELECTREWARD,
  GOODS_TYPE_ROOM_BG,
  GOODS_TYPE_SHOWERGEL,
  GOODS_TYPE_MILK,
  GOODS_TYPE_BOOK,
  GOODS_TYPE_PAINTING,
  Max,
};

/// A tab of the bag: 2 holds weapons, 3 gems, 4 food and 6 gifts.
enum class PBType { Null, PBType_1, PBType_2, PBType_3, PBType_4, PBType_5, PBType_6 };

/// How a missing item can be bought on the spot.
enum class GainType { None, QuickBuy, Store };

/// The catalogue of everything that the player can own, spend or receive.
class ItemConfig : public SingletonConfig<int, ItemConfig> {
 public:
  /// The backgrounds by quality; 0 and 1 share the first.
  static constexpr std::array<std::string_view, 7> sprQualityBggs{
      "UIMain/Img/icon/item/Item_Q1_bgg", "UIMain/Img/icon/item/Item_Q1_bgg", "UIMain/Img/icon/item/Item_Q2_bgg",
      "UIMain/Img/icon/item/Item_Q3_bgg", "UIMain/Img/icon/item/Item_Q4_bgg", "UIMain/Img/icon/item/Item_Q5_bgg",
      "UIMain/Img/icon/item/Item_Q6_bgg"};

  std::string Name() const;
  std::string Des() const;
  std::string ItemTypeName() const;
  std::string QualityResBgg() const;
  std::string SmallIcon() const;

  /// On the table object.
  std::vector<ItemConfig*> GetItems(vorda::ItemType itemType) const;

  COLUMN_NAMED("id") int ItemID = 0;
  /// A text key, which lacks its ending, "-name".
  COLUMN std::string name;
  COLUMN_NAMED("type") vorda::ItemType ItemType{};
  /// 0 to 6.
  COLUMN_NAMED("quality") int Quality = 0;
  COLUMN_NAMED("res") std::string Icon;
  /// By type. The first is a fragment's card, a weapon material's experience, or the fatigue that milk takes away.
  COLUMN_NAMED("param") std::vector<int> Params;

  // Text keys.
  COLUMN_NAMED("des") std::string desc;
  COLUMN std::string getway;

  // In the bag.
  COLUMN_NAMED("bptype") vorda::PBType PBType{};
  bool ShowInPB = false;
  bool CanUseInPB = false;
  bool IsCanBatchUse = false;
  int BatchUseMaxCount = 0;

  // Buying it on the spot: the way and the shop offer. Only the first of each counts.
  std::vector<GainType> gainType;
  /// The most that the player may own; 0 for no limit.
  int limitnum = 0;
  std::vector<int> detailWay;

 private:
  void InitInstance() override;
};

/// An item row and how many of it to pay.
struct CostItem {
  ItemConfig* item = nullptr;
  int num = 0;
};

}  // namespace vorda
