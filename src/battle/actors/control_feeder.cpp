/*
 * Gathers gestures and named triggers between fixed steps for the move set to read.
 * SetCurrentFrameInput merges gestures into one mask, DoFixedUpdate pushes that mask as a single
 * entry, and readers test the front entry before consuming it with ConfirmInputValue. Triggers
 * bypass the queue and stay until they are taken back or confirmed. The hub passes each fixed step
 * on to its feeders and skips handles whose feeder is gone.
 */
#include "battle/actors/control_feeder.h"

#include <algorithm>

#include "battle/content/global_config.h"
#include "battle/engine/festra_engine.h"

namespace vorda {

namespace {
// The engine's configuration may ask for more, never for less.
constexpr int kMinBufferSize = 3;

bool HasSpecial(SkillInput gestures) { return (gestures & SkillInput::SP) != SkillInput::None; }
}  // namespace

void ControlFeeder::OnCreate() {
  bufferSize = std::max(FestraEngine::ConfigOrDefaults().inputBufferSize, kMinBufferSize);
  inputBuffer.clear();
  queued = 0;
}

void ControlFeeder::SetCurrentFrameInput(SkillInput gesture) { currentFrameInputs = currentFrameInputs | gesture; }

void ControlFeeder::DoFixedUpdate() {
  if (currentFrameInputs != SkillInput::None) PushInputValue();
}

void ControlFeeder::PushInputValue() {
  const SkillInput gestures = currentFrameInputs;
  // Reset before the early return, so a gesture turned away by a full buffer is not offered again
  // on the next step.
  currentFrameInputs = SkillInput::None;
  // bufferSize is at least 3, so a full buffer always has a front entry to replace.
  if (queued >= bufferSize) {
    // Full: only the special gesture gets in, in place of the oldest entry.
    if (HasSpecial(gestures)) inputBuffer.front() = gestures;
    return;
  }
  if (HasSpecial(gestures)) {
    inputBuffer.insert(inputBuffer.begin(), gestures);
  } else {
    inputBuffer.push_back(gestures);
  }
  ++queued;
}

bool ControlFeeder::GetCurrentInput(SkillInput gesture) const {
  return !inputBuffer.empty() && (inputBuffer.front() & gesture) != SkillInput::None;
}

void ControlFeeder::ConfirmInputValue() {
  // queued mirrors inputBuffer.size(), so this also keeps erase off an empty vector.
  if (queued <= 0) return;
  inputBuffer.erase(inputBuffer.begin());
  --queued;
}

void ControlFeeder::SetCurrentFrameTrigger(const std::string& moveId) {
  if (std::ranges::find(currentFrameTiggers, moveId) == currentFrameTiggers.end())
    currentFrameTiggers.push_back(moveId);
}

void ControlFeeder::UnsetCurrentFrameTrigger(const std::string& moveId) { std::erase(currentFrameTiggers, moveId); }

void ControlFeeder::SetAiTrigger(const std::string& moveId) {
  if (!currentAiTrigger) currentAiTrigger = moveId;
}

void ControlFeeder::confirmAiTrigger() { currentAiTrigger.reset(); }

void ControlFeeder::Clear() {
  currentFrameInputs = SkillInput::None;
  // Blanked rather than erased, which keeps queued equal to the vector's size.
  std::ranges::fill(inputBuffer, SkillInput::None);
}

void TouchControlHub::AddTouchControl(Handle<ControlFeeder> tc) {
  // After Clear the optional is empty, and additions are dropped.
  if (controls) controls->push_back(tc);
}

void TouchControlHub::RemoveTouchControl(Handle<ControlFeeder> tc) {
  if (!controls) return;
  const auto found = std::ranges::find(*controls, tc);
  if (found != controls->end()) controls->erase(found);
}

void TouchControlHub::DoFixedUpdate() {
  if (!controls) return;
  // By index: a feeder's owner may leave the hub meanwhile.
  for (std::size_t i = 0; i < controls->size(); ++i) {
    if (ControlFeeder* feeder = (*controls)[i].Get()) feeder->DoFixedUpdate();
  }
}

void TouchControlHub::Clear() {
  if (!controls) return;
  for (const Handle<ControlFeeder>& feeder : *controls) {
    if (feeder) feeder->Clear();
  }
  controls.reset();
}

}  // namespace vorda
