#pragma once

#include <string>

#include "engine/object/action.h"
#include "engine/object/global.h"

namespace vorda {

/// What the bundle system needs from the layers above it. Reach it as `engine::Global<AssetPorts>()`. Left empty, it
/// describes a build that carries all its bundles.
struct AssetPorts {
  /// Tells the player that the game's files are broken, and offers to repair them: the bundle that failed, or none
  /// when the manifest did.
  Action<const std::string&> showBundleError;

  /// The bundles come from the content server, so the packaged manifest must not be used.
  Func<bool()> isHotUpdate;

  /// The application package carries no bundles.
  Func<bool()> isEmptyApk;

  /// The packaged copy of that bundle is not the one on the content server.
  Func<bool(const std::string& bundleName)> isPackagedCopyStale;

  /// The UI object pool's; it fills these in.
  Func<void(const std::string& templatePath)> initPool;
  Action<> clearAllPool;
};

}  // namespace vorda
