/*
 * Hosts one Lua environment: chunks come through the path resolver, are cached by script name, and
 * run either among the globals or in a table of their own. What needs the environment goes through
 * Touch or LazyInit first. Touch does its set-up once, while LazyInit also makes a new environment
 * after CleanLuaEnv. The environment, the cache and the tick clock are shared state, and the
 * cleaning functions differ in which of these they let go.
 */
#include "script/vorda_lua.h"

#include <memory>
#include <unordered_map>

#include "core/ports.h"
#include "design/framework/ports.h"
#include "engine/object/global.h"
#include "script/binding/lua_env.h"
#include "script/lua_env_manager.h"
#include "script/ports.h"
#include "script/vorda_lua_path_resolver.h"

namespace vorda::VordaLua {
namespace {

DesignPorts::ScriptGlobals LoadForTables(std::string_view scriptName) {
  const LuaTable script = Load(std::string(scriptName));
  if (!script) return nullptr;
  // The function holds on to the script's table, so later lookups read it without running the
  // script again.
  return [script](std::string_view name) { return script.TryGet<std::string>(name); };
}

/// A new environment that reads the chunks from the bundles.
std::unique_ptr<LuaEnv> MakeEnv() {
  auto env = std::make_unique<LuaEnv>();
  env->AddLoader(&VordaLuaLoader);
  return env;
}

void MakeEnvIfNone() {
  if (_uiEnv) return;
  _uiEnv = MakeEnv();
  // A new environment reads its scripts afresh, not from chunks cached for the one before.
  _luaFiles.clear();
}

/// Touching the host for the first time offers its ports and makes the environment.
struct FirstTouch {
  FirstTouch() {
    engine::Global<ScriptPort>().fullLuaGC = &FullLuaGC;
    engine::Global<DesignPorts>().loadScript = &LoadForTables;
    MakeEnvIfNone();
  }
};

void Touch() { engine::Global<FirstTouch>(); }

LuaEnv& Env() {
  LazyInit();
  return *_uiEnv;
}

/// A copy, as the script may empty the cache while it runs. A miss is not cached.
std::optional<std::string> Chunk(const std::string& luaFile) {
  // This comes before the lookup, because making an environment empties the cache.
  LazyInit();
  auto& cache = _luaFiles;
  if (const auto cached = cache.find(luaFile); cached != cache.end()) return cached->second;
  const std::optional<std::string> chunk = VordaLuaLoader(luaFile);
  if (chunk) cache[luaFile] = *chunk;
  return chunk;
}

}  // namespace

std::unique_ptr<LuaEnv> _uiEnv = engine::FirstValue<_uiEnv>();
std::unordered_map<std::string, std::string> _luaFiles = engine::FirstValue<_luaFiles>();
LuaTable m_gameEnv = engine::FirstValue<m_gameEnv>();
float s_timeInterval = engine::FirstValue<s_timeInterval>(2);
float s_timeElapsed = engine::FirstValue<s_timeElapsed>(0);

void LazyInit() {
  Touch();
  MakeEnvIfNone();
}

std::optional<std::string> VordaLuaLoader(const std::string& luaFile) { return VordaLuaPathResolver::ReadLua(luaFile); }

std::optional<std::string> ReadFile(const std::string& luaFile) { return VordaLuaLoader(luaFile); }

std::optional<std::vector<Any>> DoFileString(const std::string& luaFile) {
  const auto chunk = Chunk(luaFile);
  return chunk ? std::optional(Env().DoString(*chunk, luaFile)) : std::nullopt;
}

LuaTable Require(const std::string& luaFile) {
  const auto results = DoFileString(luaFile);
  if (results && results->empty()) throw LuaError("The module \"" + luaFile + "\" returns nothing");
  return results ? results->front().As<LuaTable>().value_or(LuaTable()) : LuaTable();
}

LuaTable Load(const std::string& luaFile) {
  const auto chunk = Chunk(luaFile);
  if (!chunk) return {};
  const LuaTable env = NewTable();
  const LuaTable meta = NewTable();
  // Names that the script does not define are looked up in the globals, while its own plain
  // assignments stay in its table.
  meta.Set("__index", Globals());
  env.SetMetaTable(meta);
  env.Set("self", env);
  // Registered before the run, so that code which the script calls can already find the table
  // under its name.
  Globals().Set(luaFile, env);
  Env().DoString(*chunk, luaFile, env);
  return env;
}

std::vector<Any> DoString(std::string_view content) { return Env().DoString(content, "chunk"); }

LuaTable Globals() { return Env().Global(); }

LuaTable NewTable() { return Env().NewTable(); }

void Hotfix() { DoFileString("Hotfix/fix"); }

void CleanHotfix() { DoFileString("Hotfix/unfix"); }

void InitVordaEnv() {
  if (m_gameEnv) return;
  m_gameEnv = Require("VordaLuaEnv");
  m_gameEnv.Get<LuaFunction>("InitVordaLuaEnv").Call();
}

void CleanVordaEnv() { m_gameEnv.Get<LuaFunction>("CleanVordaLuaEnv").Call(); }

void Clear() { _luaFiles.clear(); }

void CleanSomethingForLua() {
  // This comes first, so that "Hotfix/unfix" is read from the bundles again below.
  Clear();
  engine::Global<ScriptHostPorts>().cleanBattleScripts();
  CleanHotfix();
  CleanVordaEnv();
}

void CleanScriptFuncRefs() {
  if (const Handle<LuaEnvManager> manager = LuaEnvManager::_) manager->Clean();
  Clear();
  // Collecting comes last, once the manager and the cache have let go of what they held.
  FullGC();
}

bool AllScriptBridgesReleased() {
  Touch();
  return !_uiEnv || _uiEnv->BridgeCount() == 0;
}

void CleanLuaEnv() {
  Touch();
  Clear();
  _uiEnv.reset();
}

void FullGC() {
  Touch();
  // Without this check, Env() would make a new environment merely to collect in it.
  if (!_uiEnv) return;
  Env().Tick();
  Env().FullGc();
}

void FullLuaGC() {
  Touch();
  if (!_uiEnv) return;
  Env().FullGc();
  Env().Tick();
}

int GetLuaMemory() {
  Touch();
  return _uiEnv ? _uiEnv->MemoryKilobytes() : 0;
}

bool Upadte(float fTime) {
  Touch();
  s_timeElapsed += fTime;
  if (s_timeElapsed < s_timeInterval) return false;
  // Subtracting keeps the time left over: 1.9 and 0.3 make 2.2, which ticks and leaves 0.2. After
  // a single step of 5 seconds 3 remain, so the next call ticks again.
  s_timeElapsed -= s_timeInterval;
  if (_uiEnv) _uiEnv->Tick();
  return true;
}

}  // namespace vorda::VordaLua
