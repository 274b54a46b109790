#pragma once

#include <string>
#include <vector>

#include "engine/object/asset.h"

namespace vorda {

/// The key file of one sheet: its keys, and at the same positions their key indexes.
class LocaleInfo : public engine::Asset {
 public:
  std::vector<std::string> keys;
  std::vector<int> values;
};

}  // namespace vorda
