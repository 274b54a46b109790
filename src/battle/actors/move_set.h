// An actor's moves in its present stance: which clips it has, which basic move it plays, and which move comes next.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "battle/content/character_config.h"
#include "engine/scene/component.h"

namespace vorda {

class Actor;
class Modifier;
class HitBoxScript;
class Zaku;

/// Sits on an actor's figure. It switches stances, feeds the clips of a stance to the animation, plays basic moves,
/// and chooses the next move from input, triggers and the links of the running move.
class MoveSet : public engine::Component {
 public:
  // Stances and clips.
  /// Swaps the passive modifiers of the stance's moves too. A stance without a move set takes the old passives away
  /// and changes nothing else.
  void ChangeMoveStances(CombatStances newStance);
  bool CheckPassiveCondition(Handle<Modifier> modifier) const;
  /// Rebuilds the animation with every clip of the stance.
  void fillMoves();
  void fillOneMove(MoveInfo& move, bool linkLevel);
  void setBasicMoveAnimation(BasicMoveInfo& basicMove, const std::string& animName, BasicMoveReference reference);
  void attachAnimation(Handle<AnimationClip> clip, const std::string& animName, float speed, WrapMode wrapMode,
                       std::vector<Handle<AnimationClip>> extraClips, bool isSpecial);
  /// The clip name of clip `clipNum` of a basic move: the name itself for 1, else "idle_2" and so on.
  std::string AddBasicMoveNameMapping(const std::string& name, int clipNum);
  static Handle<AnimationClip> RefClip(const BasicMoveInfo& basicMove, int clipNum);
  std::string GetAnimationString(const BasicMoveInfo& basicMove, int clipNum) const;

  // Animation.
  bool IsBasicMovePlaying(const BasicMoveInfo& basicMove);
  bool IsAnimationPlaying(const std::string& name, float weight = 0);
  /// Throws `std::out_of_range` when no clip has that name.
  float GetAnimationLengh(const std::string& name);
  bool AnimationExists(const std::string& name);
  void PlayAnimation(const std::string& name, float blendingTime, float normalizedTime = 0);
  void SetWalkRunAnimationSpeed(float v);
  void SetAnimationNormalizedSpeed(const std::string& name, float speed);
  void SetMoveAnimationSpeed(float v);
  void SetAnimationSpeed(float speed);
  void SetAnimationSpeed(const std::string& name, float speed);
  void RestoreAnimationSpeed();
  float GetAnimationSpeed() const;
  float GetAnimationSpeed(const std::string& name);
  void SetAnimationPosition(const std::string& name, float normalizedTime);
  float GetCurrentClipPosition() const;
  float GetAnimationTime(int animFrame, const MoveInfo* move) const;
  float GetAnimationNormalizedTime(int animFrame, const MoveInfo* move) const;

  // Basic moves.
  void PlayBasicMove(BasicMoveInfo& basicMove);
  void PlayBasicMove(BasicMoveInfo& basicMove, const std::string& clipName, bool replay = true);
  void PlayBasicMove(BasicMoveInfo& basicMove, bool replay);
  void PlayBasicMove(BasicMoveInfo& basicMove, const std::string& clipName, float blendingTime, bool replay = true);
  // A quoted name is a clip's name: without these, it would turn into the `replay` of the overload above.
  UNREFLECTED void PlayBasicMove(BasicMoveInfo& basicMove, const char* clipName, bool replay = true) {
    PlayBasicMove(basicMove, std::string(clipName), replay);
  }
  UNREFLECTED void PlayBasicMove(BasicMoveInfo& basicMove, const char* clipName, float blendingTime,
                                 bool replay = true) {
    PlayBasicMove(basicMove, std::string(clipName), blendingTime, replay);
  }
  /// Whether the lasting particle of the basic move `reference` goes on: while the figure shows and the actor still
  /// plays that basic move and no move.
  bool KeepsBasicMoveParticle(BasicMoveReference reference) const;

  // Choosing moves.
  Handle<MoveInfo> GetMove(Handle<MoveInfo> currentMove, SkillInput gesture);
  Handle<MoveInfo> GetAiMove(Handle<MoveInfo> currentMove);
  Handle<MoveInfo> GetNextMove(Handle<MoveInfo> currentMove);
  /// An instance of `targetMove` when it may start now, else none.
  Handle<MoveInfo> TestMoveExecution(Handle<MoveInfo> targetMove, Handle<MoveInfo> currentMove, SkillInput gesture,
                                     bool ignoreInput);
  Handle<MoveInfo> InstantiateMove(Handle<MoveInfo> targetMove);
  static bool searchMove(const EntityID& moveId, const std::vector<Handle<MoveInfo>>& moves);
  static bool searchMove(const EntityID& moveId, const std::vector<FrameLink>& frameLinks, bool ignoreConditions);
  /// Within a link's window, or up to the buffer time before it; open or not.
  static bool searchMove(const EntityID& moveId, const std::vector<FrameLink>& frameLinks, int currentFrame);
  static bool ValidateMoveStances(const PlayerConditions& conditions, Zaku& zaku);
  static bool ValidadeBasicMove(const PlayerConditions& conditions, const Zaku& zaku);
  static bool ValidateModifiers(const PlayerConditions& conditions, const Zaku& zaku);
  static bool ValidateConditionExp(const PlayerConditions& conditions, const Zaku& zaku);
  static bool ValidateBasicAttack(const Zaku& zaku);

  Handle<vorda::Actor> Actor() const { return actor; }
  Handle<HitBoxScript> GetHitBoxScript() const { return hitBoxScript; }

  TRANSIENT BasicMoves* basicMoves = nullptr;
  TRANSIENT std::vector<Handle<MoveInfo>> moves;
  TRANSIENT MoveSetData* currentMoveSetData = nullptr;
  TRANSIENT bool animationPaused = false;
  /// The blending of the next basic move; -1 for none.
  TRANSIENT float overrideNextBlendingValue = -1;
  TRANSIENT Handle<Zaku> zaku;
  /// For the authoring tools: the battle does not read these three.
  int totalAirMoves = 0;
  float lastTimePress = 0;
  bool precisionControl = false;
  TRANSIENT float locomotion_speed_multiplier = 1;
  TRANSIENT float move_speed_multiplier = 1;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void playBasicMove(BasicMoveInfo& basicMove);
  CharacterConfig& Character() const;
  bool PassesConditions(const MoveInfo& targetMove, const MoveInfo* currentMove);

  Handle<HitBoxScript> hitBoxScript;
  Handle<vorda::Actor> actor;
  std::map<std::string, std::array<std::string, 6>> basicMoveNameMapping;
};

}  // namespace vorda
