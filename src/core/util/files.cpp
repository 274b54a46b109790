#include "core/util/files.h"

#include <algorithm>
#include <filesystem>
#include <queue>

#include "core/text/text.h"
#include "core/util/digests.h"
#include "engine/io/file.h"
#include "engine/object/log.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;

std::string_view AfterLastSlash(std::string_view path) { return path.substr(path.rfind('/') + 1); }

/// Unlike the standard library, this takes all of ".hidden" for the extension.
std::string_view ExtensionOf(std::string_view path) {
  const std::string_view name = AfterLastSlash(path);
  return name.substr(std::min(name.rfind('.'), name.size()));
}

}  // namespace

namespace ExtentionBase {

void _CombinePrefix(std::vector<std::string>& strs, const std::string& prefix) {
  for (std::string& path : strs) path = path.empty() ? prefix : (fs::path(prefix) / path).string();
}

std::string _GetFileName(std::string_view filePath) {
  if (IsEmpty(filePath)) return "";
  const std::string_view name = AfterLastSlash(filePath);
  const size_t dot = name.find('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot + 1));
}

std::string _ToBundleName(std::string_view assetPath) {
  constexpr std::string_view kRoot = "Resources/";
  const std::string_view stem = assetPath.substr(0, assetPath.find('.'));
  return std::string(stem.substr(stem.rfind(kRoot)).substr(kRoot.size()));
}

std::vector<std::string> _GetFiles(const std::string& dir) {
  std::vector<std::string> files;
  std::queue<fs::path> folders;
  for (folders.push(fs::absolute(dir)); !folders.empty(); folders.pop()) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folders.front())) {
      // A link to a directory is listed as a file: followed, a link back up the tree would walk it again at each depth
      // until the path grew too long, and fail.
      if (entry.is_directory() && !entry.is_symlink()) {
        folders.push(entry.path());
      } else {
        files.push_back(entry.path().string());
      }
    }
  }
  return files;
}

void _DeleteFiles(const std::string& dir, std::string_view fileNames, std::string_view extention) {
  // Names keep their '/', this platform's separator, so that they match the full paths. An empty piece, as a list
  // ending in ';' has, is dropped: as an extension it would select every file that has none.
  std::vector<std::string> names = _Split(fileNames, ";", SplitOptions::RemoveEmpty);
  _CombinePrefix(names, fs::absolute(dir).string());
  const std::vector<std::string> extensions = _Split(extention, ";", SplitOptions::RemoveEmpty);
  for (const std::string& file : _GetFiles(dir)) {
    if (std::ranges::count(extensions, ExtensionOf(file)) > 0 || _EndsWith(file, names)) engine::File::Delete(file);
  }
}

std::string _GetMD5(const std::string& file) {
  return MD5HashGenerator::GetMD5HashFromBytes(engine::File::ReadAllBytes(file));
}

}  // namespace ExtentionBase

namespace UtilIO {

std::string GetDirectoryPath(const std::string& path) {
  engine::Directory::Create(path);
  return fs::absolute(path).string();
}

int64_t GetFileSize(const std::string& path) { return engine::File::Exists(path) ? engine::File::Size(path) : 0; }

std::string GetFileMD5(const std::string& path) {
  try {
    return ExtentionBase::_GetMD5(path);
  } catch (const engine::IoError& error) {
    Log::Error("{}", error.what());
    return "";
  }
}

std::string GetContentMD5(std::string_view content) { return MD5HashGenerator::GenerateKeyFromString(content); }

void DeleteFile(const std::string& path) {
  if (engine::File::Exists(path)) engine::File::Delete(path);
}

}  // namespace UtilIO
}  // namespace vorda
