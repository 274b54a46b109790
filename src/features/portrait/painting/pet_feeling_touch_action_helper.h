// The timed phases of the petting scene on the portrait: the waiting hint, the rubbing and the end.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton/singleton_mono.h"
#include "engine/object/action.h"
#include "engine/scene/routine.h"

namespace vorda {

/// The skeleton's track on which the portrait answers a touch, and the seconds that it mixes into the answer.
inline constexpr int kTouchReactionTrack = 1;
inline constexpr float kTouchReactionMix = 0.2f;

/// Drives the timed phases of the petting scene around the portrait manager's bath objects.
class PetFeelingTouchActionHelper : public SingletonMono<PetFeelingTouchActionHelper> {
 public:
  /// The portrait shows: the waiting hint, then `a`, which opens the pet-touch mode.
  void Waiting(Action<> a);
  /// The third mark is gone: the end plays `animationname`, and then `a` runs.
  void End(Action<> a, const std::string& animationname);
  void EndA();
  /// Breaks the phases off, as a skip of the scene does.
  void Cancel();

  Action<> Waitinga;
  Action<> enda;
  std::string Endname;
  bool IsFi = false;

 private:
  void OnAwake() override;
  static Routine WaitingRoutine(Handle<PetFeelingTouchActionHelper> self);
  static Routine EndRoutine(Handle<PetFeelingTouchActionHelper> self);
};

}  // namespace vorda
