/*
 * Builds a mask from parsed data, recursing through `except` and inverting the result; a name not
 * seen before claims a layer as it is read.
 */
#include "engine/scene/layer_mask.h"

#include "engine/object/data.h"
#include "engine/scene/layers.h"

namespace engine {

LayerMask LayerMask::FromData(const Data& data) {
  if (data.IsNumber()) return static_cast<std::uint32_t>(data.AsInteger());
  if (const Data* excluded = data.IsMap() ? data.Find("except") : nullptr) return ~FromData(*excluded);

  std::uint32_t named = 0;
  for (const Data& name : data.AsList()) named |= Layers::Mask(name.AsString());
  return named;
}

}  // namespace engine
