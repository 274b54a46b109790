#pragma once

#include <string>
#include <string_view>

/// Asset paths are folders and a name, "/" between them, without extension. Letter case does not matter.
namespace engine::AssetPath {

/// The form in which paths are compared, and in which the files of the bundle folder are named: lower case.
std::string Key(std::string_view path);
/// What follows the last "/".
std::string_view Name(std::string_view path);
/// What precedes the last "/"; empty when there is none.
std::string_view Folder(std::string_view path);

}  // namespace engine::AssetPath
