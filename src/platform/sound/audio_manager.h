#pragma once

#include <map>
#include <string>

#include "core/singleton/singleton_mono.h"
#include "engine/object/action.h"

namespace vorda {

enum class AudioType { BGMusic, SoundEffect, CVoice };

/// One channel: the preference keys of its mute flag and of its volume, the volume while none is stored, and what
/// applies a volume to the sound service.
class AudioCtrl {
 public:
  bool GetClose() const;
  bool ChangeClose();
  float GetValue() const;
  float GetShowValue() const;
  float SetValue(float value);
  void Reset();

  std::string closeKey;
  std::string valueKey;
  float defaultValue = 0;
  Action<float> call;
};

/// The player's three volume channels, each with a mute flag and a volume. They belong to the device rather than to an
/// account, and every change is heard at once.
class AudioManager : public SingletonMono<AudioManager> {
 public:
  static constexpr std::string_view MonoResPath = "";

  /// Whether the channel is muted.
  bool GetClose(AudioType type) const;
  /// Toggles that, and gives the new state.
  bool ChangeClose(AudioType type);

  /// What is heard: 0 while muted.
  float GetValue(AudioType type) const;
  /// What a slider shows, muted or not.
  float GetShowValue(AudioType type) const;
  /// A volume above 0 is stored and unmutes the channel; any other changes nothing. Gives what is now heard.
  float SetValue(AudioType type, float value);
  void Reset(AudioType type);

 private:
  void OnAwake() override;
  Routine ApplyAllOnceBundlesAreReady();

  std::map<AudioType, AudioCtrl> ctrls;
};

}  // namespace vorda
