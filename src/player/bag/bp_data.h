// Entries that scripts add to the bag, and draw themselves.
#pragma once

#include <memory>
#include <string>

#include "engine/object/handle.h"
#include "script/binding/lua_table.h"

namespace engine {
class RectTransform;
}

namespace vorda {

/// The script of one kind of entry.
class BackPackLuaTable {
 public:
  /// Loads "UIMain/<key>".
  explicit BackPackLuaTable(const std::string& key);

  /// Draws an entry's details, and its cell.
  void OnShow(Handle<engine::RectTransform> rt, int uid, int itemid, int count) const;
  void OnShowItem(Handle<engine::RectTransform> rt, int uid, int itemid, int count) const;

  std::string _file;
  LuaTable _table;
};

struct BpData {
  /// Chosen by the script.
  int UID = -1;
  /// The item whose row gives its tab, icon and name.
  int ID = -1;
  /// Its kind.
  std::string t;
  /// For the script's own use.
  Any o;
  int count = -1;
  std::shared_ptr<BackPackLuaTable> _Lua;
};

}  // namespace vorda
