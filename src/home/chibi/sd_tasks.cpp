/*
 * Runs a chibi from its behaviour tree: tasks look up their components and set up in OnStart, some
 * doing all their work there, and OnTick reports the outcome or moves the chibi on by a step.
 * Shared variables carry values such as lengths, destinations and command numbers between a task
 * and the tree. The animation tasks go through the controller, the story tasks through the stage
 * agents, and the walking tasks set a position or a destination.
 */
#include "home/chibi/sd_tasks.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "core/objects/placement.h"
#include "design/home/sd_configs.h"
#include "engine/object/log.h"
#include "engine/object/random.h"
#include "engine/object/time.h"
#include "engine/scene/scene.h"
#include "home/chibi/motion_agent.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_agent_bubble.h"
#include "home/chibi/sd_nav_mesh_agent.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "home/scene/map_parallax.h"
#include "home/walk/mahatten.h"

namespace vorda::tasks {
namespace {

constexpr int kPlayOnceWithoutWaiting = -100;

}  // namespace

// Animations.

void SDPlaySpine::OnStart() {
  // A start that fails leaves `isRunning` false, and OnTick then reports Success: a missing
  // animation is noted in `err` and does not hold up the tree.
  err.clear();
  isLoop = false;
  isRunning = false;
  _SDSpineAnimationController = GetComponent<SDSpineAnimationController>();
  const std::string name = animationName.Get();
  const std::string self = GetGameObject()->Name();
  if (name.empty()) {
    err = self + " animationName == Empty";
    return;
  }
  if (!_SDSpineAnimationController || !_SDSpineAnimationController->IsHaveAnimation(name)) {
    err = self + " no exist " + name;
    return;
  }
  const float length = _SDSpineAnimationController->GetPlayDuring(name);
  const int count = playcount.Get();
  bool played = false;
  if (count >= 1) {
    playduringanimation.Set(length * static_cast<float>(count));
    played = _SDSpineAnimationController->Play(name, count);
  } else if (count == 0) {
    playduringanimation.Set(length);
    played = _SDSpineAnimationController->Play(name, 1);
  } else if (count == kPlayOnceWithoutWaiting) {
    // Here the flag means that OnTick does not wait; the animation itself plays once.
    isLoop = true;
    playduringanimation.Set(length);
    played = _SDSpineAnimationController->Play(name, 1);
  } else {
    // Other negative counts come here too: the loop is asked for outright, since the two-argument
    // Play loops for -1 and kLoop but not for, say, -5. The count is set to -1 afterwards, so a
    // later start finds the usual value.
    played = _SDSpineAnimationController->Play(name, true, count, true);
    isLoop = true;
    playcount.Set(-1);
  }
  isRunning = played;
  if (!played) err = self + " Play error " + name;
}

TaskStatus SDPlaySpine::OnTick() {
  if (!isRunning || animationName.Get().empty()) return TaskStatus::Success;
  if (!_SDSpineAnimationController) return TaskStatus::Failure;
  if (isLoop) return TaskStatus::Success;
  // A counted play waits for its last repetition: the entry of each earlier one ends as the next begins. A single play
  // (a count of 0) is over once it has completed too, since the controller freezes it there and its entry never ends
  // of itself.
  const int count = playcount.Get();
  const int played = _SDSpineAnimationController->GetPlayCount(animationName.Get());
  const bool finished = count >= 1 ? played >= count : _SDSpineAnimationController->IsPlayingOver() || played >= 1;
  return finished ? TaskStatus::Success : TaskStatus::Running;
}

void SDMove::OnStart() {
  err.clear();
  if (!_SDSpineAnimationController) _SDSpineAnimationController = GetComponent<SDSpineAnimationController>();
  if (!_SDSpineAnimationController) return;
  const std::string name = animationName.Get();
  if (resetMoveSpeed) {
    // A speed below 0 makes the controller idle, whatever `name` is, so this comes before the name
    // is checked.
    _SDSpineAnimationController->MoveTo(name, -1);
    return;
  }
  if (name.empty()) {
    err = GetGameObject()->Name() + " animationName == Empty";
  } else if (_SDSpineAnimationController->IsHaveAnimation(name)) {
    _SDSpineAnimationController->MoveTo(name, moveSpeed.Get());
  } else {
    err = GetGameObject()->Name() + " no exist " + name;
  }
}

TaskStatus SDMove::OnTick() {
  if (animationName.Get().empty()) return TaskStatus::Success;
  // Success does not mean that the chibi walks: the task leaves its position alone, and an
  // animation that the skeleton lacks shows in `err` and not in the status.
  return _SDSpineAnimationController ? TaskStatus::Success : TaskStatus::Failure;
}

// Bubbles.

void SDBubbleRefresh::OnStart() { ta = GetComponent<SDAgentBubble>(); }

TaskStatus SDBubbleRefresh::OnTick() {
  if (!ta) {
    engine::Log::Info("sda == null");
    return TaskStatus::Failure;
  }
  switch (_SDFreshOp) {
    case SDFreshOp::IsEnable: IsOpen.Set(ta->IsOpenBubble()); break;
    case SDFreshOp::ReadDlg: {
      const SDBubbleConfig* row = ta->GetBubble();
      if (!row) return TaskStatus::Failure;
      During.Set(row->during / 1000);
      Delay.Set(row->delay / 1000);
      Content.Set(row->content_format);
      Motion.Set(row->motionid);
      break;
    }
    case SDFreshOp::ShowText: ta->SDBubble(Content.Get()); break;
    case SDFreshOp::HideText: ta->SDBubble(""); break;
    case SDFreshOp::ReadPreDelay: PreDelay.Set(static_cast<float>(ta->GetPreDelay()) / 1000); break;
  }
  return TaskStatus::Success;
}

// Scale and motion.

void SDScale::OnStart() {
  StartPos = GetTransform()->Position();
  Distance = glm::distance(StartPos, targetEndPos.Get());
  // A mirrored chibi has a negative x scale. The sign is split off here so that the blend starts
  // from a positive size, and OnTick puts it back on x alone: -0.8 becomes a StartScale of 0.8 and
  // a Dir of -1.
  Dir = GetTransform()->LocalScale().x < 0 ? -1 : 1;
  StartScale = GetTransform()->LocalScale().x * static_cast<float>(Dir);
  EndScale = targetScale.Get() * static_cast<float>(Dir);
}

// Reports Running in every case, so the task does not end of itself.
TaskStatus SDScale::OnTick() {
  // Stays 0 when no arrival distance is given, which makes the progress 1 and sets the target
  // scale on the first tick.
  float d = 0;
  if (arriveDistance.IsGiven() && arriveDistance.Get() > 0) {
    d = glm::distance(GetTransform()->Position(), targetEndPos.Get());
    // Within the arrival distance the scale keeps its last value; it is not brought up to the
    // target.
    if (d <= arriveDistance.Get()) return TaskStatus::Running;
  }
  // From its end point there is no way to go, and no progress once it has moved off. Standing on it, the progress would
  // be no number at all: it counts as arrived.
  const float progress = Distance > 0 ? std::clamp(1 - d / Distance, 0.0f, 1.0f) : d > 0 ? 0.0f : 1.0f;
  // Halfway, with d at 5 of 10, a scale going from 0.8 to 0.4 stands at 0.6.
  _CurScale = StartScale + (targetScale.Get() - StartScale) * progress;
  GetTransform()->SetLocalScale(Vector3(_CurScale * static_cast<float>(Dir), _CurScale, _CurScale));
  return TaskStatus::Running;
}

void SDPlayMotion::OnStart() {
  if (!_MotionAgent) _MotionAgent = GetComponent<MotionAgent>();
  if (!_MotionAgent) return;
  // The bubbles keep the world's scale, so they take the chibi's size in the world: a chibi shown in the UI is scaled
  // up as much as the UI is scaled down.
  _MotionAgent->UdpateScale(std::abs(GetTransform()->WorldScale().x));
  if (!_MotionAgent->LoadMotion(MotionName.Get())) return;
  if (IsPlay.Get() == -1) {
    _MotionAgent->CloseMotion();
  } else if (IsPlay.Get() == 0) {
    MotionDuring.Set(_MotionAgent->PlayMotion());
    _during = 0;
  } else {
    engine::Log::Info("IsPlay Valid");
  }
}

TaskStatus SDPlayMotion::OnTick() {
  if (!isWaiting.Get()) return TaskStatus::Success;
  if (MotionDuring.Get() > _during) {
    // MotionDuring counts in thousandths of the unit of Delta: at 1500, ticks of 0.02 add 20 each,
    // so the wait lasts 75 ticks.
    _during += engine::Time::Delta() * 1000;
    return TaskStatus::Running;
  }
  return TaskStatus::Success;
}

void MapHeightAjust::OnStart() {
  const Handle<GameObject> ground = go.Get();
  if (!ground) return;
  mhc = ground->GetComponent<MapHeightCurver>();
  zhelper = ground->GetOrAddComponent<ZHelper>();
}

TaskStatus MapHeightAjust::OnTick() {
  if (!mhc) {
    engine::Log::Info("mhc == null");
    return TaskStatus::Failure;
  }
  const Vector3 p = GetTransform()->Position();
  const float h = mhc->GetYOffset(p.x);
  const Vector3 v = mhc->Tilt(Vector3(0, h, zhelper->Z));
  GetTransform()->SetPosition({p.x, p.y, -v.z});
  return TaskStatus::Success;
}

// Walking.

void SDPatrol::OnWake() { navMeshAgent = GetComponent<SDNavMeshAgent>(); }

void SDPatrol::TakeNextCell() {
  // Gives up the present hold before asking for the next target and takes hold again after.
  // Callers check `navMeshAgent` first.
  navMeshAgent->Release();
  nextPos.Set(navMeshAgent->GetTargetPos());
  navMeshAgent->Catch();
}

void SDPatrol::OnStart() {
  if (!navMeshAgent) return;
  navMeshAgent->SetEnabled(true);
  navMeshAgent->EndAndStopPos = EndAndStopPos.Get();
  randomPatrol.Set(!navMeshAgent->IsEndAndStopPos);
  readyrest.Set(false);
  if (navMeshAgent->IsEndAndStopPos) {
    // At the end of the path no new cell is taken, and OnTick turns this into Failure.
    if (navMeshAgent->IsPathEnd()) return;
    navMeshAgent->RePath();
    TakeNextCell();
    return;
  }
  if (!navMeshAgent->IsContinue()) {
    navMeshAgent->RePath();
    if (randomPatrol.Get()) readyrest.Set(true);
    TakeNextCell();
  }
  // The target may already lie within reach, even the one just taken; then one more is fetched,
  // without looking again.
  if (navMeshAgent->IsCloset(nextPos.Get(), arriveDistance.Get())) TakeNextCell();
}

TaskStatus SDPatrol::OnTick() {
  if (navMeshAgent && navMeshAgent->IsEndAndStopPos && navMeshAgent->IsPathEnd()) return TaskStatus::Failure;
  return TaskStatus::Success;
}

void SDPatrol::OnEnd() {
  if (navMeshAgent) navMeshAgent->SetEnabled(false);
}

// Squared at wake so that OnTick can compare without a root; a later change of `magnitude` has no
// effect.
void SDWithinDistance::OnWake() { sqrMagnitude = magnitude.Get() * magnitude.Get(); }

void SDWithinDistance::OnStart() {
  if (objectTag.Get().empty() || !objects.Get().empty()) return;
  std::vector<Handle<Transform>> tagged;
  for (const Handle<GameObject>& object : engine::Scenes::FindObjectsWithTag(objectTag.Get())) {
    tagged.push_back(object->GetTransform());
  }
  objects.Set(std::move(tagged));
}

TaskStatus SDWithinDistance::OnTick() {
  const Vector3 from = GetTransform()->Position() + offset.Get();
  for (const Handle<Transform>& object : objects.Get()) {
    if (!object) continue;
    const Vector3 gap = object->Position() - from;
    // Takes the first match in list order, not the nearest. With a magnitude of 3 the limit is 9:
    // a gap of (2, 2, 0) gives 8 and counts, (3, 0, 0) gives 9 and does not.
    if (glm::dot(gap, gap) < sqrMagnitude) {
      foundObject.Set(object->GetGameObject());
      return TaskStatus::Success;
    }
  }
  return TaskStatus::Failure;
}

void SDWithinDistance::OnEnd() {
  // OnStart searches only while the list is empty, so emptying it makes the next start look the
  // tag up again.
  if (!objectTag.Get().empty()) objects.Set({});
}

void MoveCurver::OnStart() {
  if (!targetDir.IsGiven()) engine::Log::Info("Error: A MoveTowards target value is not set.");
  v3Start = GetTransform()->Position();
}

TaskStatus MoveCurver::OnTick() {
  const float length = arriveDistance.Get();
  const float done = glm::distance(GetTransform()->Position(), v3Start);
  // Also keeps a length of 0 away from the division below.
  if (done >= length) return TaskStatus::Success;
  // The curve is read by distance covered, not by time: 3 of 12 units reads it at 0.25. It has to
  // be above 0 at its beginning, or the chibi would stand at its start.
  realSpeed.Set(speed.Get() * AC.Evaluate(done / length));
  const Vector3 direction = targetDir.Get();
  const float size = glm::length(direction);
  const Vector3 unit = size > 0 ? direction / size : Vector3(0);
  GetTransform()->SetPosition(GetTransform()->Position() + unit * realSpeed.Get() * engine::Time::Delta());
  return TaskStatus::Running;
}

void MoveDirection::OnStart() {
  if (const Handle<GameObject> end = targetEnd.Get()) targetEndPos.Set(end->GetTransform()->Position());
  v3Start = GetTransform()->Position();
  // Taken before the end point gets the chibi's own z, so the direction keeps the difference in
  // depth that the end point loses.
  targetDir.Set(targetEndPos.Get() - v3Start);
  const Vector3 end = targetEndPos.Get();
  targetEndPos.Set(Vector3(end.x, end.y, v3Start.z));
}

TaskStatus MoveDirection::OnTick() {
  const Vector3 position = GetTransform()->Position();
  const Vector3 end = targetEndPos.Get();
  // Without an arrival distance the task goes on Running even on the end point.
  if (arriveDistance.IsGiven() && arriveDistance.Get() > 0) {
    const float distance =
        IsIngoreZ.Get() ? glm::distance(Vector2(position), Vector2(end)) : glm::distance(position, end);
    if (distance <= arriveDistance.Get()) return TaskStatus::Success;
  }
  float step = speed.Get();
  const Vector3 gap = end - position;
  const float length = glm::length(gap);
  if (IsIngoreZ.Get() && length > 0) {
    // Walking in the picture's plane: the slower the depth changes, the nearer this comes to the speed itself.
    const float sine = std::sin(std::acos(std::clamp(gap.z / length, -1.0f, 1.0f)));
    // For a gap of (3, 0, 4) the sine is 0.6: a speed of 3 becomes 5 along the gap, of which 3
    // shows in x and y.
    step = sine > 0 ? step / sine : std::numeric_limits<float>::infinity();
  }
  const float move = step * engine::Time::Delta();
  // A step as long as the gap or longer lands on the end, which avoids an overshoot and, for a gap
  // of 0, the division.
  GetTransform()->SetPosition(length <= move ? end : position + gap / length * move);
  return TaskStatus::Running;
}

void SearchPoint::OnStart() {
  const std::vector<Handle<Transform>> points = waypoints.Get();
  if (points.empty()) return;
  if (!bInit) {
    bInit = true;
    float nearest = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < points.size(); ++i) {
      const float distance = glm::distance(GetTransform()->Position(), points[i]->Position());
      if (distance < nearest) {
        nearest = distance;
        waypointIndex = static_cast<int>(i);
      }
    }
  }
  // The list is a tree variable, which may lose points behind the patrol: the index goes round those left.
  const int count = static_cast<int>(points.size());
  waypointIndex = (waypointIndex % count + count) % count;
  destination.Set(points[waypointIndex]->Position());
}

