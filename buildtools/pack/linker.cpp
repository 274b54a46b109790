#include "pack/linker.h"

#include "engine/bundle/asset_loader.h"
#include "engine/bundle/asset_path.h"
#include "engine/object/log.h"
#include "pack/fault_locator.h"

namespace pack {
namespace {

using namespace engine;

/// Hears the errors that the engine logs rather than raises, such as those of a component's OnAfterLoad.
struct LogWatch : Object {
  LogWatch() {
    Log::Listeners().Add(Bind(this, [this](LogLevel level, std::string_view message) {
      if (level == LogLevel::Error && firstError.empty()) firstError = message;
    }));
  }

  std::string firstError;
};

const PackedAsset* Find(const Output& output, std::string_view path, const Class& wanted) {
  for (auto [next, last] = output.Assets().equal_range(AssetPath::Key(path)); next != last; ++next) {
    if (IsAssetOfClass(next->second.type, wanted)) return &next->second;
  }
  return nullptr;
}

}  // namespace

Linker::Linker(const Output& bundled, const Output& builtIn) : bundled(bundled), builtIn(builtIn) {
  for (const auto& [key, asset] : builtIn.Assets()) records[&asset].builtIn = true;
}

void Linker::Check(const PackedAsset& asset) {
  Record& record = records[&asset];
  if (!std::exchange(record.started, true)) {
    try {
      record.loaded = Load(asset);
    } catch (const PackError&) {
      record.failure = std::current_exception();
    }
  }
  if (record.failure) std::rethrow_exception(record.failure);
  if (!record.loaded) throw DataError(fmt::format("the reference to \"{}\" is circular", asset.path));
}

const std::set<const PackedAsset*>& Linker::Needs(const PackedAsset& asset) const { return records.at(&asset).needs; }

bool Linker::IsBuiltIn(const PackedAsset& asset) const { return records.at(&asset).builtIn; }

Owned<Asset> Linker::Load(const PackedAsset& asset) {
  const auto resolve = [&](std::string_view path, const Class& wanted) { return Resolve(asset, path, wanted); };
  try {
    LogWatch log;
    Owned<Asset> loaded = LoadArchivedAsset({asset.path, asset.type, asset.fields, asset.payload}, resolve);
    if (!log.firstError.empty()) throw DataError(log.firstError);
    return loaded;
  } catch (const PackError&) {
    throw;
  } catch (const std::exception& error) {
    throw PackError(LocateFault(asset.source, error.what()), "{}", error.what());
  }
}

Handle<Object> Linker::Resolve(const PackedAsset& user, std::string_view path, const Class& wanted) {
  const bool builtInFirst = IsBuiltIn(user);
  const PackedAsset* found = Find(builtInFirst ? builtIn : bundled, path, wanted);
  if (!found) found = Find(builtInFirst ? bundled : builtIn, path, wanted);
  if (!found) return nullptr;
  Check(*found);
  records[&user].needs.insert(found);
  return records[found].loaded;
}

}  // namespace pack
