#include "core/text/text.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "story/runner/c_process.h"

namespace vorda {

void CProcess::PlayStartEffect(Action<> overDelegate) {
  // TODO(CBEffectPool): play the three title parts of _startEndEffects with the story's Name, raising
  // IsPlayLoadingEffect meanwhile. Until then the story starts without its title.
  overDelegate();
}

void CProcess::PlayEndEffect(Action<> overDelegate) {
  // TODO(CBEffectPool): play the three title parts with "story_continue", running overDelegate after the second.
  overDelegate();
}

void CProcess::AddEffect(const std::string& effectID, Handle<GameObject> effectInstance) {
  if (effectID.empty()) return;
  _effectList.try_emplace(effectID, effectInstance);
}

Handle<GameObject> CProcess::DeleteEffect(const std::string& effectID) {
  const auto found = _effectList.find(effectID);
  if (found == _effectList.end()) return nullptr;
  const Handle<GameObject> effect = found->second;
  _effectList.erase(found);
  return effect;
}

Handle<GameObject> CProcess::GetEffect(const std::string& effectID) const {
  const auto found = _effectList.find(effectID);
  return found == _effectList.end() ? nullptr : found->second;
}

void CProcess::ClearEffect() {
  for (const auto& [id, effect] : _effectList) {
    if (effect) Destroy(effect);
  }
  _effectList.clear();
}

void CProcess::PlayStageBGM(int bgm, int startTime, int fadein) {
  CurrentBGM = bgm;
  SoundManager::Instance()->PlayMusic(bgm, startTime, fadein);
}

void CProcess::StopStageBGM() {
  SoundManager::Instance()->StopMusic();
  CurrentBGM.reset();
}

void CProcess::PauseStageBGM() { SoundManager::Instance()->PasuseMusic(); }

void CProcess::ResumeStageBGM() {
  if (CurrentBGM) SoundManager::Instance()->ResumeMusic();
}

bool CProcess::IsBottomLeftPlayerName(const std::string& name) const {
  if (name.empty()) return false;
  if (name.find(SmallHeadShowFlag) != std::string::npos) return true;
  const std::string player = PlayerName();
  // Before the login there is no name, and an empty one is in every text.
  return !player.empty() && name.find(player) != std::string::npos && name.find(LihuiShowFlag) == std::string::npos;
}

std::string CProcess::GetTalkShowName(const std::string& name) {
  if (name.empty()) return name;
  return ReplaceAll(ReplaceAll(name, LihuiShowFlag, ""), SmallHeadShowFlag, "");
}

}  // namespace vorda
