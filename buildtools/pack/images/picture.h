#pragma once

#include <string>
#include <vector>

#include "engine/object/math.h"
#include "pack/converter.h"

namespace pack {

/// One sprite to be, rasterised.
struct Picture {
  std::string path;
  /// As docs/content.md lists them.
  Node settings;
  /// In pixels of the reference screen.
  engine::Vector2 size{0};
  engine::Bytes png;

  bool BelongsInAtlas() const;
};

/// The picture that a PNG or SVG file holds, or all those of a sheet.
std::vector<Picture> ReadPictures(const Source& source);

}  // namespace pack
