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
  return [script](std::string_view name) { return script.TryGet<std::string>(name); };
}

/// A new environment that reads the chunks from the bundles.
std::unique_ptr<LuaEnv> MakeEnv() {
  auto env = std::make_unique<LuaEnv>();
  env->AddLoader(&VordaLuaLoader);
  return env;
}

/// Made when the host is first touched, with its environment.
struct Host {
  Host() : _uiEnv(MakeEnv()) {
    engine::Global<ScriptPort>().fullLuaGC = &FullLuaGC;
    engine::Global<DesignPorts>().loadScript = &LoadForTables;
  }

  std::unique_ptr<LuaEnv> _uiEnv;
  /// The chunks by script name.
  std::unordered_map<std::string, std::string> _luaFiles;
  /// What "VordaLuaEnv" returned. It is empty again once its environment is gone: kept, it would have
  /// "CleanVordaLuaEnv" called in a disposed environment, so a new environment runs "VordaLuaEnv" and its
  /// "InitVordaLuaEnv" anew.
  LuaTable m_gameEnv;
  /// The time between ticks, in seconds, and the time since the last.
  static constexpr float s_timeInterval = 2;
  float s_timeElapsed = 0;
};

Host& TheHost() { return engine::Global<Host>(); }

LuaEnv& Env() {
  LazyInit();
  return *TheHost()._uiEnv;
}

/// A copy, as the script may empty the cache while it runs. A miss is not cached.
std::optional<std::string> Chunk(const std::string& luaFile) {
  LazyInit();
  auto& cache = TheHost()._luaFiles;
  if (const auto cached = cache.find(luaFile); cached != cache.end()) return cached->second;
  const std::optional<std::string> chunk = VordaLuaLoader(luaFile);
  if (chunk) cache[luaFile] = *chunk;
  return chunk;
}

}  // namespace

void LazyInit() {
  Host& host = TheHost();
  if (host._uiEnv) return;
  host._uiEnv = MakeEnv();
  Clear();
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
  meta.Set("__index", Globals());
  env.SetMetaTable(meta);
  env.Set("self", env);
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
  if (TheHost().m_gameEnv) return;
  TheHost().m_gameEnv = Require("VordaLuaEnv");
  TheHost().m_gameEnv.Get<LuaFunction>("InitVordaLuaEnv").Call();
}

void CleanVordaEnv() { TheHost().m_gameEnv.Get<LuaFunction>("CleanVordaLuaEnv").Call(); }

void Clear() { TheHost()._luaFiles.clear(); }

void CleanSomethingForLua() {
  Clear();
  engine::Global<ScriptHostPorts>().cleanBattleScripts();
  CleanHotfix();
  CleanVordaEnv();
}

void CleanScriptFuncRefs() {
  if (const Handle<LuaEnvManager> manager = LuaEnvManager::_()) manager->Clean();
  Clear();
  FullGC();
}

bool AllScriptBridgesReleased() { return !TheHost()._uiEnv || Env().BridgeCount() == 0; }

void CleanLuaEnv() {
  Clear();
  TheHost()._uiEnv.reset();
}

void FullGC() {
  if (!TheHost()._uiEnv) return;
  Env().Tick();
  Env().FullGc();
}

void FullLuaGC() {
  if (!TheHost()._uiEnv) return;
  Env().FullGc();
  Env().Tick();
}

int GetLuaMemory() { return TheHost()._uiEnv ? Env().MemoryKilobytes() : 0; }

bool Upadte(float fTime) {
  Host& host = TheHost();
  host.s_timeElapsed += fTime;
  if (host.s_timeElapsed < Host::s_timeInterval) return false;
  host.s_timeElapsed -= Host::s_timeInterval;
  if (host._uiEnv) host._uiEnv->Tick();
  return true;
}

}  // namespace vorda::VordaLua
