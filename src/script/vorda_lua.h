#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script/binding/lua_env.h"
#include "script/binding/lua_table.h"

/// The host of the game's one script environment, which is made on first use and outlasts going back to the login.
///
/// A script's name, such as "UIMain/HonJinPanel", is its path under content/scripts. A script that no bundle holds
/// gives an absent result, silently. An error in a script reaches the caller as a `LuaError`.
namespace vorda::VordaLua {

/// The one environment: empty before it is made and after `CleanLuaEnv`.
extern std::unique_ptr<LuaEnv> _uiEnv;
/// The chunks by script name.
extern std::unordered_map<std::string, std::string> _luaFiles;
/// What "VordaLuaEnv" returned. It is empty again once its environment is gone: kept, it would have
/// "CleanVordaLuaEnv" called in a disposed environment, so a new environment runs "VordaLuaEnv" and its
/// "InitVordaLuaEnv" anew.
extern LuaTable m_gameEnv;
/// The time between ticks, in seconds, and the time since the last.
extern float s_timeInterval;
extern float s_timeElapsed;

void LazyInit();

/// The loader of the environment, which `require` uses too.
std::optional<std::string> VordaLuaLoader(const std::string& luaFile);
std::optional<std::string> ReadFile(const std::string& luaFile);

/// Runs a script among the globals, and gives its results.
std::optional<std::vector<Any>> DoFileString(const std::string& luaFile);
/// Runs a script and gives the table that it returns. Returning nothing at all is an error.
LuaTable Require(const std::string& luaFile);
/// Runs a script in a fresh table of its own, which falls back on the globals. The script knows that table as `self`,
/// and everyone else as the global named like the script.
LuaTable Load(const std::string& luaFile);
std::vector<Any> DoString(std::string_view content);

LuaTable Globals();
LuaTable NewTable();

void Hotfix();
void CleanHotfix();

/// Only the first call does anything.
void InitVordaEnv();
void CleanVordaEnv();

/// Empties the cache of chunks.
void Clear();
/// Undoes what the scripts did since the last start-up.
void CleanSomethingForLua();
void CleanScriptFuncRefs();
bool AllScriptBridgesReleased();
/// Disposes of the environment; the next use makes a new one.
void CleanLuaEnv();

void FullGC();
void FullLuaGC();
/// In kilobytes.
int GetLuaMemory();

/// Ticks the environment every two seconds, once a call at most. Says whether a tick was due.
bool Upadte(float fTime);

}  // namespace vorda::VordaLua
