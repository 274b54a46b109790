#pragma once

#include <string>
#include <vector>

#include "engine/object/asset.h"

namespace vorda {

struct HonJinDNCell {
  std::string name;
  /// Its template.
  std::string path;
  int layer = 0;
};

/// The objects of a location that change between day and night. Content may carry these; the game reads none.
class HonJinDNConfig : public engine::Asset {
 public:
  std::string _HonJinName;
  std::vector<HonJinDNCell> _HonJinDNCell;
};

}  // namespace vorda
