#include "net/transport/encrypt_helper.h"

#include "engine/io/crypto.h"

namespace vorda {

EncryptHelper::EncryptHelper(engine::Bytes iv) : iv(std::move(iv)) {}

std::optional<engine::ByteView> EncryptHelper::EncryptDES(engine::ByteView plain, engine::ByteView key) {
  if (!engine::Crypto::DesCbcEncrypt(plain, key, iv, result)) return std::nullopt;
  return result;
}

std::optional<engine::ByteView> EncryptHelper::DecryptDES(engine::ByteView cipher, engine::ByteView key) {
  if (!engine::Crypto::DesCbcDecrypt(cipher, key, iv, result)) return std::nullopt;
  return result;
}

}  // namespace vorda
