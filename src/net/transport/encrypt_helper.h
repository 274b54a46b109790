#pragma once

#include <optional>

#include "engine/io/bytes.h"

namespace vorda {

/// The cipher of the game connection: DES in CBC mode with PKCS#7 padding, under one fixed vector.
/// Results are views of a buffer that the next call reuses.
class EncryptHelper {
 public:
  static constexpr size_t kBlockSize = 8;

  explicit EncryptHelper(engine::Bytes iv);

  static constexpr size_t CipherLength(size_t plainLength) { return (plainLength / kBlockSize + 1) * kBlockSize; }

  /// Nothing when the key or the vector is not 8 bytes long.
  std::optional<engine::ByteView> EncryptDES(engine::ByteView plain, engine::ByteView key);
  /// Nothing, too, when the length or the padding does not check out.
  std::optional<engine::ByteView> DecryptDES(engine::ByteView cipher, engine::ByteView key);

  /// Lets the result buffer hold `needLength` bytes; it never shrinks, so that steady traffic allocates nothing.
  void EnsureShareBufferCapacity(size_t needLength);
  size_t ShareBufferCapacity() const { return result.capacity(); }

 private:
  engine::Bytes rgbIV;
  engine::Bytes result;
};

}  // namespace vorda