TaskStatus SearchPoint::OnTick() {
  const std::vector<Handle<Transform>> points = waypoints.Get();
  if (points.empty()) return TaskStatus::Success;
  const Vector3 gap = destination.Get() - GetTransform()->Position();
  if (glm::dot(gap, gap) < arriveDistance.Get()) {
    const int count = static_cast<int>(points.size());
    // Moves the index alone; the next OnStart turns it into a destination.
    waypointIndex = randomPatrol.Get() ? engine::Random::Range(0, count) : (waypointIndex + 1) % count;
  }
  return TaskStatus::Success;
}

// Stories and the chibi itself.

namespace {

/// Reports the command that the tree has finished, or hands it the agent's present one.
template <class Agent>
void HandOver(Handle<Agent> sdsa, Shared<int>& cmd, const Shared<bool>& done, SDStageCmd& handed) {
  if (done.Get()) {
    const SDStageCmd finished = sdsa->_SDStageCmd;
    // Cleared before Done, since a listener may give the next command from inside it, and clearing
    // afterwards would wipe that out.
    sdsa->_SDStageCmd = SDStageCmd::Null;
    cmd.Set(-1);
    sdsa->Done(sdsa, finished);
  } else {
    handed = sdsa->_SDStageCmd;
    // Null is handed over as 0, so -1 stays for a finished command or no agent.
    cmd.Set(static_cast<int>(handed));
  }
}

}  // namespace

