// The pilot of an actor: when it walks, which trigger moves it presses, and which skill a monster uses next.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vorda {

class MoveInfo;
class Targetable;
class Zaku;

/// Thinks every sixth fixed step. It only leaves requests: walking orders on the actor and inputs on its feeder.
class Arado : public engine::Component {
 public:
  void DoSomeUpdate(float targetDeltaTime);
  /// One think: -1 to retreat, 0 to stop, 1 to walk forward.
  int TestTriggerAndSkills(float targetDeltaTime);
  /// Whether the move's trigger box touches a hit box of a living foe.
  bool TestMoveTrigger(const std::vector<Handle<Targetable>>& targets, const MoveInfo& move) const;
  bool NeedRetreat() const;
  bool NeedStop() const;
  void StartMove(float speed, int forward);
  void StopMove();

  Handle<MoveInfo> ChosenMove() const { return chosenMove; }
  float LoadingTimer() const { return loadingTimer; }

  int thinkFrameCount = 6;

 protected:
  void OnCreate() override;

 private:
  bool FoeWithin(float distance) const;
  void ChooseSkill(float dt);

  TRANSIENT Handle<Zaku> zaku;
  std::vector<Handle<MoveInfo>> chosenCache;
  Handle<MoveInfo> chosenMove;
  float loadingTimer = 0;
  int thinkingTimer = 0;
  float accTime = 0;
};

}  // namespace vorda
