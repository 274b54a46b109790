#pragma once

#include <memory>

#include "engine/audio/cue_sheet.h"
#include "engine/object/marks.h"

namespace engine {

/// A cue sounding on the sound card, for as long as this object exists. Without a card it does nothing.
class UNREFLECTED Voice {
 public:
  /// False when there is no sound card.
  static bool OpenDevice();

  Voice(const Cue& cue, double startSeconds, bool loop, float gain);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void SetGain(float gain);
  void SetPaused(bool paused);

 private:
  struct Device;

  /// Shared, so that the device closes after its last voice.
  std::shared_ptr<Device> device;
  unsigned source = 0;
  unsigned buffer = 0;
};

}  // namespace engine
