// The client and the stand-in share the codec, so these bytes are written by hand: a round trip would not notice a
// field of the wrong width or in the wrong place.
#include <gmock/gmock.h>

#include "net/hex.h"
#include "net/records/backend_records.h"
#include "net/records/login_records.h"
#include "net/records/snapshot_records.h"
#include "net/transport/record_codec.h"
#include "script/vorda_lua.h"

namespace vorda {
namespace {

using namespace Game;
using test::Hex;
using testing::ElementsAre;

// Writes the record into a new packet and returns only the bytes that count as data, without the
// rest of the packet's storage, so that the result can be held against hand-written hex.
template <class T>
engine::Bytes Encoded(const T& record) {
  Packet packet;
  Encode(packet, record);
  return packet.GetData();
}

TEST(Records, SmallRecords) {
  // A string is a two-byte length and then its bytes, with nothing to end it: the empty one is
  // 0000 and "ab" is 0200 6162.
  EXPECT_EQ(Encoded(StringKVWrap{"", "ab"}), Hex("0000 0200 6162"));
  EXPECT_EQ(Encoded(IntFloatPairWrap{1, 1.5f}), Hex("01000000 0000c03f"));
  // The event is an enum of two bytes, 0300, while the count of the list behind it takes four.
  EXPECT_EQ(Encoded(StatLogData{StatLogEvent::StatLogEvent_Story, {"x"}}), Hex("0300 01000000 0100 78"));
  // 65535 fills both bytes of the story class; written any wider, it would push the number behind
  // it out of place.
  EXPECT_EQ(Encoded(StoryUploadData{StoryClass{65535}, 1}), Hex("ffff 01000000"));
  // What lies between the id and GiftSend is not named here, yet it is written with its default,
  // one zero byte.
  EXPECT_EQ(Encoded(InternalFriendData{.UID = 1, .GiftSend = true}), Hex("0100000000000000 00 01"));
}

TEST(Records, AnAutomaticMailIsASystemMailWithItsPeriodBehind) {
  const std::string mail =
      "0100000000000000 010074 0000 0000 0000 02000000 00000000"
      "0000000000000000 0000000000000000 0000 0000000000000000 03000000";
  // The three times follow the mail as eight-byte numbers. Were they read ahead of the mail's own
  // fields, AutoTimeStart would come out as the mail's id, 1, instead of 4.
  Packet packet(Hex(mail + "0400000000000000 0500000000000000 0600000000000000"));
  const auto automatic = Decode<SystemAutoMailData>(packet);
  EXPECT_TRUE(packet.End());
  EXPECT_EQ(automatic.Title, "t");
  EXPECT_EQ(automatic.MinLevel, 2);
  EXPECT_EQ(automatic.MailDeleteTag, 3);
  EXPECT_THAT((std::vector{automatic.AutoTimeStart, automatic.AutoTimeEnd, automatic.AutoTimeDetail}),
              ElementsAre(4, 5, 6));
  // A plain system mail must give exactly the first part of those bytes, so the automatic one adds
  // its fields only at the end.
  EXPECT_EQ(Encoded(SystemMailData{.MailID = 1, .Title = "t", .MinLevel = 2, .MailDeleteTag = 3}), Hex(mail));
}

TEST(Records, ScriptsEncodeAndDecodeARecordThroughItsOwnMembers) {
  // Encoding leaves the position behind the last byte written, so the position is the encoded
  // length. The script has to note it before it goes back to 0 for reading.
  const std::vector<Any> results = VordaLua::DoString(R"(
    local packet = vorda.Packet()
    vorda.GmCmdDataReq({Kind = "gold", Dataid = "2", Count = 500}):Encode(packet)
    local bytes = packet:Position()
    packet:SetPosition(0)
    local back = vorda.GmCmdDataReq()
    back:Decode(packet)
    return bytes, back.Kind, back.Dataid, back.Count)");
  // The results are indexed below, so a script that returned fewer must stop the test here.
  ASSERT_EQ(results.size(), 4u);
  // The expected length comes from encoding the same record in C++, so this line compares the
  // script's way with the direct one.
  EXPECT_EQ(results[0].As<int64_t>(), std::ssize(Encoded(GmCmdDataReq{"gold", "2", 500})));
  EXPECT_EQ(results[1].As<std::string>(), "gold");
  EXPECT_EQ(results[2].As<std::string>(), "2");
  EXPECT_EQ(results[3].As<int64_t>(), 500);
}

TEST(Records, LoginRequest) {
  // The texts run through the alphabet in wire order, so two swapped fields show as swapped
  // letters, which equal or empty texts would hide.
  const LoginTokenDataReq request{.AccPtID = "a",
                                  .Account = "b",
                                  .DeviceType = "c",
                                  .PartnerID = "d",
                                  .Version = "e",
                                  .Reconnect = true,
                                  .Token = "f",
                                  .Extension = "g",
                                  .ScreenWidth = 1334,
                                  .ScreenHeight = 750,
                                  .DeviceModule = "h",
                                  .DeviceID = "i",
                                  .GraphicAPILevel = 3,
                                  .BuildNum = 4,
                                  .Network = "j",
                                  .TelecomOper = "k",
                                  .Channel = "l",
                                  .OSType = 1,
                                  .PayToken = "m",
                                  .InstallChannel = "n",
                                  .StartPriv = false,
                                  .PF = "o",
                                  .PFValue = "p"};
  // 1334 is 0x0536 and 750 is 0x02ee, written low byte first as 36050000 and ee020000. OSType
  // takes two bytes, the API level and the build number four, and the two flags one each.
  EXPECT_EQ(Encoded(request), Hex("010061 010062 010063 010064 010065 01 010066 010067 36050000 ee020000 010068 010069"
                                  "03000000 04000000 01006a 01006b 01006c 0100 01006d 01006e 00 01006f 010070"));
}

TEST(Records, StageEndReport) {
  // Card 7 stands in two lists whose entries have different fields. What is left out still takes
  // its bytes, such as the eight zeros behind EquipID.
  const StageEndData report{
      .StageID = 101,
      .CompleteWave = 3,
      .CardData = {{.CardUID = 7, .MaxHp = 500, .CurHp = 20, .Combos = {1, 2, 3, 4}}},
      .TriggerWaveComplete = true,
      .Data = {.Cards = {{.CardUID = 7, .Level = 9, .Star = 2, .EquipID = -1}}, .Data = {0x1f, 0x8b, 0x08}},
      .BattleTime = 61,
      .ProgressData = {.StageHP = 0.5f}};
  // CompleteWave takes two bytes next to a four-byte stage id; 500 is f4010000, -1 is ffffffff and
  // 0.5 is 0000003f. The raw data is a four-byte count and then one byte for each element, whereas
  // each combo takes four.
  EXPECT_EQ(Encoded(report), Hex("65000000 0300"
                                 "01000000 07000000 f4010000 14000000 04000000 01000000 02000000 03000000 04000000"
                                 "01"
                                 "01000000 07000000 09000000 02000000 ffffffff 00000000 00000000 03000000 1f8b08"
                                 "3d000000"
                                 "0000003f 00000000"));
}

// A top-level number holds its own position among the 76 fields.
const char kSnapshot[] =
    "0100000000000000 010067 010070 01006e 0500000000000000 06000000"  // UID to Level
    // Heros
    "01000000 0b000000 0c000000 0d000000 00000000 01000000 05000000 01000000 09000000 0200 00000000"
    "00000000 00000000 0000000000000000 00000000 00000000 01 00 01 00000000 00000000 00 0400 00 00"
    "c7000000 00000000 00000000 00000000 00000000 01000000 08000000 0100 00000000 00000000 03000000"
    "00000000 6300000000000000 01 00 00000000 01000000 01000000 0000c03f"
    // Cards
    "01000000 15000000 16000000 17000000 0000000001000000 02000000 00000000"
    "01000000 1f000000 02000000 00000000 00000000 0100 01000000 2a000000 01000000 01"
    "01000000 02000000 00000000 f4010000"  // Items
    // Equips
    "01000000 29000000 2a000000 00000000 00000000 16000000 01000000 0200 07000000 00000000 0000803e"
    "00000000 00000000 05000000 00000000 03000000 00000040"
    "00000000 00000000 0d000000 02000000 0100 0200"  // Skills to OpenFunc
    // Honjin
    "01000000 33000000 0100 0000000000000000 00000000 00000000 0000000000000000 0000000000000000 34000000"
    "00000000 01000000 35000000 0200 0000000000000000 00000000 01000000 03000000"
    "00000000 00000000 00000000 00000000"                                               // Foods to HonjinArea
    "01000000 65000000 03000000 010001 00000000 16000000 00000000 00000000 00000000"    // Stages to TriggerStages
    "1a00000000000000 1b000000 1c000000 1d00000000000000 010073 00000000"               // CreateTime to Shops
    "00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 20000000"  // Statistics
    "00000000 22000000 00000000 02000000 0100 0200 00000000"                            // NewbieTasks to Achievements
    "78000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000"  // Limits
    "00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 25000000"
    "00000000 00000000 00000000 00000000 2a00000000000000 01 2c00000000000000"    // UnlockBorder to PvPRefreshTime
    "00000000 00000000 00000000"                                                  // PlayedBattleID to Mufus
    "00000000 00000000 00000000 00000000 00000000 00000000 01 30000000 31000000"  // MufuStateData, TokoyoLevel
    // TokoyoDatas
    "01000000 3d000000 00000000 00000000 0100 01000000 00000000 01 02000000 03000000 02000000 0100 0200"
    "00000000 00000000 00000000 00000000 00000000 0100"
    "00000000 34000000 35000000 00000000 37000000 00 01 3a000000 3b000000"  // UnlockIcon to TotalGaidens
    "01 00000000 3c000000 00000000 00000000 00000000 00000000"              // LongSigninData
    "3d000000 3e000000 00000000 00000000 41000000 00000000 4300000000000000 44000000 45000000"
    // OllaDatas
    "01000000 47000000 0b000000 00000000 00000000 00000000 00000000 00000000 00000000"
    "01000000 48000000 01000000 49000000 4a000000 00000000"
    "00000000 48000000 00000000"                                                     // ChapData to OpTasks
    "ffffffff 0000000000000000 0000000000000000 0000000000000000 00000000 00000000"  // HangDove
    "4b000000 4c00000000000000";

TEST(Records, SnapshotDecodesToItsLastByteAndNoFurther) {
  // Two extra bytes stand behind the snapshot. A decoder that read a field too many would eat into
  // them, and one that stopped early would leave more than two.
  Packet packet(Hex(std::string(kSnapshot) + "abcd"));
  const auto player = Decode<PlayerWrap>(packet);
  EXPECT_EQ(packet.Remaining(), 2);
  // Encoding must give back every byte, which catches a field lost on the way. Two errors that
  // cancel each other out would still pass, hence the values checked below.
  EXPECT_EQ(Encoded(player), Hex(kSnapshot));

  EXPECT_EQ(player.GUID + player.PID + player.UserName + player.Sign, "gpns");
  // A field read from its neighbour's place shows the wrong position number: LastGuardAwardTime
  // comes from 1d00000000000000 and must be 29. The element type is int64_t because four-byte and
  // eight-byte fields stand here together.
  EXPECT_THAT((std::vector<int64_t>{player.UID,
                                    player.ServerTime,
                                    player.Level,
                                    player.StoryID,
                                    player.IconID,
                                    player.CreateTime,
                                    player.IconBorder,
                                    player.GuardID,
                                    player.LastGuardAwardTime,
                                    player.Statistics.TotalInvite,
                                    player.NewbieAwards.FinishCnt,
                                    player.Limits.MaxOllaRefreshCnt,
                                    player.WalkShopTime,
                                    player.PvPRefreshTime,
                                    player.MufuStateData.MufuRemainNum,
                                    player.TokoyoLevel,
                                    player.RenameCount,
                                    player.ServerID,
                                    player.OpTokoyoLevel,
                                    player.TotalHangTimes,
                                    player.TotalGaidens,
                                    player.LongSigninData.TotalDays,
                                    player.FoodChapterTimes,
                                    player.EquipSoulGoldReduce,
                                    player.OllaDailyRefreshCnt,
                                    player.LastLogoutTime,
                                    player.LastLogoutActivity,
                                    player.HouseBackground,
                                    player.EnhanceGoldReduce,
                                    player.PvPRankReward,
                                    player.NewbieTaskEndTime}),
              testing::ElementsAreArray({1,  5,  6,  13, 22, 26, 27, 28, 29, 32, 34, 37, 42, 44, 48, 49,
                                         52, 53, 55, 58, 59, 60, 61, 62, 65, 67, 68, 69, 72, 75, 76}));

  // With at(), a list wrongly decoded as empty throws instead of being read out of bounds.
  const HeroData& hero = player.Heros.HeroDatas.at(0);
  EXPECT_EQ(hero.Information.at(0).InfoState, HeroInfoState::HeroInfoState_Read);
  EXPECT_EQ(hero.MaxCardStar, 4);
  // c7 is 12 * 16 + 7 = 199, which a signed byte could not hold.
  EXPECT_EQ(hero.Fatigue, 199);
  EXPECT_EQ(hero.HeroState, 3);
  EXPECT_EQ(hero.GainTime, 99);
  // 1.5, like the 0.25 further down, is exact in binary, so floats can be compared for equality.
  EXPECT_EQ(hero.TrainProp.at(0).Value, 1.5f);
  // The bytes 0000000001000000 have their 1 in the upper half. A four-byte read would give 0 and
  // leave the 1 to the next field.
  EXPECT_EQ(player.Cards.at(0).CardExp, int64_t{1} << 32);
  EXPECT_EQ(player.Cards.at(0).CardSkill.at(0).SkillInvalid, 1);
  EXPECT_EQ(player.Items.at(0).Count, 500);
  EXPECT_EQ(player.Equips.at(0).EquipSlot.at(0).PropExtra, 0.25f);
  EXPECT_EQ(player.Equips.at(0).SoulLevel, 5);
  EXPECT_EQ(player.Honjin.Honjins.at(0).HonjinEventID, 52);
  EXPECT_EQ(player.Honjin.HonjinTask.at(0).TaskFinishData.Param, 3);
  // A four-byte count of 3 and one byte for each flag, 010001.
  EXPECT_THAT(player.Stages.at(0).StarAward, ElementsAre(true, false, true));
  // The elements take two bytes each, 0100 0200; read as one four-byte number they would be
  // 131073.
  EXPECT_THAT(player.TokoyoDatas.at(0).Box, ElementsAre(1, 2));
  EXPECT_EQ(player.OllaDatas.at(0).Area.at(0).OllaEvent.at(0).PostID, 74);
  EXPECT_EQ(player.HangDove.CurDoveId, -1);
}

TEST(Records, ASnapshotCutAnywhereIsAnError) {
  // Starts one byte short and ends with the empty array, because the condition is checked before
  // the byte is taken off.
  for (engine::Bytes bytes = Hex(kSnapshot); !bytes.empty();) {
    bytes.pop_back();
    // A packet made from an array has only that array as its storage. A default packet has zeroed
    // room behind its data, where a shortened snapshot could go on reading zeros.
    Packet packet(bytes);
    // A failure prints the length at which decoding went on without an error.
    EXPECT_THROW(Decode<PlayerWrap>(packet), PacketError) << bytes.size();
  }
}

TEST(Records, AnImpossibleCountAllocatesNothing) {
  // The last claims two items of 12 bytes each in 23 bytes.
  for (const char* count : {"ffffffff", "ffffff7f", "02000000"}) {
    // As signed numbers the counts are -1, 2147483647 and 2. Two items need 24 bytes and 23 are
    // there, so comparing the bare count with the bytes left would let the last one through.
    Packet packet(Hex(count + std::string(46, '0')));
    ItemDataList list;
    // Reads into a list that the test holds, since Decode would throw and leave no list whose
    // capacity could be looked at.
    EXPECT_THROW(Wire<ItemDataList>::Read(packet, list), PacketError);
    EXPECT_EQ(list.ItemDatas.capacity(), 0u);
  }
}

}  // namespace
}  // namespace vorda
