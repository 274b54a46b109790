#pragma once

#include <cstdint>
#include <string>

#include "story/actions/c_action_base.h"
#include "story/script/meta_base.h"

namespace vorda {

class PlayMovieAction;
class PlaySoundAction;
class PlayStageMusicAction;
class StopSoundAction;
class StopStageMusicAction;

/// Starts an ambience sound; the story does not wait for it.
class PlaySoundMeta : public MetaBaseOf<PlaySoundAction> {
 public:
  std::string sheet;
  std::string name;
  float fadeinTime = 0.5f;
  bool isLoop = false;
};

/// Stops one ambience sound, or every one when it names none.
class StopSoundMeta : public MetaBaseOf<StopSoundAction> {
 public:
  std::string name;
  float fadeoutTime = 0.5f;
};

/// Sets the background music. A start time other than 0 restarts music that is playing already.
class PlayStageMusicMeta : public MetaBaseOf<PlayStageMusicAction> {
 public:
  std::uint32_t musicDefine = 0;
  /// Milliseconds, as are those of the fade.
  std::int32_t startTime = 0;
  std::int32_t fadeIn = 0;
};

class StopStageMusicMeta : public MetaBaseOf<StopStageMusicAction> {};

/// Plays a movie on the story panel, with the music paused, and holds the story until it ends.
class PlayMovieMeta : public MetaBaseOf<PlayMovieAction> {
 public:
  std::string path;
};

class PlaySoundAction : public CActionBaseOf<PlaySoundMeta> {
 protected:
  void onStart() override;
};

class StopSoundAction : public CActionBaseOf<StopSoundMeta> {
 protected:
  void onStart() override;
};

class PlayStageMusicAction : public CActionBaseOf<PlayStageMusicMeta> {
 protected:
  void onStart() override;
};

class StopStageMusicAction : public CActionBaseOf<StopStageMusicMeta> {
 protected:
  void onStart() override;
};

class PlayMovieAction : public CActionBaseOf<PlayMovieMeta> {
 protected:
  void onStart() override;
};

}  // namespace vorda
