// Rows that show a property before and after an upgrade.
#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class Text;
}

namespace vorda {

struct StarUpProp {
  StarUpProp() = default;
  StarUpProp(std::string key, std::string before, std::string after);

  /// The property's name in the player's language.
  std::string Name() const;

  std::string key;
  std::string before;
  std::string after;
  /// The gain. A value that is no whole number, or is negative, counts as 0.
  std::string add;
};

class StarUpPropMono : public Component {
 public:
  void Fresh(const StarUpProp& prop);

  Handle<engine::Text> txtPropName;
  Handle<engine::Text> txtBefore;
  Handle<engine::Text> txtAfter;
};

struct UpgradeProp {
  std::string name;
  std::string prev;
  std::string post;
};

class UpgradePropMono : public Component {
 public:
  /// Hides the row when there is no property.
  void Fresh(const UpgradeProp* prop);

  /// A template may lack any of them.
  Handle<engine::Text> txtName;
  Handle<engine::Text> txtPrev;
  Handle<engine::Text> txtPost;
};

}  // namespace vorda
