#pragma once

#include <string_view>

#include "engine/object/signal.h"

namespace vorda {

/// The game carries on quietly without an asset or a text that the content lacks. This is where a check can hear of it.
/// Reach it as `engine::Global<ContentGaps>()`.
struct ContentGaps {
  Signal<std::string_view> onAssetMissing;
  Signal<std::string_view> onTextMissing;
  /// A view has found no object for a control that is not marked optional.
  Signal<std::string_view> onControlMissing;
};

}  // namespace vorda
