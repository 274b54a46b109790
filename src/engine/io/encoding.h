#pragma once

#include <optional>
#include <string>

#include "engine/io/bytes.h"

/// Bytes written as text, and bytes made smaller.
namespace engine::Encoding {

/// Two lower-case digits for each byte.
std::string ToHex(ByteView bytes);

std::string ToBase64(ByteView bytes);
/// Nothing unless `text` is padded Base64 in the standard alphabet, without white space.
std::optional<Bytes> FromBase64(std::string_view text);

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

Bytes Gzip(ByteView bytes, int level = 6);
/// Nothing when `compressed` is truncated or damaged, or would grow beyond `limit` bytes.
std::optional<Bytes> Gunzip(ByteView compressed, size_t limit = size_t{256} << 20);

/// Of `bytes` following those whose CRC-32 is `before`, so that a file read in pieces is checked as it comes.
uint32_t Crc32(ByteView bytes, uint32_t before = 0);
/// The CRC-32 of two runs of bytes one after the other, from the CRC-32 of each and the length of the second.
uint32_t Crc32Combine(uint32_t first, uint32_t second, size_t secondLength);

}  // namespace engine::Encoding
