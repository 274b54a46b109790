#include "engine/io/zip.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace engine::Zip {
namespace {

/// The archive's bytes, and where minizip reads or writes next.
struct MemoryFile {
  Bytes bytes;
  uint64_t position = 0;
};

voidpf ZCALLBACK Open(voidpf opaque, const void*, int) { return opaque; }

uLong ZCALLBACK ReadAt(voidpf, voidpf stream, void* buffer, uLong size) {
  auto& file = *static_cast<MemoryFile*>(stream);
  const uint64_t available = file.bytes.size() - std::min<uint64_t>(file.position, file.bytes.size());
  const uLong count = static_cast<uLong>(std::min<uint64_t>(size, available));
  if (count > 0) std::memcpy(buffer, file.bytes.data() + file.position, count);
  file.position += count;
  return count;
}

uLong ZCALLBACK WriteAt(voidpf, voidpf stream, const void* buffer, uLong size) {
  auto& file = *static_cast<MemoryFile*>(stream);
  if (file.position + size > file.bytes.size()) file.bytes.resize(file.position + size);
  std::memcpy(file.bytes.data() + file.position, buffer, size);
  file.position += size;
  return size;
}

ZPOS64_T ZCALLBACK Tell(voidpf, voidpf stream) { return static_cast<MemoryFile*>(stream)->position; }

long ZCALLBACK Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto& file = *static_cast<MemoryFile*>(stream);
  uint64_t base = 0;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = file.position;
  if (origin == ZLIB_FILEFUNC_SEEK_END) base = file.bytes.size();
  if (base + offset > file.bytes.size()) return -1;
  file.position = base + offset;
  return 0;
}

int ZCALLBACK Close(voidpf, voidpf) { return 0; }
int ZCALLBACK TestError(voidpf, voidpf) { return 0; }

zlib_filefunc64_def Functions(MemoryFile& file) { return {Open, ReadAt, WriteAt, Tell, Seek, Close, TestError, &file}; }

/// Reads the open entry into `data`, as long as it holds no more than `size` bytes. The size is what the archive
/// claims, so the memory grows with the bytes that come rather than with the claim: a forged header cannot make the
/// reader ask for a gigabyte. False for a damaged or longer entry.
bool ReadUpTo(unzFile archive, uint64_t size, Bytes& data) {
  std::array<uint8_t, 64 * 1024> chunk;
  for (;;) {
    const int read = unzReadCurrentFile(archive, chunk.data(), static_cast<unsigned>(chunk.size()));
    if (read <= 0) return read == 0;
    if (data.size() + read > size) return false;
    data.insert(data.end(), chunk.begin(), chunk.begin() + read);
  }
}

/// The open entry, if it is whole and holds no more than `limit` bytes.
std::optional<Entry> ReadCurrent(unzFile archive, size_t limit) {
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return std::nullopt;
  if (info.uncompressed_size > limit) return std::nullopt;
  Entry entry;
  entry.name.resize(info.size_filename);
  if (unzGetCurrentFileInfo64(archive, &info, entry.name.data(), static_cast<uLong>(entry.name.size()), nullptr, 0,
                              nullptr, 0) != UNZ_OK) {
    return std::nullopt;
  }
  if (unzOpenCurrentFile(archive) != UNZ_OK) return std::nullopt;
  const bool readToEnd = ReadUpTo(archive, info.uncompressed_size, entry.data);
  // Closing checks the entry's CRC.
  const bool whole = unzCloseCurrentFile(archive) == UNZ_OK && readToEnd && entry.data.size() == info.uncompressed_size;
  if (!whole) return std::nullopt;
  return entry;
}

/// Whether the archive is its end record alone, which names no entries. minizip cannot open such an archive: it takes
/// an end record at the first byte for none found.
bool HoldsNoEntries(ByteView archive) {
  constexpr std::array<uint8_t, 4> kEndRecord{0x50, 0x4b, 0x05, 0x06};
  constexpr size_t kEndRecordSize = 22;
  return archive.size() >= kEndRecordSize && std::equal(kEndRecord.begin(), kEndRecord.end(), archive.begin()) &&
         archive[10] == 0 && archive[11] == 0;
}

}  // namespace

bool ReadEach(ByteView archive, const std::function<bool(Entry&)>& take, size_t limit) {
  MemoryFile file{Bytes(archive.begin(), archive.end())};
  zlib_filefunc64_def functions = Functions(file);
  unzFile zip = unzOpen2_64("", &functions);
  if (zip == nullptr) return HoldsNoEntries(archive);
  // Closed also when `take` throws.
  const std::unique_ptr<void, int (*)(unzFile)> closing(zip, unzClose);
  bool intact = true;
  for (int status = unzGoToFirstFile(zip); status != UNZ_END_OF_LIST_OF_FILE; status = unzGoToNextFile(zip)) {
    std::optional<Entry> entry = status == UNZ_OK ? ReadCurrent(zip, limit) : std::nullopt;
    intact = entry.has_value();
    if (!intact || !take(*entry)) break;
  }
  return intact;
}

std::optional<std::vector<Entry>> Read(ByteView archive, size_t limit) {
  std::vector<Entry> entries;
  size_t room = limit;
  bool within = true;
  const auto keep = [&](Entry& entry) {
    within = entry.data.size() <= room;
    if (!within) return false;
    room -= entry.data.size();
    entries.push_back(std::move(entry));
    return true;
  };
  if (!ReadEach(archive, keep, limit) || !within) return std::nullopt;
  return entries;
}

Bytes Write(const std::vector<Entry>& entries) {
  MemoryFile file;
  zlib_filefunc64_def functions = Functions(file);
  zipFile zip = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &functions);
  for (const Entry& entry : entries) {
    zip_fileinfo info{};
    zipOpenNewFileInZip64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                          Z_DEFAULT_COMPRESSION, entry.data.size() >= 0xffffffffu);
    zipWriteInFileInZip(zip, entry.data.data(), static_cast<unsigned>(entry.data.size()));
    zipCloseFileInZip(zip);
  }
  zipClose(zip, nullptr);
  return std::move(file.bytes);
}

}  // namespace engine::Zip
