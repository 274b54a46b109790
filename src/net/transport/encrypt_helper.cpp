/*
 * Runs the cipher in both directions through one result buffer, so a caller must copy a result out
 * before calling either direction again. Capacity is reserved before the cipher runs.
 */
#include "net/transport/encrypt_helper.h"

#include "engine/io/crypto.h"

namespace vorda {
namespace {

/// Room for the messages of a quiet session, so that the first ones allocate nothing.
constexpr size_t kFirstShareBufferSize = 512;

}  // namespace

EncryptHelper::EncryptHelper(engine::Bytes iv) : rgbIV(std::move(iv)) {
  EnsureShareBufferCapacity(kFirstShareBufferSize);
}

std::optional<engine::ByteView> EncryptHelper::EncryptDES(engine::ByteView plain, engine::ByteView key) {
  // Padding always adds 1 to 8 bytes, so 16 plain bytes need (16 / 8 + 1) * 8 = 24.
  EnsureShareBufferCapacity(CipherLength(plain.size()));
  if (!engine::Crypto::DesCbcEncrypt(plain, key, rgbIV, result)) return std::nullopt;
  return result;
}

std::optional<engine::ByteView> EncryptHelper::DecryptDES(engine::ByteView cipher, engine::ByteView key) {
  EnsureShareBufferCapacity(cipher.size());
  if (!engine::Crypto::DesCbcDecrypt(cipher, key, rgbIV, result)) return std::nullopt;
  return result;
}

void EncryptHelper::EnsureShareBufferCapacity(size_t needLength) {
  if (result.capacity() < needLength) result.reserve(needLength);
}

}  // namespace vorda
