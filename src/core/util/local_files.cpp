#include "core/util/local_files.h"

#include <fmt/format.h>
#include <iconv.h>
#include <utf8.h>

#include <cctype>
#include <map>
#include <memory>
#include <stdexcept>

#include "core/util/files.h"
#include "engine/bundle/bundle.h"
#include "engine/bundle/text_asset.h"
#include "engine/io/file.h"
#include "engine/object/global.h"
#include "engine/object/log.h"

namespace vorda::UtilGame {
namespace {

/// Bundles opened by path, kept open for the process.
struct OpenedBundles {
  std::map<std::string, engine::Owned<engine::Bundle>> byPath;
};

void AppendLength(engine::Bytes& out, uint32_t length) {
  do {
    const auto low = static_cast<uint8_t>(length & 0x7F);
    length >>= 7;
    out.push_back(length ? low | 0x80 : low);
  } while (length);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string FormDecodeBytes(std::string_view str) {
  std::string bytes;
  for (std::size_t i = 0; i < str.size(); ++i) {
    if (str[i] == '+') {
      bytes += ' ';
    } else if (str[i] == '%' && i + 2 < str.size() && HexValue(str[i + 1]) >= 0 && HexValue(str[i + 2]) >= 0) {
      bytes += static_cast<char>(HexValue(str[i + 1]) * 16 + HexValue(str[i + 2]));
      i += 2;
    } else {
      bytes += str[i];
    }
  }
  return bytes;
}

/// The bytes encoded as form data: a space is "+", and all but letters, digits and "-_.!*()" are "%" and two digits.
std::string FormEncode(std::string_view bytes) {
  constexpr std::string_view kKept = "-_.!*()";
  std::string encoded;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x80 && std::isalnum(byte)) || kKept.find(c) != std::string_view::npos) {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += fmt::format("%{:02x}", byte);
    }
  }
  return encoded;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

/// Reads the bytes in that encoding as UTF-8. Bytes that do not convert are dropped.
std::string ToUtf8(const std::string& bytes, std::string_view encoding) {
  const std::string name = ToUpper(encoding);
  if (name == "UTF-8" || name == "UTF8") return bytes;
  const iconv_t converter = iconv_open("UTF-8", name.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return bytes;
  std::string out(bytes.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* to = out.data();
  std::size_t outLeft = out.size();
  while (inLeft > 0 && iconv(converter, &in, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1)) {
    ++in;
    --inLeft;
  }
  iconv_close(converter);
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

void DeleteFile(const std::string& fileName) { engine::File::Delete(fileName); }

void SaveFile(const std::string& fileName, engine::ByteView content) { engine::File::WriteAllBytes(fileName, content); }

bool WriteToFile(const std::string& t, const std::string& fileName) {
  engine::Bytes content;
  AppendLength(content, static_cast<uint32_t>(t.size()));
  content.insert(content.end(), t.begin(), t.end());
  try {
    // Written beside the old file and renamed over it, so a failed write keeps the account that was there. An
    // account's file names it to the account server, so it is its owner's alone. A missing folder is made, as the
    // profile's data folder is not there before the first file of a new profile: a first sign-in would otherwise
    // fail to keep its account on every try.
    engine::File::WriteAllBytes(fileName, content, engine::File::Access::OwnerOnly);
    return true;
  } catch (const std::exception& error) {
    engine::Log::Error("Fail to WriteFile:{}{}", fileName, error.what());
    return false;
  }
}

bool ReadFromFile(std::optional<engine::Bytes>& content, const std::string& fileName) {
  content.reset();
  if (!engine::File::Exists(fileName)) return false;
  try {
    content = engine::File::ReadAllBytes(fileName);
    return true;
  } catch (const std::exception& error) {
    engine::Log::Error("Fail to ReadFromFile:{}{}", fileName, error.what());
    return false;
  }
}

std::string readByte(engine::ByteView b) {
  uint64_t length = 0;
  std::size_t at = 0;
  for (int shift = 0;; shift += 7) {
    if (at >= b.size() || shift > 28) throw std::out_of_range("the length of the text runs past its bytes");
    const uint8_t group = b[at++];
    length |= uint64_t{group & 0x7Fu} << shift;
    if (!(group & 0x80)) break;
  }
  if (length > b.size() - at) throw std::out_of_range("the text runs past its bytes");
  return std::string(reinterpret_cast<const char*>(b.data() + at), length);
}

std::string GetMd5Hash(std::string_view input) { return UtilIO::GetContentMD5(input); }

tsl::ordered_map<std::string, std::string> GetQueryString(std::string_view queryString, bool isEncoded,
                                                          std::string_view encoding) {
  tsl::ordered_map<std::string, std::string> fields;
  while (!queryString.empty() && queryString.front() == '?') queryString.remove_prefix(1);
  std::size_t start = 0;
  while (start < queryString.size()) {
    const std::size_t end = std::min(queryString.find('&', start), queryString.size());
    const std::string_view segment = queryString.substr(start, end - start);
    const std::size_t equals = segment.find('=');
    std::string key(segment.substr(0, equals));
    std::string value(equals == std::string_view::npos ? "" : segment.substr(equals + 1));
    if (isEncoded) {
      key = MyUrlDeCode(key, encoding);
      for (std::size_t plus = value.find('+'); plus != std::string::npos; plus = value.find('+', plus)) {
        value.replace(plus, 1, "%2b");
      }
      value = MyUrlDeCode(value, encoding);
    }
    // Values may be passwords or tokens of an account request, so only the key is told.
    if (end + 1 == queryString.size()) engine::Log::Error("key:{} val :", key);
    fields.emplace(std::move(key), std::move(value));
    start = end + 1;
  }
  return fields;
}

std::string MyUrlDeCode(std::string_view str, std::optional<std::string_view> encoding) {
  if (!encoding) {
    // UTF-8 when decoding and encoding again gives the text back; bytes that are no UTF-8 would not survive. The
    // round trip is compared with the upper-cased text, not with the text itself: else every text with a lower-case
    // letter in it would read as GB2312, and its UTF-8 characters would come out garbled.
    const std::string upper = ToUpper(str);
    const std::string bytes = FormDecodeBytes(upper);
    const bool readsAsUtf8 = utf8::is_valid(bytes.begin(), bytes.end()) && ToUpper(FormEncode(bytes)) == upper;
    encoding = readsAsUtf8 ? "utf-8" : "gb2312";
  }
  return ToUtf8(FormDecodeBytes(str), *encoding);
}

std::optional<engine::Bytes> LoadbyteAssetBundle(const std::string& url, const std::string& abName) {
  auto& opened = engine::Global<OpenedBundles>().byPath;
  auto found = opened.find(url);
  if (found == opened.end()) {
    engine::Owned<engine::Bundle> bundle = engine::Bundle::Open(url);
    if (!bundle) return std::nullopt;
    found = opened.emplace(url, std::move(bundle)).first;
  }
  engine::Bundle& bundle = *found->second;
  std::string name = abName;
  if (name.empty()) {
    const std::vector<std::string> paths = bundle.AssetPaths();
    if (paths.empty()) return std::nullopt;
    name = paths.front();
  }
  const Handle<engine::TextAsset> text = bundle.Load<engine::TextAsset>(name);
  if (!text) return std::nullopt;
  return text->GetBytes();
}

}  // namespace vorda::UtilGame
