/*
 * Spreads loading over frames: BundleRequest reads the archive on another thread and builds the
 * bundle in Take, on the caller's thread, while AssetRequest does its work in Result.
 */
#include "engine/bundle/bundle_request.h"

#include "engine/object/log.h"
#include "engine/object/time.h"

namespace engine {

BundleRequest::BundleRequest(std::string path)
    : file(std::move(path)),
      startFrame(Time::FrameCount()),
      entries(std::async(std::launch::async, [path = file] { return Archive::ReadFile(path); })) {}

bool BundleRequest::IsDone() const { return Time::FrameCount() > startFrame; }

Owned<Bundle> BundleRequest::Take() {
  Owned<Bundle> bundle;
  // A failed read throws again from get(), so it has to be called inside the guard.
  Guarded("Bundle " + file, [&] { bundle = MakeOwned<Bundle>(entries.get()); });
  return bundle;
}

AssetRequest::AssetRequest(Handle<Bundle> bundle, std::string name, const Class& wanted)
    : bundle(bundle), name(std::move(name)), wanted(&wanted), startFrame(Time::FrameCount()) {}

bool AssetRequest::IsDone() const { return Time::FrameCount() > startFrame; }

// Looks the asset up at each call and keeps no result of its own.
Handle<Object> AssetRequest::Result() const { return bundle ? bundle->Load(name, *wanted) : nullptr; }

}  // namespace engine
