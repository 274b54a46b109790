#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorda {

/// Data that does not fit the wire format: a body that ends early, an impossible count, a value too long to send.
class PacketError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One message body and the primitive codec of the wire format: little-endian numbers, and strings as an int16 byte
/// count followed by UTF-8. Puts write at the position and grow the packet; gets read at the position up to the end of
/// the storage, valid or not (zeros in a pooled packet), and throw PacketError rather than pass it.
class Packet {
 public:
  /// The capacity of a new packet, and the length to which the client pads what it sends.
  static constexpr int PACKET_DEFAULT_LEN = 256;
  static constexpr int PACKET_MAX_LEN = 4 * 1024 * 1024;

  Packet();
  /// An empty packet with room for `length` bytes.
  explicit Packet(int length);
  /// A packet to be read from the start of `bytes`.
  explicit Packet(std::vector<uint8_t> bytes);
  /// A packet to be read from the start of `bytes`, of which the first `length` are valid.
  Packet(std::vector<uint8_t> bytes, int length);
  /// A packet to be read from `index`, of which the first `length` bytes are valid.
  Packet(std::vector<uint8_t> bytes, int index, int length);

  int Position() const { return pos; }
  /// Moves anywhere from the start on, also past the valid bytes.
  void SetPosition(int position);
  int Size() const { return size; }
  int SafeSize() const;
  int Capability() const { return static_cast<int>(buffer.size()); }
  int Remaining() const { return size - pos; }
  bool End() const { return pos == size; }

  /// A view of the whole storage, valid or not, good until the next put.
  std::span<const uint8_t> Buffer() const;
  /// A view of the valid bytes, good until the next put.
  std::span<const uint8_t> ValidBytes() const;
  /// A copy of the valid bytes.
  std::vector<uint8_t> GetData() const;
  /// A copy of the whole storage, valid or not.
  std::vector<uint8_t> BufferCopy() const;

  /// Ends the packet at the position and goes back to the start.
  void Flip();
  void Rewind();
  /// Forgets the content and keeps the storage.
  void Clear();
  /// Zeroes the storage; position and size stay.
  void ResetBuffer();
  /// Makes room for `increment` bytes at the position.
  void EnsureCapacity(size_t increment);
  /// Appends zeros up to SafeSize(); the position stays.
  void PadToSafeSize();

  void PutByte(uint8_t value);
  void PutBytes(std::span<const uint8_t> bytes);
  /// The first `length` of `bytes`.
  void PutBytes(std::span<const uint8_t> bytes, int length);
  /// `length` of `bytes` from `index`.
  void PutBytes(std::span<const uint8_t> bytes, int index, int length);
  void PutBool(bool value);
  void PutShort(int16_t value);
  void PutInt(int32_t value);
  void PutLong(int64_t value);
  void PutFloat(float value);
  void PutDouble(double value);
  void PutString(std::string_view value);

  uint8_t GetByte();
  /// Fills all of `dest`.
  void GetBytes(std::span<uint8_t> dest);
  /// Fills `length` of `dest` from `start`.
  void GetBytes(std::span<uint8_t> dest, int start, int length);
  bool GetBool();
  int16_t GetShort();
  int32_t GetInt();
  int64_t GetLong();
  float GetFloat();
  double GetDouble();
  std::string GetString();

 private:
  /// The next `count` bytes, to be written or read; the position moves past them.
  std::span<uint8_t> Claim(size_t count);
  std::span<const uint8_t> Take(size_t count);
  /// Reads from `index` on, of which the first `length` bytes of the array are valid.
  void TakeValid(int index, int length);

  template <class T>
  void PutNumber(T value);
  template <class T>
  T GetNumber();

  std::vector<uint8_t> buffer;
  int pos = 0;
  int size = 0;
};

}  // namespace vorda
