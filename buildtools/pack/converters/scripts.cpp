#include <lauxlib.h>
#include <lua.h>

#include <memory>
#include <regex>

#include "core/text/format.h"
#include "pack/converter.h"
#include "script/vorda_lua_path_resolver.h"

namespace pack {
namespace {

/// Precompiles scripts with the Lua that the game links, since a chunk fits one version and one word size only.
class ScriptConverter : public Converter {
  void Convert(const Source& source, Output& output) override {
    const std::string path = vorda::Format(vorda::VordaLuaPathResolver::LUA_LOCATION(), source.path);
    output.AddAsset(source.Where(), {.path = path, .type = "TextAsset", .payload = Compile(source)});
  }

  static engine::Bytes Compile(const Source& source) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), &lua_close);
    const std::string text = source.ReadText();
    if (luaL_loadbufferx(state.get(), text.data(), text.size(), ('@' + source.path).c_str(), "t") != LUA_OK) {
      ThrowSyntaxError(source, lua_tostring(state.get(), -1));
    }
    const auto append = [](lua_State*, const void* data, size_t size, void* chunk) {
      auto& bytes = *static_cast<engine::Bytes*>(chunk);
      bytes.insert(bytes.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
      return 0;
    };
    engine::Bytes chunk;
    lua_dump(state.get(), append, &chunk, /*strip=*/false);  // Tracebacks need the line numbers.
    return chunk;
  }

  [[noreturn]] static void ThrowSyntaxError(const Source& source, const std::string& message) {
    std::smatch parts;
    if (!std::regex_search(message, parts, std::regex(R"(:(\d+): (.*))")))
      throw PackError(source.Where(), "{}", message);
    throw PackError(source.Where(std::stoi(parts[1])), "{}", parts.str(2));
  }
};

const Registration<ScriptConverter> kScripts("scripts", {".lua"});

}  // namespace
}  // namespace pack
