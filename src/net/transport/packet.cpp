/*
 * Keeps a message in growing storage with one position shared by writing and reading. Puts go
 * through Claim, which makes room and advances the position and, where needed, the size. Gets go
 * through Take, which checks against the storage and advances the position alone. After writing,
 * the position must be brought back, by Rewind or Flip, before the same bytes can be read.
 */
#include "net/transport/packet.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace vorda {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they lie");

size_t CheckedLength(int length) {
  // A negative length, which no storage can have, is refused the same way.
  if (length < 0 || length > Packet::PACKET_MAX_LEN) {
    throw PacketError(fmt::format("init len is larger than max length: {}", Packet::PACKET_MAX_LEN));
  }
  return length;
}

/// The part of an array that a caller names; one that reaches past its ends is refused.
template <class Byte>
std::span<Byte> Part(std::span<Byte> bytes, int index, int length) {
  // The signs are tested first, since a negative int would become a huge size_t. The sum is made
  // in size_t because two large ints could overflow an int.
  if (index < 0 || length < 0 || static_cast<size_t>(index) + static_cast<size_t>(length) > bytes.size()) {
    throw PacketError(fmt::format("{} bytes at {} are outside an array of {}", length, index, bytes.size()));
  }
  return bytes.subspan(index, length);
}

}  // namespace

Packet::Packet() : Packet(PACKET_DEFAULT_LEN) {}

// The length is checked before the storage is allocated; the size stays 0, as the room holds no
// valid bytes yet.
Packet::Packet(int length) : buffer(CheckedLength(length)) {}

Packet::Packet(std::vector<uint8_t> bytes) : buffer(std::move(bytes)) {
  // Checked before Capability narrows the size to an int.
  if (buffer.size() > PACKET_MAX_LEN) {
    throw PacketError(fmt::format("byte array is larger than max length:{}", PACKET_MAX_LEN));
  }
  size = Capability();
}

Packet::Packet(std::vector<uint8_t> bytes, int length) : buffer(std::move(bytes)) {
  TakeValid(0, static_cast<int>(CheckedLength(length)));
}

Packet::Packet(std::vector<uint8_t> bytes, int index, int length) : buffer(std::move(bytes)) {
  if (length > PACKET_MAX_LEN) {
    throw PacketError(fmt::format("init len is larger than max length: {}", PACKET_MAX_LEN));
  }
  // The index must name a valid byte, so 3 with a length of 3 is refused. A zero or negative
  // length fails here for every index, before TakeValid casts it.
  if (index < 0 || index >= length) throw PacketError(fmt::format("invalid index of bytes, index: {}", index));
  TakeValid(index, length);
}

void Packet::TakeValid(int index, int length) {
  // Valid bytes beyond the array would be read from outside it.
  if (static_cast<size_t>(length) > buffer.size()) {
    throw PacketError(fmt::format("invalid length of bytes: {}", length));
  }
  pos = index;
  size = length;
}

void Packet::SetPosition(int position) {
  // A position before the start would put and get outside the storage.
  if (position < 0) throw PacketError(fmt::format("position {} is before the start of a packet", position));
  pos = position;
}

int Packet::SafeSize() const { return std::max(size, PACKET_DEFAULT_LEN); }

std::span<const uint8_t> Packet::Buffer() const { return buffer; }

std::span<const uint8_t> Packet::ValidBytes() const { return std::span(buffer).first(size); }

std::vector<uint8_t> Packet::GetData() const { return {buffer.begin(), buffer.begin() + size}; }

std::vector<uint8_t> Packet::BufferCopy() const { return buffer; }

void Packet::Flip() {
  size = pos;
  pos = 0;
}

void Packet::Rewind() { pos = 0; }

void Packet::Clear() {
  pos = 0;
  size = 0;
}

void Packet::ResetBuffer() { std::fill(buffer.begin(), buffer.end(), 0); }

// Room is counted from the position, so overwriting bytes needs no growth. Otherwise the storage
// at least doubles: a full 256-byte packet grows to 512 for 4 more bytes and to 1256 for 1000
// more.
void Packet::EnsureCapacity(size_t increment) {
  const size_t needed = pos + increment;
  if (needed <= buffer.size()) return;
  if (needed > PACKET_MAX_LEN) {
    throw PacketError(fmt::format("required buffer is too long to pck max length: {}", PACKET_MAX_LEN));
  }
  // The new storage holds the valid bytes and zeros behind them.
  std::vector<uint8_t> grown(std::max(2 * buffer.size(), needed));
  std::copy_n(buffer.begin(), size, grown.begin());
  buffer = std::move(grown);
}

