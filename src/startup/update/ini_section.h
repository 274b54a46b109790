#pragma once

#include <tsl/ordered_map.h>

#include <string>

namespace vorda {

/// One section of the update description's INI text.
class CIniSection {
 public:
  explicit CIniSection(std::string name);

  /// The first value of a key wins.
  void AddPair(const std::string& key, const std::string& val);
  /// Empty for a key that the section lacks.
  std::string GetValue(const std::string& key) const;
  bool IsEmpty() const;

  std::string tag;
  tsl::ordered_map<std::string, std::string> keyValuePairs;
};

}  // namespace vorda
