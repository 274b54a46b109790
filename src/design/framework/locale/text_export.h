#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <string>

#include "engine/scene/game_object.h"

namespace vorda {

/// The authoring export, which gives keys to the labels that are written in Chinese. It remembers the whole run, so
/// that keys stay unique across views. The game itself never uses it.
class GetTxtNameHashSet {
 public:
  static GetTxtNameHashSet* Instance();

  /// Marks each such label below `view` with a `LoadTextValue`, from the last to the first.
  void Export(Handle<GameObject> view);

  /// The count in the export's `hs`; 0 for a key that is not there.
  static int TryGetValueDic(const std::string& key);

  /// How often each generated name has been handed out.
  std::map<std::string, int> hs;
  /// From a text to its first key.
  std::map<std::string, std::string> dicTextValue;
  /// The result: from each new key to its text.
  tsl::ordered_map<std::string, std::string> NewdicTextValue;

 private:
  void ReadInterfaceSheet();
  std::string KeyFor(const std::string& text, const std::string& wantedName);
  /// `txtName`, or a variant of it, that no other text has.
  std::string ResetName(const std::string& txtName, const std::string& txtText);
};

}  // namespace vorda
