#include "core/util/digests.h"

#include <fmt/format.h>

#include "core/text/utf16.h"
#include "core/util/argument_errors.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/json.h"
#include "engine/object/data.h"

namespace vorda {
namespace {

namespace Crypto = engine::Crypto;
namespace Encoding = engine::Encoding;

engine::Bytes ReadFor(std::string_view operation, const std::string& fileName) {
  try {
    return engine::File::ReadAllBytes(fileName);
  } catch (const engine::IoError& error) {
    throw engine::IoError(fmt::format("{}() fail,error:{}", operation, error.what()));
  }
}

std::string Fingerprint(const engine::Bytes& content, auto digest) {
  return fmt::format("{}@{}", Encoding::ToBase64(digest(content)), content.size());
}

}  // namespace

namespace MD5HashGenerator {

std::string GetMD5HashFromFile(const std::string& fileName) {
  return GetMD5HashFromBytes(ReadFor("GetMD5HashFromFile", fileName));
}

std::string GetMD5HashFromBytes(engine::ByteView data) { return Encoding::ToHex(Crypto::Md5(data)); }

std::string GenerateKeyFromString(std::string_view str) { return GetMD5HashFromBytes(engine::AsBytes(str)); }

std::string GenerateKey(const engine::Data& sourceObject) {
  if (sourceObject.IsNull()) throw std::invalid_argument("Null as parameter is not allowed");
  return GenerateKeyFromString(engine::Json::Write(sourceObject));
}

}  // namespace MD5HashGenerator

namespace FileCheckHelper {

std::string GetMD5HashFromFile(const std::string& fileName) {
  return Fingerprint(ReadFor("GetMD5HashFromFile", fileName), Crypto::Md5);
}

std::string GetSha1FromFile(const std::string& fileName) {
  return Fingerprint(ReadFor("GetSha1FromFile", fileName), Crypto::Sha1);
}

}  // namespace FileCheckHelper

namespace SysUtil {

std::string CreateGUID() {
  engine::Bytes id = Crypto::RandomBytes(16);
  id[6] = (id[6] & 0x0F) | 0x40;  // Version 4,
  id[8] = (id[8] & 0x3F) | 0x80;  // of the RFC 4122 variant.
  return Encoding::ToHex(id);
}

std::string GetMD5Str(std::string_view str) {
  std::string ascii;
  for (const char16_t unit : Utf16::FromUtf8(str)) ascii += unit > 127 ? '?' : static_cast<char>(unit);
  return MD5HashGenerator::GenerateKeyFromString(ascii);
}

// A byte below 16 takes one digit. Since every byte is escaped, each "%" still begins the next byte.
std::string UrlEncode(std::string_view str) {
  std::string encoded;
  for (const uint8_t byte : engine::AsBytes(str)) encoded += fmt::format("%{:x}", byte);
  return encoded;
}

// The standard decoder: a zero byte that the text encodes is kept, where dropping every decoded zero after the first
// of a group lost it, and an "=" before the padding is refused, where reading it as a digit of 64 gave wrong bytes.
std::string Base64Decode(std::string_view message) {
  if (Utf16::Length(message) % 4 != 0) throw ArgumentError("Message", "不是正确的BASE64编码，请检查。");
  const std::optional<engine::Bytes> bytes = Encoding::FromBase64(message);
  if (!bytes) throw ArgumentError("Message", "包含不正确的BASE64编码，请检查。");
  return std::string(engine::AsText(*bytes));
}

}  // namespace SysUtil
}  // namespace vorda
