// Shortcuts for what moves: animators, skeletons and behaviour trees.
#pragma once

#include <string>
#include <string_view>

#include "engine/object/marks.h"
#include "engine/scene/game_object.h"

namespace engine {
class Animator;
class BehaviourTree;
class BehaviourTreeAsset;
class SkeletonDataAsset;
}  // namespace engine

namespace vorda {

/// The skins that a character's skeleton may have.
namespace SpinePart {

inline constexpr char DynamicSkinName_A[] = "Clothes_A";
inline constexpr char DynamicSkinName_B[] = "Clothes_B";
inline constexpr char DynamicSkinName_Fallback[] = "default";

}  // namespace SpinePart

namespace ExtentionNorra {

/// Plays a state from its start on the object's animator, if it has one. The first pose shows in this frame.
NOT_FOR_SCRIPTS Handle<engine::Animator> PlayAnimator(Handle<GameObject> go, std::string_view name);
/// The same from the fraction `fixedTime` of the state's length.
NOT_FOR_SCRIPTS void PlayProgress(Handle<engine::Animator> animator, std::string_view stateName, float fixedTime,
                                  int layer = 0);
/// The same for the state whose name has that hash (`Animator::StringToHash`).
NOT_FOR_SCRIPTS void PlayProgress(Handle<engine::Animator> animator, int stateNameHash, float fixedTime, int layer = 0);

/// The skin to start with when none was asked for: the only one, or else the first outfit.
NOT_FOR_SCRIPTS std::string FirstOrDefaultSkin(Handle<engine::SkeletonDataAsset> asset);

/// Adds a runner of that tree to the component's object. With `autoEnable` it starts by itself.
NOT_FOR_SCRIPTS Handle<engine::BehaviourTree> AddBehaviorTree(Handle<Component> mono,
                                                              Handle<engine::BehaviourTreeAsset> ext, bool autoEnable);

}  // namespace ExtentionNorra
}  // namespace vorda
