#include "battle/record/entity_id.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <iterator>
#include <random>

#include "core/text/format.h"
#include "core/text/text.h"
#include "engine/object/data.h"

namespace vorda {
namespace {

constexpr std::string_view kZeroGuid = "00000000-0000-0000-0000-000000000000";

using GuidBytes = std::array<std::uint8_t, 16>;

/// Reads `count` bytes of hexadecimal digits, two a byte, into `bytes` from `at`.
bool ReadHex(std::string_view digits, GuidBytes& bytes, std::size_t at, std::size_t count) {
  if (digits.size() != 2 * count || !std::ranges::all_of(digits, [](unsigned char c) { return std::isxdigit(c); })) {
    return false;
  }
  for (std::size_t i = 0; i < count; ++i)
    std::from_chars(digits.data() + 2 * i, digits.data() + 2 * i + 2, bytes[at + i], 16);
  return true;
}

/// Groups of 8-4-4-4-12 digits, with hyphens or without.
bool ReadGroups(std::string_view text, GuidBytes& bytes) {
  if (text.size() == 32) return ReadHex(text, bytes, 0, 16);
  if (text.size() != kZeroGuid.size()) return false;
  std::size_t at = 0;
  std::size_t start = 0;
  for (const std::size_t length : {8, 4, 4, 4, 12}) {
    if (start + length < text.size() && text[start + length] != '-') return false;
    if (!ReadHex(text.substr(start, length), bytes, at, length / 2)) return false;
    at += length / 2;
    start += length + 1;
  }
  return true;
}

/// "0x" and up to `most` bytes of digits, as a number written out over that many bytes from `at`.
bool ReadNumber(std::string_view& text, GuidBytes& bytes, std::size_t at, std::size_t most) {
  if (!text.starts_with("0x") && !text.starts_with("0X")) return false;
  text.remove_prefix(2);
  const std::size_t length = std::min(text.find_first_not_of("0123456789abcdefABCDEF"), text.size());
  if (length == 0 || length > 2 * most) return false;
  const std::string digits = std::string(2 * most - length, '0') + std::string(text.substr(0, length));
  text.remove_prefix(length);
  return ReadHex(digits, bytes, at, most);
}

bool Take(std::string_view& text, char expected) {
  if (!text.starts_with(expected)) return false;
  text.remove_prefix(1);
  return true;
}

/// {0xdddddddd,0xdddd,0xdddd,{0xdd,0xdd,0xdd,0xdd,0xdd,0xdd,0xdd,0xdd}}, white space allowed anywhere.
bool ReadHexGroups(std::string_view written, GuidBytes& bytes) {
  std::string compact;
  std::ranges::copy_if(written, std::back_inserter(compact), [](unsigned char c) { return !std::isspace(c); });
  std::string_view text = compact;
  if (!Take(text, '{') || !ReadNumber(text, bytes, 0, 4) || !Take(text, ',') || !ReadNumber(text, bytes, 4, 2) ||
      !Take(text, ',') || !ReadNumber(text, bytes, 6, 2) || !Take(text, ',') || !Take(text, '{')) {
    return false;
  }
  for (std::size_t i = 8; i < 16; ++i) {
    if ((i > 8 && !Take(text, ',')) || !ReadNumber(text, bytes, i, 1)) return false;
  }
  return Take(text, '}') && Take(text, '}') && text.empty();
}

/// The texts of a GUID: 32 digits, alone or in hyphenated groups, the groups in braces or parentheses, or the numbers
/// of its parts in hexadecimal, in braces; with white space around them, and digits of either case.
bool ParseGuid(std::string_view text, GuidBytes& bytes) {
  text = Trim(text);
  if (text.starts_with("{0x") || text.starts_with("{0X") || (text.starts_with('{') && text.find(',') != text.npos)) {
    return ReadHexGroups(text, bytes);
  }
  if ((text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')'))) {
    text = text.substr(1, text.size() - 2);
    return text.size() == kZeroGuid.size() && ReadGroups(text, bytes);
  }
  return ReadGroups(text, bytes);
}

}  // namespace

EntityID::EntityID() : _GUID_STR(kZeroGuid) {}

EntityID EntityID::NewIdentity() {
  // Its own generator: the battle's sequences must not see identities being made.
  static std::mt19937_64 bits{std::random_device{}()};
  EntityID id;
  for (std::size_t at = 0; at < id.GUID.size(); at += sizeof(std::uint64_t)) {
    const std::uint64_t word = bits();
    std::memcpy(id.GUID.data() + at, &word, sizeof word);
  }
  id.GUID[6] = (id.GUID[6] & 0x0f) | 0x40;  // a random GUID, version 4
  id.GUID[8] = (id.GUID[8] & 0x3f) | 0x80;  // of the standard variant
  id.OnBeforeSerialize();
  return id;
}

EntityID::EntityID(std::string text) : _GUID_STR(std::move(text)) { OnAfterDeserialize(); }

void EntityID::OnBeforeSerialize() {
  _GUID_STR.clear();
  for (std::size_t i = 0; i < GUID.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) _GUID_STR += '-';
    _GUID_STR += fmt::format("{:02x}", GUID[i]);
  }
}

void EntityID::OnAfterDeserialize() {
  GuidBytes bytes{};
  if (!ParseGuid(_GUID_STR, bytes)) throw FormatError(fmt::format("\"{}\" is not a GUID.", _GUID_STR));
  GUID = bytes;
}

EntityID EntityID::FromData(const engine::Data& data) { return EntityID(data.AsString()); }

}  // namespace vorda
