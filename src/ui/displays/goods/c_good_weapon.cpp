/*
 * Fills a weapon's cell in one pass: quality picture, soul badge, icon tint, enhance text and
 * count. The extra values are read by position, and each further one overrides what the earlier
 * ones set, so the three blocks must run in this order before the tint and texts are written below
 * them.
 */
#include "ui/displays/goods/c_good_weapon.h"

#include <memory>

#include "assets/pictures.h"
#include "core/objects/activation.h"
#include "design/global_design_config.h"
#include "design/items/item_config.h"
#include "design/weapons/weapon_config.h"
#include "design/weapons/weapon_growth_configs.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/weapon.h"
#include "ui/displays/item_widgets.h"

namespace vorda {

void CGoodWeapon::Load_GOODS() {
  ExtentionNorra::SafeSetActive(imgbg, true);
  ExtentionNorra::SetActive(txtStrong, true);
  const WeaponConfig* design = WeaponConfig::_()->GetData(_ItemConfig->ItemID);
  const bool canSoul = design && design->CanSoul();
  ExtentionNorra::SetActive(soulLevelBg, canSoul);
  if (design) {
    UtilGame::ShowImage(imgQua, design->QualityImg());
    imgQua->SetNativeSize();
  }
  int enhance = 0;
  int soul = 0;
  int soulMax = 0;
  // Set on every load, since a list cell reuses the widget for a weapon of another kind.
  Color tint = Color::kWhite;
  if (!_objects.empty()) {
    if (const auto* weapon = _objects[0].Find<std::shared_ptr<Weapon>>(); weapon && *weapon) {
      enhance = (*weapon)->Level;
      soul = (*weapon)->SoulLevel;
      soulMax = GlobalDesignConfig::EquipSoulLevelMax;
    }
    // A second value replaces only the alpha, 1 if it holds no float, and drops the levels: a
    // weapon at level 7 followed by 0.5 gives a half-transparent icon without "+7".
    if (_objects.size() > 1) {
      tint.a = _objects[1].As<float>().value_or(1);
      enhance = soul = soulMax = 0;
    }
    // A third value replaces the whole tint, so the alpha from the second no longer counts: true
    // gives white, false or another type gives black. The parts switched on at the top are
    // switched off again here.
    if (_objects.size() > 2 && design) {
      tint = _objects[2].As<bool>().value_or(false) ? Color::kWhite : Color::kBlack;
      const WeaponEnhanceConfig* top = WeaponEnhanceConfig::_()->GetMaxEnhanceConfigByStar(design->starsLevel);
      enhance = top ? top->level : 0;
      soul = soulMax = GlobalDesignConfig::EquipSoulLevelMax;
      ExtentionNorra::SetActive(soulLevelBg, false);
      ExtentionNorra::SetActive(txtStrong, false);
      ExtentionNorra::SafeSetActive(imgbg, false);
    }
  }
  Item->SetColor(tint);
  if (soulLevelBg && soulLevelBg->GetSprite()) UtilGame::ShowLevel(soul, soulMax, soulLevelBg, soulLevel);
  txtStrong->SetText(enhance >= 1 ? "+" + std::to_string(enhance) : "");
  // Hidden again below two: a list cell that showed a stack of another weapon would show its count on this one.
  ExtentionNorra::SetActive(txtNum, _Count >= 2);
  if (_Count >= 2) txtNum->SetText(std::to_string(_Count));
}

}  // namespace vorda
