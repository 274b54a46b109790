#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/json.h"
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
  EXPECT_EQ(cipher.size(), 32u);
  EXPECT_THAT(Encoding::ToHex(cipher), testing::StartsWith("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));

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
  for (size_t i = 0; i < sealed.size(); ++i) {
    Bytes altered = sealed;
    altered[i] ^= 1;
    EXPECT_FALSE(Crypto::Unseal(altered, key, "label")) << i;
    EXPECT_FALSE(Crypto::Unseal(std::span(sealed).first(i), key, "label")) << i;
  }
}

TEST(Encoding, Base64IsStrict) {
  for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Encoding::ToBase64(AsBytes(plain)), text);
    EXPECT_EQ(Encoding::FromBase64(text), ToBytes(plain));
  }
  for (const char* bad : {"Zg=", "Z===", "====", "Z=g=", "Zm*v", " Zg="})
    EXPECT_FALSE(Encoding::FromBase64(bad)) << bad;
}

TEST(Encoding, GzipRoundTripsAndRefusesDamage) {
  const Bytes plain(200'000, 'x');
  const Bytes packed = Encoding::Gzip(plain);
  EXPECT_THAT(Encoding::ToHex(packed), testing::StartsWith("1f8b"));
  EXPECT_EQ(Encoding::Gunzip(packed), plain);
  EXPECT_FALSE(Encoding::Gunzip(std::span(packed).first(packed.size() - 1)));
  EXPECT_FALSE(Encoding::Gunzip(packed, plain.size() - 1));
}

TEST(Encoding, ACrc32TakenInPiecesIsThatOfTheWhole) {
  const Bytes whole = ToBytes("123456789");
  EXPECT_EQ(Encoding::Crc32(whole), 0xCBF43926u);
  const ByteView view(whole);
  uint32_t crc = Encoding::Crc32(view.first(4));
  crc = Encoding::Crc32(ByteView(), crc);
  EXPECT_EQ(Encoding::Crc32(view.subspan(4), crc), 0xCBF43926u);
}

/// Makes both headers of the archive's one entry state that size for its content.
void StateSize(Bytes& archive, uint32_t size) {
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
  EXPECT_EQ(Zip::Read(archive, SIZE_MAX), std::nullopt);
  StateSize(archive, 10);
  EXPECT_EQ(Zip::Read(archive), std::nullopt);
  StateSize(archive, 1000);
  EXPECT_THAT(Zip::Read(archive), testing::Optional(testing::SizeIs(1)));
}

TEST(Json, KeepsOrderAndKindsInBothForms) {
  const std::string text = R"({"z":[1,-2,2.0,null,true],"a":{"名":"\"x\"\n"},"id":9007199254740993,"e":{}})";
  const Data data = Json::Parse("\xEF\xBB\xBF" + text);
  EXPECT_EQ(data["id"].AsInteger(), 9007199254740993);
  EXPECT_EQ(Json::Write(data), text);
  EXPECT_EQ(Json::ParseBinary(Json::WriteBinary(data)), data);
}

TEST(Json, AKeyThatComesTwiceKeepsItsFirstPlaceAndItsLastValue) {
  std::string text = R"({"k":1,"n":{"k":2,"k":3})";
  for (int i = 0; i < 300; ++i) text += fmt::format(R"(,"w{}":{})", i, i);
  text += R"(,"k":{"x":4},"w7":8})";
  const Data data = Json::Parse(text);
  ASSERT_EQ(data.AsMap().size(), 302u);
  EXPECT_EQ(data.AsMap().front().first, "k");
  EXPECT_EQ(data["k"], Data(Data::Map{{"x", 4}}));
  EXPECT_EQ(data["n"], Data(Data::Map{{"k", 3}}));
  EXPECT_EQ(data["w7"].AsInteger(), 8);
  EXPECT_EQ(data.AsMap().back().first, "w299");
  EXPECT_EQ(Json::ParseBinary(Json::WriteBinary(data)), data);
}

TEST(Json, RefusesBadInput) {
  for (const char* bad : {"", "{", "[1,]", "{} {}", "1e999"}) EXPECT_FALSE(Json::TryParse(bad)) << bad;
  EXPECT_FALSE(Json::TryParse(std::string(100'000, '[') + std::string(100'000, ']')));
  EXPECT_THAT([] { Json::Parse("{\n\"token\": \"hunter2"); },
              ThrowsMessage<ParseError>(AllOf(HasSubstr("line 2"), Not(HasSubstr("hunter2")))));
}

TEST(Xml, ExposesEveryKindOfNodeAndWritesItBack) {
  const XmlNode root =
      XmlNode::Parse("<?xml version='1.0'?><a id='7'> <!--c--> <b>x &lt; y</b><b><![CDATA[<i>]]></b></a>");
  for (const XmlNode& node : {root, XmlNode::Parse(root.ToString())}) {
    EXPECT_EQ(node.Attribute("id"), "7");
    ASSERT_EQ(node.children.size(), 3u);
    EXPECT_EQ(node.children[0].kind, XmlNode::Kind::Comment);
    EXPECT_EQ(node.ElementsByName("b").at(1)->children.at(0).kind, XmlNode::Kind::CData);
    EXPECT_EQ(node.InnerText(), "x < y<i>");
  }
  EXPECT_THAT([] { XmlNode::Parse("<a>\n<b></a>"); }, ThrowsMessage<ParseError>(HasSubstr("line 2")));
  EXPECT_THROW(XmlNode::Parse(""), ParseError);
}

}  // namespace
}  // namespace engine
