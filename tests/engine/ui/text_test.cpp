/*
 * Follows text from markup to drawn glyphs. ParseRichText turns UTF-8 with tags into styled
 * characters, LayOutText places them in lines within limits of width, reach and count, and a Text
 * component joins the two and paints quads. The helpers turn layouts back into strings and painted
 * geometry into a count of glyphs, so that expectations can be plain text and small numbers. Where
 * a line must break at a given word, the width is measured from sample words and not written as a
 * number.
 */
#include "engine/ui/text/text.h"

#include <gmock/gmock.h>

#include "engine/render/draw_list.h"
#include "engine/ui/text/detail/glyph_atlas.h"
#include "engine/ui/text/font.h"
#include "support/ui.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

std::string Visible(const RichText& text) {
  std::u32string codes;
  for (const StyledCharacter& character : text.characters) codes += character.code;
  return EncodeUtf8(codes);
}

/// The lines of `text` in a box as wide as `widest`.
std::vector<std::string> Wrapped(std::string_view text, std::string_view widest) {
  const float width = LayOutText(PlainText(widest, {}), {}).size.x;
  const TextLayout layout = LayOutText(PlainText(text, {}), {.wrapWidth = width});
  // Sized from the layout's lines and not from its characters, so a line without characters still
  // appears, such as the one after a final newline.
  std::vector<std::string> lines(layout.lines.size());
  for (const PlacedCharacter& character : layout.characters) lines[character.line] += EncodeUtf8({&character.code, 1});
  return lines;
}

std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

Handle<Text> MakeLabel(std::string text, Vector2 size = {400, 100}) {
  const Handle<Text> label = GameObject::Create<RectTransform>("label")->AddComponent<Text>();
  label->GetRectTransform()->SetSize(size);
  label->SetText(std::move(text));
  return label;
}

// Paints into a fresh list and counts quads of four vertices, so an outlined glyph counts twice
// and a space not at all.
std::size_t DrawnGlyphs(Handle<Text> label) {
  DrawList list;
  label->Paint(list, {});
  return list.Geometry().vertices.size() / 4;
}

TEST(RichText, KeepsWhatIsNoTag) {
  // A tag whose value cannot be used, such as a size of 0, stays as text, and so does an unknown
  // tag; a closing tag with nothing open vanishes. A stray byte and a sequence cut short each
  // become one U+FFFD. The literal is split after \xFF because the hex escape would otherwise take
  // the following b as another digit.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<b>a</b><br>b", "a\nb"},
      {"1 < 2 <i>and</i> 3 > 2", "1 < 2 and 3 > 2"},
      {"<color=nope>a<size=0>b<size=1e9>c<x>", "<color=nope>a<size=0>b<size=1e9>c<x>"},
      {"</color></b>a<", "a<"},
      {"a\xFF"
       "b\xE4\xB8",
       "a\uFFFDb\uFFFD"},
  };
  for (const auto& [text, visible] : cases) EXPECT_EQ(Visible(ParseRichText(text, {})), visible);
  // Long plain text is read in pieces, which keep every sequence whole and end at no tag.
  const std::string as(255, 'a'), bs(300, 'b');
  // The three bytes of 灯 lie at offsets 255 to 257 and so cross 256. The lone \xE4 is cut off by
  // the closing tag and gives one U+FFFD.
  EXPECT_EQ(Visible(ParseRichText(as + "灯<b>\xE4</b>" + bs + "\xE4\xB8", {})), as + "灯\uFFFD" + bs + "\uFFFD");
}

TEST(RichText, TagsNest) {
  const RichText text =
      ParseRichText("<color=red>a<color=#00FF0080><size=150%>b</color>c</size></color>d", {.size = 20});
  const auto& characters = text.characters;
  EXPECT_EQ(characters[0].style.color, (Color{1, 0, 0}));
  EXPECT_EQ(characters[1].style.color, Color::FromHex("#00FF0080"));
  // The inner colour closes while the size tag opened after it stays open: c is red again but
  // keeps 150% of 20, which is 30.
  EXPECT_EQ(characters[2].style.color, (Color{1, 0, 0}));
  EXPECT_EQ(characters[2].style.size, 30);
  // With no colour tag open the style holds no colour, while its size falls back to the 20 passed
  // in.
  EXPECT_EQ(characters[3].style.color, std::nullopt);
  EXPECT_EQ(characters[3].style.size, 20);
}

