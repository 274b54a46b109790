#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/handle.h"

namespace engine {

namespace File {
struct Part;
}

/// An object that is loaded rather than placed in a scene: a texture, a template, a table, a move's data.
/// Its bundle owns it, or whoever made it at run time.
class Asset : public Object {
 public:
  const std::string& Name() const { return assetName; }
  void SetName(std::string name);

  /// Takes the bytes that were packed with the asset, if there are any, after its fields have been filled.
  virtual void ReadPayload(std::vector<std::uint8_t> payload) {}
  /// Where those bytes lie in their bundle's file, for an asset that lets go of them and reads them again.
  virtual void KeepPayloadPart(const File::Part& part) {}

  /// Called once the fields have been filled from data or copied from another asset.
  virtual void OnAfterLoad() {}

 private:
  std::string assetName;
};

}  // namespace engine