// A packet of 10 bytes gains 246 zeros, while one of 300 stays as it is.
void Packet::PadToSafeSize() {
  const int padded = SafeSize();
  if (Capability() < padded) buffer.resize(padded);
  // Clear leaves old bytes in the storage, so the padding is zeroed here even when no resize was
  // needed.
  std::fill(buffer.begin() + size, buffer.begin() + padded, 0);
  size = padded;
}

std::span<uint8_t> Packet::Claim(size_t count) {
  EnsureCapacity(count);
  const auto bytes = std::span(buffer).subspan(pos, count);
  pos += static_cast<int>(count);
  // Overwriting must not cut the packet short: 2 bytes put at the start of a 10-byte packet leave
  // its size at 10.
  size = std::max(size, pos);
  return bytes;
}

std::span<const uint8_t> Packet::Take(size_t count) {
  // SetPosition may have gone past the storage. That is tested first, because the difference would
  // be negative and turn into a huge size_t.
  if (pos > Capability() || count > static_cast<size_t>(Capability() - pos)) {
    throw PacketError(fmt::format("cannot read {} bytes at {} of a storage of {}", count, pos, Capability()));
  }
  const auto bytes = std::span(buffer).subspan(pos, count);
  pos += static_cast<int>(count);
  return bytes;
}

template <class T>
void Packet::PutNumber(T value) {
  // The position need not be aligned for the type, so the bytes are copied rather than assigned
  // through a pointer.
  std::memcpy(Claim(sizeof value).data(), &value, sizeof value);
}

template <class T>
T Packet::GetNumber() {
  T value;
  std::memcpy(&value, Take(sizeof value).data(), sizeof value);
  return value;
}

void Packet::PutByte(uint8_t value) { PutNumber(value); }
void Packet::PutBool(bool value) { PutByte(value ? 1 : 0); }
void Packet::PutShort(int16_t value) { PutNumber(value); }
void Packet::PutInt(int32_t value) { PutNumber(value); }
void Packet::PutLong(int64_t value) { PutNumber(value); }
void Packet::PutFloat(float value) { PutNumber(value); }
void Packet::PutDouble(double value) { PutNumber(value); }

// `bytes` must not view this packet's own storage, which Claim may replace before the copy.
void Packet::PutBytes(std::span<const uint8_t> bytes) {
  std::copy(bytes.begin(), bytes.end(), Claim(bytes.size()).begin());
}

void Packet::PutBytes(std::span<const uint8_t> bytes, int length) { PutBytes(bytes, 0, length); }

void Packet::PutBytes(std::span<const uint8_t> bytes, int index, int length) { PutBytes(Part(bytes, index, length)); }

void Packet::PutString(std::string_view value) {
  if (value.size() > std::numeric_limits<int16_t>::max()) {
    throw PacketError(fmt::format("a string of {} bytes is too long to send", value.size()));
  }
  // Room for the count and the text is made at once, so a string that would pass the maximum fails
  // before its count is written.
  EnsureCapacity(sizeof(int16_t) + value.size());
  PutShort(static_cast<int16_t>(value.size()));
  std::copy(value.begin(), value.end(), Claim(value.size()).begin());
}

uint8_t Packet::GetByte() { return GetNumber<uint8_t>(); }
// Accepts any nonzero byte as true, although PutBool writes 1.
bool Packet::GetBool() { return GetByte() != 0; }
int16_t Packet::GetShort() { return GetNumber<int16_t>(); }
int32_t Packet::GetInt() { return GetNumber<int32_t>(); }
int64_t Packet::GetLong() { return GetNumber<int64_t>(); }
float Packet::GetFloat() { return GetNumber<float>(); }
double Packet::GetDouble() { return GetNumber<double>(); }

void Packet::GetBytes(std::span<uint8_t> dest) {
  // Take throws before anything is copied, so on failure `dest` and the position are unchanged.
  const auto bytes = Take(dest.size());
  std::copy(bytes.begin(), bytes.end(), dest.begin());
}

void Packet::GetBytes(std::span<uint8_t> dest, int start, int length) { GetBytes(Part(dest, start, length)); }

std::string Packet::GetString() {
  const int16_t count = GetShort();
  // Refused before Take, where -1 would turn into a huge size_t. The position already stands
  // behind the count by then.
  if (count < 0) throw PacketError(fmt::format("invalid string length {}", count));
  const auto bytes = Take(count);
  return {bytes.begin(), bytes.end()};
}

}  // namespace vorda
