/*
 * Loads every packed asset once and records what each refers to and which ones fail. Run calls
 * Check for each asset, Check loads it on first use, and the loader calls back into Resolve for
 * each reference, which checks the asset found before handing it over. The recursion therefore
 * makes needed assets first, whatever the order of the outputs. Records remember the result, so an
 * asset needed by many is neither loaded nor blamed twice.
 */
#include "pack/linker.h"

#include <exception>

#include "engine/bundle/asset_loader.h"
#include "engine/bundle/asset_path.h"
#include "engine/object/log.h"

namespace pack {
namespace {

using namespace engine;

/// Hears the errors that the engine logs rather than raises, such as those of a component's OnAfterLoad.
struct LogWatch : Object {
  LogWatch() {
    Log::Listeners().Add(Bind(this, [this](LogLevel level, std::string_view message) {
      // Only the first error is kept; later ones are often its consequences.
      if (level == LogLevel::Error && firstError.empty()) firstError = message;
    }));
  }

  std::string firstError;
};

/// Carries a fault out through the assets that needed the faulty one.
struct FaultRaised : std::runtime_error {
  explicit FaultRaised(Fault fault) : std::runtime_error(fault.message), fault(std::move(fault)) {}

  Fault fault;
};

const PackedAsset* Find(const Output& output, std::string_view path, const Class& wanted) {
  // Several assets may share a key, so the first one whose type fits the wanted class is taken.
  for (auto [next, last] = output.Assets().equal_range(AssetPath::Key(path)); next != last; ++next) {
    if (IsAssetOfClass(next->second.type, wanted)) return &next->second;
  }
  return nullptr;
}

class Linker {
 public:
  Linker(const Output& bundled, const Output& builtIn) : bundled(bundled), builtIn(builtIn) {
    for (const auto& [key, asset] : builtIn.Assets()) records[&asset].builtIn = true;
  }

  Links Run() {
    Links links;
    for (const Output* output : {&bundled, &builtIn}) {
      for (const auto& [key, asset] : output->Assets()) {
        try {
          Check(asset);
        } catch (const FaultRaised& raised) {
          links.faults.insert(raised.fault);
        }
        // Copied after a fault too, so that every asset has an entry.
        links.needs[&asset] = records[&asset].needs;
      }
    }
    return links;
  }

 private:
  // An asset that has started but has neither an object nor a failure is still being loaded
  // further up the call stack.
  struct Record {
    bool builtIn = false;
    bool started = false;
    Owned<Asset> loaded;
    std::exception_ptr failure;
    std::set<const PackedAsset*> needs;
  };

  /// Raises FaultRaised when the asset, or one that it needs, cannot be made.
  void Check(const PackedAsset& asset) {
    // The reference stays valid while Load adds records, because a std::map does not move its
    // elements.
    Record& record = records[&asset];
    // Marked before loading, so that a reference back to this asset is noticed and does not
    // recurse for ever.
    if (!std::exchange(record.started, true)) {
      try {
        record.loaded = Load(asset);
      } catch (const FaultRaised&) {
        record.failure = std::current_exception();
      }
    }
    if (record.failure) std::rethrow_exception(record.failure);
    // If A needs B and B needs A, this is raised while B loads. B gets the blame, and A fails with
    // the same fault, which the set of faults holds once.
    if (!record.loaded) throw DataError(fmt::format("the reference to \"{}\" is circular", asset.path));
  }

  Owned<Asset> Load(const PackedAsset& asset) {
    const auto resolve = [&](std::string_view path, const Class& wanted) { return Resolve(asset, path, wanted); };
    try {
      LogWatch log;
      Owned<Asset> loaded =
          LoadArchivedAsset({asset.path, asset.type, PackedData::Of(asset.fields), asset.payload}, resolve);
      if (!log.firstError.empty()) throw DataError(log.firstError);
      return loaded;
    } catch (const FaultRaised&) {
      // The fault already names the asset that holds it. The handler below would blame this one
      // instead.
      throw;
    } catch (const std::exception& error) {
      throw FaultRaised({&asset, error.what()});
    }
  }

  Handle<Object> Resolve(const PackedAsset& user, std::string_view path, const Class& wanted) {
    // An asset looks among its own kind first, so a built-in asset prefers a built-in one where
    // both outputs have the path.
    const bool builtInFirst = records[&user].builtIn;
    const PackedAsset* found = Find(builtInFirst ? builtIn : bundled, path, wanted);
    if (!found) found = Find(builtInFirst ? bundled : builtIn, path, wanted);
    if (!found) return nullptr;
    // This raises if the needed asset is faulty, so only assets that could be made are recorded as
    // needs.
    Check(*found);
    records[&user].needs.insert(found);
    return records[found].loaded;
  }

  const Output& bundled;
  const Output& builtIn;
  // Owns the loaded assets until the linker is gone, so the handles given out by Resolve have a
  // target during the run.
  std::map<const PackedAsset*, Record> records;
};

}  // namespace

Links LinkHere(const Output& bundled, const Output& builtIn) { return Linker(bundled, builtIn).Run(); }

}  // namespace pack
