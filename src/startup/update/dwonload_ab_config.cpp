/*
 * Shared helpers for the patch update: they turn text into numbers without throwing, build the
 * folder of downloaded bundles as an address or a path, check and split names, and judge response
 * codes. The path form of the bundle folder is derived from the address form, and
 * DeleteDownloadedBundles works on that path, so a change to GetPersistentDataPath_WWW reaches all
 * three. Nothing here keeps state between calls.
 */
#include "startup/update/dwonload_ab_config.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

#include "assets/asset_bundle_path_resolver.h"
#include "core/text/text.h"
#include "core/util/digests.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/object/log.h"
#include "engine/object/random.h"
#include "engine/object/time.h"

namespace vorda::DwonloadAbConfig {
namespace {

/// A decimal integer, a number with a fraction truncated, or nothing. An integer is read as the update description's
/// numbers are, with white space around it and an optional sign, "+" or "-". A number with a fraction beyond the
/// type's range reads as its largest or smallest value, which a plain conversion would leave undefined.
template <typename T>
T ParseTolerant(const std::string& text, std::string_view warning) {
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty()) return 0;
  // std::from_chars takes a leading "-" but not a "+", so the plus is cut off first.
  std::string_view digits = trimmed.starts_with('+') ? trimmed.substr(1) : trimmed;
  T value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Both tests matter: from_chars stops without an error at the first character it cannot use, so
  // "12.7" gives 12 with ".7" left over and goes on to the reading as a double.
  if (end == digits.data() + digits.size() && error == std::errc{}) return value;
  if (end == digits.data() + digits.size() && error == std::errc::result_out_of_range) {
    Log::Warning(fmt::runtime(warning), "the number does not fit", text);
    return std::numeric_limits<T>::max();
  }
  const std::optional<double> real = TryParse<double>(trimmed);
  if (!real || !std::isfinite(*real)) return 0;
  const double truncated = std::trunc(*real);
  // The comparison includes equality because the largest int64_t has no exact double and rounds up
  // to 2^63, one past the range; casting that back would be undefined.
  if (truncated >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  if (truncated <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  return static_cast<T>(truncated);
}

}  // namespace

std::string GetPersistentDataPath_WWW() {
  std::string folder;
  try {
    folder = engine::File::ToUrl(engine::Folders::Persistent()) + "/";
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  return folder + AssetBundlePathResolver::BundleSaveDirName;
}

std::string GetPersistentDataPath_FileStream(const std::string&) {
  // Going through the address keeps one definition of the folder for both forms.
  const std::string url = GetPersistentDataPath_WWW();
  return url.empty() ? "" : engine::File::FromUrl(url);
}

bool DeleteDownloadedBundles() {
  const std::string folder = GetPersistentDataPath_FileStream();
  // The slash in the expected ending demands a parent folder, so an empty path or the bare folder
  // name deletes nothing.
  if (!folder.ends_with(std::string("/") + AssetBundlePathResolver::BundleSaveDirName)) return false;
  if (!engine::Directory::Exists(folder)) return false;
  engine::Directory::Delete(folder);
  return true;
}

std::string StreamingAssetsPathURL_WWW() {
  return "jar:file://" + engine::Folders::Packaged() + "!/assets/" + AssetBundlePathResolver::BundleSaveDirName;
}

// Works on the text alone and never touches the disk, so the file need not exist and links are not
// resolved. A backslash is refused on every platform, because only some of them treat it as a
// separator.
std::optional<std::string> PathInside(const std::string& folder, const std::string& name) {
  const std::filesystem::path relative(name);
  if (name.empty() || relative.is_absolute() || relative.has_root_name() || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos) {
    return std::nullopt;
  }
  // Depth below the folder after each part. "a/../b" runs 1, 0, 1 and is accepted; "a/../../b"
  // runs 1, 0, -1 and is refused.
  int depth = 0;
  for (const auto& part : relative) {
    if (part == "..")
      --depth;
    else if (part != "." && !part.empty())
      ++depth;
    // Tested after each part, not once at the end: "../a" would finish at 0 although it leaves the
    // folder on the way.
    if (depth < 0) return std::nullopt;
  }
  return folder + "/" + name;
}

std::string FileMD5(const std::string& fullPath) { return MD5HashGenerator::GetMD5HashFromFile(fullPath); }

void SplitPath(const std::string& path, std::string& dir, std::string& name) {
  std::string extension;
  SplitPath(path, dir, name, extension);
}

// "a/b/c.tar.gz" gives "a/b/", "c.tar" and "gz". The outputs are cleared before `path` is read, so
// `path` must not be the same string as one of them.
void SplitPath(const std::string& path, std::string& dir, std::string& name, std::string& extension) {
  dir.clear();
  name.clear();
  extension.clear();
  const size_t slash = path.rfind('/');
  dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string rest = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = rest.rfind('.');
  name = dot == std::string::npos ? rest : rest.substr(0, dot);
  extension = dot == std::string::npos ? "" : rest.substr(dot + 1);
}

std::string UrlWithRandomSeed(const std::string& url) {
  if (url.empty()) return "";
  // The query is appended as it is, so the address must not carry one of its own.
  return fmt::format("{}?t={}{}", url, static_cast<float>(engine::Time::RealNow()), engine::Random::Range(0, 100));
}

int ParseInt(const std::string& text) { return ParseTolerant<int>(text, "ParseInt exception={0}, originalString={1}"); }

int64_t ParseLong(const std::string& text) {
  return ParseTolerant<int64_t>(text, "ParseLong exception={0}, originalString={1}");
}

std::string GetPlatform() {
#if defined(__APPLE__)
  return GetPlatformFolderForAssetBundles(RuntimePlatform::OSXPlayer);
#elif defined(_WIN32)
  return GetPlatformFolderForAssetBundles(RuntimePlatform::WindowsPlayer);
#else
  // Linux has no case in the switch below and lands in its default, the "Android" folder.
  return GetPlatformFolderForAssetBundles(RuntimePlatform::LinuxPlayer);
#endif
}

std::string GetPlatformFolderForAssetBundles(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::OSXPlayer: return "osx";
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WindowsEditor: return "windows";
    case RuntimePlatform::OSXWebPlayer:
    case RuntimePlatform::WindowsWebPlayer: return "webplayer";
    case RuntimePlatform::IPhonePlayer: return "iOS";
    default: return "Android";
  }
}

int64_t GetFileSize(const std::string& file) { return engine::File::Size(file); }

}  // namespace vorda::DwonloadAbConfig

namespace vorda::HttpResponseCode {
namespace {

// The first character of the decimal text: 206 gives '2', 0 gives '0', and a negative code gives
// '-', which fails the first test below and passes the second.
char FirstDigit(int64_t responsecode) { return std::to_string(static_cast<int32_t>(responsecode)).front(); }

}  // namespace

bool IsResponseCompareSuccessflly(int64_t responsecode) { return FirstDigit(responsecode) == '2'; }

bool IsResponseAssetBundleSuccessflly(int64_t responsecode) {
  const char digit = FirstDigit(responsecode);
  return digit != '3' && digit != '4' && digit != '5';
}

}  // namespace vorda::HttpResponseCode
