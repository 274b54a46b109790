#pragma once

#include "engine/object/global.h"
#include "engine/object/marks.h"

namespace vorda {

/// The base of a plain class `T` that exists once, from its first use to the end of the process.
template <class T>
class SingletonN {
 public:
  REFLECTED static T& _() { return engine::Global<T>(); }
};

}  // namespace vorda
