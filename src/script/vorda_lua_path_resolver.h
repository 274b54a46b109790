#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Finds a script's chunk in the bundles. Chunks are precompiled, and so differ with the processor's word size.
namespace vorda::VordaLuaPathResolver {

/// The pattern of a script's asset path, with "{0}" for its name.
std::string_view LUA_LOCATION();

std::optional<std::string> ReadLua(const std::string& luaPath);

}  // namespace vorda::VordaLuaPathResolver
