// Rows that show a property before and after an upgrade.
#pragma once

#include "engine/scene/game_object.h"
#include "player/prop_lines.h"

namespace engine {
class Text;
}

namespace vorda {

class StarUpPropMono : public Component {
 public:
  void Fresh(const StarUpProp& prop);

  Handle<engine::Text> txtPropName;
  Handle<engine::Text> txtBefore;
  Handle<engine::Text> txtAfter;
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
