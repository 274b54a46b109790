/*
 * Fixes the byte format of packets and the rules of their storage: how it grows, what is refused,
 * and what a cleared or pooled packet still shows. Expected bytes are written as hexadecimal text.
 * A packet has one position for putting and getting, so the tests rewind between the two. The last
 * test goes one level up, to the packets built from a code and an argument whose type decides the
 * bytes.
 */
#include <gmock/gmock.h>

#include "engine/object/reflection.h"
#include "net/hex.h"
#include "net/records/common_records.h"
#include "net/transport/pack_util.h"
#include "net/transport/packet_factory.h"

namespace vorda {
namespace {

using test::Hex;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Packet, PrimitivesAreLittleEndian) {
  Packet packet;
  packet.PutByte(0xfe);
  packet.PutBool(true);
  packet.PutShort(-2);
  packet.PutInt(0x01020304);
  packet.PutLong(0x0102030405060708);
  packet.PutFloat(1.5f);
  packet.PutDouble(-2);
  packet.PutString("aé");
  // -2 is fffe, stored as feff. The string's length counts bytes and not characters: "aé" takes
  // three in UTF-8.
  EXPECT_EQ(packet.GetData(), Hex("fe 01 feff 04030201 0807060504030201 0000c03f 00000000000000c0 0300 61c3a9"));

  packet.Rewind();
  EXPECT_TRUE(packet.GetBool());  // Any byte but 0.
  EXPECT_EQ(packet.GetByte(), 1);
  EXPECT_EQ(packet.GetShort(), -2);
  EXPECT_EQ(packet.GetInt(), 0x01020304);
  EXPECT_EQ(packet.GetLong(), 0x0102030405060708);
  EXPECT_EQ(packet.GetFloat(), 1.5f);
  EXPECT_EQ(packet.GetDouble(), -2);
  EXPECT_EQ(packet.GetString(), "aé");
  EXPECT_TRUE(packet.End());
}

// Reads look at the storage, not at the count of valid bytes: a pooled packet reads zeros past its data.
TEST(Packet, ReadsGoOnPastTheSizeToTheEndOfTheStorage) {
  Packet packet;
  packet.PutShort(5);
  packet.Rewind();
  // The four bytes read are 05 00 and two zeros from behind the data; the size stays 2.
  EXPECT_EQ(packet.GetInt(), 5);
  EXPECT_EQ(packet.Size(), 2);
  // Two bytes before the end there is just room for a length of zero, so the string is empty and
  // the next read has nothing left.
  packet.SetPosition(Packet::PACKET_DEFAULT_LEN - 2);
  EXPECT_EQ(packet.GetString(), "");
  EXPECT_THROW(packet.GetByte(), PacketError);
  EXPECT_THROW(packet.SetPosition(-1), PacketError);
  EXPECT_THROW(Packet(Hex("ffff 61")).GetString(), PacketError);
  EXPECT_THROW(Packet(Hex("0300 6162")).GetString(), PacketError);
}

TEST(Packet, GrowsByDoublingOrToWhatIsNeeded) {
  // 250 + 6 just fits the first 256 bytes, 260 doubles them to 512, and 550 is more than double
  // and is taken as it is.
  for (const auto& [added, capacity] : {std::pair{6, 256}, {10, 512}, {300, 550}}) {
    Packet packet;
    packet.PutBytes(engine::Bytes(250));
    packet.PutBytes(engine::Bytes(added));
    EXPECT_EQ(packet.Capability(), capacity);
  }
  // Doubled also beyond the most that it may hold.
  Packet large(3 * 1024 * 1024);
  large.PutBytes(engine::Bytes(3 * 1024 * 1024 + 1));
  EXPECT_EQ(large.Capability(), 6 * 1024 * 1024);
  // Room that the storage already has is used, even past that most.
  large.PutBytes(engine::Bytes(1024 * 1024));
  EXPECT_EQ(large.Size(), 4 * 1024 * 1024 + 1);
}

// What lay behind the valid bytes is not carried into the new storage.
TEST(Packet, GrowingKeepsOnlyTheValidBytes) {
  Packet packet;
  packet.PutBytes(engine::Bytes(256, 0xff));
  packet.Clear();
  packet.PutByte(7);
  packet.EnsureCapacity(300);
  // 256 doubles to 512. Of the old content only the 7 survives; the 0xff bytes behind it must have
  // become zeros.
  engine::Bytes expected(512);
  expected[0] = 7;
  EXPECT_EQ(packet.BufferCopy(), expected);
}

TEST(Packet, WhatDoesNotFitIsRefusedWhole) {
  Packet packet;
  EXPECT_THROW(packet.PutString(std::string(32768, 'x')), PacketError);
  // The length is a signed two-byte number, so 32767 is the longest string; with its length it
  // takes 32769 bytes.
  packet.PutString(std::string(32767, 'x'));
  packet.PutBytes(engine::Bytes(Packet::PACKET_MAX_LEN - packet.Size() - 3));
  // Three bytes are free and "ab" needs four. The size checked next shows that not even the length
  // was written.
  EXPECT_THAT([&] { packet.PutString("ab"); },
              ThrowsMessage<PacketError>(StrEq("required buffer is too long to pck max length: 4194304")));
  EXPECT_EQ(packet.Size(), Packet::PACKET_MAX_LEN - 3);

  EXPECT_THROW(Packet(Packet::PACKET_MAX_LEN + 1), PacketError);
  EXPECT_THAT([] { Packet(engine::Bytes(8), 5, 5); },
              ThrowsMessage<PacketError>(StrEq("invalid index of bytes, index: 5")));
  // The message names the start index, 0, although the count is what is refused.
  EXPECT_THAT([] { Packet(engine::Bytes(8), 0, -1); },
              ThrowsMessage<PacketError>(StrEq("invalid index of bytes, index: 0")));
  EXPECT_THAT([] { Packet(engine::Bytes(8), Packet::PACKET_MAX_LEN + 1); },
              ThrowsMessage<PacketError>(StrEq("init len is larger than max length: 4194304")));
  EXPECT_EQ(Packet(engine::Bytes(8), 5).Size(), 5);
  EXPECT_TRUE(Packet(engine::Bytes(8), 0).End()) << "an array of which no byte is valid is an empty body";
  // Only the array taken whole is held to the most; of a larger one, a part within it may be read.
  EXPECT_EQ(Packet(engine::Bytes(Packet::PACKET_MAX_LEN + 1), 0, 8).Size(), 8);
  EXPECT_EQ(Packet(engine::Bytes(Packet::PACKET_MAX_LEN + 1), 8).Size(), 8);
}

TEST(Packet, PartsOfArraysArePutAndGot) {
  const engine::Bytes source = Hex("01020304");
  Packet packet;
  packet.PutBytes(source, 2);
  packet.PutBytes(source, 1, 3);
  EXPECT_EQ(packet.GetData(), Hex("0102 020304"));
  EXPECT_THROW(packet.PutBytes(source, 2, 3), PacketError);
  packet.Rewind();
  engine::Bytes dest(6, 0xee);
  // Fills dest from index 1 with four bytes, so the first and the last keep their 0xee.
  packet.GetBytes(dest, 1, 4);
  EXPECT_EQ(dest, Hex("ee 01020203 ee"));
  EXPECT_EQ(packet.Position(), 4);
  EXPECT_THROW(packet.GetBytes(dest, 5, 2), PacketError);
}

TEST(Packet, PaddingNeverLeaksEarlierContent) {
  Packet packet;
  packet.PutString("secret");
  packet.Clear();
  packet.PutByte(7);
  packet.PadToSafeSize();
  engine::Bytes expected(256);
  expected[0] = 7;
  EXPECT_EQ(packet.GetData(), expected);
}

TEST(Packet, ThePoolKeepsStorageButNotContent) {
  // The unnamed packet returns to the pool at the end of this statement with its storage grown to
  // 1024 bytes, which the next line gets back zeroed.
  PacketFactory::Get()->PutBytes(engine::Bytes(1024, 0xff));
  PooledPacket packet = PacketFactory::Get();
  EXPECT_EQ(packet->Size(), 0);
  EXPECT_EQ(packet->BufferCopy(), engine::Bytes(1024));

  // Scripts reach the pool itself, which holds the packets given back.
  const engine::Class::Member* const member = engine::ClassOf<PacketFactory>().FindField("s_pool");
  ASSERT_TRUE(member);
  const auto& pool = *static_cast<const ObjectPool<Packet>*>(member->field->AddressIn(nullptr));
  const int idle = pool.countInactive();
  PacketFactory::Recycle(std::move(packet));
  EXPECT_EQ(pool.countInactive(), idle + 1);
}

static_assert(!Packable<uint8_t> && !Packable<uint32_t> && !Packable<size_t> && !Packable<Game::StoryClass>);

TEST(Packet, TheArgumentsTypeDecidesItsBytes) {
  // A plain vector has a two-byte count, while the list inside a record such as LongArray has a
  // four-byte one.
  const std::pair<Argument, const char*> cases[] = {
      {{}, ""},
      {int16_t{7}, "0700"},
      {7, "07000000"},
      {int64_t{7}, "0700000000000000"},
      {true, "01"},
      {std::vector{1, 2}, "0200 01000000 02000000"},
      {std::vector<std::string>{"a"}, "0100 0100 61"},
      {std::vector<std::vector<int16_t>>{{3}}, "0100 0100 0300"},
      {Game::LongArray{{1}}, "01000000 0100000000000000"},
  };
  for (const auto& [argument, bytes] : cases) {
    // Each packet begins with the two numbers as shorts, 5 as 0500 and 11001 as f92a; the argument
    // follows.
    EXPECT_EQ(PackUtil::CreatePacket(5, 11001, argument)->GetData(), Hex(std::string("0500 f92a") + bytes));
  }

  Packet list(Hex("0200 0100 0300 0000"));
  // Two lists: 0100 0300 holds the one number 3, and 0000 is an empty list.
  EXPECT_EQ(PackUtil::Unpack<std::vector<std::vector<int16_t>>>(list), (std::vector<std::vector<int16_t>>{{3}, {}}));
}

}  // namespace
}  // namespace vorda
