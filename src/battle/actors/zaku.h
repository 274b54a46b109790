// The battle actor: one heroine or monster on the field.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/content/move_info.h"
#include "battle/units/time_scaled_stack.h"
#include "engine/clock/clock.h"
#include "engine/scene/component.h"

namespace engine {
class Timeline;
}

namespace vorda {

class CharacterConfig;
class ControlFeeder;
class HitBoxScript;
class PhysicsScript;
class Unit;

enum class SubStates { Resting = 0, Moving = 1, Stunned = 2 };

/// What the active modifiers of an actor do to it, as bits.
enum class ModifierState { None = 0, Invulnerable = 1, HitEffectImmune = 2, Rooted = 4, Silented = 8 };

/// One fighter. Its numbers live in its `Unit`; its animation, physics, hit boxes and input are components beside it.
class Zaku : public engine::Component {
 public:
  Zaku();
  ~Zaku() override;

  // Control states that the modifiers give.
  bool isRooted() const;
  bool isSilented() const;
  /// Not stunned, and no move or one that walking may cancel; the direction does not matter.
  bool canMove(const Vector3& direction) const;
  /// Ends the current move if walking may cancel it.
  void LocoCancel();
  /// Ends the current move, if there is one.
  void killCurrentMove();

  /// Makes the two local time-scale stacks and binds them to the actor's clock: a relative request runs under the
  /// battle's slow motion, an absolute one on the independent clock.
  void InitLocalTimeStack();
  /// Asks the actor's clock to run at `scale` for `duration` seconds, relative to the battle's; the request's id.
  int CreateRelativeLocalTimeScale(float scale, float duration);
  Handle<Clock> GetClock() const { return clock; }
  /// Puts the actor on its own clock under "root", with a timeline that follows it.
  void CreateClock();

  /// -1 until the battle gives it one, which it keeps.
  int GetEntityIndex(bool canInit);
  void ResetEntityIndex() { m_EntityIndex = -1; }

  /// The skill-block bar counts each skill played: specials in slot 3, others by their strength 1 to 3.
  void AddCombosStatstic(int combo, SkillInput d);
  const std::array<int, 4>& CombosStatstic() const { return combosStatstic; }

  /// `offset` authored facing right, turned to the actor's side.
  Vector3 CalculateOffset(const Vector3& offset) const;
  /// The world position of the figure.
  Vector3 RealPosition() const;

  Handle<PhysicsScript> physics();
  Handle<HitBoxScript> GetHitBoxScript() const { return hitBoxScript; }
  void SetHitBoxScript(Handle<HitBoxScript> value) { hitBoxScript = value; }
  Handle<ControlFeeder> GetControlFeeder() const { return controlFeeder; }

  const std::shared_ptr<Unit>& unit() const { return unitRecord; }
  void SetUnit(std::shared_ptr<Unit> value) { unitRecord = std::move(value); }

  /// Moves none last with the exact swaps the battle has always made: [none, B, C] becomes [C, B, none].
  template <class List>
  static void SortList_MoveNullLast(List& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i]) continue;
      for (std::size_t j = i + 1; j < list.size(); ++j) std::swap(list[i], list[j]);
    }
  }

  // Identity and side.
  TRANSIENT bool isDummy = false;
  TRANSIENT bool isHero = false;
  TRANSIENT bool isBoss = false;
  TRANSIENT bool beEscorted = false;
  TRANSIENT int waveIndex = 0;
  /// +1 on the player's side, facing right; -1 on the other.
  TRANSIENT int mirror = 1;
  /// Its own copy of the character.
  TRANSIENT Handle<CharacterConfig> thisInfo;
  /// Shown but outside the rules: from creation until its unit is loaded, and in the shows after a battle.
  TRANSIENT bool DisplayMode = true;
  TRANSIENT bool EnableSkill = true;

  // The figure.
  TRANSIENT Handle<engine::GameObject> character;
  TRANSIENT Handle<engine::Transform> BodyDown;
  TRANSIENT Handle<engine::GameObject> blobShadow;

  // Time.
  TRANSIENT Handle<engine::Timeline> timeline;
  TimeScaledStack localRelativeTimeStack;
  TimeScaledStack localTimeStack;

  // Moves and combat state.
  TRANSIENT Handle<MoveInfo> currentMove;
  TRANSIENT SubStates currentSubState = SubStates::Resting;
  TRANSIENT float stunTime = 0;
  TRANSIENT bool isDead = false;
  /// The states of every active modifier, OR-ed.
  TRANSIENT int modifierState = 0;
  TRANSIENT int comboHits = 0;

 private:
  TRANSIENT Handle<PhysicsScript> _phyRef;
  TRANSIENT Handle<HitBoxScript> hitBoxScript;
  TRANSIENT Handle<ControlFeeder> controlFeeder;
  std::shared_ptr<Unit> unitRecord;
  engine::Owned<Clock> clock;
  int m_EntityIndex = -1;
  std::array<int, 4> combosStatstic{};
};

}  // namespace vorda
