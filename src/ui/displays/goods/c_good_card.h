#pragma once

#include <string>

#include "ui/displays/goods/c_good_base.h"

namespace engine {
class Text;
}  // namespace engine

namespace vorda {

class StarsLevel;

/// Extra values: card level, star, maximum star, and an owned card (skill levels) or anything else (equip mark).
class CGoodCard : public CGoodBase {
 public:
  Handle<engine::Image> imgStarBg;
  Handle<engine::Text> txtLevel;
  Handle<engine::Text> txtSkill;
  Handle<StarsLevel> stars;
  Handle<GameObject> rtfmEquip;

 protected:
  void Load_GOODS() override;
};

}  // namespace vorda
