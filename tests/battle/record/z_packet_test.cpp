/*
 * Pins the binary format of ZPacket and the text and byte forms of EntityID. The packet tests
 * write values, turn the packet with Flip and read them back in the same order, or build a packet
 * from bytes, which can be read without Flip. They also check that refused reads and writes throw
 * and leave the position or size as it was.
 */
#include "core/packet/z_packet.h"

#include <gmock/gmock.h>

#include "battle/record/entity_id.h"
#include "core/packet/structural_packet.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

TEST(BattlePacket, WritesLittleEndianAndReadsItBack) {
  ZPacket packet;
  // -2 is 0xFFFE, stored as FE FF, and the float 1 is 0x3F800000, stored as 00 00 80 3F. The
  // string has a two-byte length in front.
  packet.PutShort(-2);
  packet.PutInt(1);
  packet.PutString("ab");
  packet.PutFloat(1);
  EXPECT_THAT(packet.GetData(), ElementsAre(0xFE, 0xFF, 1, 0, 0, 0, 2, 0, 'a', 'b', 0, 0, 0x80, 0x3F));

  packet.Flip();
  EXPECT_EQ(packet.GetShort(), -2);
  EXPECT_EQ(packet.GetInt(), 1);
  EXPECT_EQ(packet.GetString(), "ab");
  EXPECT_EQ(packet.Remaining(), 4);
  EXPECT_EQ(packet.GetFloat(), 1);
  EXPECT_TRUE(packet.End());
}

TEST(BattlePacket, ReadsPastItsDataUpToTheEndOfItsStorage) {
  // Four of the eight stored bytes count as data. Reads are bounded by the storage, so the second
  // int succeeds and only the ninth byte is refused.
  ZPacket packet(engine::Bytes{1, 0, 0, 0, 0, 0, 0, 0}, 4);
  EXPECT_EQ(packet.GetInt(), 1);
  EXPECT_EQ(packet.GetInt(), 0);  // the bytes beyond the data, as they lie
  EXPECT_EQ(packet.Size(), 4);
  EXPECT_THROW(packet.GetByte(), std::out_of_range);
  EXPECT_EQ(packet.Position(), 8);
}

TEST(BattlePacket, CopiesBytesIntoPartOfAnArray) {
  ZPacket packet(engine::Bytes{1, 2, 3, 4});
  packet.GetByte();
  engine::Bytes dest(5, 9);
  packet.GetBytes(dest, 1, 2);
  EXPECT_THAT(dest, ElementsAre(9, 2, 3, 9, 9));
  EXPECT_EQ(packet.Position(), 3);
  // Two bytes from index 4 do not fit into an array of five.
  EXPECT_THROW(packet.GetBytes(dest, 4, 2), std::out_of_range);
  EXPECT_EQ(packet.Position(), 3);
}

TEST(BattlePacket, GrowsByDoublingUpToItsLimit) {
  ZPacket packet;
  // The 257th byte does not fit into 256, so the storage doubles to 512.
  for (int i = 0; i < 257; ++i) packet.PutBool(true);
  EXPECT_EQ(packet.Capability(), 512);
  // Moving the position reaches the limit without writing 128 MiB.
  packet.SetPosition(ZPacket::PACKET_MAX_LEN);
  EXPECT_THAT([&] { packet.PutByte(0); },
              ThrowsMessage<std::length_error>("required buffer is too long to pck max length: 134217728"));
  EXPECT_EQ(packet.Size(), 257);
}

TEST(BattlePacket, RefusesImpossibleLengths) {
  // As a signed short, the length FF FF is -1.
  EXPECT_THROW(ZPacket(engine::Bytes{0xFF, 0xFF}).GetString(), std::out_of_range);
  // A count of nine cannot be met by the one byte that is left.
  EXPECT_THROW(ZPacket(engine::Bytes{9, 0, 0, 0, 1}).GetCount(), std::out_of_range);
  EXPECT_THROW(ZPacket(engine::Bytes{1}, 8).GetInt(), std::out_of_range);
  // One more than a signed two-byte length can hold.
  EXPECT_THROW(ZPacket().PutString(std::string(32768, 'x')), std::length_error);
  EXPECT_THAT([] { ZPacket(engine::Bytes(4), 4, 4); },
              ThrowsMessage<std::out_of_range>("invalid index of bytes, index: 4"));
}

TEST(BattlePacket, HasNoJsonForm) {
  ZPacket bytes;
  EXPECT_THROW(StructuralPacket(bytes).ToJson(), std::logic_error);
}

TEST(BattlePacket, AnEntityIdIsAGuidWhoseCaseCounts) {
  // Both texts give the same bytes, but Is compares the text.
  EXPECT_FALSE(EntityID("0000000a-0000-0000-0001-000000000001").Is("0000000A-0000-0000-0001-000000000001"));
  EXPECT_ANY_THROW(EntityID("0000000g-0000-0000-0001-000000000001"));
  EXPECT_ANY_THROW(EntityID("00000000"));
}

TEST(BattlePacket, AnEntityIdTakesEveryTextOfAGuidAndKeepsTheTextAsGiven) {
  const std::string forms[] = {
      "0000000a-0000-0000-0001-0000000000FF",
      "0000000a0000000000010000000000FF",
      "{0000000a-0000-0000-0001-0000000000FF}",
      "(0000000A-0000-0000-0001-0000000000ff)",
      "  0000000a-0000-0000-0001-0000000000FF\t",
      "{0xa,0x0,0x0000,{0x00,0x01,0x0,0x0,0x0,0x0,0x0,0xFF}}",
      "{ 0x0000000a, 0x0000, 0x0000, { 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff } }",
  };
  for (const std::string& text : forms) {
    SCOPED_TRACE(text);
    const EntityID id(text);
    EXPECT_EQ(id.GUID_STR(), text);
    // The bytes follow the order of the text: the first group ends at index 3, and the fourth,
    // 0001, fills 8 and 9.
    EXPECT_EQ(id.GUID[3], 0x0A);
    EXPECT_EQ(id.GUID[9], 0x01);
    EXPECT_EQ(id.GUID[15], 0xFF);
  }
  // In turn: unmatched brackets, braces without hyphens, a trailing hyphen, groups of five and
  // three digits, seven final bytes instead of eight, a space inside, a first value above 32 bits,
  // and 0x before plain digits.
  for (const char* text :
       {"{0000000a-0000-0000-0001-0000000000FF)", "{0000000a0000000000010000000000FF}",
        "0000000a-0000-0000-0001-0000000000FF-", "0000000a-00000-000-0001-0000000000FF",
        "{0xa,0x0,0x0,{0x0,0x1,0x0,0x0,0x0,0x0,0x0}}", "0000000a00000000000100000000 0FF",
        "{0x100000000,0x0,0x0,{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}}", "0x0000000a0000000000010000000000FF"}) {
    EXPECT_ANY_THROW(EntityID{text}) << text;
  }
}

TEST(BattlePacket, AnEntityIdIsSavedFromItsBytesInLowerCase) {
  EntityID id("0000000A-0000-0000-0001-0000000000FF");
  EXPECT_EQ(id.GUID[3], 0x0A);
  EXPECT_EQ(id.GUID[15], 0xFF);
  id.GUID[0] = 0xC0;
  // Rebuilds the text from the bytes, so the changed byte appears and the capitals are lost.
  id.OnBeforeSerialize();
  EXPECT_EQ(id.GUID_STR(), "c000000a-0000-0000-0001-0000000000ff");
}

}  // namespace
}  // namespace vorda
