/*
 * Extends the item square for gems with the parts that its Load_GOODS fills at the end of each
 * load.
 */
#pragma once

#include <string>

#include "ui/displays/goods/c_good_base.h"

namespace engine {
class Text;
}  // namespace engine

namespace vorda {

class CGoodGem : public CGoodBase {
 public:
  Handle<engine::Image> imgQua;
  Handle<GameObject> numbg;
  Handle<engine::Text> txtNum;
  Handle<engine::Text> txtStarLevel;

 protected:
  void Load_GOODS() override;
};

}  // namespace vorda
