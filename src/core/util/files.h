#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorda {
namespace ExtentionBase {

/// Puts the folder `prefix` before every path that is not absolute.
void _CombinePrefix(std::vector<std::string>& strs, const std::string& prefix);
/// The last part of a path up to and including its first dot: "icons/star.big.png" gives "star.".
std::string _GetFileName(std::string_view filePath);
/// "Assets/Art/Resources/ui/login.bytes" gives "ui/login". Throws std::out_of_range without "Resources/".
std::string _ToBundleName(std::string_view assetPath);

/// Every file in and below `dir`, shallower ones first. Throws when a folder cannot be read.
std::vector<std::string> _GetFiles(const std::string& dir);
/// Deletes the files in and below `dir` that are named in `fileNames` (relative to `dir`) or have an extension listed
/// in `extention` (".tmp"). Both lists are separated by ";".
void _DeleteFiles(const std::string& dir, std::string_view fileNames, std::string_view extention);
/// Lower-case hexadecimal. Throws IoError.
std::string _GetMD5(const std::string& file);

}  // namespace ExtentionBase

namespace UtilIO {

/// The folder's full path. A missing folder is created.
std::string GetDirectoryPath(const std::string& path);
/// 0 for a missing file.
int64_t GetFileSize(const std::string& path);
/// Lower-case hexadecimal. A failure is logged and gives the empty text.
std::string GetFileMD5(const std::string& path);
std::string GetContentMD5(std::string_view content);
void DeleteFile(const std::string& path);

}  // namespace UtilIO
}  // namespace vorda
