#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/content/hit_options.h"
#include "battle/content/move_info.h"
#include "engine/behaviour/behaviour_tree_asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/skeleton/skeleton_data_asset.h"

namespace vorda {

class Zaku;

/// The moves of one stance of a character.
class MoveSetData {
 public:
  MoveSetData Clone() const;
  /// Nothing to prepare before saving.
  void OnBeforeSerialize();
  /// Converts the tags of the six hit-reaction options, once the hit tag system exists.
  void OnAfterDeserialize();
  /// The engine's name for the hook of a record whose fields are complete.
  void OnAfterLoad() { OnAfterDeserialize(); }
  /// Compares GUID texts exactly.
  bool HasMove(std::string_view moveId) const;

  std::string owner;
  CombatStances combatStance = CombatStances::NormalStance;
  BasicMoves basicMoves;
  std::vector<Handle<MoveInfo>> attackMoves;
  bool enabledBasicMovesToggle = false;
  bool basicMovesToggle = false;
  bool attackMovesToggle = false;
  // The tagged options of the six hit-reaction clips.
  HitAnimationOptions optClip1;
  HitAnimationOptions optClip2;
  HitAnimationOptions optClip3;
  HitAnimationOptions optClip4;
  HitAnimationOptions optClip5;
  HitAnimationOptions optClip6;
};

/// A skeleton that a unit wears in place of the main one while `condition` holds for it.
class CharacterExtraSkeleton {
 public:
  Handle<engine::SkeletonDataAsset> extraSkeletonDataAsset;
  std::string extraSkeletonDefaultSkin;
  /// A formula over the unit as caster and self.
  std::string condition = "0";
};

class CharacterParticle {
 public:
  CharacterParticle Clone() const;

  Handle<engine::Template> particle;
  AttachType attachPosition = AttachType::Origin;
};

/// How an actor moves and is pushed.
class PhysicsData {
 public:
  float maxMoveForwardSpeed = 3;
  float MaxMoveBackwardSpeed = 1;
  /// Above this force of movement it runs.
  float runningThrehold = 2;
  bool highRotationalFriction = true;
  float rotationalfriction = 360;
  float weight = 1;
  /// Pushes add to the present speed.
  bool cumulativeForce = true;
};

class CharacterCombatData {
 public:
  float targetDistanceLimit = 4;
  float targetAngleLimit = 180;
  float cameraFov = 45;
};

/// A battle character: who she is, how she looks, moves and is struck, and her moves by stance. The asset database
/// finds it by the GUID of `entityID`.
class CharacterConfig : public engine::Asset {
 public:
  CombatStances CurrentCombatStance() const { return currentCombatStance; }
  void SetCurrentCombatStance(CombatStances stance) { currentCombatStance = stance; }

  /// Whether a move set of hers has that move.
  bool HasMove(std::string_view moveId) const;
  int CountMoves() const;

  /// Chooses the skeleton: 0 the main one, n the nth extra one. `data` is what an earlier call built for that choice.
  /// Throws `std::out_of_range` beyond the extra skeletons.
  std::shared_ptr<engine::SkeletonData> InitSkeletonData(int index, std::shared_ptr<engine::SkeletonData> data);
  std::shared_ptr<engine::SkeletonData> GetSkeletonData() const { return skeletonData; }
  const std::string& GetSkeletonSkinName() const { return skeletonSkinName; }
  Handle<engine::SkeletonDataAsset> GetTargetSkeletonAsset() const { return targetSkeletonAsset; }

  EntityID entityID;
  bool isHero = false;
  Handle<engine::Sprite> profilePicture;
  /// The battle's head image is "UIMain/Img/Head/{characterName}_head".
  std::string characterName;
  float size = 1;
  std::string characterDescription;
  /// In units of `size`.
  float height = 1;
  HeightLevel heightlevel = HeightLevel::Normal;
  Handle<engine::SkeletonDataAsset> characterSkeleton;
  std::string characterSkeletonDefaultSkin;
  std::vector<CharacterExtraSkeleton> extraSkeletons;
  PhysicsData physics;
  CharacterCombatData combat;
  /// The cross-fade of her animations, and the blend-in of a basic move that sets none.
  float blendingTime = 0.1f;
  bool applyRootMotion = false;
  std::vector<Handle<engine::AnimationClip>> skeletonAnimationClips;
  /// One per stance.
  std::vector<MoveSetData> moveSets;
  std::vector<HitBox> hitBoxes;
  std::vector<CharacterParticle> characterParticles;
  /// The enemy pilot retreats within `range` when set.
  bool isRange = false;
  float range = 1;
  bool isStopRange = false;
  float stopRange = 1;

 private:
  TRANSIENT CombatStances currentCombatStance = CombatStances::NormalStance;
  std::shared_ptr<engine::SkeletonData> skeletonData;
  std::string skeletonSkinName;
  Handle<engine::SkeletonDataAsset> targetSkeletonAsset;
};

/// Carries a character on an object of a scene.
class CharacterInfoScript : public engine::Component {
 public:
  void Initialize(Handle<CharacterConfig> characterInfo);
  Handle<CharacterConfig> ThisInfo() const { return thisInfo; }
  Handle<Zaku> GetZaku() const { return zaku; }

 protected:
  /// Finds the actor of its object as it starts, whichever of the two the object was given first.
  void OnFirstFrame() override;

 private:
  Handle<Zaku> zaku;
  Handle<CharacterConfig> thisInfo;
};

/// When the enemy pilot may use a move. Authored; the battle reads none of it.
class AITiming {
 public:
  /// The authored fields; the run-time `e` starts anew.
  AITiming Clone() const;

  std::string condition = "0";
  int count = 1;
  TRANSIENT ExpressionValue e;
};

/// An enemy pilot as content describes it. Authored; the battle reads none of it.
class AIConfig : public engine::Asset {
 public:
  EntityID entityID;
  std::string Name;
  Handle<CharacterConfig> AICharacter;
  Handle<engine::BehaviourTreeAsset> AIBehavior;
  float GuardingRadius = 0;
  float LinkageRadius = 0;
  std::string LinkageAIs;
  std::string Aggression = "0";
  std::vector<MoveAI> moveais;
  std::vector<AITiming> timings;
};

}  // namespace vorda
