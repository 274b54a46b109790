#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/binding/lua_table.h"

namespace vorda {
namespace lua {
struct State;
}

/// One Lua state, bound to the reflected classes. docs/scripting.md describes it from the script's side.
class LuaEnv {
 public:
  /// Gives the chunk of a module, as source text or precompiled.
  using Loader = Func<std::optional<std::string>(const std::string& moduleName)>;

  LuaEnv();
  LuaEnv(const LuaEnv&) = delete;
  /// Restores the methods that its scripts replaced.
  ~LuaEnv();

  /// The loaders are all that `require` searches.
  void AddLoader(Loader loader);

  /// Runs a chunk and gives its results. With an `environment`, that table is what the chunk's free names refer to.
  std::vector<Any> DoString(std::string_view chunk, const std::string& chunkName, const LuaTable& environment = {});

  LuaTable Global() const;
  LuaTable NewTable() const;

  /// One step of the collector.
  void Tick();
  void FullGc();
  int MemoryKilobytes() const;

  /// How many script functions C++ holds, as references, callbacks or hot-fixes.
  int BridgeCount() const;

 private:
  std::shared_ptr<lua::State> state;
};

/// A method of the game that scripts cannot replace.
struct MethodWithoutSlot {
  std::string name;
  std::string reason;
};

struct SlotSurvey {
  /// The methods defined in .cpp files outside the engine.
  int methodCount = 0;
  std::vector<MethodWithoutSlot> withoutSlot;
};

SlotSurvey SurveyHotfixSlots();

}  // namespace vorda
