/*
 * Runs the external rsvg-convert program over an SVG document to get a PNG, going through the
 * cache.
 */
#include "pack/svg.h"

#include <fmt/format.h>

#include "pack/converter.h"

namespace pack {

engine::Bytes RasteriseSvg(std::string_view svg, std::optional<glm::ivec2> size) {
  std::vector<std::string> command = {"rsvg-convert", "--format=png"};
  if (size) command.insert(command.end(), {fmt::format("--width={}", size->x), fmt::format("--height={}", size->y)});
  const engine::ByteView input = engine::AsBytes(svg);
  // The joined command names the conversion, so the same document at 64x32 and at its own size is
  // told apart.
  return Cached(fmt::format("{}", fmt::join(command, " ")), input, [&] { return RunProgram(command, input); });
}

}  // namespace pack
