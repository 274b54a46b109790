/*
 * Raises numbers to a private exponent modulo a fixed prime. The fixed base gives the public
 * value, and the peer's public value gives the shared number whose digest becomes the DES key.
 * Both sides must write that number in the same bytes, or their keys differ.
 */
#include "net/transport/key_exchange.h"

#include <cstring>

#include "engine/io/crypto.h"
#include "net/transport/encrypt_helper.h"

namespace vorda {
namespace {

/// The modulus is below 2^31, so once the base is reduced no product leaves 64 bits.
uint32_t ModularPower(uint64_t base, uint32_t exponent) {
  uint64_t result = 1;
  // Squares and multiplies from the exponent's lowest bit: for 5, binary 101, the result takes
  // base^1 and base^4.
  for (base %= KeyExchange::DH1PRIME; exponent > 0; exponent /= 2) {
    if (exponent % 2 == 1) result = result * base % KeyExchange::DH1PRIME;
    base = base * base % KeyExchange::DH1PRIME;
  }
  return static_cast<uint32_t>(result);
}

/// A number as long as the modulus: from 2^30 to the modulus less 2.
uint32_t DrawPrivateValue() {
  constexpr uint32_t kTopBit = 1u << 30;
  uint32_t value = 0;
  do {
    std::memcpy(&value, engine::Crypto::RandomBytes(sizeof value).data(), sizeof value);
    // Forcing bit 30 allows values up to 2^31 - 1, beyond the modulus, hence the redraw.
    value = kTopBit | value % kTopBit;
  } while (value >= KeyExchange::DH1PRIME - 1);
  return value;
}

engine::Bytes ShortestBigEndian(uint32_t value) {
  engine::Bytes bytes;
  do {
    // Each higher byte goes in front, so 0x1234 becomes 12 34, and zero still yields one byte.
    bytes.insert(bytes.begin(), static_cast<uint8_t>(value));
    value >>= 8;
  } while (value != 0);
  return bytes;
}

}  // namespace

KeyExchange::KeyExchange() : KeyExchange(DrawPrivateValue()) {}

KeyExchange::KeyExchange(uint32_t privateValue) : privateValue(privateValue) {}

int32_t KeyExchange::PublicValue() const { return static_cast<int32_t>(ModularPower(DH1BASE, privateValue)); }

engine::Bytes KeyExchange::SessionKey(int64_t peerValue) const {
  const uint32_t shared = ModularPower(static_cast<uint64_t>(peerValue), privateValue);
  const auto digest = engine::Crypto::Md5(ShortestBigEndian(shared));
  return {digest.begin(), digest.begin() + EncryptHelper::kBlockSize};
}

}  // namespace vorda
