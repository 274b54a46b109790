// The chibis' own tasks for their behaviour trees. The trees bind these inputs and outputs to the variables that the
// chibi's code sets by name.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/behaviour/task.h"
#include "home/chibi/sd_stage_agent.h"

namespace vorda {
class Element;
class MapHeightCurver;
class MapParallax;
class ZHelper;
class MotionAgent;
class SDAgent;
class SDAgentBubble;
class SDAgentDaze;
class SDNavMeshAgent;
class SDSpineAnimationController;
}  // namespace vorda

namespace vorda::tasks {

/// Plays an animation: `playcount` times (waiting for them), 0 once (waiting), -100 once and any other negative count
/// in a loop (not waiting). Bad names succeed without playing.
class SDPlaySpine : public ActionTask {
 public:
  Shared<std::string> animationName;
  Shared<int> playcount{0};
  /// Seconds.
  Shared<float> playduringanimation{0.0f};

  const std::string& Error() const { return err; }

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Handle<SDSpineAnimationController> _SDSpineAnimationController;
  bool isRunning = false;
  std::string err;
  bool isLoop = false;
};

/// Sets the walk animation and speed; the chibi's path follower moves it.
class SDMove : public ActionTask {
 public:
  Shared<std::string> animationName;
  Shared<float> moveSpeed{0.0f};
  /// Back to idle instead.
  bool resetMoveSpeed = false;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Handle<SDSpineAnimationController> _SDSpineAnimationController;
  std::string err;
};

enum class SDFreshOp { IsEnable, ReadDlg, ShowText, HideText, ReadPreDelay };

/// One step of the speech bubbles, chosen by `_SDFreshOp`. Times are in seconds.
class SDBubbleRefresh : public ActionTask {
 public:
  SDFreshOp _SDFreshOp = SDFreshOp::IsEnable;
  Shared<bool> IsOpen{false};
  Shared<float> During{0.0f};
  Shared<float> Delay{0.0f};
  Shared<float> PreDelay{0.0f};
  Shared<std::string> Content;
  Shared<std::string> Motion;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Handle<SDAgentBubble> ta;
};

/// Scales the chibi towards `targetScale` as it nears `targetEndPos`, keeping its facing. Runs until the tree ends it.
class SDScale : public ActionTask {
 public:
  Shared<float> arriveDistance{0.1f};
  Shared<float> targetScale{0.0f};
  Shared<Vector3> targetEndPos{Vector3(0)};

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Vector3 StartPos{0};
  float StartScale = 1;
  /// The target scale with the facing's sign; worked out at the start and read by nothing here.
  float EndScale = 0;
  float Distance = 0;
  int Dir = 1;
  /// The scale given on the last tick, without the facing's sign.
  float _CurScale = 0;
};

/// Plays the chibi's head effects of a group (`IsPlay` 0) or closes them (-1), and waits for them when asked.
class SDPlayMotion : public ActionTask {
 public:
  Shared<std::string> MotionName;
  Shared<int> IsPlay{0};
  /// Milliseconds.
  Shared<float> MotionDuring{0.0f};
  Shared<bool> isWaiting{false};

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Handle<MotionAgent> _MotionAgent;
  float _during = 0;
};

/// Sets the chibi's depth from the sloped ground that the components of `go` describe.
class MapHeightAjust : public ActionTask {
 public:
  Shared<Handle<GameObject>> go;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Handle<MapHeightCurver> mhc;
  Handle<ZHelper> zhelper;
};

/// Chooses the next cell of the walk for the movement tasks. Fails once a chibi with a fixed goal stands on it.
class SDPatrol : public ConditionalTask {
 public:
  Shared<float> arriveDistance{0.1f};
  Shared<bool> randomPatrol{true};
  Shared<Vector3> EndAndStopPos{Vector3(0)};
  Shared<Vector3> nextPos{Vector3(0)};
  Shared<float> nextScale{0.0f};
  /// A new random walk was planned: time for a rest first.
  Shared<bool> readyrest{true};

 protected:
  void OnWake() override;
  void OnStart() override;
  TaskStatus OnTick() override;
  void OnEnd() override;

