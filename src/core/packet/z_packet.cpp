/*
 * Keeps the battle record in one byte buffer, with a single position shared by writing and
 * reading. The number methods in the header all end in PutBytes or GetBytes, which check the
 * bounds, copy and advance the position. A writer puts its fields and calls Flip; a reader must
 * then get them in the same order and types, since the bytes carry neither.
 */
#include "core/packet/z_packet.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace vorda {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

void RequireFits(int64_t length, std::string_view complaint) {
  if (length > ZPacket::PACKET_MAX_LEN)
    throw std::length_error(fmt::format("{}{}", complaint, ZPacket::PACKET_MAX_LEN));
}

int InitialLength(int length) {
  RequireFits(length, "init len is larger than max length: ");
  return length;
}

[[noreturn]] void FailAt(int position) {
  throw std::out_of_range(fmt::format("the battle record has no such data at {}", position));
}

}  // namespace

ZPacket::ZPacket(int length) : buffer(InitialLength(length)) {}

// `buffer` is declared before `size`, so it is already filled when Capability reads it. The check
// measures the buffer itself, in 64 bits, and not the narrowed int.
ZPacket::ZPacket(engine::Bytes bytes) : buffer(std::move(bytes)), size(Capability()) {
  RequireFits(std::ssize(buffer), "byte array is larger than max length:");
}

ZPacket::ZPacket(engine::Bytes bytes, int length) : buffer(std::move(bytes)), size(InitialLength(length)) {}

ZPacket::ZPacket(engine::Bytes bytes, int index, int length) : ZPacket(std::move(bytes), length) {
  if (index < 0 || index >= length) throw std::out_of_range(fmt::format("invalid index of bytes, index: {}", index));
  pos = index;
}

engine::Bytes ZPacket::GetData() const {
  if (size < 0 || size > Capability()) FailAt(size);
  return {buffer.begin(), buffer.begin() + size};
}

// After 6 bytes written from the start, the size becomes 6 and the position 0. A second Flip
// before any read would make the size 0.
void ZPacket::Flip() { size = std::exchange(pos, 0); }

void ZPacket::Rewind() { pos = 0; }

void ZPacket::Clear() { pos = size = 0; }

void ZPacket::EnsureCapacity(int increment) {
  const int64_t needed = int64_t{pos} + increment;
  if (needed <= Capability()) return;
  RequireFits(needed, "required buffer is too long to pck max length: ");
  engine::Bytes grown = GetData();
  // With 256 bytes of storage and the position at 250, 10 more bytes need 260 and get 512, while
  // 300 more need 550 and get exactly that.
  grown.resize(std::max(2 * buffer.size(), static_cast<size_t>(needed)));
  buffer = std::move(grown);
}

void ZPacket::PutBytes(engine::ByteView bytes) {
  if (pos < 0) FailAt(pos);
  const int count = static_cast<int>(bytes.size());
  EnsureCapacity(count);
  std::ranges::copy(bytes, buffer.begin() + pos);
  pos += count;
  size = std::max(size, pos);
}

void ZPacket::PutString(std::string_view value) {
  if (value.size() > std::numeric_limits<int16_t>::max()) throw std::length_error("text too long for a battle record");
  // Makes room for count and text together, so that hitting the limit cannot leave a count without
  // its text.
  EnsureCapacity(static_cast<int>(sizeof(int16_t) + value.size()));
  PutShort(static_cast<int16_t>(value.size()));
  PutBytes(engine::AsBytes(value));
}

void ZPacket::GetBytes(std::span<uint8_t> dest) {
  if (pos < 0 || std::ssize(dest) > Capability() - pos) FailAt(pos);
  std::copy_n(buffer.begin() + pos, dest.size(), dest.begin());
  pos += static_cast<int>(dest.size());
}

void ZPacket::GetBytes(std::span<uint8_t> dest, int start, int length) {
  if (start < 0 || length < 0 || start > std::ssize(dest) - length) {
    throw std::out_of_range(fmt::format("{} bytes from {} do not fit into {}", length, start, dest.size()));
  }
  GetBytes(dest.subspan(static_cast<size_t>(start), static_cast<size_t>(length)));
}

std::string ZPacket::GetString() {
  const int start = pos;
  const int count = GetShort();
  // The assignment in the argument puts the position back before the throw, undoing the two bytes
  // that GetShort consumed.
  if (count < 0) FailAt(pos = start);
  engine::Bytes text(count);
  try {
    GetBytes(text);
  } catch (const std::out_of_range&) {
    pos = start;
    throw;
  }
  return std::string(engine::AsText(text));
}

int ZPacket::GetCount() {
  const int start = pos;
  const int count = GetInt();
  // Supposes that a list element takes at least one byte: with size 10 and the count read at 0, at
  // most 6 passes.
  if (count < 0 || count > Remaining()) FailAt(pos = start);
  return count;
}

}  // namespace vorda
