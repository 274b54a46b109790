// The skill icons of a lineup member in the battle's hero bar.
#pragma once

#include "engine/object/handle.h"

namespace engine {
class Image;
}  // namespace engine

namespace vorda {
class Card;
}  // namespace vorda

namespace vorda::UtilHero {

/// `pos` is the lineup position 1 to 3, whose frames the icons sit on. The passive images are optional.
void SetHeroSkillImage(int pos, const Card& card, Handle<engine::Image> skillBg, Handle<engine::Image> skillIcon,
                       Handle<engine::Image> spSkillBg, Handle<engine::Image> spSkillIcon,
                       Handle<engine::Image> passiveBg = nullptr, Handle<engine::Image> passiveIcon = nullptr);

}  // namespace vorda::UtilHero
