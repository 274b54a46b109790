/*
 * Drives a movie from the frame loop. Play only sets the status to Preparing; the next OnFrame
 * reads the clip and shows its first picture, and later ones move the position on by unscaled
 * time. What belongs to one run, the sound included, lives in Playback, which Reset drops whenever
 * a run starts over, stops, ends or fails.
 */
#include "engine/movie/movie_player.h"

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/bundle/asset_path.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"

namespace engine {

struct MoviePlayer::Playback {
  /// Set when the movie was read from a file.
  Owned<MovieClip> ownClip;
  // Either the player's clip or ownClip. Taken when the movie starts, so a later SetClip or
  // SetFile does not change the running one.
  Handle<MovieClip> clip;
  const MovieClip::Frame* shown = nullptr;
  double position = 0;
  std::optional<Voice> sound;
};

MoviePlayer::MoviePlayer() = default;

MoviePlayer::~MoviePlayer() = default;

void MoviePlayer::SetFile(const std::string& path) {
  file = path;
  clip = nullptr;
}

void MoviePlayer::SetClip(Handle<MovieClip> value) {
  file.clear();
  clip = value;
}

void MoviePlayer::Play() { Reset(Status::Preparing); }

void MoviePlayer::Stop() { Reset(Status::Stop); }

MoviePlayer::Status MoviePlayer::GetStatus() const { return status; }

void MoviePlayer::OnFrame() {
  if (status != Status::Preparing && status != Status::Playing) return;
  try {
    status == Status::Preparing ? Start() : Advance(Time::UnscaledDelta());
  } catch (const std::exception& error) {
    Log::Error("The movie \"{}\" cannot be played: {}", clip ? clip->Name() : file, error.what());
    Reset(Status::Error);
  }
  // Raised after Reset has dropped the playback, so a handler may call Play at once. The next
  // OnFrame returns early on PlayEnd, so one run raises it once.
  if (status == Status::PlayEnd) onEnd();
}

void MoviePlayer::OnDisable() { Stop(); }

void MoviePlayer::Start() {
  playback = std::make_unique<Playback>();
  playback->clip = clip;
  if (!clip) {
    playback->clip = playback->ownClip = MakeOwned<MovieClip>();
    playback->clip->ReadPayload(File::ReadAllBytes(Folders::FindContent(AssetPath::Key(file))));
  }
  if (const Cue* sound = playback->clip->Soundtrack()) {
    playback->sound.emplace(*sound, 0, /*loop=*/false, Audio::CategoryVolume(sound->category));
  }
  // Set before Advance, which may replace it with PlayEnd.
  status = Status::Playing;
  Advance(0);
}

void MoviePlayer::Advance(float seconds) {
  playback->position += seconds;
  const MovieClip::Frame* frame = playback->clip->FrameAt(playback->position);
  if (!frame) return Reset(Status::PlayEnd);
  // Decodes only when the frame changes. With ends 0.5, 0.75 and 1, a step from 0.4 to 0.9 skips
  // the second picture.
  if (std::exchange(playback->shown, frame) != frame) Show(*frame);
}

void MoviePlayer::Show(const MovieClip::Frame& frame) {
  // Held outside Playback, so that the last picture outlives Reset.
  picture = MakeOwned<Sprite>(Bitmap::Decode(frame.picture));
  if (target) target->SetSprite(picture);
  if (targetTexture) Graphics::Blit(*picture->texture, *targetTexture);
}

void MoviePlayer::Reset(Status newStatus) {
  playback.reset();
  status = newStatus;
}

}  // namespace engine
