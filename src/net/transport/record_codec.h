// The wire form of records. A record is a plain aggregate, and its declaration is its layout: the fields follow one
// another in order, without tags or padding, each as wide as its C++ type. Include this in source files only.
#pragma once

#include <boost/pfr/core.hpp>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "net/transport/packet.h"

namespace vorda {

/// A wire record.
template <class T>
concept IWrapper = std::is_class_v<T> && std::is_aggregate_v<T>;

/// How a field of type T travels: Write, Read, and kMinSize, the fewest bytes that a value can take.
/// A type that the protocol does not know has no specialisation and fails to compile.
template <class T>
struct Wire;

template <class T, auto Put, auto Get, int MinSize = sizeof(T)>
struct PrimitiveWire {
  static constexpr int kMinSize = MinSize;
  static void Write(Packet& pck, const T& value) { (pck.*Put)(value); }
  static void Read(Packet& pck, T& value) { value = (pck.*Get)(); }
};

// clang-format off
template <> struct Wire<bool>        : PrimitiveWire<bool,        &Packet::PutBool,   &Packet::GetBool> {};
template <> struct Wire<uint8_t>     : PrimitiveWire<uint8_t,     &Packet::PutByte,   &Packet::GetByte> {};
template <> struct Wire<int16_t>     : PrimitiveWire<int16_t,     &Packet::PutShort,  &Packet::GetShort> {};
template <> struct Wire<int32_t>     : PrimitiveWire<int32_t,     &Packet::PutInt,    &Packet::GetInt> {};
template <> struct Wire<int64_t>     : PrimitiveWire<int64_t,     &Packet::PutLong,   &Packet::GetLong> {};
template <> struct Wire<float>       : PrimitiveWire<float,       &Packet::PutFloat,  &Packet::GetFloat> {};
template <> struct Wire<double>      : PrimitiveWire<double,      &Packet::PutDouble, &Packet::GetDouble> {};
template <> struct Wire<std::string> : PrimitiveWire<std::string, &Packet::PutString, &Packet::GetString, 2> {};
// clang-format on

template <class T>
  requires std::is_enum_v<T>
struct Wire<T> {
  static_assert(std::same_as<std::underlying_type_t<T>, uint16_t>, "protocol enumerations are 16 bits wide");
  static constexpr int kMinSize = sizeof(int16_t);
  static void Write(Packet& pck, T value) { pck.PutShort(static_cast<int16_t>(value)); }
  static void Read(Packet& pck, T& value) { value = static_cast<T>(static_cast<uint16_t>(pck.GetShort())); }
};

/// Returns `count` once it is sure that so many elements can lie in the rest of the packet, so that a forged count
/// never turns into an allocation.
size_t CheckedCount(const Packet& pck, int count, int minElementSize);

template <class T>
struct Wire<std::vector<T>> {
  static constexpr int kMinSize = sizeof(int32_t);

  static void Write(Packet& pck, const std::vector<T>& values) {
    pck.PutInt(static_cast<int32_t>(values.size()));
    if constexpr (std::same_as<T, uint8_t>) {
      pck.PutBytes(values);
    } else {
      for (const T& value : values) Wire<T>::Write(pck, value);
    }
  }

  static void Read(Packet& pck, std::vector<T>& values) {
    values.resize(CheckedCount(pck, pck.GetInt(), Wire<T>::kMinSize));
    if constexpr (std::same_as<T, uint8_t>) {
      pck.GetBytes(values);
    } else if constexpr (std::same_as<T, bool>) {
      for (auto bit : values) bit = pck.GetBool();
    } else {
      for (T& value : values) Wire<T>::Read(pck, value);
    }
  }
};

template <IWrapper T>
struct Wire<T> {
  static constexpr int kMinSize = []<size_t... I>(std::index_sequence<I...>) {
    return (Wire<boost::pfr::tuple_element_t<I, T>>::kMinSize + ...);
  }(std::make_index_sequence<boost::pfr::tuple_size_v<T>>{});

  static void Write(Packet& pck, const T& record) {
    boost::pfr::for_each_field(record, [&]<class F>(const F& field) { Wire<F>::Write(pck, field); });
  }

  static void Read(Packet& pck, T& record) {
    boost::pfr::for_each_field(record, [&]<class F>(F& field) { Wire<F>::Read(pck, field); });
  }
};

/// Writes a record, or any value that a record can hold, at the packet's position.
template <class T>
void Encode(Packet& pck, const T& value) {
  Wire<T>::Write(pck, value);
}

/// Reads what Encode wrote and leaves the bytes behind it unread. Throws PacketError if the body cannot hold a T.
template <class T>
T Decode(Packet& pck) {
  T value{};
  Wire<T>::Read(pck, value);
  return value;
}

}  // namespace vorda
