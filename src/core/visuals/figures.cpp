/*
 * Starts animator states and behaviour trees and picks a skeleton's first skin. PlayAnimator finds
 * the animator and hands over to PlayProgress, which jumps to a point of the state and applies it
 * at once.
 */
#include "core/visuals/figures.h"

#include "engine/anim/animator.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/skeleton/skeleton_data_asset.h"

namespace vorda::ExtentionNorra {

Handle<Animator> PlayAnimator(Handle<GameObject> go, std::string_view name) {
  const Handle<Animator> animator = go->GetComponent<Animator>();
  if (animator) PlayProgress(animator, name, 0);
  return animator;
}

void PlayProgress(Handle<Animator> animator, std::string_view stateName, float fixedTime, int layer) {
  animator->Play(stateName, layer, fixedTime);
  // The zero step makes the animator evaluate the new state now, without moving time on.
  animator->Update(0);
}

void PlayProgress(Handle<Animator> animator, int stateNameHash, float fixedTime, int layer) {
  animator->Play(stateNameHash, layer, fixedTime);
  animator->Update(0);
}

std::string FirstOrDefaultSkin(Handle<engine::SkeletonDataAsset> asset) {
  const auto& skins = asset->GetSkeletonData()->Skins();
  if (skins.empty()) return "";
  // With two skins or more the answer is the fixed name, and the list is not searched for it.
  return skins.size() == 1 ? skins.front().Name() : std::string(SpinePart::DynamicSkinName_A);
}

Handle<BehaviourTree> AddBehaviorTree(Handle<Component> mono, Handle<engine::BehaviourTreeAsset> ext, bool autoEnable) {
  const Handle<BehaviourTree> tree = mono->GetGameObject()->AddComponent<BehaviourTree>();
  tree->startWhenEnabled = autoEnable;
  tree->SetAsset(ext);
  // On an inactive object the start is left to startWhenEnabled.
  if (autoEnable && tree->IsActiveAndEnabled()) tree->Start();  // It was enabled before it had a tree.
  return tree;
}

}  // namespace vorda::ExtentionNorra
