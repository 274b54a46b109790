#pragma once

#include <optional>
#include <string_view>

#include "engine/io/bytes.h"
#include "engine/object/math.h"

namespace pack {

/// Draws an SVG document and returns a PNG file: of the document's own size, or stretched to `size`. Cached.
engine::Bytes RasteriseSvg(std::string_view svg, std::optional<glm::ivec2> size = {});

}  // namespace pack
