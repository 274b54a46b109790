/*
 * Drives a skeleton on two animation tracks: the idle and the walk loop on the base track, a
 * played animation runs on the one above, and a companion skeleton, if there is one, is given the
 * same animations. Starting an idle or a walk first goes through ClearPlay, which unfreezes the
 * figure and empties the tracks. Play subscribes to the skeleton's completions and ends; the
 * completions are counted, and the last one freezes the figure. The remembered names decide
 * whether a request is already on and which events belong to the played animation.
 */
#include "home/chibi/sd_spine_animation_controller.h"

#include <algorithm>

#include "core/containers/hash_code.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "engine/skeleton/skeleton_animation.h"

namespace vorda {
namespace {

constexpr int kBaseTrack = 0;
constexpr int kPlayTrack = 1;

std::shared_ptr<engine::AnimationState> StateOf(const Handle<engine::SkeletonAnimation>& skeleton) {
  return skeleton ? skeleton->GetState() : nullptr;
}

bool Has(const Handle<engine::SkeletonAnimation>& skeleton, const std::string& name) {
  const auto state = StateOf(skeleton);
  return state && !name.empty() && state->GetData().FindAnimation(name) != nullptr;
}

/// Loops `name` on the base track with a cross-fade of `mixShare` of its length, half a second at most.
engine::TrackEntryPtr LoopOnBase(engine::SkeletonAnimation& skeleton, const std::string& name, float mixShare) {
  const engine::TrackEntryPtr entry = skeleton.GetState()->SetAnimation(kBaseTrack, name, true);
  // With a share of 0.25 a 1.2 second animation gets 0.3 seconds, and one of 4 seconds gets 0.5
  // instead of 1.
  entry->mixDuration = std::min(entry->GetAnimation()->duration * mixShare, 0.5f);
  skeleton.animationName = name;
  skeleton.loop = true;
  return entry;
}

}  // namespace

int SDSpineAnimationController::InterruptKey(const std::string& figureName, const std::string& animationName) {
  return HashCodeHelper::CombineHashCodes(HashCodeOf(figureName), HashCodeOf(animationName));
}

void SDSpineAnimationController::OnCreate() {
  skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
  _onAnimationEvent = Bind(this, &SDSpineAnimationController::onAnimationEvent);
  _State_End = Bind(this, &SDSpineAnimationController::State_End);
}

void SDSpineAnimationController::OnDestroy() {
  UnRegisterAnimationDelegate();
  if (_yanAnimation) engine::Destroy(_yanAnimation->GetGameObject());
}

// The base track.

void SDSpineAnimationController::Idle(const std::string& idleName) {
  // An idle that is on goes on without a restart. Play and ClearPlay empty the remembered name, so
  // the same idle starts anew after them.
  if (idleName.empty() || idleName == _currentIdleName) return;
  ClearPlay();
  // The runtime would throw out of the call for an animation that the skeleton lacks; the figure is left cleared.
  if (!Has(skeletonAnimation, idleName)) return;
  LoopOnBase(*skeletonAnimation, idleName, 0.25f)->timeScale = 1;
  _currentspeed = 0;
  _currentIdleName = idleName;
  StopYanAnimation();
  PlayYanAnimation(kBaseTrack, idleName, true, 1);
}

void SDSpineAnimationController::Move(const std::string& moveName, float sp2) {
  if (moveName == _currentMoveName && sp2 == _currentspeed) return;
  ClearPlay();
  // As in Idle: a walk that the skeleton lacks would throw out of the call.
  if (!Has(skeletonAnimation, moveName)) return;
  // At an EditorMoveSpeed of 2, a speed of 3 plays the walk 1.5 times as fast; a speed of 1 gives
  // 0.5, which is raised to 1, so a slow walk is not slowed down.
  const float timeScale = std::max(sp2 / EditorMoveSpeed, 1.0f);
  LoopOnBase(*skeletonAnimation, moveName, 0.5f)->timeScale = timeScale;
  _currentMoveName = moveName;
  _currentspeed = sp2;
  StopYanAnimation();
  PlayYanAnimation(kBaseTrack, moveName, true, timeScale);
}

void SDSpineAnimationController::MoveTo(const std::string& mn, float sp2) {
  if (sp2 <= 0) {
    Idle(EditorIdleName);
  } else {
    Move(mn, sp2);
  }
}

// Empties both remembered names, so Idle and Move set theirs after this call. The played name and
// its count stay, and GetPlayCount goes on answering for them.
void SDSpineAnimationController::ClearPlay() {
  Reset();
  if (const auto state = StateOf(skeletonAnimation)) state->ClearTracks();
  _TrackEntry = nullptr;
  _currentIdleName.clear();
  _currentMoveName.clear();
}

// Starts nothing: the figure is left cleared until the next Idle, Move or Play. A missing walk
// still leaves the new idle name in force.
void SDSpineAnimationController::SetIdleWalk(const std::string& idlename, const std::string& movename) {
  ClearPlay();
  _activeupdate = false;
  if (!IsHaveAnimation(idlename)) return;
  EditorIdleName = idlename;
  if (!IsHaveAnimation(movename)) return;
  EditorMoveName = movename;
  _activeupdate = true;
}

void SDSpineAnimationController::Initialize(Handle<GameObject> yanGo) {
  _yanAnimation = nullptr;
  if (yanGo) {
    yanGo->GetTransform()->SetParent(GetTransform(), false);
    yanGo->GetTransform()->SetLocalScale(Vector3(1));
    yanGo->GetTransform()->SetLocalPosition(Vector3(0));
    _yanAnimation = yanGo->GetComponent<engine::SkeletonAnimation>();
    if (_yanAnimation) _yanAnimation->Initialize(true);
  }
  Idle(EditorIdleName);
}

// Played animations.

bool SDSpineAnimationController::Play(const std::string& animationName, int playCount) {
  const bool loop = playCount == -1 || playCount == kLoop;
  const int count = playCount == 0 ? 1 : playCount;
  return Play(animationName, loop, count, true);
}

// With `clear` false the base track and the time scale are left as they are, and the animation
// runs over the loop.
bool SDSpineAnimationController::Play(const std::string& animationName, bool loop, int realcount, bool clear) {
  if (clear) {
    Reset();
    ClearPlay();
  }
  if (animationName.empty()) return Fail();
  _TrackEntry = nullptr;
  // When `clear` is false, Idle in Fail would otherwise take the idle for still on and return
  // early.
  _currentIdleName.clear();
  _currentMoveName.clear();
  _isComplete = false;
  StopYanAnimation();
  // The runtime throws for an animation that the skeleton lacks: that is a play that cannot start.
  if (!Has(skeletonAnimation, animationName)) return Fail();
  const auto state = skeletonAnimation->GetState();
  if (loop) {
    _TrackEntry = state->SetAnimation(kPlayTrack, animationName, true);
    _PlayMax = kLoop;
    PlayYanAnimation(kPlayTrack, animationName, true, 1);
  } else {
    _TrackEntry = state->SetAnimation(kPlayTrack, animationName, false);
    for (int i = 1; i < realcount; ++i) state->AddAnimation(kPlayTrack, animationName, false, 0);
    _PlayMax = realcount;
    if (Has(_yanAnimation, animationName)) {
      const auto yan = _yanAnimation->GetState();
      yan->SetAnimation(kPlayTrack, animationName, false);
      for (int i = 1; i < realcount; ++i) yan->AddAnimation(kPlayTrack, animationName, false, 0);
    }
  }
  _currentPlayCount = 0;
  _animationDuring = _TrackEntry->GetAnimation()->duration;
  _animationName = animationName;
  RegisterAnimationDelegate();
  return true;
}

bool SDSpineAnimationController::Fail() {
  _animationDuring = 0;
  _PlayMax = 0;
  _currentPlayCount = 0;
  _animationName.clear();
  _TrackEntry = nullptr;
  Idle(EditorIdleName);
  return false;
}

void SDSpineAnimationController::onAnimationEvent(engine::TrackEntry& entry) {
  // Completions of other animations, such as a loop on the base track, are not counted. For a
  // count of 2 the second completion freezes the figure; kLoop is too large to be reached in
  // practice.
  if (entry.AnimationName() != _animationName || _PlayMax < 1) return;
  if (++_currentPlayCount == _PlayMax) Stop();
}

void SDSpineAnimationController::State_End(engine::TrackEntry& entry) {
  // Each repetition has an entry of its own, so this turns true when the first of several ends,
  // not the last.
  if (entry.AnimationName() == _animationName) _isComplete = true;
  if (_cacheName.empty()) _cacheName = GetGameObject()->Name();
  WorldEvent::Dispatcher(EventConfig::STORY_INTERRUPT_SD_ANIMATION, InterruptKey(_cacheName, entry.AnimationName()));
  if (_cb_StateEnd) _cb_StateEnd(entry.AnimationName());
}

void SDSpineAnimationController::RegisterAnimationDelegate() {
  const auto state = StateOf(skeletonAnimation);
  if (!state) return;
  // Removing first leaves one subscription however often Play runs; with two, each completion
  // would count double.
  UnRegisterAnimationDelegate();
  state->completed.Add(_onAnimationEvent);
  state->ended.Add(_State_End);
}

void SDSpineAnimationController::UnRegisterAnimationDelegate() {
  const auto state = StateOf(skeletonAnimation);
  if (!state) return;
  state->completed.RemoveAll(_onAnimationEvent);
  state->ended.RemoveAll(_State_End);
}

// Freezing.

void SDSpineAnimationController::SetTimeScale(float scale) {
  // Scales the whole state, not an entry, so the pace that Move gave its entry outlasts a freeze.
  if (const auto state = StateOf(skeletonAnimation)) state->timeScale = scale;
  if (const auto yan = StateOf(_yanAnimation)) yan->timeScale = scale;
}

void SDSpineAnimationController::Stop() { SetTimeScale(0); }

void SDSpineAnimationController::Reset() { SetTimeScale(1); }

void SDSpineAnimationController::Continue() {
  // Needed apart from Idle, which returns before its own unfreezing when that idle is already on.
  SetTimeScale(1);
  Idle(EditorIdleName);
}

// Questions.

bool SDSpineAnimationController::IsHaveAnimation(const std::string& animationname) const {
  return Has(skeletonAnimation, animationname);
}

int SDSpineAnimationController::GetPlayCount(const std::string& animatioName) const {
  // After two completions of "wave" this gives 2 for "wave" and -1 for "sit"; a failed Play
  // empties the name, which gives 0 for both.
  if (_animationName.empty()) return 0;
  return _animationName == animatioName ? _currentPlayCount : -1;
}

float SDSpineAnimationController::GetPlayDuring(const std::string& animationName) const {
  if (!Has(skeletonAnimation, animationName)) return 0;
  return skeletonAnimation->GetState()->GetData().FindAnimation(animationName)->duration;
}

// The companion.

void SDSpineAnimationController::StopYanAnimation() {
  const auto yan = StateOf(_yanAnimation);
  if (!yan) return;
  // Emptying every track first keeps a companion that lacks the next animation from going on with
  // the last one.
  for (int track = 0; track < yan->TrackCount(); ++track) yan->SetEmptyAnimation(track, 0);
}

void SDSpineAnimationController::PlayYanAnimation(int trackIndex, const std::string& name, bool loop, float timeScale) {
  if (!Has(_yanAnimation, name)) return;
  _yanAnimation->GetState()->SetAnimation(trackIndex, name, loop)->timeScale = timeScale;
}

}  // namespace vorda
