#pragma once

#include "core/singleton/singleton_mono.h"

namespace vorda {

/// A manager without state, on which scripts can hang their handling of card fragments.
class ChipMgr : public SingletonMono<ChipMgr> {};

}  // namespace vorda
