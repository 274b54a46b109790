#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <string>

#include "engine/scene/game_object.h"

namespace vorda {

/// The authoring export, which gives keys to the labels that are written in Chinese. It remembers the whole run, so
/// that keys stay unique across views: its maps are static fields, which the authoring scripts read and write by
/// name, and which nothing clears, a reset of the globals included. The game itself never uses it.
class GetTxtNameHashSet {
 public:
  /// Marks each such label below `view` with a `LoadTextValue`, from the last to the first.
  static void Export(Handle<GameObject> view);

  /// The count in the export's `hs`; 0 for a key that is not there.
  static int TryGetValueDic(const std::string& key);

  /// How often each generated name has been handed out.
  static inline std::map<std::string, int> hs;
  /// From a text to its first key.
  static inline std::map<std::string, std::string> dicTextValue;
  /// The result: from each new key to its text.
  static inline tsl::ordered_map<std::string, std::string> NewdicTextValue;

 private:
  static void ReadInterfaceSheet();
  static std::string KeyFor(const std::string& text, const std::string& wantedName);
  /// `txtName`, or a variant of it, that no other text has.
  static std::string ResetName(const std::string& txtName, const std::string& txtText);
};

}  // namespace vorda
