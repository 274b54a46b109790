#include "engine/bundle/archive.h"

#include <algorithm>

#include "engine/io/encoding.h"
#include "engine/io/json.h"

namespace engine::Archive {
namespace {

constexpr std::string_view kMagic = "VORDARC1";

void WriteNumber(Bytes& out, size_t number) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(number >> shift));
}

void WriteBlock(Bytes& out, ByteView block) {
  WriteNumber(out, block.size());
  out.insert(out.end(), block.begin(), block.end());
}

struct Reader {
  ByteView Take(size_t size) {
    if (size > rest.size()) throw ParseError("the file is truncated");
    return std::exchange(rest, rest.subspan(size)).first(size);
  }

  uint32_t Number() {
    const ByteView bytes = Take(4);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
  }

  ByteView Block() { return Take(Number()); }

  ByteView rest;
};

}  // namespace

Bytes Write(const std::vector<ArchiveEntry>& entries) {
  Bytes body;
  WriteNumber(body, entries.size());
  for (const ArchiveEntry& entry : entries) {
    WriteBlock(body, AsBytes(entry.name));
    WriteBlock(body, AsBytes(entry.type));
    WriteBlock(body, Json::WriteBinary(entry.fields));
    WriteBlock(body, entry.payload);
  }
  Bytes file = ToBytes(kMagic);
  WriteNumber(file, Encoding::Crc32(body));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

std::vector<ArchiveEntry> Read(ByteView file) {
  Reader reader{file};
  if (AsText(reader.Take(kMagic.size())) != kMagic) throw ParseError("the file is of an unknown format");
  const uint32_t checksum = reader.Number();
  if (checksum != Encoding::Crc32(reader.rest)) throw ParseError("the file is damaged");

  std::vector<ArchiveEntry> entries;
  for (uint32_t left = reader.Number(); left > 0; --left) {
    ArchiveEntry& entry = entries.emplace_back();
    entry.name = AsText(reader.Block());
    entry.type = AsText(reader.Block());
    entry.fields = Json::ParseBinary(reader.Block());
    const ByteView payload = reader.Block();
    entry.payload.assign(payload.begin(), payload.end());
  }
  return entries;
}

}  // namespace engine::Archive
