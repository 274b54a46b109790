/*
 * Checks placeholder formatting, the small text formatter used for signs, clocks and frame rates,
 * and the pool that lends that formatter out. The formatter writes into storage of its own and
 * returns a view of it, so a text has to be used before the formatter is cleared.
 */
#include "core/text/format.h"

#include <gtest/gtest.h>

#include "core/text/string_tools.h"
#include "core/time/date_time.h"
#include "engine/object/reflection.h"

namespace vorda {
namespace {

TEST(Format, FillsPlaceholders) {
  EXPECT_EQ(Format("{1} and {0}, {1}", "a", std::string("b")), "b and a, b");
  // Doubled braces stand for single ones, null writes nothing, and true is capitalized.
  EXPECT_EQ(Format("{{{0}}} {1}|{2}", 7, nullptr, true), "{7} |True");
  // Widths count characters, not bytes: two characters get two spaces, and a negative width pads
  // on the right.
  EXPECT_EQ(Format("[{0,4}][{0,-4}][{1,3:00}]", "刀剣", 5), "[  刀剣][刀剣  ][ 05]");
  // Inserted text is not searched for placeholders again.
  EXPECT_EQ(Format("{0}", "{1}"), "{1}");
  EXPECT_EQ(Format("{0:MM/dd} {0}", DateTime(2024, 3, 9)), "03/09 2024-03-09 00:00:00");
}

TEST(Format, WritesNumbers) {
  // Rounding follows the decimal digits: 1.005 gives 1.01 although the nearest double lies
  // slightly below it. A negative value that rounds to zero loses its sign, and X2 sets a minimum
  // width, so -1 keeps its eight digits.
  const struct {
    FormatArg value;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {5, "D2", "05"},
      {-5, "D2", "-05"},
      {123, "00", "123"},
      {0, "00", "00"},
      {1234567, "N0", "1,234,567"},
      {-999.995, "N2", "-1,000.00"},
      {1.005, "F2", "1.01"},
      {-0.001f, "f2", "0.00"},
      {3, "F2", "3.00"},
      {0.12345f, "P1", "12.3 %"},
      {12.5, "p", "1,250.00 %"},
      {1, "P0", "100 %"},
      {10, "X2", "0A"},
      {255, "x2", "ff"},
      {-1, "X2", "FFFFFFFF"},
      {2.25f, "0.0", "2.3"},
      {2.5, "0.##x", "2.5x"},
      {0.3f * 3, "", "0.9"},
      {100.0f, "", "100"},
      {INT64_MIN, "", "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.pattern), c.expected) << c.pattern;
}

TEST(Format, RefusesMalformedPatterns) {
  for (const char* pattern : {"{1}", "{", "}", "{0", "{}", "{a}", "{-1}", "{0,x}", "{0:Q2}", "{0,2147483647}"}) {
    EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
  }
}

TEST(StringTools, WritesSignsAndClocks) {
  StringTools tools;
  EXPECT_EQ(tools.Get(0, true, false), "0");
  EXPECT_EQ(tools.Get(25, true, false), "+25");
  EXPECT_EQ(tools.Get(25, true, true), "25");
  EXPECT_EQ(tools.Get(-25, true, true), "-25");
  EXPECT_EQ(tools.Get(INT32_MIN, false, false), "2147483648");
  EXPECT_EQ(tools.FormatTime(65), "01:05");
  EXPECT_EQ(tools.FormatTime(7500), "125:00");
  EXPECT_EQ(tools.FormatFPS(60), "FPS:60");
  // The accepted texts here have at most ten characters, such as 2147483648. The plus sign would
  // make this one eleven.
  EXPECT_THROW(tools.Get(INT32_MAX, true, false), std::length_error);
  EXPECT_EQ(tools.FormatFPS(999999), "FPS:999999");
  EXPECT_THROW(tools.FormatFPS(1000000), std::length_error);
  EXPECT_EQ(tools.FormatTime(9999999 * 60 + 59), "9999999:59");
  EXPECT_THROW(tools.FormatTime(10000000 * 60), std::out_of_range);

  char digits[] = "---";
  // Writing starts at index 1, so the first dash survives and 7 is padded to fill the two places
  // left.
  EXPECT_EQ(StringTools::ToCharArray(7, std::span(digits, 3), 1, true), 2);
  EXPECT_STREQ(digits, "-07");
  EXPECT_THROW(StringTools::ToCharArray(100, std::span(digits, 3), 1, false), std::out_of_range);
}

TEST(StringTools, ClearingEmptiesTheFormatter) {
  StringTools tools;
  const std::string_view text = tools.Get(-42, true);
  tools.ClearStringBuilder();
  // The view still points into the formatter, whose characters are now zero; the explicit length
  // keeps the comparison from stopping at the first one.
  EXPECT_EQ(text, std::string_view("\0\0\0", 3));
  EXPECT_EQ(tools.FormatTime(7), "00:07");
}

TEST(StringToolsPool, HandsOutTheFormatterRecycledLast) {
  Pooled<StringTools> first = StringToolsPool::Get();
  StringTools* const recycled = first.get();
  recycled->FormatFPS(30);
  StringToolsPool::Recycle(std::move(first));
  // Recycling null must add nothing, or the next Get could hand it out.
  StringToolsPool::Recycle(nullptr);
  const Pooled<StringTools> again = StringToolsPool::Get();
  EXPECT_EQ(again.get(), recycled);

  // Scripts find the pool under its name, and its count shows the loans.
  const engine::Class::Member* const pools = engine::ClassOf<StringToolsPool>().FindField("s_pools");
  ASSERT_NE(pools, nullptr);
  // The field is static, so its address needs no object.
  const auto& pool = *static_cast<const ObjectPool<StringTools>*>(pools->field->AddressIn(nullptr));
  EXPECT_EQ(pool.countActive(), 1);
}

}  // namespace
}  // namespace vorda
