/*
 * Stores an asset's name by moving the caller's string into place.
 */
#include "engine/object/asset.h"

namespace engine {

void Asset::SetName(std::string name) { assetName = std::move(name); }

}  // namespace engine
