#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

/// How the texts are stored, for the game and the packer alike. They are spread over ten sheets. Each sheet is two
/// assets: a key file, which gives every key a key index, and a pool of texts, into which key indexes point.
namespace vorda::LocaleFiles {

/// The one locale that has texts.
inline constexpr std::string_view kLocale = "cn-CN";

/// A sheet's position here is its pool slot, one less than the number that its name starts with.
inline constexpr std::array<std::string_view, 10> kNames = {
    "1_cn-CN",     "2_cn-CN-BattleLine", "3_cn-CN-help",  "4_cn-CN-Honjin", "5_cn-CN-item",
    "6_cn-CN-net", "7_cn-CN-skill",      "8_cn-CN-Story", "9_cn-CN-UI",     "10_cn-CN-voice"};
inline constexpr std::string_view kInterfaceSheet = kNames[8];

/// The sheets of the locale at `localeIndex` among the known ones, "cn-CN" and "ja-JP": only the first has any.
constexpr std::span<const std::string_view> SheetsOf(int localeIndex) {
  return localeIndex == 0 ? std::span<const std::string_view>(kNames) : std::span<const std::string_view>();
}

inline constexpr std::string_view kKeyFilePattern = "global/locales/cn/{0}";

std::string KeyFilePath(std::string_view fileName, std::string_view pattern = kKeyFilePattern);
std::string PoolPath(std::string_view fileName);

/// A key index is a position in a pool times this, plus the pool's slot. A negative one marks a key without text.
inline constexpr int kSlotsPerPosition = 100;

constexpr int KeyIndexOf(int slot, int position) { return position * kSlotsPerPosition + slot; }

}  // namespace vorda::LocaleFiles
