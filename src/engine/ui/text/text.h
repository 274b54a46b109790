#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/canvas/graphic.h"
#include "engine/ui/layout/alignment.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

/// A label, with the tags of `ParseRichText`. It is laid out when it is asked about, active or not.
///
/// Lines that do not fit the rectangle's height are left out, save the first, so that a text of any length keeps to its
/// rectangle, unless `truncate` is cleared. Whatever its length, a text costs what its rectangle can show: it is laid
/// out and drawn only as far as `kReach` beyond the rectangle's right edge, and its bottom edge when it does not
/// truncate, and for `kMostCharacters` at most. Unlike other graphics it catches no pointers until `raycastTarget` is
/// set.
class Text : public Graphic, public IMeasurable {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();
  /// Beyond every screen, so that text that overflows its rectangle is cut only where nobody sees it.
  static constexpr float kReach = 2048;
  /// Far more than any label shows, for a text that the reach does not end, such as one of characters of no width.
  static constexpr int kMostCharacters = 1 << 16;

  Text();

  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  /// Without rich text, tags are shown as they stand.
  void SetRichText(bool enabled);

  float FontSize() const { return fontSize; }
  void SetFontSize(float size);
  void SetBold(bool isBold);
  /// The height of one line at the font size, without the line spacing.
  float LineHeight() const;
  float LineSpacing() const { return lineSpacing; }
  void SetLineSpacing(float spacing);
  float CharacterSpacing() const { return characterSpacing; }
  void SetCharacterSpacing(float spacing);
  Alignment GetAlignment() const { return alignment; }
  void SetAlignment(Alignment value);
  void SetWrap(bool wraps);

  Color OutlineColor() const { return outlineColor; }
  /// In the units of the font size.
  float OutlineWidth() const { return outlineWidth; }
  void SetOutline(Color color, float width);

  /// Characters from this index on are left undrawn. The layout stays that of the whole text.
  int MaxVisibleCharacters() const { return maxVisibleCharacters; }
  void SetMaxVisibleCharacters(int count);

  const TextLayout& GetLayout() const;
  int CharacterCount() const;
  int LineCount() const;
  /// The size of the text as it is wrapped now.
  Vector2 RenderedSize() const;
  /// The width without any wrapping, and the height at the rectangle's width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  float PreferredSize(Axis axis) const override;

  /// The cell of a character in the object's own space. The index after the last gives an empty cell at the end.
  Rect CharacterRect(int index) const;
  /// The gap between characters that is nearest to a point of the object's own space.
  int CaretIndexAt(Vector2 point) const;
  /// The index of the link at that pixel, or -1.
  int LinkAt(Vector2 screenPoint, Handle<Camera> camera) const;
  const std::string& LinkId(int index) const;

  Handle<Texture> MainTexture() const override;

 private:
  /// One layer of the lettering: the outline, or the letters over it.
  struct UNREFLECTED Pass {
    float pixelDensity;
    float growth;
    std::optional<Color> color;
  };

  UNREFLECTED void BuildShape(Mesh& mesh, float pixelDensity) override;
  UNREFLECTED void AddPass(Mesh& mesh, const Pass& pass) const;
  UNREFLECTED void AddCharacter(Mesh& mesh, const PlacedCharacter& character, const Pass& pass) const;
  bool SnapsToPixels() const override;

  TextLayout LayOut(float size, Vector2 area) const;
  /// Where a line's top-left corner would be if it were the first.
  Vector2 OriginOf(const TextLine& line) const;
  void MarkLayoutDirty();

  SERIALIZED std::string text;
  SERIALIZED bool richText = true;
  SERIALIZED float fontSize = 24;
  /// When set, the text shrinks as far as this to stay inside its rectangle.
  SERIALIZED float minFontSize = 0;
  SERIALIZED bool bold = false;
  SERIALIZED Alignment alignment = Alignment::Left;
  SERIALIZED bool wrap = true;
  /// Lines that do not fit the rectangle's height are left out, save the first, and the last one shown ends in an
  /// ellipsis. Cleared, they are drawn all the same.
  SERIALIZED bool truncate = true;
  SERIALIZED float lineSpacing = 0;
  SERIALIZED float characterSpacing = 0;
  SERIALIZED Color outlineColor = Color::kBlack;
  SERIALIZED float outlineWidth = 0;

  int maxVisibleCharacters = kAllCharacters;
  mutable TextLayout layout;
  /// The size of rectangle that `layout` was made for.
  mutable std::optional<Vector2> layoutArea;
  /// The page of the glyph atlas that the shape refers to.
  UNREFLECTED std::shared_ptr<Texture> glyphPage;
};

}  // namespace engine
