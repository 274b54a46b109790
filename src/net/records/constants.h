// Fixed numbers shared with the server.
#pragma once

#include <cstdint>

namespace Game {

/// The item ids of currencies and special goods.
namespace GOODS_ID {
// Plain int32_t constants rather than a scoped enum, so they compare directly with int32_t item id
// fields without a cast. Being inline, they can be included from many source files and still count
// as one definition.
inline constexpr int32_t GOODS_ID_RMB = 1;
inline constexpr int32_t GOODS_ID_GOLD = 2;
inline constexpr int32_t GOODS_ID_EXP = 3;
inline constexpr int32_t GOODS_ID_STAMINA = 4;
inline constexpr int32_t GOODS_ID_TASKSTAMINA = 5;
inline constexpr int32_t GOODS_ID_SCORE = 6;
inline constexpr int32_t GOODS_ID_PVPTICKET = 7;
inline constexpr int32_t GOODS_ID_TASKINVITE = 8;
inline constexpr int32_t GOODS_ID_POKESTAMINA = 9;
inline constexpr int32_t GOODS_ID_FAVOR = 10;
inline constexpr int32_t GOODS_ID_PVPCOIN = 11;
inline constexpr int32_t GOODS_ID_FOODCOIN = 12;
inline constexpr int32_t GOODS_ID_LETTER = 13;
inline constexpr int32_t GOODS_ID_CARDEXP = 14;
inline constexpr int32_t GOODS_ID_ACTIVITY = 15;
inline constexpr int32_t GOODS_ID_SHININGSTONE1 = 16;
inline constexpr int32_t GOODS_ID_SHININGSTONE2 = 17;
inline constexpr int32_t GOODS_ID_MUFULETTER = 18;
inline constexpr int32_t GOODS_ID_TOKOYOSTAMINA = 19;
inline constexpr int32_t GOODS_ID_LIUWENQIAN = 20;
inline constexpr int32_t GOODS_ID_FRIENDSHIP = 21;
// The ids have gaps from here on: 22 and 23 are skipped, then 25, and later whole ranges. Code
// must not loop from the first id to the last or use an id as a dense array index.
inline constexpr int32_t GOODS_ID_TANUKI = 24;
inline constexpr int32_t GOODS_ID_INVITEDAIBI = 26;
inline constexpr int32_t GOODS_ID_OLLAREFRESH = 27;
inline constexpr int32_t GOODS_ID_SHALOU = 28;
inline constexpr int32_t GOODS_ID_MIANBU = 29;
inline constexpr int32_t GOODS_ID_LUYIN = 30;
inline constexpr int32_t GOODS_ID_SHASHENGSHI = 34;
inline constexpr int32_t GOODS_ID_PENGLAISHI = 99;
// Distinct from GOODS_ID_RMB, which is 1: a test for one id does not match the other.
inline constexpr int32_t GOODS_ID_NEWRMB = 100;
inline constexpr int32_t GOODS_ID_EVENTCOIN1 = 201;
inline constexpr int32_t GOODS_ID_EVENTCOIN2 = 202;
inline constexpr int32_t GOODS_ID_EVENT2TICKET = 203;
inline constexpr int32_t GOODS_ID_GAIDENITEM = 903;
inline constexpr int32_t GOODS_ID_YUGANG = 10001;
inline constexpr int32_t GOODS_ID_ANLAIGANG = 10002;
inline constexpr int32_t GOODS_ID_QINGSHENGHUN = 10003;
inline constexpr int32_t GOODS_ID_HUANG = 10008;
inline constexpr int32_t GOODS_ID_QI = 10009;
inline constexpr int32_t GOODS_ID_XING = 10010;
inline constexpr int32_t GOODS_ID_HE = 10011;
inline constexpr int32_t GOODS_ID_ZHILING = 10019;
inline constexpr int32_t GOODS_ID_VOUCHERYUE = 10101;
inline constexpr int32_t GOODS_ID_VOUCHERRRI = 10102;
inline constexpr int32_t GOODS_ID_VOUCHERHONG = 10103;
inline constexpr int32_t GOODS_ID_JINZHIYINGLONG = 10205;
inline constexpr int32_t GOODS_ID_LIZHIBAOYU = 13103;
inline constexpr int32_t GOODS_ID_ZHIZHIBAOYU = 13104;
}  // namespace GOODS_ID

namespace VersionType {
// All six constants equal 1, so a comparison cannot tell one from another, and two of them cannot
// be case labels in the same switch.
inline constexpr int32_t Version_1 = 1;
inline constexpr int32_t Version_2 = 1;
inline constexpr int32_t Version_3 = 1;
inline constexpr int32_t Version_R1 = 1;
inline constexpr int32_t Version_R2 = 1;
inline constexpr int32_t Version_R3 = 1;
}  // namespace VersionType

/// The companion entry of the dispatch slot at position p is stored at p plus this offset.
namespace GaidenAwaidPos {
// Position 0 maps to 10000 and position 3 to 10003; subtracting the offset gives the position
// back. Slot positions must stay below 10000, or a slot's own key would meet the companion key of
// another: position 10003 would collide with the companion of position 3.
inline constexpr int32_t GaidenAwaidPos_Begin = 10000;
}  // namespace GaidenAwaidPos

}  // namespace Game
