#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vorda {

/// The file names, folders and tolerant readings that the whole patch update shares.
namespace DwonloadAbConfig {

inline constexpr char ASSETS_ZIP[] = "assets_ZIP";
inline constexpr char VERSION_TXT[] = "version.txt";
inline constexpr char FileList_TXT[] = "filelist.txt";
inline constexpr char TxtVer[] = "TxtVer.txt";
inline constexpr char DIFF_TXT[] = "diff.txt";
inline constexpr char PACK_TXT[] = "pack.txt";
inline constexpr char MISIC_PACK_TXT[] = "music_pack.txt";
inline constexpr char ZIP_SIZE_TXT[] = "size.txt";
inline constexpr char MD5_TXT[] = "md5.txt";

/// The folder of downloaded bundles as a file address, for the asynchronous loader; the folder's name alone, and a
/// logged error, when the profile's folder makes no address.
std::string GetPersistentDataPath_WWW();
/// The same folder as a path. The argument is not used.
std::string GetPersistentDataPath_FileStream(const std::string& bundleName = "");
/// Deletes the folder of downloaded bundles with everything in it; false when there was none. Only ever that folder
/// of the profile, never one that a malformed setting points at.
bool DeleteDownloadedBundles();
/// The packaged bundle folder, as an address for the loader. The package is a folder here, not an archive, so the
/// address is the folder's own file address rather than one of an entry inside an archive.
std::string StreamingAssetsPathURL_WWW();

/// A name that the content server gave, as a path below `folder`; nothing for an absolute name or one that would lead
/// out of it.
std::optional<std::string> PathInside(const std::string& folder, const std::string& name);

/// The digest of the whole file in lower-case hexadecimal. Throws engine::IoError.
std::string FileMD5(const std::string& fullPath);
/// The folder part keeps its last "/"; the name is what precedes the last "." of the rest. Only "/" separates folders.
void SplitPath(const std::string& path, std::string& dir, std::string& name);
void SplitPath(const std::string& path, std::string& dir, std::string& name, std::string& extension);
/// The address with a query that keeps caches from answering with an old copy; empty for no address.
std::string UrlWithRandomSeed(const std::string& url);

/// An integer; a number with a fraction, truncated; the largest value for a number too large; 0 for anything else.
int ParseInt(const std::string& text);
int64_t ParseLong(const std::string& text);

/// The kinds of device that a build of bundles can be made for.
enum class RuntimePlatform {
  OSXEditor,
  OSXPlayer,
  WindowsPlayer,
  WindowsEditor,
  OSXWebPlayer,
  WindowsWebPlayer,
  IPhonePlayer,
  Android,
  LinuxPlayer,
};

/// The folder of the bundles built for the running device, and for another one. Any but the desktops, the web
/// players and the iPhone takes Android's.
std::string GetPlatform();
std::string GetPlatformFolderForAssetBundles(RuntimePlatform platform);
/// Throws engine::IoError.
int64_t GetFileSize(const std::string& file);

}  // namespace DwonloadAbConfig

/// Which answers of a content server count as success.
namespace HttpResponseCode {

/// For whole answers: 2xx.
bool IsResponseCompareSuccessflly(int64_t responsecode);
/// For answers still arriving, whose code may be 0 yet: anything but 3xx, 4xx and 5xx.
bool IsResponseAssetBundleSuccessflly(int64_t responsecode);

}  // namespace HttpResponseCode
}  // namespace vorda
