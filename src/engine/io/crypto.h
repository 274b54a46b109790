#pragma once

#include <array>
#include <optional>

#include "engine/io/bytes.h"

namespace engine::Crypto {

std::array<uint8_t, 16> Md5(ByteView data);
std::array<uint8_t, 20> Sha1(ByteView data);
std::array<uint8_t, 32> Sha256(ByteView data);

/// Bytes from the system's cryptographic generator.
Bytes RandomBytes(size_t count);

/// DES in CBC mode with PKCS#7 padding. The result replaces the content of `out`, whose capacity is reused.
/// False, with `out` empty, when the key or the vector is not 8 bytes long or the ciphertext does not check out.
bool DesCbcEncrypt(ByteView plain, ByteView key, ByteView iv, Bytes& out);
bool DesCbcDecrypt(ByteView cipher, ByteView key, ByteView iv, Bytes& out);

inline constexpr size_t kSealKeySize = 32;

/// Encrypts with AES-256-GCM under a fresh nonce. `label` is not stored, but must be given again to unseal.
Bytes Seal(ByteView plain, ByteView key, std::string_view label);
/// Nothing when the key or the label differs, or `sealed` has been altered.
std::optional<Bytes> Unseal(ByteView sealed, ByteView key, std::string_view label);

}  // namespace engine::Crypto
