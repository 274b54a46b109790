#pragma once

#include "engine/object/handle.h"

namespace vorda {

class ObjPool;

/// What the UI pool does to the game's widgets: item icons come out in their first state, and every widget lets go
/// of its pictures as it goes back.
void InstallPoolActions(Handle<ObjPool> pool);

}  // namespace vorda
