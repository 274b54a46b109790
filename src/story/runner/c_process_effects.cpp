#include <algorithm>

#include "core/text/text.h"
#include "design/framework/locale/i18n.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "home/chibi/sd_agent.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "story/runner/c_process.h"
#include "story/script/story_item.h"
#include "ui/effects/cb_effect_pool.h"

namespace vorda {

namespace {

constexpr float kTitleInOut = 0.9f;
constexpr float kShortestTitleHold = 0.2f;
constexpr float kEndTitleHold = 0.5f;
constexpr Vector3 kStartTitlePlace{-2, 0, -1};
constexpr Vector3 kEndTitlePlace{0.5f, 0, -4};

}  // namespace

void CProcess::PlayStartEffect(Action<> overDelegate) {
  IsPlayLoadingEffect = true;
  const std::string text = _storyItem ? _storyItem->Name : "";
  PlayTitlePart(0, text, kStartTitlePlace, kTitleInOut, Bind(this, [this, text, overDelegate] {
                  const bool hasOver = static_cast<bool>(overDelegate);
                  overDelegate();
                  // A chained story has started its first batch by now, and the title waits for its longest pre-delay.
                  const float hold = std::max(kShortestTitleHold, hasOver ? GetCurrentMaxDelayTime() : 0);
                  PlayTitlePart(1, text, kStartTitlePlace, hold, Bind(this, [this, text] {
                                  PlayTitlePart(2, text, kStartTitlePlace, kTitleInOut,
                                                [] { IsPlayLoadingEffect = false; });
                                }));
                }));
}

void CProcess::PlayEndEffect(Action<> overDelegate) {
  IsPlayLoadingEffect = true;
  const std::string text = I18n::Instance()->__("story_continue").value_or("");
  PlayTitlePart(0, text, kEndTitlePlace, kTitleInOut, Bind(this, [this, text, overDelegate] {
                  PlayTitlePart(1, text, kEndTitlePlace, kEndTitleHold, Bind(this, [this, text, overDelegate] {
                                  overDelegate();
                                  PlayTitlePart(2, text, kEndTitlePlace, kTitleInOut,
                                                [] { IsPlayLoadingEffect = false; });
                                }));
                }));
}

/// One part of a title, over the story panel. A part that cannot be played is passed at once, so that no story waits
/// for it.
void CProcess::PlayTitlePart(int part, const std::string& text, Vector3 place, float lifeTime, Action<> onDone) {
  const Handle<CBEffectPool> pool = CBEffectPool::Instance();
  const std::string& effect = _startEndEffects[static_cast<std::size_t>(part)];
  const auto instance = pool->PlayEffect(effect, lifeTime, false, false);
  const Handle<GameObject> title = instance ? instance->Effect() : nullptr;
  if (!title) {
    onDone();
    return;
  }
  if (const auto label = title->GetComponentInChildren<engine::Text>()) label->SetText(text);
  if (title->GetTransform()->ChildCount() > 0) {
    if (const auto named = title->GetTransform()->Child(0)->Find(_storyNamePath)) named->SetLocalPosition(place);
  }
  instance->AddCompleteEvent([onDone](std::shared_ptr<CBEffectInstance>) { onDone(); });
}

void CProcess::AddEffect(const std::string& effectID, std::shared_ptr<CBEffectInstance> effectInstance) {
  if (effectID.empty()) return;
  _effectList.try_emplace(effectID, effectInstance);
}

std::shared_ptr<CBEffectInstance> CProcess::DeleteEffect(const std::string& effectID) {
  const auto found = _effectList.find(effectID);
  if (found == _effectList.end()) return nullptr;
  std::shared_ptr<CBEffectInstance> effect = found->second;
  _effectList.erase(found);
  return effect;
}

std::shared_ptr<CBEffectInstance> CProcess::GetEffect(const std::string& effectID) const {
  const auto found = _effectList.find(effectID);
  return found == _effectList.end() ? nullptr : found->second;
}

void CProcess::ClearEffect() {
  for (const auto& [id, effect] : _effectList) {
    if (effect) CBEffectPool::Instance()->StopEffect(effect);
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

std::string CProcess::PlayerName() const { return PlayerResources::Instance()->PlayerName(); }

bool CProcess::IsBottomLeftPlayerName(const std::string& name) {
  if (name.empty()) return false;
  if (name.find(SmallHeadShowFlag) != std::string::npos) return true;
  // Her name is the speaker's whole name, less its marks: a heroine whose name holds the player's, as "Akari" holds
  // "ri", speaks as herself, and before the login, when the player has no name yet, nobody speaks as the player.
  return name.find(LihuiShowFlag) == std::string::npos &&
         GetTalkShowName(name) == PlayerResources::Instance()->PlayerName();
}

void CProcess::SetSDPlayerLayer(Handle<GameObject> figure, int layer) {
  if (!figure) return;
  const float y = figure->GetTransform()->Position().y;
  // The figure and its shadow only: what hangs on it, such as an effect, keeps its own order over it. An object that
  // is no chibi has no agent to sort, and is left as it is rather than read through an empty handle.
  if (const Handle<SDAgent> agent = figure->GetComponent<SDAgent>()) {
    agent->SetSortingOrder(static_cast<int>(static_cast<float>(DefaultSDLayer + layer) - 100 * y));
  }
}

void CProcess::RefreshSDPlayerPosZ(Handle<GameObject> figure) const {
  if (!figure) return;
  const Handle<Transform> transform = figure->GetTransform();
  Vector3 position = transform->Position();
  position.z = position.y - CurrentSceneBaseY;
  transform->SetPosition(position);
}

std::string CProcess::GetTalkShowName(const std::string& name) {
  if (name.empty()) return name;
  return ReplaceAll(ReplaceAll(name, LihuiShowFlag, ""), SmallHeadShowFlag, "");
}

}  // namespace vorda
