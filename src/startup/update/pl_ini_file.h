#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <optional>
#include <string>

#include "startup/update/ini_section.h"

namespace vorda {

/// An INI text as the update server writes it: "[section]" headers, "key = value" pairs, ";" comments. A line that
/// breaks the format is logged and ends the reading; what came before it stays.
class PlIniFile {
 public:
  /// `filePath` only names the text in the log.
  PlIniFile(const std::string& text, const std::string& filePath);

  /// Null for a section that the text lacks.
  const CIniSection* GetSection(const std::string& key) const;
  /// The same, and takes the section out of the reader when `bRemove` is set.
  std::optional<CIniSection> GetSection(const std::string& key, bool bRemove);

  tsl::ordered_map<std::string, CIniSection> sections;

 private:
  /// False once the reading must stop.
  bool ReadLine(std::string_view line, bool first, CIniSection*& current);
  bool ReadHeader(std::string_view line, CIniSection*& current);

  std::string filePath;
};

/// A version of two to four numbers, such as "1.2" or "1.2.0.4". An absent number is lower than any present one, so
/// 1.2 comes before 1.2.0.
class PackageVersion {
 public:
  /// Throws engine::ParseError for an empty or malformed text.
  explicit PackageVersion(std::string_view text);

  auto operator<=>(const PackageVersion&) const = default;
  bool operator==(const PackageVersion&) const = default;

 private:
  /// -1 for an absent number.
  std::array<int, 4> fields{-1, -1, -1, -1};
};

}  // namespace vorda
