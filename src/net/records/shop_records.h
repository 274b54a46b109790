// The shop, the walking trader and gifts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/item_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// Buy an entry of the in-game currency shop.
struct ShopBuyData {
  int32_t ShopID = 0;
  int32_t Count = 0;
  bool QuickBuy = false;
  std::string Name;
  std::string Desc;

  WIRE_RECORD;
};

/// The bought count of one shop entry.
struct ShopData {
  int32_t ShopID = 0;
  int32_t BuyCount = 0;  // how many the player has bought (in the entry's limit period)

  WIRE_RECORD;
};

struct ShopDataList {
  std::vector<ShopData> ShopDatas;

  WIRE_RECORD;
};

/// Buy from the walking trader.
struct WalkShopBuyData {
  int32_t WalkID = 0;
  int32_t ShopID = 0;
  int32_t Count = 0;

  WIRE_RECORD;
};

/// One good of the walking trader.
struct WalkShopData {
  int32_t WalkID = 0;
  int32_t ShopID = 0;
  int32_t BuyCount = 0;

  WIRE_RECORD;
};

struct WalkShopDataList {
  std::vector<WalkShopData> Data;  // the goods, in the order the trader shows them

  WIRE_RECORD;
};

/// A timed gift pack the player owns.
struct ShopGiftData {
  int32_t ItemID = 0;      // the gift pack (the pack design row's gift id)
  int32_t ExpireDays = 0;  // days of daily rewards left
  int64_t ExpireTimestamp = 0;

  WIRE_RECORD;
};

/// One limited-time trigger gift.
struct TriggerGiftWrap {
  int32_t GiftID = 0;
  int64_t ExpireTime = 0;  // when it stops being offered

  WIRE_RECORD;
};

struct TriggerGiftList {
  std::vector<TriggerGiftWrap> Gifts;

  WIRE_RECORD;
};

/// Open a choice gift with the chosen reward.
struct ChoiceGiftData {
  int32_t ID = 0;        // the choice gift (column "id" of the choice award table)
  int32_t ChoiceID = 0;  // the chosen option (column "choiceid")

  WIRE_RECORD;
};

/// The items a gift gave.
struct GiftResultData {
  int32_t GiftID = 0;
  std::vector<ItemData> ItemDatas;

  WIRE_RECORD;
};

/// Redeem a gift code.
struct GiftCodeReq {
  std::string Code;
  std::string PlatformID;

  WIRE_RECORD;
};

}  // namespace Game
