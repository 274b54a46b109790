#pragma once

#include "ui/displays/goods/c_good_base.h"

namespace engine {
class Text;
}  // namespace engine

namespace vorda {

/// The icon of an item that is no card, weapon or gem, with its count.
class CGoodItemObject : public CGoodBase {
 public:
  /// The background of the count, and the count.
  Handle<GameObject> numbg;
  Handle<engine::Text> txtNum;
  TRANSIENT int itemID = 0;

 protected:
  void Load_GOODS() override;
};

}  // namespace vorda
