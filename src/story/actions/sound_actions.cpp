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
  MovieMgr::Instance()->Play(realMeta().path, _owner->videoImage, Bind(this, &PlayMovieAction::OnMovieOver));
  // A movie that cannot be played never ends: the story goes on past it.
  MovieMgr::Instance()->GetComponent<MovieController>()->AddEvent(engine::MoviePlayer::Status::Error,
                                                                  Bind(this, &PlayMovieAction::OnMovieOver));
}

void PlayMovieAction::OnMovieOver() {
  if (_owner) _owner->videoImage->GetGameObject()->SetActive(false);
  SoundManager::Instance()->ResumeMusic();
  _isComplete = true;
}

}  // namespace vorda
