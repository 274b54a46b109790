/*
 * Keeps the pairs of one section in the order they were added; a missing key and an empty value
 * read the same through GetValue.
 */
#include "startup/update/ini_section.h"

namespace vorda {

CIniSection::CIniSection(std::string name) : tag(std::move(name)) {}

void CIniSection::AddPair(const std::string& key, const std::string& val) { keyValuePairs.try_emplace(key, val); }

std::string CIniSection::GetValue(const std::string& key) const {
  const auto found = keyValuePairs.find(key);
  return found == keyValuePairs.end() ? "" : found->second;
}

bool CIniSection::IsEmpty() const { return keyValuePairs.empty(); }

}  // namespace vorda
