#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/packet/z_packet.h"

namespace vorda {

/// Writes the fields of the battle record. The format is positional: the names document it and are never written.
class StructuralPacket {
 public:
  explicit StructuralPacket(ZPacket& pck) : pck(&pck) {}

  void PutInt(std::string_view /*name*/, int32_t value) { pck->PutInt(value); }
  void PutFloat(std::string_view /*name*/, float value) { pck->PutFloat(value); }
  void PutShort(std::string_view /*name*/, int16_t value) { pck->PutShort(value); }
  void PutBool(std::string_view /*name*/, bool value) { pck->PutBool(value); }
  void PutString(std::string_view /*name*/, std::string_view value) { pck->PutString(value); }
  void PutUlong(std::string_view /*name*/, uint64_t value) { pck->PutUlong(value); }
  void PutLong(std::string_view /*name*/, int64_t value) { pck->PutLong(value); }

  /// Writes what `target.Encode` writes, with nothing around it.
  template <class T>
  void Enclose(std::string_view /*name*/, const T& target) {
    target.Encode(*this);
  }

  engine::Bytes GetData() const { return pck->GetData(); }
  /// The record has no form but its bytes: always throws `std::logic_error`.
  [[noreturn]] std::string ToJson() const { throw std::logic_error("a battle record has no JSON form"); }

 private:
  ZPacket* pck;
};

}  // namespace vorda
