/*
 * Puts effects under UI objects or at a point on the screen. The loaders make the object, attach
 * it to its root and then have the UI manager set its drawing order, which depends on the canvas
 * it now sits under; LoadEffect also fits the scale and starts the sounds. The screen-point path
 * goes through the effect pool instead, and ShowClickEffect builds on it. Each loader returns null
 * when the effect cannot be made.
 */
#include "ui/displays/effect_loading.h"

#include "assets/asset_bundle_manager.h"
#include "core/objects/hierarchy.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "platform/sound/sound_manager.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/pool/obj_pool.h"
#include "ui/widgets/effects/keep_scale.h"

namespace vorda::UtilGame {
namespace {

/// Effects are authored in world units, a hundred to a unit of the UI.
constexpr float kUiEffectScale = 100;

constexpr char kClickEffect[] = "Effect/Prefabe/uieffect_dianji";
constexpr float kClickEffectSeconds = 1;
/// How far in front of the effect camera the tap effect plays.
constexpr float kClickEffectDistance = 10;

// The local position and scale set at the end override what the reparenting kept, so
// keepWorldPlacement matters for the rotation alone.
void Place(Handle<GameObject> effect, Handle<Transform> root, bool keepWorldPlacement) {
  effect->GetTransform()->SetParent(root, keepWorldPlacement);
  ExtentionNorra::SetLayer(effect, root->GetGameObject()->Layer());
  effect->SetActive(true);
  effect->GetTransform()->SetLocalPosition(Vector3(0));
  effect->GetTransform()->SetLocalScale(Vector3(kUiEffectScale));
}

/// The group that orders the renderers of an effect played from the pool, which holds its template's copy.
Handle<EffectGroup> GroupOf(Handle<GameObject> effect) {
  // The count is tested because Child(0) needs a child to exist; an effect without one simply has
  // no group.
  if (!effect || effect->GetTransform()->ChildCount() == 0) return nullptr;
  return effect->GetTransform()->Child(0)->GetGameObject()->GetComponent<EffectGroup>();
}

}  // namespace

Handle<GameObject> LoadEffect(const std::string& effectName, Handle<GameObject> root, Handle<GameObject> scaleObj,
                              int offset, bool, bool, Vector3 scaleSize, bool isPool) {
  const Handle<CBGameUIManager> manager = CBGameUIManager::Instance();
  const Handle<GameObject> effect = isPool ? manager->GetObjPool()->GetPoolObj(effectName, false)
                                           : AssetBundleManager::Instance()->InstantiatePrefab(effectName);
  if (!effect) return nullptr;
  Place(effect, root->GetTransform(), false);
  manager->ResetEffectLayer(effect, offset, true);

  // One for each effect, which scales from the authored sizes, however often a pooled effect comes back.
  const Handle<KeepScale> keepScale = effect->GetOrAddComponent<KeepScale>();
  // scaleObj wins over scaleSize, and only the x of scaleSize decides whether it counts: (0, 2, 2)
  // gives a scale of 1, while (2, 2, 2) is used as it is.
  const Vector3 scale = scaleObj ? scaleObj->GetTransform()->LocalScale() : scaleSize.x == 0 ? Vector3(1) : scaleSize;
  keepScale->UpdateScale(root->GetTransform(), effect->GetTransform(), scale);
  EffectGroup::PlaySfx(effect);
  return effect;
}

Handle<GameObject> ShowEffect(Handle<Transform> root, const std::string& path, int offset, bool resetLayer) {
  const Handle<GameObject> effect = AssetBundleManager::Instance()->InstantiatePrefab(path);
  if (!effect) return nullptr;
  Place(effect, root, true);
  // Without resetLayer the offset has no effect.
  if (resetLayer) CBGameUIManager::Instance()->ResetEffectLayer(effect, offset, true);
  return effect;
}

Handle<GameObject> ShowEffectAtUiScale(Handle<Transform> root, const std::string& path, int offset) {
  const Handle<GameObject> effect = AssetBundleManager::Instance()->InstantiatePrefab(path);
  if (!effect) return nullptr;
  ExtentionNorra::SetUIParent(effect, root);
  // kUiEffectScale is not applied here: a local scale of 1 leaves the size to the UI above the
  // effect.
  effect->GetTransform()->SetLocalScale(Vector3(1));
  CBGameUIManager::Instance()->ResetEffectLayer(effect, offset, true);
  return effect;
}

Handle<GameObject> PlayEffectAtScreenPoint(const std::string& effectName, float lifeTime, Vector3 screenPoint) {
  const Handle<CBEffectPool> pool = CBEffectPool::Instance();
  const std::shared_ptr<CBEffectInstance> played = pool->PlayEffect(effectName, lifeTime, false, false);
  if (!played || !played->Effect()) return nullptr;
  // Without an effect camera the effect still plays, at the place the pool gave it.
  if (const Handle<engine::Camera> camera = pool->EffectCamera()) {
    played->Effect()->GetTransform()->SetPosition(camera->ScreenToWorldPoint(screenPoint));
  }
  return played->Effect();
}

void ShowClickEffect(int order) {
  const Handle<GameObject> effect = PlayEffectAtScreenPoint(
      kClickEffect, kClickEffectSeconds, Vector3(engine::Input::PointerPosition(), kClickEffectDistance));
  // The sound plays even when the effect could not; GroupOf accepts the null, and setting the
  // order is then skipped.
  SoundManager::Instance()->PlayUISFX(UI::ui_click);
  if (const Handle<EffectGroup> group = GroupOf(effect)) group->RunTimeSetting(order, 0.0f);
}

}  // namespace vorda::UtilGame
