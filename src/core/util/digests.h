#pragma once

#include <string>
#include <string_view>

#include "engine/io/bytes.h"
#include "engine/object/marks.h"

namespace engine {
class Data;
}

namespace vorda {

// Scripts reach only `GenerateKeyFromString` of these.

/// MD5 digests as 32 lower-case hexadecimal digits.
namespace MD5HashGenerator {

/// Throws IoError.
UNREFLECTED std::string GetMD5HashFromFile(const std::string& fileName);
UNREFLECTED std::string GetMD5HashFromBytes(engine::ByteView data);
std::string GenerateKeyFromString(std::string_view str);
/// The digest of a value's JSON form. Throws std::invalid_argument for null.
UNREFLECTED std::string GenerateKey(const engine::Data& sourceObject);

}  // namespace MD5HashGenerator

/// Fingerprints of files: the digest in Base64, "@" and the length. They throw IoError.
namespace FileCheckHelper {

UNREFLECTED std::string GetMD5HashFromFile(const std::string& fileName);
UNREFLECTED std::string GetSha1FromFile(const std::string& fileName);

}  // namespace FileCheckHelper

namespace SysUtil {

/// A random identifier as 32 lower-case hexadecimal digits.
UNREFLECTED std::string CreateGUID();
/// The MD5 of a text in which everything outside ASCII has become a question mark.
UNREFLECTED std::string GetMD5Str(std::string_view str);
/// Percent-encodes every byte, even letters and digits.
UNREFLECTED std::string UrlEncode(std::string_view str);
/// Throws std::invalid_argument for anything but padded Base64.
UNREFLECTED std::string Base64Decode(std::string_view message);

}  // namespace SysUtil
}  // namespace vorda
