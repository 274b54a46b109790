/*
 * Builds a shadow under a figure and keeps it at the foot bone. `CreateShadow` makes the child
 * object and runs `Setup`, which sizes it and loads the sprite; `OnLateFrame` then moves it. Order
 * and visibility act on the sprite's renderer alone.
 */
#include "home/chibi/sd_shadow.h"

#include <cmath>

#include "assets/asset_bundle_manager.h"
#include "core/objects/hierarchy.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/skeleton/skeleton_animation.h"

namespace vorda {

Handle<SDShadow> SDShadow::CreateShadow(Handle<Transform> parent, Handle<engine::SkeletonAnimation> anim) {
  const Handle<GameObject> object = GameObject::Create("Root_Shadow", parent);
  object->GetTransform()->SetLocalPosition(Vector3(0));
  object->GetTransform()->SetLocalScale(Vector3(1));
  object->GetTransform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
  const Handle<SDShadow> shadow = object->AddComponent<SDShadow>();
  shadow->Setup(anim);
  return shadow;
}

void SDShadow::Setup(Handle<engine::SkeletonAnimation> skeletonAnim) {
  // Has to be set before `InstantiateShadow`, which gives up without a parent for the sprite.
  m_transformCache = GetTransform();
  if (!skeletonAnim) return;
  m_skeletonAnimation = skeletonAnim;
  m_skeletonTrans = skeletonAnim->GetTransform();
  const auto skeleton = skeletonAnim->GetSkeleton();
  const engine::Bone* down = skeleton ? skeleton->FindBone(s_down_bone_name) : nullptr;
  const engine::Bone* downRight = skeleton ? skeleton->FindBone(s_down_right_bone_name) : nullptr;
  m_hasDownBone = down != nullptr;
  // As wide as the feet stand apart in the set-up pose, whatever pose the figure is in.
  if (downRight) GetTransform()->SetLocalScale(Vector3(std::abs(downRight->data->x) / s_base_half_width));
  // Both bones are needed, one for the place and one for the width. If either is missing, the
  // object is switched off and no sprite is loaded.
  if (down && downRight) {
    InstantiateShadow();
  } else {
    GetGameObject()->SetActive(false);
  }
}

void SDShadow::InstantiateShadow() {
  // At most one sprite is made. If the prefab cannot be had, `m_shadowRender` stays empty and
  // later calls for order or visibility do nothing.
  if (m_shadowObj || !m_transformCache) return;
  m_shadowObj = AssetBundleManager::Instance()->InstantiatePrefab("Shadow/shadow", m_transformCache);
  if (!m_shadowObj) return;
  m_shadowObj->GetTransform()->SetLocalPosition(Vector3(0));
  m_shadowObj->GetTransform()->SetLocalScale(Vector3(1));
  m_shadowRender = m_shadowObj->GetComponentInChildren<engine::SpriteRenderer>(true);
}

void SDShadow::OnFirstFrame() {
  if (!m_transformCache) m_transformCache = GetTransform();
}

void SDShadow::OnLateFrame() {
  if (!m_hasDownBone || !m_skeletonAnimation || !m_skeletonAnimation->IsValid()) return;
  if (const engine::Bone* down = m_skeletonAnimation->GetSkeleton()->FindBone(s_down_bone_name)) {
    // A local position, since the shadow hangs under the chibi and takes on its movement and
    // scale.
    GetTransform()->SetLocalPosition(Vector3(down->worldX, down->worldY, 0));
  }
}

void SDShadow::SetSortingOrder(int newOrder) {
  if (m_shadowRender) m_shadowRender->sortingOrder = newOrder;
}

void SDShadow::Show() {
  if (m_shadowRender) m_shadowRender->SetEnabled(true);
}

void SDShadow::Hide() {
  // Turns off the renderer, not the object, so the shadow goes on following the foot and is in
  // place when shown again.
  if (m_shadowRender) m_shadowRender->SetEnabled(false);
}

void SDShadow::SetLayer(const std::string& layerName) {
  ExtentionNorra::SetLayer(GetGameObject(), engine::Layers::Index(layerName));
}

}  // namespace vorda
