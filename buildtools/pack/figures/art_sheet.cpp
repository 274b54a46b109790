/*
 * Collects the elements and colours of SVG files and writes new documents that hold just what a
 * drawing refers to. Add fills the two maps, Use writes references to elements, and Document wraps
 * those references together with the definitions that they need. Colours stay as variables until
 * Definitions asks Paint for them, so a later file can still change a colour that an earlier one
 * uses. All files must therefore be added before the first Document.
 */
#include "pack/figures/art_sheet.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "engine/object/data.h"
#include "engine/render/bitmap.h"

namespace pack {
namespace {

using engine::Color;

/// A shade that every colour has unless the palette names its own: "hair-dark" is "hair" mixed with a deep violet.
struct Shade {
  std::string_view suffix;
  Color toward;
  float amount;
};

// The amount is the share of the second colour: 0.5 toward white lies halfway between.
constexpr Shade kShades[] = {
    {"-light", Color::kWhite, 0.5f},
    {"-dark", {0.23f, 0.11f, 0.31f}, 0.28f},
    {"-line", {0.14f, 0.06f, 0.17f}, 0.64f},
};

// The matches point into `text` and do not copy it, so the string must outlive them and stay
// unchanged meanwhile.
auto Matches(const std::string& text, const std::regex& pattern) {
  return std::vector<std::smatch>(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator());
}

}  // namespace

ArtSheet::ArtSheet(float lineWidth) : lineWidth(lineWidth) {}

void ArtSheet::Add(std::string_view svg) {
  static const std::regex kDeclaration(R"(--([\w-]+):\s*(#\w+))");

  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(svg.data(), svg.size()); !parsed) {
    throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
  }
  for (const pugi::xml_node& element : document.document_element()) {
    if (element.name() == std::string_view("style")) {
      const std::string style = element.text().get();
      for (const std::smatch& match : Matches(style, kDeclaration)) palette[match[1]] = match[2];
    } else {
      std::ostringstream markup;
      element.print(markup, "", pugi::format_raw);
      elements[element.attribute("id").value()] = markup.str();
    }
  }
}

std::string ArtSheet::Use(const std::string& part, const glm::mat3& place) const {
  if (!elements.contains(part)) throw std::runtime_error(fmt::format("the art has no part \"{}\"", part));
  // glm stores columns, so the two axes come first and the translation last, which is the order of
  // SVG's matrix().
  return fmt::format(R"svg(<use href="#{}" transform="matrix({} {} {} {} {} {})"/>)svg", part, place[0].x, place[0].y,
                     place[1].x, place[1].y, place[2].x, place[2].y);
}

std::string ArtSheet::Document(glm::ivec2 size, std::string_view body) const {
  // A `use` passes on the style that it inherits, so the stroke settings of the group reach the
  // elements in the defs too.
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><defs>{}</defs>)"
                     R"(<g stroke-width="{}" stroke-linejoin="round" stroke-linecap="round">{}</g></svg>)",
                     size.x, size.y, Definitions(body), lineWidth, body);
}

std::string ArtSheet::Paint(const std::string& name) const {
  // A colour that the palette names outright wins over a derived shade.
  if (const auto found = palette.find(name); found != palette.end()) return found->second;
  for (const auto& [suffix, toward, amount] : kShades) {
    if (!name.ends_with(suffix)) continue;
    // Suffixes can be stacked: "hair-dark-line" first needs "hair-dark", which is mixed from
    // "hair" if the palette lacks it. Each call shortens the name, so the recursion ends, at worst
    // in the error below.
    const Color base = Color::FromData(Paint(name.substr(0, name.size() - suffix.size())));
    const engine::Color32 shade = engine::Lerp(base, toward, amount);
    return fmt::format("#{:02x}{:02x}{:02x}", shade.r, shade.g, shade.b);
  }
  throw std::runtime_error(fmt::format("the palette has no colour \"{}\"", name));
}

/// The elements that `body` refers to, directly or not, with their colours filled in. Leaving the others out means
/// that a figure needs no colours for the shared parts that it does not wear.
std::string ArtSheet::Definitions(std::string_view body) const {
  static const std::regex kReference(R"((?:href="|url\()#([\w.]+))");
  static const std::regex kColor(R"(var\(--([\w-]+)\))");

  std::string markup;
  auto unused = elements;
  // Each round looks for references only in what the round before added, starting with the body.
  // An element leaves `unused` when it is taken, so it is defined once and a circle of references
  // ends.
  for (std::string fresh(body); !fresh.empty(); markup += fresh) {
    // The matches point into this copy, while `fresh` is refilled inside the loop.
    const std::string referrers = std::exchange(fresh, "");
    for (const std::smatch& reference : Matches(referrers, kReference)) {
      if (const auto found = unused.find(reference[1]); found != unused.end()) {
        fresh += found->second;
        unused.unordered_erase(found);
      }
    }
  }

  std::string painted;
  auto rest = markup.cbegin();
  for (const std::smatch& color : Matches(markup, kColor)) {
    // The prefix is the text between the previous match and this one.
    painted += color.prefix().str() + Paint(color[1]);
    rest = color[0].second;
  }
  // What follows the last colour, or the whole markup when it names none.
  return painted.append(rest, markup.cend());
}

// The matrix is listed column by column. With position (10, 20) and scale 2, the point (1, 1)
// lands on (12, 22).
glm::mat3 Placement(engine::Vector2 position, engine::Vector2 scale) {
  return {scale.x, 0, 0, 0, scale.y, 0, position.x, position.y, 1};
}

}  // namespace pack
