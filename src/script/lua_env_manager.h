#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "script/binding/lua_table.h"

namespace vorda {

/// Holds the script functions that compiled code calls, and hands the back key to the scripts. Any of the functions may
/// be absent; calling one then does nothing.
class LuaEnvManager : public Component {
 public:
  /// The one that started last; absent before that.
  static Handle<LuaEnvManager> _;

  /// Binds the fields to what "main" has just defined.
  void InitGlobalLuaFunc();
  void WritePlayerData(const std::string& key, const std::string& value);
  void Clean();

  /// Called every frame. Scripts set it themselves.
  TRANSIENT LuaFunction updateLua;
  /// (card instance id) -> whether the card may join the tower's lineup
  TRANSIENT LuaFunction towerFunction;
  /// (panel name)
  TRANSIENT LuaFunction closePanelLuaFunc;
  /// (activity type, parameter)
  TRANSIENT LuaFunction activityShow;
  /// (panel name)
  TRANSIENT LuaFunction activityShowByPanelName;
  /// (text, show, parent name)
  TRANSIENT LuaFunction activityShowParseStr;
  TRANSIENT LuaFunction checkActivityChange;
  /// (chapter row, hard, show)
  TRANSIENT LuaFunction activityShowByChapter;
  TRANSIENT LuaTable luaPlayerData;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
};

}  // namespace vorda
