#pragma once

#include "engine/object/handle.h"

namespace vorda {
class FestraEngine;
}

namespace test {

/// Loads the sample content's test battle, three heroines against the sample monsters without a stage. Gives its
/// engine once the battle has loaded, or null when it has not after five seconds.
engine::Handle<vorda::FestraEngine> LoadTestBattle();

}  // namespace test
