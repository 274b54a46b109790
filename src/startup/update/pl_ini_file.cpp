/*
 * Reads INI text into sections in one pass and parses dotted version numbers. The constructor cuts
 * the text into lines, strips blanks and comments, and hands each line to ReadLine, which passes
 * headers on to ReadHeader. The section being filled travels between them as a pointer passed by
 * reference, and a false result ends the pass with the earlier sections kept.
 */
#include "startup/update/pl_ini_file.h"

#include "core/text/text.h"
#include "engine/io/bytes.h"
#include "engine/object/log.h"

namespace vorda {
namespace {

std::string_view TrimIni(std::string_view text) {
  const size_t first = text.find_first_not_of(" \r\t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \r\t") - first + 1);
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    // "\r\n" counts as one break; stepping by 1 would add an empty line after each line of such a
    // text.
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
  }
  return lines;
}

}  // namespace

PlIniFile::PlIniFile(const std::string& text, const std::string& filePath) : filePath(filePath) {
  if (text.empty()) return;
  CIniSection* current = nullptr;
  bool first = true;
  for (const std::string& raw : Lines(text)) {
    std::string_view line = TrimIni(raw);
    // Trimming comes first, so an indented comment starts with ";" and is cut to nothing here.
    line = line.substr(0, line.find(';'));
    if (line.empty()) {
      first = false;
      continue;
    }
    if (!ReadLine(line, first, current)) return;
    first = false;
  }
}

bool PlIniFile::ReadLine(std::string_view line, bool first, CIniSection*& current) {
  if (line.starts_with('[')) return ReadHeader(line, current);
  if (first) {
    Log::Error("IniFile {0} format error : unexpected string ({1}) was found before first section.", filePath, line);
    return false;
  }
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) {
    Log::Error("IniFile {0} format error: {1}", filePath, line);
    return false;
  }
  if (current == nullptr) return false;
  // Only the first "=" separates, so "url = a?b=c" gives the key "url" and the value "a?b=c".
  current->AddPair(std::string(TrimIni(line.substr(0, equals))), std::string(TrimIni(line.substr(equals + 1))));
  return true;
}

bool PlIniFile::ReadHeader(std::string_view line, CIniSection*& current) {
  const size_t close = line.rfind(']');
  if (close == std::string_view::npos || close < 2) return true;
  // For "[ab]" the bracket closes at 3, and the two characters from 1 are the name.
  const std::string name(line.substr(1, close - 1));
  if (close + 1 < line.size()) {
    Log::Error("IniFile {0} format error : section [{1}] followed by string: {2}", filePath, name,
               line.substr(close + 1));
    return false;
  }
  if (sections.contains(name)) {
    Log::Error("IniFile {0} format error : section [{1}] already exsists", filePath, name);
    return false;
  }
  // value() is needed because the map's iterator gives only const access through `second`. The
  // pointer is replaced at the next header.
  current = &sections.emplace(name, CIniSection(name)).first.value();
  return true;
}

// The pointer refers into `sections`, so it must not be kept across a removal by the other
// overload.
const CIniSection* PlIniFile::GetSection(const std::string& key) const {
  const auto found = sections.find(key);
  return found == sections.end() ? nullptr : &found->second;
}

std::optional<CIniSection> PlIniFile::GetSection(const std::string& key, bool bRemove) {
  const auto found = sections.find(key);
  if (found == sections.end()) return std::nullopt;
  // Copied before the erase, which destroys the entry that `found` refers to.
  CIniSection section = found->second;
  if (bRemove) sections.erase(found);
  return section;
}

PackageVersion::PackageVersion(std::string_view text) {
  const std::vector<std::string> parts = SplitAny(text, ".");
  if (parts.size() < 2 || parts.size() > 4) throw engine::ParseError(fmt::format("Not a version: \"{}\"", text));
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::optional<int> number = TryParse<int>(parts[i]);
    // A negative number is refused because -1 marks an absent field: "1.2" becomes 1, 2, -1, -1.
    if (!number || *number < 0) throw engine::ParseError(fmt::format("Not a version: \"{}\"", text));
    fields[i] = *number;
  }
}

}  // namespace vorda
