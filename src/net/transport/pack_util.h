#pragma once

#include <limits>

#include "net/transport/packet_factory.h"
#include "net/transport/record_codec.h"

namespace vorda {

/// What a message can carry behind its header: a signed number, a bool, a string, a record, or a list of those.
/// Nothing tags the value, so its C++ type alone decides its width on the wire.
template <class T>
inline constexpr bool kPackable =
    IWrapper<T> || std::same_as<T, int16_t> || std::same_as<T, int32_t> || std::same_as<T, int64_t> ||
    std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string>;
template <class T>
inline constexpr bool kPackable<std::vector<T>> = kPackable<T>;

template <class T>
concept Packable = kPackable<T>;

/// The argument of a request, packed when it is made. It owns its bytes, so a request can be sent again long after
/// its caller has gone.
class Argument {
 public:
  /// No argument.
  Argument() = default;

  template <Packable T>
  Argument(const T& value);

  /// What a script has written behind the header that it reserved.
  static Argument FromBody(const Packet& body);

  std::span<const uint8_t> Bytes() const { return bytes; }

 private:
  std::vector<uint8_t> bytes;
};

/// The top level of a message body. It differs from the inside of a record in one thing: a list has an int16 count.
namespace PackUtil {

template <Packable T>
void Pack(Packet& pack, const T& value) {
  Encode(pack, value);
}

template <Packable T>
void Pack(Packet& pack, const std::vector<T>& values) {
  if (values.size() > std::numeric_limits<int16_t>::max()) throw PacketError("a list is too long to send");
  pack.PutShort(static_cast<int16_t>(values.size()));
  for (const T& value : values) Pack(pack, value);
}

template <Packable T>
T Unpack(Packet& pack) {
  if constexpr (requires(T list) { list.emplace_back(); }) {
    T values(CheckedCount(pack, pack.GetShort(), 1));
    for (auto&& value : values) value = Unpack<typename T::value_type>(pack);
    return values;
  } else {
    return Decode<T>(pack);
  }
}

/// A whole body, rewound.
PooledPacket CreatePacket(int16_t seqID, int16_t opcode, const Argument& arg = {});

}  // namespace PackUtil

template <Packable T>
Argument::Argument(const T& value) {
  const PooledPacket pack = PacketFactory::Get();
  PackUtil::Pack(*pack, value);
  bytes = pack->GetData();
}

}  // namespace vorda
