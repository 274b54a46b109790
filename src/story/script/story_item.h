#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "story/script/meta_base.h"

namespace engine {
struct XmlNode;
}

namespace vorda {

/// One story script: how it starts and ends, and its steps in order.
class StoryItem {
 public:
  // The places of the home base that a story may send the player to when it ends.
  static constexpr char BackMainCity[] = "maincity";
  static constexpr char BackHonjin[] = "honjin";
  static constexpr char BackHonjin2[] = "honjin2";
  static constexpr char BackHonjin3[] = "honjin3";

  /// Reads a whole script. Raises `engine::ParseError` unless it is well-formed, has the root `StoryItem`, and fits.
  static std::shared_ptr<StoryItem> FromXml(std::string_view text);

  /// The root's attributes. They always win over child elements of the same names, and an absent one sets the default.
  void ReadAttributes(const engine::XmlNode& root);

  /// The script's name, which the loader writes after parsing.
  std::string Id = "0";
  std::string Name;
  /// A title plays before the first step.
  bool HasStartEffect = false;
  /// A title plays after the last step.
  bool HasEndEffect = false;
  bool ShowSkipBtn = true;
  /// Where the player goes when the story ends, in lower case; empty to stay.
  std::string BackType;
  bool HasHonjinUnlockEffect = false;
  bool EnableSpaClothesLock = false;
  std::vector<std::shared_ptr<MetaBase>> list;
};

}  // namespace vorda
