#include "story/actions/sound_actions.h"

#include "platform/sound/movie_mgr.h"
#include "platform/sound/sound_manager.h"
#include "story/panels/story_panel.h"
#include "story/runner/c_process.h"

namespace vorda {

void PlaySoundAction::onStart() {
  CActionBaseOf::onStart();
  const PlaySoundMeta& meta = realMeta();
  SoundManager::Instance()->PlayAmbience(meta.sheet, meta.name, meta.fadeinTime, meta.isLoop);
  _isComplete = true;
}

void StopSoundAction::onStart() {
  CActionBaseOf::onStart();
  const StopSoundMeta& meta = realMeta();
  if (meta.name.empty()) {
    SoundManager::Instance()->StopAllAmbience(meta.fadeoutTime);
  } else {
    SoundManager::Instance()->StopAmbience(meta.name, meta.fadeoutTime);
  }
  _isComplete = true;
}

void PlayStageMusicAction::onStart() {
  CActionBaseOf::onStart();
  _isComplete = true;
  const PlayStageMusicMeta& meta = realMeta();
  AttachProcess->PlayStageBGM(static_cast<int>(meta.musicDefine), meta.startTime, meta.fadeIn);
}

void StopStageMusicAction::onStart() {
  CActionBaseOf::onStart();
  AttachProcess->StopStageBGM();
  _isComplete = true;
}

void PlayMovieAction::onStart() {
  CActionBaseOf::onStart();
  // Without the story panel there is no picture to play into, and the story goes on.
  if (!_owner) {
    _isComplete = true;
    return;
  }
  SoundManager::Instance()->PasuseMusic();
  _owner->videoImage->GetGameObject()->SetActive(true);
  // The movie goes on to its end when its story ends first, and its end still hides the picture and gives the music
  // back; only the action's completion goes with the action.
  const Action<> over = [image = _owner->videoImage, complete = Action<>(Bind(this, [this] { _isComplete = true; }))] {
    if (image) image->GetGameObject()->SetActive(false);
    SoundManager::Instance()->ResumeMusic();
    complete();
  };
  MovieMgr::Instance()->Play(realMeta().path, _owner->videoImage, over);
  // A movie that cannot be played never ends: the story goes on past it.
  MovieMgr::Instance()->GetComponent<MovieController>()->AddEvent(engine::MoviePlayer::Status::Error, over);
}

}  // namespace vorda
