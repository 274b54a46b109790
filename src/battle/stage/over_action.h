// The short performances after a stage is over, and the walking trader during one.
#pragma once

#include <string>

#include "engine/object/action.h"
#include "engine/object/math.h"
#include "engine/object/object.h"
#include "engine/scene/routine.h"

namespace vorda {

class SpineAnimationMono;
class StageManager;

/// The plain end: the heroes regroup and pose after a win, or stand beaten after a loss. Its kinds play the emergency
/// scenes of a won stage. `End` is the only way out, and tells the stage once.
class OverActionBase : public engine::Object {
 public:
  ~OverActionBase() override;

  /// Runs the sequence on the host.
  void Start(Action<> overCallBack, Handle<StageManager> mono);
  /// The type of that stage's row; 0 without one.
  static int GetStageType(int stageID);
  /// The character id of the first boss among the stage's waves; empty without one.
  std::string GetBossID(int stageID);

 protected:
  virtual engine::Routine PlayAction();
  virtual void End();

  /// Regroups the heroes and puts them on show; `normal` false only puts them on show.
  engine::Routine KeepRankAction(bool normal);
  /// Loads the figure of `monID` at `pos`.
  engine::Routine LoadActor(Vector3 pos);
  /// Shows the emergency banner, or hides it again.
  void ShowTips();
  /// The beaten heroes stand in a line at the camera.
  void PoseLost();
  /// Every hero stands on the ground and plays her victory.
  void PoseWon();
  /// The figure walks along x, to the left for a negative `speed`, by `speed` fixed steps per rendered frame until it
  /// reaches `targetX`.
  engine::Routine Walk(float targetX, float speed);
  void Mirror();
  void PlayFigure(const std::string& name, bool loop);
  void QueueFigure(const std::string& name, bool loop);
  void ShowEmote(const std::string& effect, Vector3 position, bool turned);

  Action<> overCallBack;
  Handle<StageManager> mono;
  Handle<SpineAnimationMono> actor;
  std::string monID;
  float timeOut = 0;
};

class PVPOverAction : public OverActionBase {
 protected:
  engine::Routine PlayAction() override;
};

/// The emergency stage's boss comes to fight.
class DojoFightAction : public OverActionBase {
 protected:
  engine::Routine PlayAction() override;
};

/// The emergency stage's boss flees.
class ChaseGhostAction : public OverActionBase {
 protected:
  engine::Routine PlayAction() override;
};

/// A merchant who shows up at the second-to-last wave, cowers when the heroes come near, and thanks them and walks
/// off when the last wave comes.
class TraderAction : public engine::Object {
 public:
  static constexpr char TRADER_RES_PATH[] = "art/sd-npc/xingjiaoshang";

  explicit TraderAction(Handle<StageManager> mono);

  /// The stage's wave hook.
  void spawnWave(int curIndex, int totalIndex);

 private:
  engine::Routine PlayFallAndShiver();
  engine::Routine PlayOver();
  engine::Routine LoadRole(Vector3 pos);
  void OnRole(Handle<SpineAnimationMono> role);

  Handle<StageManager> mono;
  Handle<SpineAnimationMono> actor;
  Vector3 rolePosition{0};
  bool lastWave = false;
};

}  // namespace vorda
