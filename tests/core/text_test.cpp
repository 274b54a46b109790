/*
 * Pins down the edge cases of the text helpers: what counts as empty, how splitting treats blank
 * pieces, how numbers are parsed and how text is measured. Lengths and cuts go by UTF-16 units
 * while the strings themselves are UTF-8, so a character outside the basic plane counts as two.
 */
#include "core/text/text.h"

#include <gtest/gtest.h>

#include "core/text/format.h"
#include "core/text/utf16.h"

namespace vorda {
namespace {

using namespace ExtentionBase;
using Texts = std::vector<std::string>;

TEST(TextHelpers, NilAndNullAreEmpty) {
  for (const char* text : {"", "nil", "null"}) EXPECT_TRUE(IsEmpty(text)) << text;
  for (const char* text : {" ", "Null", "NIL"}) EXPECT_TRUE(NotEmpty(text)) << text;
}

TEST(TextHelpers, Splits) {
  EXPECT_EQ(_Split("a::::b::", "::"), (Texts{"a", "", "b", ""}));
  EXPECT_EQ(_Split("", ",", SplitOptions::RemoveEmpty), Texts{});
  // Unlike _Split, this variant hands back an empty input as one piece, even when blanks are to be
  // removed.
  EXPECT_EQ(_SplitAdv("", ",", SplitOptions::RemoveEmpty), Texts{""});
  // The quoted comma does not split, the empty pair of quotes after d adds nothing, and the last
  // comma opens one more blank field.
  EXPECT_EQ(ExtentionNorra::ParseCSVLine(R"(a,"b,c",,d"",)"), (Texts{"a", "b,c", "", "d", ""}));
  Texts list{"", "a", "", "b", ""};
  EXPECT_EQ(ExtentionNorra::RemoveTailEmpty(list), (Texts{"", "a", "b"}));
}

TEST(TextHelpers, Searches) {
  // A list must contain all the items, so none asked is true; a string needs one of them, so none
  // asked is false.
  EXPECT_TRUE(_Contains(Texts{"a"}, Texts{}));
  EXPECT_FALSE(_Contains(Texts{"a"}, Texts{"a", "b"}));
  EXPECT_FALSE(_Contains("abc", Texts{}));
  EXPECT_TRUE(_Contains("abc", Texts{"x", "b"}));
  EXPECT_FALSE(_EndsWith("abc", Texts{"x", "b"}));
  EXPECT_EQ(_IntersectionCount(Texts{"a", "b"}, Texts{"a", "a", "c"}), 2);
  // Inserted text is not searched again, or this would never end.
  EXPECT_EQ(ReplaceAll("aXaa", "a", "aa"), "aaXaaaa");
  EXPECT_EQ(ToColor(true), "<color=green>YES</color>");
  EXPECT_EQ(ToColor(false), "<color=red>NO</color>");
}

TEST(TextHelpers, ParsesOnlyPlainDecimals) {
  EXPECT_EQ(ToInt(" +42\n"), 42);
  EXPECT_EQ(ToInt("-2147483648"), INT32_MIN);
  // 2147483648 is one above the largest int and gives 0 instead of wrapping.
  for (const char* text : {"", "4.2", "0x10", "1,000", "2147483648", "+-1", "1e3"}) EXPECT_EQ(ToInt(text), 0) << text;
  EXPECT_EQ(ToUInt("4294967295"), UINT32_MAX);
  EXPECT_EQ(ToUInt("-1"), 0u);
  EXPECT_EQ(ToInts("1,,2"), (std::vector{1, 2}));
  EXPECT_EQ(ToInts("3;4|5", ";|"), (std::vector{3, 4, 5}));
  // One bad item empties the whole list, whereas a blank one is skipped.
  EXPECT_EQ(ToInts("1,x"), std::vector<int>());
  EXPECT_EQ(ToInts(""), std::nullopt);
  EXPECT_THROW(Parse<float>("1.5f"), FormatError);
}

TEST(TextHelpers, CountsUtf16Units) {
  EXPECT_EQ(Utf16::Length("a刀😀"), 4);
  EXPECT_EQ(Utf16::Length("a\xE5\x88"), 2);
  EXPECT_EQ(Utf16::ToUtf8(u"a\xD83D"), "a\uFFFD");
  EXPECT_EQ(GetPercent("abc", 0.99f), "ab");
  // Three quarters of 4 units is 3, which ends inside the emoji's pair, so the half is left out.
  EXPECT_EQ(GetPercent("a刀😀", 0.75f), "a刀");
  // The blank piece stands for the second half of the pair and keeps indexes equal to UTF-16
  // positions.
  EXPECT_EQ(ToStringArray("a😀刀"), (Texts{"a", "😀", "", "刀"}));
  EXPECT_EQ(ToStringArray("nil"), Texts{});
}

}  // namespace
}  // namespace vorda
