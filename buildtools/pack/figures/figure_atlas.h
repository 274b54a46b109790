#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/io/bytes.h"
#include "engine/object/data.h"
#include "pack/figures/art_sheet.h"

namespace pack {

/// The parts of a figure, each trimmed to what it paints, side by side in one picture.
struct FigureAtlas {
  /// `density` is in pixels per unit of the art.
  FigureAtlas(const ArtSheet& art, const std::set<std::string>& parts, float density);

  /// A part as an attachment of a packed skin. One that paints nothing has no size.
  engine::Data Attachment(const std::string& part, float scale) const;

  struct Region {
    /// Around the part's origin, in the art's own units, where y points down.
    engine::Rect bounds;
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
  };

  std::map<std::string, Region> regions;
  glm::ivec2 size{0};
  engine::Bytes png;
};

}  // namespace pack
