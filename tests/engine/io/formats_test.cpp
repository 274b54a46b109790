/*
 * Holds the data formats to known vectors, to round trips and to refusals of damaged input. Crypto
 * and Encoding work on plain bytes, Zip builds on entries of bytes, and Json and Xml turn text
 * into trees. Data is the tree that Json gives for both its text and its binary form, and
 * PackedData reads that binary form in place and has to agree with it. Refusals come in two ways,
 * which callers must tell apart: an empty or false result from most calls, and a ParseError from
 * the parsers.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/json.h"
#include "engine/io/packed.h"
#include "engine/io/xml.h"
#include "engine/io/zip.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Crypto, DigestsMatchThePublishedVectors) {
  EXPECT_EQ(Encoding::ToHex(Crypto::Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Encoding::ToHex(Crypto::Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Crypto, DesIsSingleDesWithPadding) {
  // The CBC example of FIPS 81.
  const Bytes key = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
  const Bytes iv = {0x12, 0x34, 0x56, 0x78, 0x90, 0xab, 0xcd, 0xef};
  Bytes cipher, plain;
  ASSERT_TRUE(Crypto::DesCbcEncrypt(AsBytes("Now is the time for all "), key, iv, cipher));
  // The 24 bytes of text already fill three blocks of 8, and the padding then adds a whole fourth
  // one. Without it, decryption could not tell padding from text.
  EXPECT_EQ(cipher.size(), 32u);
  // Compares the first 24 bytes only, since the published example has no padding block.
  EXPECT_THAT(Encoding::ToHex(cipher), testing::StartsWith("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));

  // 12 bytes are not a whole number of blocks, and a key must have 8 bytes. Either failure leaves
  // the output empty.
  EXPECT_FALSE(Crypto::DesCbcDecrypt(std::span(cipher).first(12), key, iv, plain));
  EXPECT_FALSE(Crypto::DesCbcDecrypt(cipher, AsBytes("short"), iv, plain));
  EXPECT_TRUE(plain.empty());
  ASSERT_TRUE(Crypto::DesCbcDecrypt(cipher, key, iv, plain));
  EXPECT_EQ(AsText(plain), "Now is the time for all ");
}

TEST(Crypto, UnsealingNoticesAnyChange) {
  const Bytes key = Crypto::RandomBytes(Crypto::kSealKeySize);
  const Bytes sealed = Crypto::Seal(AsBytes("secret"), key, "label");
  EXPECT_EQ(Crypto::Unseal(sealed, key, "label"), ToBytes("secret"));
  EXPECT_FALSE(Crypto::Unseal(sealed, key, "other"));
  // Flips a bit in each byte in turn and cuts the block at each length, zero included, so that no
  // part of the sealed form goes unchecked, whatever its layout.
  for (size_t i = 0; i < sealed.size(); ++i) {
    Bytes altered = sealed;
    altered[i] ^= 1;
    EXPECT_FALSE(Crypto::Unseal(altered, key, "label")) << i;
    EXPECT_FALSE(Crypto::Unseal(std::span(sealed).first(i), key, "label")) << i;
  }
}

TEST(Encoding, Base64IsStrict) {
  // The plain texts leave two, one and no padding signs. The empty text is valid and gives empty
  // bytes, which differ from the empty optional of a refusal.
  for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Encoding::ToBase64(AsBytes(plain)), text);
    EXPECT_EQ(Encoding::FromBase64(text), ToBytes(plain));
  }
  // In order: too little padding, too much, nothing but padding, padding in the middle, a sign
  // outside the alphabet, and a leading blank.
  for (const char* bad : {"Zg=", "Z===", "====", "Z=g=", "Zm*v", " Zg="})
    EXPECT_FALSE(Encoding::FromBase64(bad)) << bad;
}

TEST(Encoding, GzipRoundTripsAndRefusesDamage) {
  const Bytes plain(200'000, 'x');
  const Bytes packed = Encoding::Gzip(plain);
  EXPECT_THAT(Encoding::ToHex(packed), testing::StartsWith("1f8b"));
  EXPECT_EQ(Encoding::Gunzip(packed), plain);
  // The missing byte belongs to the trailer behind the compressed data, so all the content is
  // there and yet the block is refused.
  EXPECT_FALSE(Encoding::Gunzip(std::span(packed).first(packed.size() - 1)));
  // The second argument bounds the unpacked size. One byte too few refuses the whole block instead
  // of giving a shortened result.
  EXPECT_FALSE(Encoding::Gunzip(packed, plain.size() - 1));
}

TEST(Encoding, ACrc32TakenInPiecesIsThatOfTheWhole) {
  const Bytes whole = ToBytes("123456789");
  EXPECT_EQ(Encoding::Crc32(whole), 0xCBF43926u);
  const ByteView view(whole);
  uint32_t crc = Encoding::Crc32(view.first(4));
  // An empty piece hands the running value on unchanged, so a caller may pass on whatever a read
  // gave it.
  crc = Encoding::Crc32(ByteView(), crc);
  EXPECT_EQ(Encoding::Crc32(view.subspan(4), crc), 0xCBF43926u);
}

/// The CRC-32 by its definition, a bit at a time.
uint32_t PlainCrc32(ByteView bytes) {
  uint32_t crc = ~0u;
  for (const uint8_t byte : bytes) {
    crc ^= byte;
    // 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the polynomial
    // is applied or left out without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

// Long runs take the folding path, whose blocks and tails differ with the length and the alignment.
TEST(Encoding, ALongCrc32IsThatOfItsDefinitionAtEveryLengthAndAlignment) {
  Bytes bytes(70000);
  // Multiplying scatters the values, so neighbouring bytes differ and a swapped or skipped block
  // shows, while each run still sees the same bytes.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
  for (const size_t start : {0, 1, 7, 13}) {
    // The lengths lie on and just beside 16, 64 and 256, where a block more or less is taken. The
    // longest run ends at 13 + 69900 = 69913, within the 70000 bytes.
    for (const size_t length : {15, 16, 63, 64, 255, 256, 1000, 4099, 65536, 69900}) {
      const ByteView run = ByteView(bytes).subspan(start, length);
      EXPECT_EQ(Encoding::Crc32(run), PlainCrc32(run)) << "from " << start << ", " << length << " bytes";
      // Splitting at a third starts the second piece at another alignment and with a running value
      // that is not the initial one.
      const uint32_t head = Encoding::Crc32(run.first(length / 3));
      EXPECT_EQ(Encoding::Crc32(run.subspan(length / 3), head), PlainCrc32(run));
    }
  }
}

/// Makes both headers of the archive's one entry state that size for its content.
void StateSize(Bytes& archive, uint32_t size) {
  // The uncompressed size lies 22 bytes into a local header and 24 bytes into a central directory
  // header. Both are changed, so that the two agree and the refusal cannot come from a mismatch
  // between them.
  for (const auto& [signature, offset] : {std::pair{"PK\x03\x04", 22}, std::pair{"PK\x01\x02", 24}}) {
    const auto header = std::ranges::search(archive, std::string_view(signature)).begin();
    std::memcpy(&*(header + offset), &size, sizeof size);
  }
}

TEST(Zip, TakesTheStatedSizeOfAnEntryAsAClaim) {
  Bytes archive = Zip::Write({{.name = "lantern.txt", .data = Bytes(1000, 'l')}});
  ASSERT_THAT(Zip::Read(archive), testing::Optional(testing::SizeIs(1)));
  // A pack of a kilobyte that states 4 GiB is refused without reserving them.
  StateSize(archive, 0xFFFF'FFF0);
  // With no bound to speak of, only the content itself can give the claim away.
  EXPECT_EQ(Zip::Read(archive, SIZE_MAX), std::nullopt);
  StateSize(archive, 10);
  EXPECT_EQ(Zip::Read(archive), std::nullopt);
  // The true size, written the same way, reads again. So the refusals above come from the numbers
  // and not from the patching.
  StateSize(archive, 1000);
  EXPECT_THAT(Zip::Read(archive), testing::Optional(testing::SizeIs(1)));
}

TEST(Zip, BoundsEachEntryWhenItHandsThemOverAndTheirSumWhenItKeepsThem) {
  const Bytes archive = Zip::Write({{.name = "a", .data = Bytes(1000, 'a')}, {.name = "b", .data = Bytes(1000, 'b')}});
  std::vector<std::string> taken;
  const auto take = [&](Zip::Entry& entry) {
    taken.push_back(entry.name);
    return true;
  };
  // A pack is written entry by entry: one bigger than all the memory it may take at once still unpacks.
  EXPECT_TRUE(Zip::ReadEach(archive, take, 1500));
  EXPECT_THAT(taken, testing::ElementsAre("a", "b"));
  EXPECT_EQ(Zip::Read(archive, 1500), std::nullopt);
  taken.clear();
  // The first entry is already over 999 bytes, so it is refused before the callback sees it.
  EXPECT_FALSE(Zip::ReadEach(archive, take, 999));
  EXPECT_THAT(taken, testing::IsEmpty());
}

TEST(Json, KeepsOrderAndKindsInBothForms) {
  const std::string text = R"({"z":[1,-2,2.0,null,true],"a":{"名":"\"x\"\n"},"id":9007199254740993,"e":{}})";
  const Data data = Json::Parse("\xEF\xBB\xBF" + text);
  // This is 2^53 + 1, which a double cannot hold. A parser that took numbers through double would
  // give ...992.
  EXPECT_EQ(data["id"].AsInteger(), 9007199254740993);
  // Equal text means that keys keep their order, that 2.0 does not shrink to 2, and that the byte
  // order mark is dropped.
  EXPECT_EQ(Json::Write(data), text);
  EXPECT_EQ(Json::ParseBinary(Json::WriteBinary(data)), data);
}

TEST(Json, AKeyThatComesTwiceKeepsItsFirstPlaceAndItsLastValue) {
  std::string text = R"({"k":1,"n":{"k":2,"k":3})";
  for (int i = 0; i < 300; ++i) text += fmt::format(R"(,"w{}":{})", i, i);
  // Of one length, and alike in their first and last eight bytes.
  text += R"(,"abcdefgh1stuvwxyz":5,"abcdefgh2stuvwxyz":6)";
  text += R"(,"k":{"x":4},"w7":8})";
  const Data data = Json::Parse(text);
  // k, n, the 300 w keys and the two long ones make 304. The second k and the second w7 add none,
  // and the k inside n belongs to its own map.
  ASSERT_EQ(data.AsMap().size(), 304u);
  EXPECT_EQ(data["abcdefgh1stuvwxyz"].AsInteger(), 5);
  EXPECT_EQ(data.AsMap().front().first, "k");
  EXPECT_EQ(data["k"], Data(Data::Map{{"x", 4}}));
  EXPECT_EQ(data["n"], Data(Data::Map{{"k", 3}}));
  EXPECT_EQ(data["w7"].AsInteger(), 8);
  // The repeated k and w7 came later in the text, but they went to their first places and not to
  // the end.
  EXPECT_EQ(data.AsMap().back().first, "abcdefgh2stuvwxyz");
  EXPECT_EQ(Json::ParseBinary(Json::WriteBinary(data)), data);
}

// Each form of MessagePack that a writer may choose, big-endian, against the tree that it stands for.
TEST(Json, ReadsEveryFormOfThePackedValues) {
  const std::string longText(300, 'x');
  // A value may come in a wider form than it needs, such as -2 in eight bytes. Text lengths count
  // bytes, so the one sign of three bytes has length 3. An unsigned value beyond the signed 64-bit
  // range becomes a floating one.
  const std::vector<std::pair<Bytes, Data>> cases = {
      {{0xc0}, {}},
      {{0xc2}, false},
      {{0xc3}, true},
      {{0x7f}, 127},
      {{0xe0}, -32},
      {{0xcc, 0xff}, 255},
      {{0xcd, 0x01, 0x00}, 256},
      {{0xce, 0x00, 0x01, 0x00, 0x00}, 65536},
      {{0xcf, 0x00, 0x20, 0, 0, 0, 0, 0, 0x01}, 9007199254740993},
      {{0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, 18446744073709551615.0},
      {{0xd0, 0x80}, -128},
      {{0xd1, 0xff, 0x00}, -256},
      {{0xd2, 0x80, 0, 0, 0}, -2147483648},
      {{0xd3, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xfe}, -2},
      {{0xca, 0x3f, 0xc0, 0x00, 0x00}, 1.5},
      {{0xcb, 0x40, 0x09, 0x21, 0xfb, 0x54, 0x44, 0x2d, 0x18}, 3.141592653589793},
      {{0xa2, 'h', 'i'}, "hi"},
      {{0xd9, 0x03, 0xe5, 0x90, 0x8d}, "名"},
      {{0xda, 0x00, 0x01, 'a'}, "a"},
      {{0xdb, 0x00, 0x00, 0x00, 0x00}, ""},
      {{0x92, 0x01, 0x90}, Data::List{1, Data::List{}}},
      {{0xdc, 0x00, 0x01, 0xc0}, Data::List{Data()}},
      {{0xdd, 0x00, 0x00, 0x00, 0x01, 0x05}, Data::List{5}},
      {{0x82, 0xa1, 'b', 0x01, 0xa1, 'a', 0x80}, Data::Map{{"b", 1}, {"a", Data::Map{}}}},
      {{0xde, 0x00, 0x01, 0xd9, 0x01, 'k', 0x02}, Data::Map{{"k", 2}}},
      {{0xdf, 0x00, 0x00, 0x00, 0x03, 0xa1, 'k', 0x01, 0xa1, 'n', 0x02, 0xa1, 'k', 0x03},
       Data::Map{{"k", 3}, {"n", 2}}},
  };
  for (const auto& [bytes, data] : cases) {
    EXPECT_EQ(Json::ParseBinary(bytes), data) << Encoding::ToHex(bytes);
  }
  // The sizes force the wider forms in the writer too: a text of 300 bytes needs a 16-bit length,
  // and a list of 70,000 a 32-bit count.
  const Data big = Data::Map{{"t", longText}, {"l", Data::List(70'000, Data(-70'000))}, {"f", 0.1}};
  EXPECT_EQ(Json::ParseBinary(Json::WriteBinary(big)), big);
}

TEST(Json, RefusesDamagedPackedValues) {
  const Bytes whole = Json::WriteBinary(Data::Map{{"name", "Lantern"}, {"at", Data::List{1.5, -300, 70'000}}});
  // Every shorter prefix has to throw, the empty one included, so a cut is noticed in the middle
  // of a number, a text or a list alike.
  for (size_t i = 0; i < whole.size(); ++i) {
    EXPECT_THROW(Json::ParseBinary(std::span(whole).first(i)), ParseError) << i;
  }
  Bytes longer = whole;
  // A complete value followed by another is refused as well: the bytes must hold exactly one.
  longer.push_back(0xc0);
  EXPECT_THROW(Json::ParseBinary(longer), ParseError);
  // Binary blocks, extensions, the unused code, a key that is not a text, and a count that the bytes cannot hold.
  for (const Bytes& bad : std::vector<Bytes>{{0xc4, 0x01, 0x00},
                                             {0xd4, 0x01, 0x00},
                                             {0xc7, 0x01, 0x01, 0x00},
                                             {0xc1},
                                             {0x81, 0x01, 0x01},
                                             {0xdd, 0xff, 0xff, 0xff, 0xff, 0xc0},
                                             {0xdf, 0xff, 0xff, 0xff, 0xff, 0xa0, 0xc0}}) {
    EXPECT_THROW(Json::ParseBinary(bad), ParseError) << Encoding::ToHex(bad);
  }
  // Each 0x91 opens a list of one element. A reader that recursed without a bound would run out of
  // stack here.
  Bytes deep(100'000, 0x91);
  deep.push_back(0xc0);
  EXPECT_THROW(Json::ParseBinary(deep), ParseError);
  // Keeps the last 200 bytes, 199 nested lists around a null, which is within the depth allowed.
  deep.erase(deep.begin(), deep.end() - 200);
  EXPECT_EQ(Json::ParseBinary(deep).AsList().size(), 1u);
}

// Every value reads where it lies as its tree reads it, conversions and errors included.
TEST(PackedData, ReadsAsItsTreeReads) {
  const Data tree = Data::Map{{"null", Data()},
                              {"flag", true},
                              {"whole", -70'000},
                              {"half", 1.5},
                              {"digits", "12"},
                              {"yes", "true"},
                              {"text", "lantern"},
                              {"empty", ""},
                              {"list", Data::List{1, "two", Data::List{}}},
                              {"map", Data::Map{{"k", 3}, {"n", Data()}}}};
  const PackedData packed = PackedData::Of(tree);
  const PackedValue root = packed.Root();
  EXPECT_EQ(root.ToData(), tree);

  // What a reading gives, or the error that it raises.
  const auto outcome = [](auto read) -> std::string {
    try {
      return fmt::format("{}", read());
    } catch (const DataError& error) {
      return std::string("error: ") + error.what();
    }
  };
  for (const auto& [key, expected] : tree.AsMap()) {
    SCOPED_TRACE(key);
    const PackedValue value = root[key];
    EXPECT_EQ(value.IsNull(), expected.IsNull());
    EXPECT_EQ(value.IsBool(), expected.IsBool());
    EXPECT_EQ(value.IsInteger(), expected.IsInteger());
    EXPECT_EQ(value.IsNumber(), expected.IsNumber());
    EXPECT_EQ(value.IsString(), expected.IsString());
    EXPECT_EQ(value.IsList(), expected.IsList());
    EXPECT_EQ(value.IsMap(), expected.IsMap());
    EXPECT_EQ(outcome([&] { return value.AsBool(); }), outcome([&] { return expected.AsBool(); }));
    EXPECT_EQ(outcome([&] { return value.AsInteger(); }), outcome([&] { return expected.AsInteger(); }));
    EXPECT_EQ(outcome([&] { return value.AsNumber(); }), outcome([&] { return expected.AsNumber(); }));
    EXPECT_EQ(outcome([&] { return value.AsString(); }), outcome([&] { return expected.AsString(); }));
    EXPECT_EQ(outcome([&] { return value.AsList().size(); }), outcome([&] { return expected.AsList().size(); }));
    EXPECT_EQ(outcome([&] { return value.AsMap().size(); }), outcome([&] { return expected.AsMap().size(); }));
    // Asks for a key of every kind of value, so looking into a number or a text must end the same
    // way in both forms.
    EXPECT_EQ(outcome([&] { return value["k"].ToData().IsNull(); }), outcome([&] { return expected["k"].IsNull(); }));
    EXPECT_EQ(value.ToData(), expected);
  }
  EXPECT_EQ(root["map"]["k"].AsInteger(), 3);
  // Find tells a key that holds null from one that is absent, while the brackets read both as
  // null.
  EXPECT_TRUE(root["map"].Find("n"));
  EXPECT_FALSE(root["map"].Find("x"));
  EXPECT_TRUE(root["missing"].IsNull());
  EXPECT_TRUE(root["missing"].AsMap().empty());
  // A text is not copied out of the bytes.
  const std::string_view text = root["text"].AsText();
  // The view must point into the packed bytes, so it lives no longer than they do.
  EXPECT_GE(text.data(), reinterpret_cast<const char*>(packed.Bytes().data()));
  EXPECT_LT(text.data(), reinterpret_cast<const char*>(packed.Bytes().data() + packed.Bytes().size()));
}

// A key that comes twice keeps its first place and its last value, whichever place the first held.
TEST(PackedData, AKeyThatComesTwiceTakesItsLastValueInItsFirstPlace) {
  // Four pairs: k=1, n=2, k=[3], n=4. The later k has a longer value of another kind, so it cannot
  // simply be written over the first.
  const Bytes bytes = {0x84, 0xa1, 'k', 0x01, 0xa1, 'n', 0x02, 0xa1, 'k', 0x91, 0x03, 0xa1, 'n', 0x04};
  const PackedData packed = PackedData::Read(bytes);
  std::vector<std::string> seen;
  for (const auto& [key, value] : packed.Root().AsMap())
    seen.push_back(fmt::format("{}={}", key, value.ToData() == Data(4) ? "4" : "[3]"));
  EXPECT_THAT(seen, testing::ElementsAre("k=[3]", "n=4"));
  EXPECT_EQ(packed.Root()["k"].AsList().size(), 1u);
  EXPECT_EQ(packed.Root()["n"].AsInteger(), 4);
}

TEST(Json, RefusesBadInput) {
  // Nothing at all, an open map, a comma without a value, two documents in one, and a number too
  // large for a double.
  for (const char* bad : {"", "{", "[1,]", "{} {}", "1e999"}) EXPECT_FALSE(Json::TryParse(bad)) << bad;
  // Well-formed, and refused for its depth alone.
  EXPECT_FALSE(Json::TryParse(std::string(100'000, '[') + std::string(100'000, ']')));
  // The message tells the place but not the content, since a document may hold secrets and
  // messages end up in logs.
  EXPECT_THAT([] { Json::Parse("{\n\"token\": \"hunter2"); },
              ThrowsMessage<ParseError>(AllOf(HasSubstr("line 2"), Not(HasSubstr("hunter2")))));
}

TEST(Xml, ExposesEveryKindOfNodeAndWritesItBack) {
  const XmlNode root =
      XmlNode::Parse("<?xml version='1.0'?><a id='7'> <!--c--> <b>x &lt; y</b><b><![CDATA[<i>]]></b></a>");
  // The second round reads what the first tree wrote, so a kind of node that the writer lost or
  // changed fails the same checks.
  for (const XmlNode& node : {root, XmlNode::Parse(root.ToString())}) {
    EXPECT_EQ(node.Attribute("id"), "7");
    // The comment and the two b elements. The blank between them makes no node.
    ASSERT_EQ(node.children.size(), 3u);
    EXPECT_EQ(node.children[0].kind, XmlNode::Kind::Comment);
    EXPECT_EQ(node.ElementsByName("b").at(1)->children.at(0).kind, XmlNode::Kind::CData);
    // Joins the texts of both b elements, with the entity decoded and the CDATA taken as it
    // stands, and leaves the comment out.
    EXPECT_EQ(node.InnerText(), "x < y<i>");
  }
  EXPECT_THAT([] { XmlNode::Parse("<a>\n<b></a>"); }, ThrowsMessage<ParseError>(HasSubstr("line 2")));
  EXPECT_THROW(XmlNode::Parse(""), ParseError);
}

}  // namespace
}  // namespace engine
