/*
 * Fills the frames and icons of one lineup member's skills by loading an atlas sprite for each
 * image, with a lock picture where the special or passive skill is missing.
 */
#include "ui/displays/cards/util_hero.h"

#include "assets/pictures.h"
#include "core/text/format.h"
#include "design/cards/card_config.h"
#include "design/cards/skill_config.h"
#include "engine/ui/canvas/image.h"
#include "player/card.h"

namespace vorda::UtilHero {
namespace {

constexpr char kLocked[] = "UIMain/Common/Hero_img_lock";

void Show(Handle<engine::Image> image, const std::string& path) {
  image->SetSprite(UtilGame::LoadAtlasSprite(image, path));
}

}  // namespace

void SetHeroSkillImage(int pos, const Card& card, Handle<engine::Image> skillBg, Handle<engine::Image> skillIcon,
                       Handle<engine::Image> spSkillBg, Handle<engine::Image> spSkillIcon,
                       Handle<engine::Image> passiveBg, Handle<engine::Image> passiveIcon) {
  // Position 2 gives "UIMain/tex/battle/battle_block_2". The normal and passive skills share this
  // square frame, while the special one gets a round frame.
  const std::string squareFrame = Format("UIMain/tex/battle/{0}{1}", "battle_block_", pos);
  Show(skillBg, squareFrame);
  if (passiveBg) Show(passiveBg, squareFrame);
  Show(skillIcon, card.config->cardSkill.icon);
  Show(spSkillBg, Format("UIMain/tex/battle/{0}{1}", "battle_round_", pos));
  const SkillConfig* special = SkillConfig::_()->GetData(card.SpSkillID);
  Show(spSkillIcon, special ? special->icon : kLocked);
  // Only a missing passive skill changes this icon; otherwise it keeps the sprite it already has.
  if (passiveIcon && !card.GetSkillData(card.config->basePassiveSkillId)) Show(passiveIcon, kLocked);
}

}  // namespace vorda::UtilHero
