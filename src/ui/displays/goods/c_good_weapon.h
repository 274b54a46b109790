#pragma once

#include <string>

#include "ui/displays/goods/c_good_base.h"

namespace engine {
class Text;
}  // namespace engine

namespace vorda {

/// Extra values: an owned weapon (enhance and soul level), the icon's alpha (an empty slot), and whether a weapon of
/// the handbook is lit.
class CGoodWeapon : public CGoodBase {
 public:
  Handle<engine::Image> soulLevelBg;
  Handle<engine::Image> soulLevel;
  Handle<engine::Image> imgQua;
  Handle<GameObject> imgbg;
  Handle<engine::Text> txtStrong;
  Handle<engine::Text> txtNum;

 protected:
  void Load_GOODS() override;
};

}  // namespace vorda
