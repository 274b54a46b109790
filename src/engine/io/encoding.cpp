#include "engine/io/encoding.h"

#define ZLIB_CONST
#include <curl/curl.h>
#include <fmt/format.h>
#include <libdeflate.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <memory>

namespace engine::Encoding {
namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kGzipWindowBits = MAX_WBITS + 16;  // The 16 asks zlib for the gzip wrapper.
constexpr int kDefaultMemoryLevel = 8;
constexpr size_t kInflateStep = 64 << 10;

void SetInput(z_stream& stream, ByteView input) {
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());
}

/// Grows `out` by `room` bytes beyond what the stream has written, and points the stream at them.
void MakeRoom(z_stream& stream, Bytes& out, size_t room) {
  out.resize(stream.total_out + room);
  stream.next_out = &out[stream.total_out];
  stream.avail_out = static_cast<uInt>(room);
}

}  // namespace

std::string ToHex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string ToBase64(ByteView bytes) {
  Bytes text((bytes.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
  return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text) {
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  const size_t padding = text.size() - digits.size();
  if (text.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(kBase64Alphabet) != digits.npos) {
    return std::nullopt;
  }
  Bytes bytes(text.size() / 4 * 3);
  if (bytes.empty()) return bytes;
  EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string EscapeUrl(std::string_view text) {
  if (text.empty()) return {};  // To curl, a length of 0 means "measure it yourself".
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

Bytes Gzip(ByteView bytes, int level) {
  z_stream stream{};
  if (deflateInit2(&stream, level, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw IoError(fmt::format("cannot compress at level {}", level));
  }
  Bytes out;
  SetInput(stream, bytes);
  MakeRoom(stream, out, deflateBound(&stream, bytes.size()));
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

std::optional<Bytes> Gunzip(ByteView compressed, size_t limit) {
  z_stream stream{};
  int status = inflateInit2(&stream, kGzipWindowBits);
  Bytes out;
  SetInput(stream, compressed);
  while (status == Z_OK && stream.total_out <= limit) {
    MakeRoom(stream, out, kInflateStep);
    status = inflate(&stream, Z_NO_FLUSH);
  }
  out.resize(stream.total_out);
  inflateEnd(&stream);
  if (status != Z_STREAM_END || out.size() > limit) return std::nullopt;
  return out;
}

// Every bundle, cue sheet and sound is checked whole as it is read, so this is taken over megabytes at a time:
// libdeflate folds the bytes with the processor's carry-less multiplication where it has one, some four times as fast
// as zlib's tables, and gives the same CRC-32.
uint32_t Crc32(ByteView bytes, uint32_t before) {
  // The library answers 0 for no buffer at all, which would forget `before`.
  return bytes.empty() ? before : libdeflate_crc32(before, bytes.data(), bytes.size());
}

uint32_t Crc32Combine(uint32_t first, uint32_t second, size_t secondLength) {
  return static_cast<uint32_t>(crc32_combine64(first, second, static_cast<z_off64_t>(secondLength)));
}

}  // namespace engine::Encoding
