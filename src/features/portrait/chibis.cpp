/*
 * Builds chibis from their templates and puts weapons in their hands. The overloads for an owned
 * card and for a card design only choose a path and wrap the caller's callback, then hand over to
 * the overload that takes a path, which does the building. The wrapping arms the chibi first, so
 * the caller's callback meets it with its weapon already attached. Both ways of naming a weapon
 * end in one helper that falls back to the design's default.
 */
#include "features/portrait/chibis.h"

#include "assets/asset_bundle_info.h"
#include "assets/asset_bundle_manager.h"
#include "core/util/constants.h"
#include "design/cards/card_config.h"
#include "design/weapons/weapon_config.h"
#include "engine/skeleton/skeleton_animation.h"
#include "features/portrait/skeleton/insight.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "player/card.h"
#include "player/weapon.h"

namespace vorda::UtilGame {
namespace {

// A list that is given but empty still counts as given; only an absent one is replaced.
const std::vector<std::string>& OrIdleAndWin(const std::optional<std::vector<std::string>>& animations) {
  return animations ? *animations : idleAndWin;
}

/// Loads the weapon's picture with the chibi's dresser as its owner and hands it the picture.
void Attach(Handle<GameObject> cardObj, const std::string& atlas, const std::string& region) {
  // A chibi that changes weapons keeps its one `Insight`, since a second is never added.
  const Handle<Insight> insight = cardObj->GetOrAddComponent<Insight>();
  insight->Attach(AssetBundleManager::Instance()->LoadAsset<engine::Sprite>(insight, atlas), region);
}

// Atlas and region are always taken from the same source, as the region is looked for in that
// atlas.
void AttachDesigned(Handle<GameObject> cardObj, const CardConfig& design, const WeaponConfig* weapon) {
  if (weapon) {
    Attach(cardObj, weapon->AtlasName(), weapon->Weapon());
  } else {
    Attach(cardObj, design.DefaultWeaponAtlas(), design.DefaultWeaponName());
  }
}

}  // namespace

Handle<SpineAnimationMono> CreateAnimationMono(const std::string& path, Action<Handle<SpineAnimationMono>> callback,
                                               bool initSkeleton, bool clearDefault,
                                               const std::optional<std::vector<std::string>>& initAniamtions) {
  const auto chibi = AssetBundleManager::Instance()->InstantiatePrefab(path + "/sd");
  if (!chibi) return nullptr;
  // Both fields are set before `Initialize(true)`, so that the skeleton is built with them in
  // place. A template without this component skips the block and is still returned.
  if (const auto skeleton = chibi->GetComponent<engine::SkeletonAnimation>()) {
    if (clearDefault) skeleton->animationName.clear();
    if (initAniamtions) skeleton->preloadedAnimations = *initAniamtions;
    if (initSkeleton) skeleton->Initialize(true);
  }
  const Handle<SpineAnimationMono> mono = chibi->GetOrAddComponent<SpineAnimationMono>();
  // Runs before the shaders are reset and before this function returns, so whatever the callback
  // hangs on the chibi is there by then.
  if (callback) callback(mono);
  AssetBundleInfo::ResetShader(chibi);
  return mono;
}

Handle<SpineAnimationMono> CreateAnimationMono(const Card& card, Action<Handle<SpineAnimationMono>> callback,
                                               const std::optional<std::vector<std::string>>& initAniamtions,
                                               bool checkSkin) {
  const std::string path = checkSkin ? card.sdPath() : card.config->SDResPath();
  return CreateAnimationMono(
      path,
      [&](Handle<SpineAnimationMono> chibi) {
        RefreshCardWeapon(card, chibi->GetGameObject());
        if (callback) callback(chibi);
      },
      true, true, OrIdleAndWin(initAniamtions));
}

Handle<SpineAnimationMono> CreateAnimationMono(int cardID, int weaponID, Action<Handle<SpineAnimationMono>> callback,
                                               const std::optional<std::vector<std::string>>& initAniamtions) {
  const CardConfig* design = CardConfig::_()->GetData(cardID);
  // Leaves before anything is instantiated, so the callback does not run for an unknown card.
  if (!design) return nullptr;
  return CreateAnimationMono(
      design->SDResPath(),
      [&](Handle<SpineAnimationMono> chibi) {
        RefreshCardWeapon(*design, weaponID, chibi->GetGameObject());
        if (callback) callback(chibi);
      },
      true, true, OrIdleAndWin(initAniamtions));
}

// Attaches no weapon, and keeps the template's default start animation, which the card overloads
// clear.
Handle<SpineAnimationMono> CreateSD(const CardConfig& cc, Action<Handle<SpineAnimationMono>> callback) {
  return CreateAnimationMono(cc.SDResPath(), std::move(callback), true, false);
}

void RefreshCardWeapon(const Card& card, Handle<GameObject> cardObj) {
  AttachDesigned(cardObj, *card.config, card.Weapon ? card.Weapon->config : nullptr);
}

// A `weaponID` without a row gives null here, which selects the design's default weapon.
void RefreshCardWeapon(const CardConfig& _cardConfig, int weaponID, Handle<GameObject> cardObj) {
  AttachDesigned(cardObj, _cardConfig, WeaponConfig::_()->GetData(weaponID));
}

}  // namespace vorda::UtilGame
