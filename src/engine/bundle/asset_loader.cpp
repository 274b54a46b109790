/*
 * Turns one archive entry into a live asset. The type string picks the class, and the new instance
 * has its fields filled before it gets the payload, with OnAfterLoad last, when both are in place.
 * Templates leave early through Template::Load.
 */
#include "engine/bundle/asset_loader.h"

#include <fmt/format.h>

#include "engine/bundle/asset_path.h"
#include "engine/object/serializer.h"

namespace engine {

Owned<Asset> LoadArchivedAsset(ArchiveEntry entry, const AssetResolver& resolve) {
  const std::string name(AssetPath::Name(entry.name));
  const Class* type = FindClass(entry.type);
  // Compared by address, so only Template itself takes this way out.
  if (type == &ClassOf<Template>()) return Template::Load(name, entry.fields.Root(), resolve);
  if (!type || !type->construct || !type->IsA(ClassOf<Asset>())) {
    throw DataError(fmt::format("\"{}\" is not a kind of asset", entry.type));
  }

  const Instance instance = type->New();
  Owned<Asset> asset(instance.As<Asset>());
  asset->SetName(name);
  FillFields(instance, entry.fields.Root(),
             [&](std::string_view path, const Class& wanted) { return ResolveAssetReference(path, wanted, resolve); });
  if (!entry.payload.empty()) {
    // Moves the payload out of the entry, so its emptiness has to be tested before this.
    asset->ReadPayload(std::move(entry.payload));
    if (!entry.payloadPart.path.empty()) asset->KeepPayloadPart(entry.payloadPart);
  }
  asset->OnAfterLoad();
  return asset;
}

bool IsAssetOfClass(std::string_view type, const Class& wanted) {
  const Class* found = FindClass(type);
  return found && found->IsA(wanted);
}

}  // namespace engine
