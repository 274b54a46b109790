#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/bytes.h"

namespace vorda {

/// The growable little-endian buffer of the battle record. Puts write at the position and grow the packet. Gets read
/// at the position up to the end of the storage, valid or not: one that would pass it throws `std::out_of_range` and
/// leaves the position where it was.
class ZPacket {
 public:
  static constexpr int PACKET_DEFAULT_LEN = 256;
  static constexpr int PACKET_MAX_LEN = 128 * 1024 * 1024;

  /// An empty packet with room for `length` bytes.
  explicit ZPacket(int length = PACKET_DEFAULT_LEN);
  /// Packets to be read. `length` is where the data end, not a count.
  explicit ZPacket(engine::Bytes bytes);
  ZPacket(engine::Bytes bytes, int length);
  ZPacket(engine::Bytes bytes, int index, int length);

  int Position() const { return pos; }
  void SetPosition(int position) { pos = position; }
  int Size() const { return size; }
  int Capability() const { return static_cast<int>(buffer.size()); }
  int Remaining() const { return size - pos; }
  bool End() const { return pos == size; }

  /// The whole storage, valid or not.
  const engine::Bytes& Buffer() const { return buffer; }
  /// A copy of the valid bytes.
  engine::Bytes GetData() const;

  /// Turns what was written into what is to be read.
  void Flip();
  void Rewind();
  void Clear();
  /// Makes room for `increment` bytes at the position. Throws `std::length_error` beyond `PACKET_MAX_LEN`.
  void EnsureCapacity(int increment);

  void PutByte(uint8_t value) { PutNumber(value); }
  void PutBool(bool value) { PutByte(value ? 1 : 0); }
  void PutShort(int16_t value) { PutNumber(value); }
  void PutInt(int32_t value) { PutNumber(value); }
  void PutLong(int64_t value) { PutNumber(value); }
  void PutUlong(uint64_t value) { PutNumber(value); }
  void PutFloat(float value) { PutNumber(value); }
  void PutDouble(double value) { PutNumber(value); }
  /// The bytes as they are, without a count.
  void PutBytes(engine::ByteView bytes);
  /// A 16-bit byte count, then the text. Throws `std::length_error` when the count does not fit.
  void PutString(std::string_view value);

  uint8_t GetByte() { return GetNumber<uint8_t>(); }
  bool GetBool() { return GetByte() != 0; }
  int16_t GetShort() { return GetNumber<int16_t>(); }
  int32_t GetInt() { return GetNumber<int32_t>(); }
  int64_t GetLong() { return GetNumber<int64_t>(); }
  uint64_t GetUlong() { return GetNumber<uint64_t>(); }
  float GetFloat() { return GetNumber<float>(); }
  double GetDouble() { return GetNumber<double>(); }
  /// Fills all of `dest`.
  void GetBytes(std::span<uint8_t> dest);
  /// Fills `length` bytes of `dest` from index `start`. Throws `std::out_of_range` when they do not lie inside it.
  void GetBytes(std::span<uint8_t> dest, int start, int length);
  std::string GetString();
  /// The 32-bit length of a list. Throws `std::out_of_range` when it is negative, or more than there are bytes left.
  int GetCount();

 private:
  template <class T>
  void PutNumber(T value) {
    PutBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value});
  }

  template <class T>
  T GetNumber() {
    T value;
    GetBytes({reinterpret_cast<uint8_t*>(&value), sizeof value});
    return value;
  }

  engine::Bytes buffer;
  int pos = 0;
  int size = 0;
};

}  // namespace vorda
