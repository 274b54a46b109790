#pragma once

#include "assets/asset_bundle_manager.h"

namespace test {

/// Brings up the bundle manager as the start-up does, on the sample content or on what the test has packed with
/// PackContent. It steps a frame or two. Managers with templates, tables, texts and scenes all load after that.
engine::Handle<vorda::AssetBundleManager> StartBundles();

}  // namespace test
