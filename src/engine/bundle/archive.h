#pragma once

#include <string>
#include <vector>

#include "engine/io/bytes.h"
#include "engine/io/file.h"
#include "engine/io/packed.h"

namespace engine {

/// One thing in an archive: a tree of fields, and a block of bytes whose meaning belongs to the type.
struct ArchiveEntry {
  std::string name;
  std::string type;
  /// Read, they stay in the block that they were read into.
  PackedData fields;
  Bytes payload;
  /// Where the payload lies in the archive's file; no path for an archive that was read from memory, or for no payload.
  File::Part payloadPart;
};

/// The container format of bundles, cue sheets and movies: a magic number with the format's version, the CRC-32 of
/// the rest, the entry count, and each entry as four length-prefixed blocks. Numbers are 32 bits, little-endian.
/// The fields are stored as MessagePack.
namespace Archive {

/// The same entries always give the same bytes.
Bytes Write(const std::vector<ArchiveEntry>& entries);
/// Throws ParseError when `file` is truncated, damaged or of another format.
std::vector<ArchiveEntry> Read(ByteView file);
/// The same, straight from the file at `path`, each block read into the entry that keeps it; IoError when it cannot
/// be read. Nothing of a damaged file is given out. Each entry knows where its payload lies, to read it again.
std::vector<ArchiveEntry> ReadFile(const std::string& path);
/// The same, but the payloads are left in the file, where their parts say, to be read when they are wanted. The
/// whole file is still checked.
std::vector<ArchiveEntry> ReadIndex(const std::string& path);

}  // namespace Archive
}  // namespace engine
