#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/bytes.h"

/// Whole-file operations. Paths are UTF-8 with "/" as separator; failures throw IoError.
namespace engine::File {

enum class Access { Default, OwnerOnly };

bool Exists(const std::string& path);
/// Whether the path is a symbolic link, wherever it leads, if anywhere.
bool IsLink(const std::string& path);
int64_t Size(const std::string& path);

Bytes ReadAllBytes(const std::string& path);
/// The file's text without its UTF-8 byte-order mark, if it has one.
std::string ReadAllText(const std::string& path);

/// A stretch of a file with the CRC-32 of its bytes, so that it can be read again later without the rest, and checked.
struct Part {
  std::string path;
  std::uint64_t offset = 0;
  std::uint32_t size = 0;
  std::uint32_t crc = 0;
};

/// The part's bytes. ParseError when they are no longer those that it was taken from; IoError when they cannot be read.
Bytes ReadPart(const Part& part);
/// The same into `into`, which holds `part.size` bytes, so that they need not be zeroed first. Its bytes are undefined
/// after an error.
void ReadPart(const Part& part, std::span<std::uint8_t> into);

/// Reads a file from its start in pieces, each straight into where it is kept, so that a large file is not held twice.
class Reader {
 public:
  explicit Reader(const std::string& path);

  /// The bytes not yet read.
  std::size_t Left() const { return left; }
  /// The next bytes, as many as `into` holds. Raises IoError where the file has fewer.
  void Read(std::span<std::uint8_t> into);

 private:
  std::string path;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream;
  std::size_t left = 0;
};

/// Replaces the file atomically, creating its folder first: a reader sees the old content or the new, never a part.
void WriteAllBytes(const std::string& path, ByteView content, Access access = Access::Default);
void WriteAllText(const std::string& path, std::string_view text);

/// Replaces any file at `to`.
void Move(const std::string& from, const std::string& to);
/// Does nothing for a missing file.
void Delete(const std::string& path);
/// Deletes the temporary files that replacements cut short by a kill left in the folder, beside the files that they
/// were to replace, which are whole. Call it only while nothing replaces a file there.
void DeleteCutWrites(const std::string& folder);

/// "file://" and the absolute path.
std::string ToUrl(const std::string& path);
/// The path that a "file://" or "jar:file://" address names. A plain path is returned as it is.
std::string FromUrl(std::string_view url);

}  // namespace engine::File

namespace engine::File::detail {

/// Called with the path before each change that these functions make to the disk. A test throws from it to stop a
/// program between two changes, as a power cut would.
void SetBeforeChange(std::function<void(const std::string& path)> hook);

}  // namespace engine::File::detail

namespace engine::Directory {

bool Exists(const std::string& path);
/// Creates the missing parents too.
void Create(const std::string& path);
/// Deletes the folder with everything in it. Does nothing for a missing folder.
void Delete(const std::string& path);
/// Every file in or below the folder, relative to it and sorted. A missing folder has none.
std::vector<std::string> ListFiles(const std::string& path);

}  // namespace engine::Directory
