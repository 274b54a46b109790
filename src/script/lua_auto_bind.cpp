#include "script/lua_auto_bind.h"

namespace vorda {

void LuaAutoBind::OnFirstFrame() {}

void LuaAutoBind::OnFrame() {}

}  // namespace vorda
