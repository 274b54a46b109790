/*
 * Steps the layers of a controller, each of which has a current playback and, during a cross-fade,
 * a next one. `Update` enters the first states if need be, advances the layers and follows their
 * transitions, then applies the pose, raises `posed` and finally the clip events. Empty `layers`
 * mean that nothing has been entered yet, and clearing them is how the animator starts over.
 * Applying a pose can run setters that change the animator, so playbacks are held by shared
 * pointers while they are in use.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/detail/motion_player.h"
#include "engine/clock/animation_phase.h"
#include "engine/io/encoding.h"

namespace engine {

/// A state being played.
struct Animator::Playback {
  int stateIndex;
  // Chosen on entry, so an override set later has no effect until a state is entered again.
  Handle<AnimationClip> clip;
  MotionPlayer player;
};

// Entering a state replaces the whole run, which also puts `fadeTime` back to 0.
struct Animator::LayerRun {
  // Shared, because an animated setter may make the animator leave the very state that is being applied.
  std::shared_ptr<Playback> current;
  /// Set during a cross-fade.
  std::shared_ptr<Playback> next;
  float fadeTime = 0;
  float fadeDuration = 0;
};

// Defined here because destroying `layers` needs the complete `LayerRun`, which the header only
// declares.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnCreate() { AnimationPhase<Animator>::Join(this); }

void Animator::OnDisable() {
  // Disabling just the component leaves the object active and keeps the playbacks. Deactivating
  // the object drops them, but parameters and overrides stay.
  if (!GetGameObject()->IsActiveInHierarchy()) layers.clear();
}

void Animator::OnAnimate() { Update(ClockDelta()); }

Handle<AnimatorController> Animator::Controller() const { return controller ? controller : machine.get(); }

void Animator::SetController(Handle<AnimatorController> value) {
  controller = value;
  // Setting the built-in controller itself keeps it. Any other value, null included, lets go of
  // it.
  if (value != machine.get()) machine.reset();
  overrides.clear();
  floats.clear();
  flags.clear();
  layers.clear();
}

void Animator::OverrideClip(const std::string& clipName, Handle<AnimationClip> clip) { overrides[clipName] = clip; }

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
  const std::optional<int> state = RequireState(stateName, layer);
  if (!state) return;
  const LayerRun& run = layers[layer];
  // A state at 0.4 just plays on, while one at 1.2 starts again, even if its clip loops. During a
  // cross-fade nothing counts as under way, so the call ends the fade and enters the state at
  // once.
  const bool isUnderWay = !run.next && run.current->stateIndex == *state && run.current->player.NormalizedTime() < 1;
  if (normalizedTime || !isUnderWay) Enter(layer, *state, normalizedTime.value_or(0), 0);
}

void Animator::Play(int stateNameHash, int layer, std::optional<float> normalizedTime) {
  std::string_view name;
  if (Controller() && layer >= 0 && layer < Controller()->LayerCount()) {
    for (const AnimatorState& state : Controller()->Layer(layer).states) {
      // The search does not stop at a match, so of several names with the same hash the last one
      // counts.
      if (StringToHash(state.name) == stateNameHash) name = state.name;
    }
  }
  if (name.empty()) return ReportMissing("state", std::to_string(stateNameHash));
  Play(name, layer, normalizedTime);
}

// The cast wraps, so hashes from 0x80000000 up are negative: 0xFFFFFFFF is -1.
int Animator::StringToHash(std::string_view name) { return static_cast<int>(Encoding::Crc32(AsBytes(name))); }

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float normalizedTime) {
  const std::optional<int> state = RequireState(stateName, layer);
  // `Enter` wants seconds: 0.25 of a 2 s clip fades for 0.5 s. If the current state has no length,
  // the fade is 0 and the new state is entered at once.
  if (state) Enter(layer, *state, normalizedTime, normalizedDuration * CurrentState(layer).length);
}

void Animator::Update(float seconds) {
  if (!Begin()) return;
  // Gathered over all layers and raised last, so that handlers run after the whole pose has been
  // applied.
  std::vector<ClipEvent> events;
  for (int layer = 0; layer < std::ssize(layers); ++layer) {
    Advance(layer, seconds * speed, events);
    FollowTransitions(layer);
  }
  ApplyPose();
  posed();
  MotionPlayer::Raise(GetGameObject(), events);
}

bool Animator::HasState(std::string_view stateName, int layer) const { return FindState(stateName, layer).has_value(); }

AnimatorStateInfo Animator::CurrentState(int layer) const {
  if (!Controller()) return {};
  if (!layers.empty()) return Describe(*layers.at(layer).current, layer);
  // Nothing has been entered yet and a const method cannot do it, so this describes the state that
  // `Begin` would enter.
  const AnimatorState& first = StateAt(layer, 0);
  const Handle<AnimationClip> clip = ClipOf(first);
  return {first.name, clip, 0, clip ? clip->Length() : 0};
}

AnimatorStateInfo Animator::NextState(int layer) const {
  if (!Controller() || layers.empty() || !layers.at(layer).next) return {};
  return Describe(*layers[layer].next, layer);
}

float Animator::GetFloat(const std::string& parameter) const {
  // A value set on this animator hides the controller's initial one, which is shared and stays as
  // it is.
  if (floats.contains(parameter)) return floats.at(parameter);
  if (Controller() && Controller()->floats.contains(parameter)) return Controller()->floats.at(parameter);
  ReportMissing("float", parameter);
  return 0;
}

void Animator::SetFloat(const std::string& parameter, float value) {
  // Only parameters that the controller declares can be set, so a misspelt name is reported here
  // and not stored.
  if (!Controller() || !Controller()->floats.contains(parameter)) return ReportMissing("float", parameter);
  floats[parameter] = value;
}

bool Animator::GetBool(const std::string& parameter) const {
  if (flags.contains(parameter)) return flags.at(parameter);
  if (Controller() && Controller()->flags.contains(parameter)) return Controller()->flags.at(parameter);
  ReportMissing("flag", parameter);
  return false;
}

void Animator::SetBool(const std::string& parameter, bool value) {
  if (!Controller() || !Controller()->flags.contains(parameter)) return ReportMissing("flag", parameter);
  flags[parameter] = value;
}

bool Animator::Begin() {
  if (!Controller()) return false;
  if (layers.empty()) {
    // All layers must exist before the first `Enter`, which writes to its own by index. State 0 is
    // there because loading rejects a layer without states.
    layers.resize(Controller()->LayerCount());
    for (int layer = 0; layer < std::ssize(layers); ++layer) Enter(layer, 0, 0, 0);
  }
  return true;
}

std::optional<int> Animator::FindState(std::string_view stateName, int layer) const {
  if (!Controller() || layer < 0 || layer >= Controller()->LayerCount()) return std::nullopt;
  const std::vector<AnimatorState>& states = Controller()->Layer(layer).states;
  const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
  return found == states.end() ? std::nullopt : std::optional<int>(found - states.begin());
}

std::optional<int> Animator::RequireState(std::string_view stateName, int layer) {
  // `Begin` runs even when a name is given, so that callers can index `layers` with the layer of
  // any state returned.
  if (Begin() && stateName.empty()) return layers.at(layer).current->stateIndex;
  const std::optional<int> state = FindState(stateName, layer);
  if (!state) ReportMissing("state", stateName);
  return state;
}

const AnimatorState& Animator::StateAt(int layer, int index) const { return Controller()->Layer(layer).states[index]; }

Handle<AnimationClip> Animator::ClipOf(const AnimatorState& state) const {
  // Overrides go by the name without folders: a clip "hero/run" is looked up as "run". A null
  // override counts as none.
  const auto found = state.clip ? overrides.find(state.clip->ClipName()) : overrides.end();
  return found != overrides.end() && found->second ? found->second : state.clip;
}

void Animator::Enter(int layer, int stateIndex, float normalizedTime, float fadeSeconds) {
  const AnimatorState& state = StateAt(layer, stateIndex);
  const Handle<AnimationClip> clip = ClipOf(state);
  // A state is itself a `Motion` and stands in when it has no clip.
  const Motion& motion = clip ? static_cast<const Motion&>(*clip) : state;
  const auto playback = std::make_shared<Playback>(
      Playback{stateIndex, clip, MotionPlayer(GetGameObject(), motion, normalizedTime, state.speed < 0)});

  LayerRun& run = layers[layer];
  if (fadeSeconds > 0) {
    // A fade that interrupts another starts from the state that was fading in. With A fading to B,
    // entering C keeps B as current, drops A and counts from 0.
    run = {.current = run.next ? run.next : run.current, .next = playback, .fadeDuration = fadeSeconds};
  } else {
    run = {.current = playback};
  }
  // Behaviours run last, when the layer already stands in the new state, so they may query the
  // animator or play another state.
  for (const auto& behaviour : state.behaviours) {
    Guarded(state.name, [&] { behaviour->OnStateEnter(GetGameObject()); });
  }
}

void Animator::Advance(int layer, float seconds, std::vector<ClipEvent>& events) {
  LayerRun& run = layers[layer];
  for (Playback* playback : {run.current.get(), run.next.get()}) {
    if (!playback || !playback->clip) continue;
    const AnimatorState& state = StateAt(layer, playback->stateIndex);
    const float factor = state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter);
    // The sign of the state's speed was turned into the player's direction on entry, so only its
    // size counts here. The parameter keeps its sign and can turn the time back.
    playback->player.Advance(*playback->clip, seconds * std::abs(state.speed) * factor, events);
  }
  if (!run.next) return;
  // The fade follows the animator's speed but not the states' own, and goes forward even when the
  // animator runs backwards. With a duration of 0.5 and steps of 0.2 it ends on the third step.
  run.fadeTime += std::abs(seconds);
  if (run.fadeTime >= run.fadeDuration) run = {.current = run.next};
}

void Animator::FollowTransitions(int layer) {
  // A fade has to finish before the layer can take another transition.
  if (layers[layer].next) return;
  const std::shared_ptr<Playback> leaving = layers[layer].current;
  // The first open transition in the order written wins, and a layer takes at most one per step.
  for (const AnimatorTransition& transition : StateAt(layer, leaving->stateIndex).transitions) {
    if (!IsOpen(transition, leaving->player.NormalizedTime())) continue;
    // Properties that the next state does not animate keep the values that this one ends on.
    if (leaving->clip) leaving->player.Apply(*leaving->clip, Controller()->Layer(layer).weight);
    // Applying the last pose may have emptied `layers`; `Begin` fills them again or tells that the
    // controller is gone. The target has a value because loading checked that it names a state of
    // the same layer.
    if (Begin()) Enter(layer, FindState(transition.to, layer).value(), 0, transition.duration);
    return;
  }
}

bool Animator::IsOpen(const AnimatorTransition& transition, float normalizedTime) const {
  const bool hasFlags = !transition.when.empty() || !transition.unless.empty();
  // With flags and no exit time, the flags alone decide. The time goes on counting across loops,
  // so an exit time of 0.5 still holds at 1.2.
  const std::optional<float> exitTime = transition.exitTime || hasFlags ? transition.exitTime : 1;
  return (!exitTime || normalizedTime >= *exitTime) && (transition.when.empty() || GetBool(transition.when)) &&
         (transition.unless.empty() || !GetBool(transition.unless));
}

void Animator::ApplyPose() {
  pose.clear();
  const auto apply = [this](const std::shared_ptr<Playback>& playback, float weight, bool isBlended) {
    if (!playback->clip) return;
    // What is blended over a pose needs that pose beneath it in every step.
    if (isBlended) playback->player.Invalidate();
    pose.push_back({playback->clip, playback->player.MotionTime(*playback->clip), weight});
    playback->player.Apply(*playback->clip, weight);
  };
  for (int layer = 0; layer < std::ssize(layers); ++layer) {
    // A copy, because a setter called by the first `apply` may replace the layer's run before the
    // second.
    const LayerRun run = layers[layer];
    const float weight = Controller()->Layer(layer).weight;
    // With a single layer and no fade, the player may skip a pose that it already shows.
    apply(run.current, weight, run.next || layers.size() > 1);
    // The current state is applied at the layer's full weight and the next one over it: 0.2 s into
    // a 0.5 s fade its share is 0.4. The duration is above 0, since `Enter` starts no other fades.
    if (run.next) apply(run.next, weight * run.fadeTime / run.fadeDuration, true);
  }
}

AnimatorStateInfo Animator::Describe(const Playback& playback, int layer) const {
  return {StateAt(layer, playback.stateIndex).name, playback.clip, playback.player.NormalizedTime(),
          playback.clip ? playback.clip->Length() : 0};
}

void Animator::ReportMissing(std::string_view kind, std::string_view name) const {
  Log::Error("The animator of {} has no {} \"{}\"", GetGameObject()->Path(), kind, name);
}

}  // namespace engine
