#pragma once

#include <cstdint>
#include <future>
#include <string>

#include "engine/bundle/bundle.h"

namespace engine {

// Both requests are done on the frame after the one that made them, however fast the disk is, so that a run of the
// game can be repeated frame for frame:  co_await Until([&] { return request.IsDone(); });

/// Opens a bundle while the frame goes on. The file is read and checked on another thread.
class UNREFLECTED BundleRequest {
 public:
  explicit BundleRequest(std::string file);

  bool IsDone() const;
  /// As Bundle::Open. Call it once; it waits for the other thread if that is not through yet.
  Owned<Bundle> Take();

 private:
  std::string file;
  std::int64_t startFrame;
  std::future<std::vector<ArchiveEntry>> entries;
};

/// Puts off making an asset until the next frame.
class UNREFLECTED AssetRequest {
 public:
  AssetRequest(Handle<Bundle> bundle, std::string name, const Class& wanted);

  bool IsDone() const;
  /// As Bundle::Load; null as well when the bundle has been unloaded in the meantime.
  Handle<Object> Result() const;

 private:
  Handle<Bundle> bundle;
  std::string name;
  const Class* wanted;
  std::int64_t startFrame;
};

}  // namespace engine
