#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <string>

namespace vorda {

/// The state of the authoring export, which gives keys to the labels that are written in Chinese. It remembers the
/// whole run, so that keys stay unique across views: its maps are static fields, which the export and the authoring
/// scripts read and write by name, and which nothing clears, a reset of the globals included. The game itself never
/// uses it.
class GetTxtNameHashSet {
 public:
  /// The count in `hs`; 0 for a key that is not there.
  static int TryGetValueDic(const std::string& key);

  /// How often each generated name has been handed out.
  static inline std::map<std::string, int> hs;
  /// From a text to its first key.
  static inline std::map<std::string, std::string> dicTextValue;
  /// The result: from each new key to its text.
  static inline tsl::ordered_map<std::string, std::string> NewdicTextValue;
};

}  // namespace vorda
