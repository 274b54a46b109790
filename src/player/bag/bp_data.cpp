/*
 * Loads one entry script and forwards drawing calls to it, looking the function up by name on each
 * call.
 */
#include "player/bag/bp_data.h"

#include "engine/ui/rect_transform.h"
#include "script/vorda_lua.h"

namespace vorda {

// `_file` must stay declared before `_table`, whose initializer reads it.
BackPackLuaTable::BackPackLuaTable(const std::string& key) : _file("UIMain/" + key), _table(VordaLua::Load(_file)) {}

void BackPackLuaTable::OnShow(Handle<RectTransform> rt, int uid, int itemid, int count) const {
  _table.Get<LuaFunction>("OnShow").Call(rt, uid, itemid, count);
}

void BackPackLuaTable::OnShowItem(Handle<RectTransform> rt, int uid, int itemid, int count) const {
  _table.Get<LuaFunction>("OnShowItem").Call(rt, uid, itemid, count);
}

}  // namespace vorda
