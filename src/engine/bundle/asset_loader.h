#pragma once

#include "engine/bundle/archive.h"
#include "engine/scene/template.h"

namespace engine {

/// Makes the asset that a bundle's entry describes. The entry's name is the asset's path, and its type the asset's
/// class. Raises `DataError` when the entry does not fit the class, or refers to an asset that `resolve` cannot find.
UNREFLECTED Owned<Asset> LoadArchivedAsset(ArchiveEntry entry, const AssetResolver& resolve);

/// Whether an entry of that type can be given to someone who asks for `wanted`.
UNREFLECTED bool IsAssetOfClass(std::string_view type, const Class& wanted);

}  // namespace engine