void SDStageAction::OnStart() {
  if (!sdsa) {
    sdsa = GetComponent<SDStageAgent>();
    cmd.Set(-1);
  }
  if (sdsa) HandOver(sdsa, cmd, done, _SDStageCmd);
}

TaskStatus SDStageAction::OnTick() {
  if (sdsa) return TaskStatus::Success;
  engine::Log::Info("sdsa == null");
  return TaskStatus::Failure;
}

void SDOllaAction::OnStart() {
  if (!sdsa) {
    sdsa = GetComponent<SDOllaAgent>();
    cmd.Set(-1);
  }
  if (sdsa) HandOver(sdsa, cmd, done, _SDStageCmd);
}

TaskStatus SDOllaAction::OnTick() {
  if (sdsa) return TaskStatus::Success;
  engine::Log::Info("sdsa == null");
  return TaskStatus::Failure;
}

void SDDazeRoot::OnStart() {
  sdadaze = GetComponent<SDAgentDaze>();
  // Without a row the variables are left alone, and OnTick still reports Success.
  if (!sdadaze || !sdadaze->_SDEventConfig) return;
  idlename.Set(sdadaze->_SDEventConfig->idle);
  clickname.Set(sdadaze->_SDEventConfig->click);
  motionres.Set(sdadaze->_SDEventConfig->idlemotion);
}

