/*
 * Splits and normalises asset paths; the views returned point into the caller's string.
 */
#include "engine/bundle/asset_path.h"

namespace engine::AssetPath {

std::string Key(std::string_view path) {
  std::string key(path);
  for (char& letter : key) {
    // Only ASCII letters change, so the bytes of other UTF-8 characters stay as they are.
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return key;
}

std::string_view Name(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == path.npos ? path : path.substr(slash + 1);
}

std::string_view Folder(std::string_view path) {
  const size_t slash = path.rfind('/');
  return path.substr(0, slash == path.npos ? 0 : slash);
}

}  // namespace engine::AssetPath
