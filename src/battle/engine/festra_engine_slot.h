// Where a scene wants the battle engine, when it has none of its own.
#pragma once

#include "engine/scene/component.h"

namespace vorda {

/// The engine is made from its template beneath this object the first time a battle asks for it.
class FestraEngineSlot : public engine::Component {};

}  // namespace vorda
