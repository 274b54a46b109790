/*
 * Checks the helpers for local files, digests and web text. WriteToFile stores a length and then
 * the text, ReadFromFile returns those raw bytes and readByte takes the text out of them, so the
 * three must agree on the layout. Failures show as a false result, an exception or a logged error,
 * which a test has to announce with ExpectError beforehand.
 */
#include "core/util/local_files.h"

#include <gmock/gmock.h>

#include "engine/io/file.h"
#include "support/isolation.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(LocalFiles, ATextIsStoredAfterItsLengthAndReadBack) {
  const std::string path = test::ScratchFolder() + "/account/LoginAccountConfig.bytes";
  const struct {
    std::string text;
    // The length is written seven bits at a time, low bits first, with the high bit set while more
    // follow: 200 is 0x48 plus 0x80, then 1.
    engine::Bytes start;
  } cases[] = {{"abc", {0x03, 'a'}}, {"", {0x00}}, {std::string(200, 'x'), {0xC8, 0x01, 'x'}}};
  for (const auto& c : cases) {
    ASSERT_TRUE(UtilGame::WriteToFile(c.text, path));
    std::optional<engine::Bytes> content;
    ASSERT_TRUE(UtilGame::ReadFromFile(content, path));
    // The start holds the length and the first character, which must not be counted twice: "abc"
    // gives 3 + 2 - 1 = 4 bytes. An empty text has no such character.
    EXPECT_EQ(content->size(), c.text.size() + c.start.size() - (c.text.empty() ? 0 : 1));
    EXPECT_TRUE(std::equal(c.start.begin(), c.start.end(), content->begin())) << c.text.size();
    EXPECT_EQ(UtilGame::readByte(*content), c.text);
  }
}

TEST(LocalFiles, AMissingFileReadsAsNothingAndShortBytesAreAnError) {
  // Filled beforehand to show that a failed read clears it.
  std::optional<engine::Bytes> content = engine::Bytes{1};
  EXPECT_FALSE(UtilGame::ReadFromFile(content, test::ScratchFolder() + "/none.bytes"));
  EXPECT_FALSE(content);
  // The length promises five bytes and two follow.
  const engine::Bytes truncated{0x05, 'a', 'b'};
  EXPECT_THROW(UtilGame::readByte(truncated), std::out_of_range);
  // Both bytes say that more of the length is to come, so it runs off the end.
  const engine::Bytes endless{0x80, 0x80};
  EXPECT_THROW(UtilGame::readByte(endless), std::out_of_range);
  test::ExpectError("nowhere.ab");
  EXPECT_FALSE(UtilGame::LoadbyteAssetBundle(test::ScratchFolder() + "/nowhere.ab", ""));
}

TEST(LocalFiles, AFailedWriteKeepsTheOldFile) {
  const std::string folder = test::ScratchFolder() + "/taken";
  ASSERT_TRUE(UtilGame::WriteToFile("old", folder + "/Cert.bytes"));
  // A folder where the file's folder should be makes the write fail.
  test::ExpectError("Fail to WriteFile:");
  EXPECT_FALSE(UtilGame::WriteToFile("new", folder + "/Cert.bytes/inner"));
  std::optional<engine::Bytes> content;
  ASSERT_TRUE(UtilGame::ReadFromFile(content, folder + "/Cert.bytes"));
  EXPECT_EQ(UtilGame::readByte(*content), "old");
}

TEST(LocalFiles, DigestsAreLowerCaseHex) {
  EXPECT_EQ(UtilGame::GetMd5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(UtilGame::GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(LocalFiles, AQueryKeepsPlusSignsInValuesAndItsOrder) {
  EXPECT_THAT(UtilGame::GetQueryString("?a=1&b=x%2By&c=d+e", true),
              ElementsAre(Pair("a", "1"), Pair("b", "x+y"), Pair("c", "d+e")));
  // Only the first equals sign separates name and value.
  EXPECT_THAT(UtilGame::GetQueryString("k=v=w", false), ElementsAre(Pair("k", "v=w")));
  EXPECT_THAT(UtilGame::GetQueryString("", false), ElementsAre());
  // In a name, unlike in a value, a decoded plus becomes a space.
  EXPECT_THAT(UtilGame::GetQueryString("a+b=1", true), ElementsAre(Pair("a b", "1")));
}

TEST(LocalFiles, ATrailingAmpersandIsReportedWithoutTheValue) {
  test::ExpectError("key:b val :");
  const auto fields = UtilGame::GetQueryString("a=1&pw=secret&b=2&", false);
  // The pairs read before the stray ampersand are all still returned.
  EXPECT_THAT(fields, ElementsAre(Pair("a", "1"), Pair("pw", "secret"), Pair("b", "2")));
}

TEST(LocalFiles, FormDataDecodesAsUtf8OrElseGb2312) {
  EXPECT_EQ(UtilGame::MyUrlDeCode("%E7%81%AF+1", "utf-8"), "灯 1");
  EXPECT_EQ(UtilGame::MyUrlDeCode("%E7%81%AF"), "灯");
  EXPECT_EQ(UtilGame::MyUrlDeCode("LAMP+(%E7%81%AF)"), "LAMP (灯)") << "form data keeps a space as a plus";
  EXPECT_EQ(UtilGame::MyUrlDeCode("lamp+%e7%81%af"), "lamp 灯") << "lower-case letters are still UTF-8";
  // 0xB5 cannot begin a UTF-8 character, so the bytes are taken as GB2312.
  EXPECT_EQ(UtilGame::MyUrlDeCode("%B5%C6"), "灯");
}

}  // namespace
}  // namespace vorda