TaskStatus SDDazeRoot::OnTick() {
  if (sdadaze) return TaskStatus::Success;
  engine::Log::Info("sdadaze == null");
  return TaskStatus::Failure;
}

void SDRefresh::OnStart() {
  sda = GetComponent<SDAgent>();
  ele = GetComponent<Element>();
  nav = GetComponent<SDNavMeshAgent>();
}

TaskStatus SDRefresh::OnTick() {
  if (!sda) {
    engine::Log::Info("sda == null");
    return TaskStatus::Failure;
  }
  if (ele) sda->SetOrderByWayPoint(ele->CLayer());
  sda->SetScale();
  sda->UpdatePosition();
  if (nav) nav->Catch();
  return TaskStatus::Success;
}

void SDActiveDisplay::OnStart() {
  sda = GetComponent<SDAgent>();
  if (!sda || !sda->_HJEvent || sda->_HJEvent->display.empty() || !HonJinManager::_) return;
  // `display` names the chibi that is given the input; if none is found, OnTick still reports
  // Success.
  if (const Handle<SDAgent> other = HonJinManager::_->GetHJEvent(sda->_HJEvent->display)) other->Input();
}

TaskStatus SDActiveDisplay::OnTick() {
  if (sda) return TaskStatus::Success;
  engine::Log::Info("sda == null");
  return TaskStatus::Failure;
}

void MapParallaxGetTrigger::OnStart() {
  if (_MapParallax) return;
  if (const Handle<GameObject> map = _MapParallaxGo.Get()) _MapParallax = map->GetComponent<MapParallax>();
}

TaskStatus MapParallaxGetTrigger::OnTick() {
  if (!_MapParallax) return TaskStatus::Failure;
  // Runs on each tick, with the queue asked right after, so a trigger raised here can be answered
  // in the same tick.
  _MapParallax->DoTriggers();
  return MapParallax::DeQueneTrigger() ? TaskStatus::Success : TaskStatus::Failure;
}

void SDExchangeCharacterWB::OnStart() {
  sda = GetComponent<SDAgent>();
  // Cleared first so that an earlier run's answer is not left standing when there is no active
  // event to post for.
  b_PostMsg.Set(false);
  if (sda && sda->_HJEvent && sda->_HJEvent->isactive) b_PostMsg.Set(HonJinGod::Instance()->PostMsg(sda));
}

TaskStatus SDExchangeCharacterWB::OnTick() {
  if (!sda) {
    engine::Log::Info("sda == null");
    return TaskStatus::Failure;
  }
  return b_PostMsg.Get() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace vorda::tasks
