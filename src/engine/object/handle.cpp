/*
 * Raises the error for an unusable handle, telling freed objects from absent ones.
 */
#include "engine/object/handle.h"

#include <fmt/format.h>

namespace engine {

void HandleBase::ThrowNull(std::string_view typeName) const {
  throw NullError(fmt::format("Use of {} {}", IsFreed() ? "a destroyed" : "an absent", typeName));
}

}  // namespace engine
