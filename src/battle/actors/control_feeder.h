// What the player and the pilots ask an actor to do: gestures buffered step by step, and moves named by triggers.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/content/move_info.h"
#include "engine/scene/component.h"

namespace vorda {

/// An actor's input. The gestures of one fixed step become one entry of a short first-in-first-out buffer, where the
/// special gesture jumps the queue; the move set tests and consumes entry 0.
class ControlFeeder : public engine::Component {
 public:
  /// The order in which an actor tries the gestures.
  static constexpr std::array<SkillInput, 4> GestureArray{SkillInput::D1, SkillInput::D2, SkillInput::D3,
                                                          SkillInput::SP};

  void SetCurrentFrameInput(SkillInput gesture);
  /// Moves the gestures of this step into the buffer, if there were any.
  void DoFixedUpdate();
  void PushInputValue();
  /// Whether entry 0 holds one of `gesture`.
  bool GetCurrentInput(SkillInput gesture) const;
  /// Consumes entry 0.
  void ConfirmInputValue();

  void SetCurrentFrameTrigger(const std::string& moveId);
  void UnsetCurrentFrameTrigger(const std::string& moveId);
  /// The first trigger stays until it is confirmed.
  void SetAiTrigger(const std::string& moveId);
  void confirmAiTrigger();

  /// Empties every entry, keeping their count: nothing buffered can start a move any more.
  void Clear();

  int Queued() const { return queued; }
  int BufferSize() const { return bufferSize; }
  const std::vector<SkillInput>& InputBuffer() const { return inputBuffer; }
  const std::vector<std::string>& CurrentFrameTiggers() const { return currentFrameTiggers; }
  const std::optional<std::string>& CurrentAiTrigger() const { return currentAiTrigger; }

 protected:
  void OnCreate() override;

 private:
  int queued = 0;
  int bufferSize = 3;
  SkillInput currentFrameInputs = SkillInput::None;
  /// Entry 0 is the oldest, the one tested and consumed.
  std::vector<SkillInput> inputBuffer;
  /// GUID texts of the moves named by frame triggers.
  std::vector<std::string> currentFrameTiggers;
  std::optional<std::string> currentAiTrigger;
};

/// The battle's feeders, flushed once per fixed step after the actors have read them.
class TouchControlHub {
 public:
  void AddTouchControl(Handle<ControlFeeder> tc);
  void RemoveTouchControl(Handle<ControlFeeder> tc);
  void DoFixedUpdate();
  /// Clears every feeder and lets them go; the hub is spent.
  void Clear();

 private:
  std::optional<std::vector<Handle<ControlFeeder>>> controls = std::vector<Handle<ControlFeeder>>{};
};

}  // namespace vorda
