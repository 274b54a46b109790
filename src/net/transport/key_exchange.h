#pragma once

#include <cstdint>

#include "engine/io/bytes.h"

namespace vorda {

/// One side of the Diffie-Hellman exchange that agrees the session key. The group is the server's choice.
class KeyExchange {
 public:
  static constexpr uint32_t DH1PRIME = 2147483587;
  static constexpr uint32_t DH1BASE = 3;

  /// Draws the private value at random.
  KeyExchange();
  explicit KeyExchange(uint32_t privateValue);

  int32_t PublicValue() const;
  /// The first 8 bytes of the MD5 digest of the shared value, written big-endian in as few bytes as it needs.
  engine::Bytes SessionKey(int64_t peerValue) const;

 private:
  uint32_t privateValue;
};

}  // namespace vorda
