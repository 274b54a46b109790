// What the modes need from start-up above them. `app/` fills it in; left empty, a call does nothing.
#pragma once

#include "engine/object/action.h"

namespace vorda {

/// Reach it as `engine::Global<ModePorts>()`.
struct ModePorts {
  /// Wires the account controls of the record panel once it is ready, or opens it.
  Action<> bindAccount;
};

}  // namespace vorda
