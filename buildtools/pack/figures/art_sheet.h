#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/object/math.h"

namespace pack {

/// The drawings of one figure: the top-level elements of several SVG files by id, and the colours that they name.
class ArtSheet {
 public:
  /// `lineWidth` is the width of every outline that states none.
  explicit ArtSheet(float lineWidth);

  /// Lays a file over those added before: its elements and colours replace theirs of the same name.
  void Add(std::string_view svg);

  /// Markup that draws a part with its origin at `place`. Raises an error that names a part that does not exist.
  std::string Use(const std::string& part, const glm::mat3& place) const;

  /// A whole SVG document around markup from `Use`.
  std::string Document(glm::ivec2 size, std::string_view body) const;

 private:
  std::string Paint(const std::string& name) const;
  std::string Definitions(std::string_view body) const;

  float lineWidth;
  tsl::ordered_map<std::string, std::string> elements;
  std::map<std::string, std::string> palette;
};

/// The placement that scales about the origin and then moves it to `position`.
glm::mat3 Placement(engine::Vector2 position, engine::Vector2 scale);

}  // namespace pack