TEST(TextLayout, BreaksWhereAReaderWould) {
  // The space at the break stays on the first line, though the width was measured without it.
  EXPECT_THAT(Wrapped("one two three", "one two"), ElementsAre("one two ", "three"));
  EXPECT_THAT(Wrapped("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
  EXPECT_THAT(Wrapped("灯笼之路很长", "灯笼之路"), ElementsAre("灯笼之路", "很长"));
  // Four characters fit, but a line may not begin with 。, so 路 goes down with it.
  EXPECT_THAT(Wrapped("灯笼之路。很长", "灯笼之路"), ElementsAre("灯笼之", "路。很长"));
  // Here 「 would fit as the fourth character, but an opening bracket may not end a line.
  EXPECT_THAT(Wrapped("灯笼之「路」", "灯笼之路"), ElementsAre("灯笼之", "「路」"));
  EXPECT_THAT(Wrapped("a\n\nb\n", "wide"), ElementsAre("a\n", "\n", "b\n", ""));
  EXPECT_THAT(Wrapped("ab", ""), ElementsAre("a", "b"));
}

// However long the text, a layout reads no more of it than its reach lets it place.
TEST(TextLayout, EndsWhereTheTextLeavesItsReach) {
  const std::string words = Repeated("lantern road ", 1 << 20);
  const float line = Font::kLineHeight * TextStyle{}.size;
  struct Case {
    std::string_view what;
    std::string text;
    TextLayoutOptions options;
    std::size_t most;
  };
  // In the first case lines can begin at 0 to 5 line heights, which makes six, each allowed 30
  // characters in its width of 300.
  const Case cases[] = {
      {"wrapped, down to the line that begins below", words, {.wrapWidth = 300, .reach = {4396, 5 * line}}, 6 * 30},
      {"one line, up to the character that ends beyond", words, {.reach = {300, 4096}}, 30},
      {"characters of no width, up to the most", std::string(1 << 20, '\x01'), {.mostCharacters = 1000}, 1000},
  };
  for (const Case& item : cases) {
    RichTextReader reader(item.text, {}, false);
    // Laying out from a reader lets the layout stop part way; ParseRichText would first turn some
    // 13.6 million bytes into characters.
    const TextLayout layout = LayOutText(reader, item.options);
    EXPECT_TRUE(layout.isCut) << item.what;
    EXPECT_LE(layout.characters.size(), item.most) << item.what;
    EXPECT_LE(layout.size.x, item.options.reach.x) << item.what;
    EXPECT_LE(layout.lines.back().top, item.options.reach.y) << item.what;
  }

  const RichText shortText = PlainText("lantern road\n", {});
  const TextLayout whole = LayOutText(shortText, {.wrapWidth = 60});
  // With its newline the text has exactly 13 characters, so the limit of 13 is met but not passed,
  // and nothing is cut.
  const TextLayout reached = LayOutText(shortText, {.wrapWidth = 60, .reach = {100, 100}, .mostCharacters = 13});
  EXPECT_FALSE(reached.isCut);
  EXPECT_EQ(reached.lines.size(), whole.lines.size());
  EXPECT_EQ(reached.size, whole.size);
}

// A truncated text keeps the lines that fit, the first always, and ends in an ellipsis where it leaves some out.
TEST(TextLayout, TruncatesToTheLinesThatFit) {
  const float line = Font::kLineHeight * TextStyle{}.size;
  const float width = LayOutText(PlainText("one two", {}), {}).size.x;
  const auto truncated = [&](std::string_view text, float height) {
    const TextLayout layout =
        LayOutText(PlainText(text, {}), {.wrapWidth = width, .reach = {width, height}, .truncates = true});
    std::vector<std::string> lines(layout.lines.size());
    for (const PlacedCharacter& character : layout.characters)
      lines[character.line] += EncodeUtf8({&character.code, 1});
    EXPECT_LE(layout.size.x, width + 0.01f) << text;
    return lines;
  };
  // The third line has no room, so the second ends in an ellipsis, which takes the place of its
  // trailing space.
  EXPECT_THAT(truncated("one two three four", 2 * line), ElementsAre("one two ", "three…"));
  EXPECT_THAT(truncated("one two three\nfour", 2 * line), ElementsAre("one two ", "three…"));
  EXPECT_THAT(truncated("one two three", 2 * line), ElementsAre("one two ", "three"));
  // A box made for two lines in whole units holds them, though their height has a fraction over.
  EXPECT_THAT(truncated("one two three", 2 * line - 0.5f), ElementsAre("one two ", "three"));
  // Half a unit short still passes for two lines; two units short leaves one, and the ellipsis
  // moves up to it.
  EXPECT_THAT(truncated("one two three", 2 * line - 2), ElementsAre(EndsWith("…")));
  // Even half a line's height keeps the first line. The ellipsis has to fit into the width of "one
  // two", so the last letters give way to it.
  EXPECT_THAT(truncated("one two threefold", line / 2), ElementsAre(AllOf(StartsWith("one t"), EndsWith("…"))));
}

TEST(Font, FallsBackForWhatItLacks) {
  EXPECT_TRUE(Font::Default().HasCharacter(U'a'));
  EXPECT_TRUE(Font::Default().HasCharacter(U'灯'));
  EXPECT_FALSE(Font::Default().HasCharacter(U'\U0001F600'));
}

// The atlas keeps a glyph at one byte a pixel: its coverage, as the rasteriser gave it, in a clear margin, where its
// texture coordinates point. Outlines are grown glyphs, kept the same way.
TEST(GlyphAtlas, KeepsEachGlyphsCoverageWhereItsTextureCoordinatesPoint) {
  GlyphAtlas atlas;
  const GlyphKey keys[] = {{U'a', false, 24, 0}, {U'灯', true, 40, 0}, {U'g', false, 18, 6}};
  for (const GlyphKey& key : keys) {
    const GlyphBitmap glyph = Font::Default().Rasterize(key);
    ASSERT_FALSE(glyph.coverage.empty());
    // The atlas starts empty, so it is Find that places the glyph, and the page is asked for
    // afterwards.
    const Rect uv = atlas.Find(key).uv;
    const CoverageTexture& page = *atlas.Page();
    const int left = RoundToInt(uv.x * page.Width());
    // Texture v grows upwards while rows count down from the top, so the top row comes from the
    // rectangle's upper edge: an upper v of 0.75 on a page 1000 high gives row 250.
    const int top = RoundToInt((1 - uv.Max().y) * page.Height());
    // The rectangle takes in a margin of one pixel on each side, hence 2 more than the glyph.
    EXPECT_EQ(RoundToInt(uv.width * page.Width()), glyph.width + 2);
    EXPECT_EQ(RoundToInt(uv.height * page.Height()), glyph.height + 2);

    std::vector<std::uint8_t> kept, expected;
    // Runs one pixel past the glyph on each side, so that the margin is checked to be 0 as well; x
    // = -1 reads column `left`.
    for (int y = -1; y <= glyph.height; ++y) {
      for (int x = -1; x <= glyph.width; ++x) {
        const bool inside = x >= 0 && x < glyph.width && y >= 0 && y < glyph.height;
        expected.push_back(inside ? glyph.coverage[y * glyph.width + x] : 0);
        kept.push_back(page.CoverageAt(left + 1 + x, top + 1 + y));
      }
    }
    EXPECT_EQ(kept, expected) << EncodeUtf8({&key.code, 1});
  }
}

TEST(Text, CountsCharactersAndLinesWhileInactive) {
  const Handle<Text> label = MakeLabel("");
  // The label is inactive before its text is set and no frame is stepped, so the layout has to be
  // made when it is asked for.
  label->GetGameObject()->SetActive(false);
  label->SetText("<b>灯笼</b> a\nbc");
  EXPECT_EQ(label->CharacterCount(), 7);
  // Indexes count characters without the tags: 灯 0, 笼 1, space 2, a 3, newline 4. The newline
  // belongs to the line it ends.
  EXPECT_EQ(label->GetLayout().lines[0].lastCharacterIndex, 4);
  EXPECT_FLOAT_EQ(label->PreferredHeight(), 2 * label->LineHeight());
}

TEST(Text, WrapsAgainWhenResized) {
  const Handle<Text> label = MakeLabel("one two three");
  label->GetRectTransform()->SetSizeAlong(kHorizontal, label->PreferredWidth());
  EXPECT_EQ(label->LineCount(), 1);
  // PreferredWidth is that of the unwrapped text whatever the rectangle's width: exactly that much
  // keeps one line, one unit less makes two.
  label->GetRectTransform()->SetSizeAlong(kHorizontal, label->PreferredWidth() - 1);
  EXPECT_EQ(label->LineCount(), 2);
  EXPECT_LT(label->RenderedSize().x, label->PreferredWidth());
}

TEST(Text, DrawsOnlyTheVisibleCharacters) {
  const Handle<Text> label = MakeLabel("ab 灯笼");
  EXPECT_EQ(DrawnGlyphs(label), 4);
  label->SetMaxVisibleCharacters(4);
  // The limit of 4 counts the space, which draws nothing, so a, b and 灯 remain.
  EXPECT_EQ(DrawnGlyphs(label), 3);
  label->SetOutline(Color::kBlack, 2);
  EXPECT_EQ(DrawnGlyphs(label), 6);
  label->SetMaxVisibleCharacters(-1);
  // A negative limit shows nothing; it does not mean "no limit".
  EXPECT_EQ(DrawnGlyphs(label), 0);
}

TEST(Text, FindsTheLinkUnderAPoint) {
  const Handle<Text> label = MakeLabel("<link=a>ab</link> and\n<link=\"terms\">cd</link>");
  // Character 4 is the n of "and", outside both links; character 8 is the d of the second link,
  // whose index is 1.
  EXPECT_EQ(label->LinkAt(label->CharacterRect(4).Center(), nullptr), -1);
  EXPECT_EQ(label->LinkAt(label->CharacterRect(8).Center(), nullptr), 1);
  EXPECT_EQ(label->LinkId(1), "terms");
}

TEST(Text, KeepsItsGlyphsWhenTheAtlasFillsUp) {
  const Handle<Text> early = MakeLabel("early");
  DrawnGlyphs(early);
  const Handle<Texture> firstPage = early->MainTexture();

  const Handle<Text> poster = MakeLabel("");
  poster->SetFontSize(160);
  // Eighty different characters at size 160 need more room than is left on the first page, so the
  // poster ends up on another one while `early` still uses the first.
  for (char32_t code = U'一'; code < U'一' + 80; ++code) {
    poster->SetText(EncodeUtf8({&code, 1}));
    DrawnGlyphs(poster);
  }
  EXPECT_NE(poster->MainTexture(), firstPage);
  EXPECT_TRUE(firstPage);
}

// A label of a megabyte costs what its rectangle can show, and its preferred height is still that of the whole text.
TEST(Text, CostsWhatItsRectangleCanShow) {
  const Handle<Text> label = MakeLabel(Repeated("lantern road ", 1 << 16), {400, 100});
  const int shown = label->CharacterCount();
  EXPECT_LT(shown, 20'000);
  EXPECT_LE(DrawnGlyphs(label), static_cast<std::size_t>(shown));
  label->SetWrap(false);
  EXPECT_LT(label->CharacterCount(), 1'000);

  const std::string page = Repeated("lantern road ", 2000);
  label->SetWrap(true);
  label->SetText(page);
  const float wholeHeight = LayOutText(ParseRichText(page, {.size = label->FontSize()}), {.wrapWidth = 400}).size.y;
  // Makes sure the text runs past what the label lays out for its rectangle; otherwise a height
  // taken from a cut layout would pass too.
  EXPECT_GT(wholeHeight, 100 + Text::kReach);
  EXPECT_FLOAT_EQ(label->PreferredHeight(), wholeHeight);
}

// A label keeps a text of any length to its rectangle, unless it is told to let its lines run on.
TEST(Text, KeepsToItsRectangle) {
  const auto screen = test::ShowUiFrom(R"(
    children:
      - {name: label, size: [300, 100], components: {Text: {}}}
      - {name: overflowing, size: [300, 100], components: {Text: {truncate: false}}}
  )");
  const Handle<Text> label = test::Find<Text>(screen, "label");
  label->SetText(Repeated("lantern road ", 1 << 16));
  EXPECT_LE(label->RenderedSize().y, 100);
  EXPECT_EQ(label->GetLayout().characters.back().code, U'…');
  // The count is of the characters laid out, the ellipsis included, and not of those in the
  // source.
  EXPECT_EQ(label->CharacterCount(), static_cast<int>(label->GetLayout().characters.size()));

  const Handle<Text> overflowing = test::Find<Text>(screen, "overflowing");
  overflowing->SetText(Repeated("lantern road ", 100));
  EXPECT_GT(overflowing->RenderedSize().y, 100);
}

TEST(Text, ShrinksToStayInside) {
  const auto screen = test::ShowUiFrom(R"(
    children: [{name: label, size: [120, 30], text: A rather long caption, components: {Text: {minFontSize: 8}}}]
  )");
  const Vector2 size = test::Find<Text>(screen, "label")->RenderedSize();
  EXPECT_LE(size.x, 121);
  EXPECT_LE(size.y, 30);
}

}  // namespace
}  // namespace engine
