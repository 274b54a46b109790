#include "engine/bundle/archive.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/memory.h"

namespace engine::Archive {
namespace {

constexpr std::string_view kMagic = "VORDARC1";
/// How much of a payload that stays in its file is read at a time.
constexpr size_t kPieceSize = 64 * 1024;
/// The magic number and the checksum.
constexpr size_t kHeaderSize = kMagic.size() + 4;

void WriteNumber(Bytes& out, size_t number) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(number >> shift));
}

void WriteBlock(Bytes& out, ByteView block) {
  WriteNumber(out, block.size());
  out.insert(out.end(), block.begin(), block.end());
}

uint32_t NumberIn(ByteView bytes) { return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24; }

/// The bytes of an archive that is in memory, read as a file is.
class MemorySource {
 public:
  explicit MemorySource(ByteView bytes) : rest(bytes) {}

  size_t Left() const { return rest.size(); }
  void Read(std::span<uint8_t> into) {
    std::ranges::copy(rest.first(into.size()), into.begin());
    rest = rest.subspan(into.size());
  }

 private:
  ByteView rest;
};

/// Bytes that are read into as soon as they are made, and so are not zeroed first.
class Block {
 public:
  explicit Block(size_t size) : bytes(std::make_unique_for_overwrite<uint8_t[]>(size)), size(size) {}

  std::span<uint8_t> Span() const { return {bytes.get(), size}; }
  /// Checks the fields that it holds, which keep it.
  PackedData ReadFields() && { return PackedData::Read(std::move(bytes), size); }

 private:
  std::unique_ptr<uint8_t[]> bytes;
  size_t size;
};

/// Takes an archive's blocks from `Source` in turn, each into where it is kept, and the CRC-32 of the bytes taken.
template <class Source>
class Reader {
 public:
  explicit Reader(Source& source) : source(source) {}

  void Take(std::span<uint8_t> into) {
    RequireLeft(into.size());
    source.Read(into);
    taken += into.size();
    crc = Encoding::Crc32(into, crc);
  }

  uint32_t Number() {
    std::array<uint8_t, 4> bytes;
    Take(bytes);
    return NumberIn(bytes);
  }

  std::string TakeText() {
    const uint32_t size = Number();
    RequireLeft(size);
    std::string text(size, '\0');
    Take(std::span(reinterpret_cast<uint8_t*>(text.data()), text.size()));
    return text;
  }

  Block TakeBlock() {
    const uint32_t size = Number();
    RequireLeft(size);
    Block block(size);
    Take(block.Span());
    return block;
  }

  /// A payload, with its place in the file and a checksum of its own, taken with the same pass over its bytes. Left
  /// in the file, it is checked in pieces and not kept.
  Bytes TakePayload(File::Part& part, bool keep) {
    part.size = Number();
    part.offset = taken;
    RequireLeft(part.size);
    Bytes payload = keep ? Memory::BytesForOverwrite(part.size) : Bytes();
    Block piece(keep ? 0 : std::min<size_t>(part.size, kPieceSize));
    const std::span into = keep ? std::span(payload) : piece.Span();
    part.crc = 0;
    for (size_t left = part.size; left > 0;) {
      const std::span next = into.first(std::min(left, into.size()));
      source.Read(next);
      part.crc = Encoding::Crc32(next, part.crc);
      left -= next.size();
    }
    taken += part.size;
    crc = Encoding::Crc32Combine(crc, part.crc, part.size);
    return payload;
  }

  /// Whatever follows the last entry counts for the checksum too.
  void TakeRest() {
    std::array<uint8_t, 4096> bytes;
    while (source.Left() > 0) Take(std::span(bytes).first(std::min(bytes.size(), source.Left())));
  }

  uint32_t Crc() const { return crc; }

 private:
  /// A length that runs past the end is damage, found before anything is made of that size.
  void RequireLeft(size_t size) const {
    if (size > source.Left()) throw ParseError("the file is damaged");
  }

  Source& source;
  /// Counted from the start of the file.
  uint64_t taken = kHeaderSize;
  uint32_t crc = 0;
};

/// The fields are decoded only once the checksum has shown the file whole.
template <class Source>
std::vector<ArchiveEntry> ReadFrom(Source& source, const std::string& path = {}, bool keepPayloads = true) {
  std::array<uint8_t, kHeaderSize> header;
  if (source.Left() < header.size()) throw ParseError("the file is truncated");
  source.Read(header);
  if (AsText(std::span(header).first(kMagic.size())) != kMagic) throw ParseError("the file is of an unknown format");
  const uint32_t checksum = NumberIn(std::span(header).last(4));

  Reader<Source> reader(source);
  std::vector<ArchiveEntry> entries;
  std::vector<Block> fields;
  for (uint32_t left = reader.Number(); left > 0; --left) {
    ArchiveEntry& entry = entries.emplace_back();
    entry.name = reader.TakeText();
    entry.type = reader.TakeText();
    fields.push_back(reader.TakeBlock());
    entry.payload = reader.TakePayload(entry.payloadPart, keepPayloads);
    // Most entries, the templates among them, have no payload, and their path would only be copied.
    if (entry.payloadPart.size > 0) entry.payloadPart.path = path;
  }
  reader.TakeRest();
  if (reader.Crc() != checksum) throw ParseError("the file is damaged");

  for (size_t i = 0; i < entries.size(); ++i) entries[i].fields = std::move(fields[i]).ReadFields();
  return entries;
}

}  // namespace

Bytes Write(const std::vector<ArchiveEntry>& entries) {
  Bytes body;
  WriteNumber(body, entries.size());
  for (const ArchiveEntry& entry : entries) {
    WriteBlock(body, AsBytes(entry.name));
    WriteBlock(body, AsBytes(entry.type));
    WriteBlock(body, entry.fields.Bytes());
    WriteBlock(body, entry.payload);
  }
  Bytes file = ToBytes(kMagic);
  WriteNumber(file, Encoding::Crc32(body));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

std::vector<ArchiveEntry> Read(ByteView file) {
  MemorySource source(file);
  return ReadFrom(source);
}

std::vector<ArchiveEntry> ReadFile(const std::string& path) {
  File::Reader source(path);
  return ReadFrom(source, path);
}

std::vector<ArchiveEntry> ReadIndex(const std::string& path) {
  File::Reader source(path);
  return ReadFrom(source, path, /*keepPayloads=*/false);
}

}  // namespace engine::Archive
