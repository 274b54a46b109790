/*
 * Wraps OpenSSL's EVP interface for digests, random bytes, DES in CBC mode and sealing with
 * AES-GCM. DesCbc and StartGcm prepare a context with key and vector, and Transform then runs the
 * whole input through it. Input that does not decrypt comes back as false or as nothing, while
 * Seal, the digests and RandomBytes throw IoError when OpenSSL fails them. Seal and Unseal share
 * the layout constants, so changing one makes messages sealed before unreadable.
 */
#include "engine/io/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

namespace engine::Crypto {
namespace {

constexpr size_t kDesBlockSize = 8;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

// The values are those that EVP_CipherInit_ex expects as its last argument.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() { return {EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free}; }

// `Size` must be the algorithm's digest length, since OpenSSL writes that many bytes without being
// told how large the array is.
template <size_t Size>
std::array<uint8_t, Size> Digest(const EVP_MD* algorithm, ByteView data) {
  std::array<uint8_t, Size> digest;
  if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr)) {
    throw IoError("the digest algorithm is not available");
  }
  return digest;
}

/// Runs all of `input` through a prepared context and appends the result to `out`.
bool Transform(EVP_CIPHER_CTX* context, ByteView input, Bytes& out) {
  const size_t start = out.size();
  // The extra block takes the padding, and gives `out[start]` an element even when `input` is
  // empty.
  out.resize(start + input.size() + EVP_MAX_BLOCK_LENGTH);
  int body = 0;
  int tail = 0;
  const bool ok = EVP_CipherUpdate(context, &out[start], &body, input.data(), static_cast<int>(input.size())) &&
                  EVP_CipherFinal_ex(context, &out[start + body], &tail);
  // Cuts off the unused room: 16 bytes encrypted with DES give a body of 16 and a tail of 8, so 24
  // stay. After a failure nothing of the unverified output remains.
  out.resize(ok ? start + body + tail : start);
  return ok;
}

bool DesCbc(Direction direction, ByteView input, ByteView key, ByteView iv, Bytes& out) {
  out.clear();
  // OpenSSL takes both as bare pointers and would read past a shorter one.
  if (key.size() != kDesBlockSize || iv.size() != kDesBlockSize) return false;
  // Single DES needs OpenSSL's legacy provider. Triple DES with one key three times gives the same bytes without it.
  std::array<uint8_t, 3 * kDesBlockSize> tripleKey;
  for (size_t i = 0; i < tripleKey.size(); ++i) tripleKey[i] = key[i % kDesBlockSize];
  // One context for each thread spares an allocation per call. The init below sets cipher, key and
  // vector anew, so nothing carries over between calls.
  thread_local const CipherContext context = NewContext();
  return EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, tripleKey.data(), iv.data(), direction) &&
         Transform(context.get(), input, out);
}

// Gives a null context on failure. The label goes in with no output buffer, which makes it
// authenticated but not encrypted. `nonce` must hold 12 bytes, the length that GCM assumes unless
// told otherwise.
CipherContext StartGcm(Direction direction, ByteView key, ByteView nonce, std::string_view label) {
  CipherContext context = NewContext();
  int ignored = 0;
  if (key.size() != kSealKeySize ||
      !EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(), direction) ||
      !EVP_CipherUpdate(context.get(), nullptr, &ignored, AsBytes(label).data(), static_cast<int>(label.size()))) {
    context.reset();
  }
  return context;
}

}  // namespace

std::array<uint8_t, 16> Md5(ByteView data) { return Digest<16>(EVP_md5(), data); }

std::array<uint8_t, 20> Sha1(ByteView data) { return Digest<20>(EVP_sha1(), data); }

std::array<uint8_t, 32> Sha256(ByteView data) { return Digest<32>(EVP_sha256(), data); }

Bytes RandomBytes(size_t count) {
  Bytes bytes(count);
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw IoError("the system has no random bytes to give");
  return bytes;
}

bool DesCbcEncrypt(ByteView plain, ByteView key, ByteView iv, Bytes& out) {
  return DesCbc(kEncrypt, plain, key, iv, out);
}

bool DesCbcDecrypt(ByteView cipher, ByteView key, ByteView iv, Bytes& out) {
  return DesCbc(kDecrypt, cipher, key, iv, out);
}

// A sealed message is the nonce, the ciphertext and the tag, in this order.
Bytes Seal(ByteView plain, ByteView key, std::string_view label) {
  Bytes sealed = RandomBytes(kNonceSize);
  // At this point `sealed` is just the nonce; Transform then appends the ciphertext behind it.
  // Five plain bytes end up as 12 + 5 + 16 = 33.
  const CipherContext context = StartGcm(kEncrypt, key, sealed, label);
  std::array<uint8_t, kTagSize> tag;
  if (!context || !Transform(context.get(), plain, sealed) ||
      !EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data())) {
    throw IoError("cannot encrypt with this key");
  }
  sealed.insert(sealed.end(), tag.begin(), tag.end());
  return sealed;
}

std::optional<Bytes> Unseal(ByteView sealed, ByteView key, std::string_view label) {
  // An empty secret still seals to 28 bytes. This also keeps the subtraction below from wrapping
  // around.
  if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
  std::array<uint8_t, kTagSize> tag;
  std::ranges::copy(sealed.last(kTagSize), tag.begin());
  const CipherContext context = StartGcm(kDecrypt, key, sealed.first(kNonceSize), label);
  Bytes plain;
  // The tag must be set before Transform, whose final step compares it and fails on a mismatch.
  if (!context || !EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) ||
      !Transform(context.get(), sealed.subspan(kNonceSize, sealed.size() - kNonceSize - kTagSize), plain)) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace engine::Crypto