 private:
  void TakeNextCell();

  Handle<SDNavMeshAgent> navMeshAgent;
};

/// Finds the first of `objects`, or of the objects tagged `objectTag`, nearer than `magnitude`.
class SDWithinDistance : public ConditionalTask {
 public:
  Shared<float> magnitude{0.0f};
  Shared<bool> lineOfSight{false};
  Shared<Vector3> offset{Vector3(0)};
  Shared<std::vector<Handle<Transform>>> objects;
  Shared<std::string> objectTag;
  Shared<Handle<GameObject>> foundObject;

 protected:
  void OnWake() override;
  void OnStart() override;
  TaskStatus OnTick() override;
  void OnEnd() override;

 private:
  float sqrMagnitude = 0;
};

/// Moves `arriveDistance` along `targetDir`, at `speed` times the curve over the way done.
class MoveCurver : public ActionTask {
 public:
  Shared<float> arriveDistance{0.1f};
  Shared<float> speed{0.0f};
  Shared<float> realSpeed{0.0f};
  Shared<Vector3> targetDir{Vector3(0)};
  engine::AnimationCurve AC;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Vector3 v3Start{0};
};

/// Moves in a straight line to a point, or to `targetEnd`, at `speed` in the picture's plane.
class MoveDirection : public ActionTask {
 public:
  Shared<float> speed{0.0f};
  Shared<float> arriveDistance{0.1f};
  Shared<float> maxLookAtRotationDelta{0.0f};
  Shared<Vector3> targetEndPos{Vector3(0)};
  Shared<Handle<GameObject>> targetEnd;
  Shared<Vector3> targetDir{Vector3(0)};
  Shared<bool> IsIngoreZ{true};

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Vector3 v3Start{0};
};

/// Goes round `waypoints`, from the nearest, in turn or at random.
class SearchPoint : public ActionTask {
 public:
  Shared<float> arriveDistance{0.1f};
  Shared<bool> randomPatrol{false};
  Shared<std::vector<Handle<Transform>>> waypoints;
  Shared<Vector3> destination{Vector3(0)};

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  int waypointIndex = 0;
  bool bInit = false;
};

/// Hands a story's command to the tree as `cmd`, and reports it done when the tree sets `done`.
class SDStageAction : public ActionTask {
 public:
  Shared<int> cmd{-1};
  Shared<bool> done{false};

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Handle<SDStageAgent> sdsa;
  SDStageCmd _SDStageCmd = SDStageCmd::Null;
};

/// The same hand-over for an outing's chibi, whose agent is an `SDOllaAgent`.
class SDOllaAction : public ActionTask {
 public:
  Shared<int> cmd{-1};
  Shared<bool> done{false};

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Handle<SDOllaAgent> sdsa;
  SDStageCmd _SDStageCmd = SDStageCmd::Null;
};

/// The chibi's idle, tap and idle-effect names from its event row.
class SDDazeRoot : public ActionTask {
 public:
  Shared<std::string> idlename;
  Shared<std::string> clickname;
  Shared<std::string> motionres;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Handle<SDAgentDaze> sdadaze;
};

/// Keeps the chibi's order, scale, depth and head offsets in line with the cell it walks on, and holds its cell.
class SDRefresh : public ActionTask {
 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Handle<SDAgent> sda;
  Handle<Element> ele;
  Handle<SDNavMeshAgent> nav;
};

/// Taps the chibi that this one's record names in `display`.
class SDActiveDisplay : public ActionTask {
 public:
  std::string animationname;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Handle<SDAgent> sda;
};

/// Runs the waiting triggers of the map in `_MapParallaxGo`, and succeeds when a map object made by one can be taken.
class MapParallaxGetTrigger : public ActionTask {
 public:
  Shared<Handle<GameObject>> _MapParallaxGo;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Handle<MapParallax> _MapParallax;
};

/// Hands a tap on a chibi that answers taps to the hub; fails when the hub does nothing with it.
class SDExchangeCharacterWB : public ActionTask {
 public:
  Shared<bool> b_PostMsg{false};

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  Handle<SDAgent> sda;
};

}  // namespace vorda::tasks
