#include "story/actions/touch_actions.h"

#include "core/events/world_event.h"
#include "core/text/text.h"
#include "core/touch/c_event_touch_distrubtion.h"
#include "design/heroes/painting_config.h"
#include "engine/input/touch_gestures.h"
#include "engine/object/time.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/track_entry.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/painting/pet_feeling_touch_action_helper.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "story/panels/story_panel.h"
#include "story/runner/c_process.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr char kCleanMouth[] = "HeroEvent_CleanMouth";
constexpr char kCleanHair[] = "HeroEvent_CleanHair";
constexpr int kBodyArea = 1;
/// The portrait sits this far above the story panel's canvas.
constexpr int kPortraitOrderOffset = 5;

int HeroOf(const std::string& characterId) { return TryParse<int>(characterId).value_or(-1); }

Handle<PaintingDrag> Portrait() {
  const Handle<PaintingMgr> paintings = PaintingMgr::Instance();
  return paintings ? paintings->SpineAnimation() : nullptr;
}

/// The talk view goes, and with it the surface that takes taps for the talk, so that they reach the portrait: that
/// surface covers the screen beside the talk view, and left on it would take every tap, so that the taps on the
/// portrait never came and the scene never ended.
void ShowTips(Handle<StoryPanel> panel, const std::string& tips) {
  if (!panel) return;
  panel->storyView->UnActive();
  panel->anyClickTalk->Source()->SetActive(false);
  panel->pettingTips->Active();
  panel->pettingText->SetText(tips);
}

void HideTips(Handle<StoryPanel> panel) {
  if (!panel) return;
  panel->storyView->Active();
  panel->anyClickTalk->Source()->SetActive(true);
  panel->pettingTips->UnActive();
}

}  // namespace

bool AreaRect::Contains(Vector2 pos) const {
  return x <= pos.x && pos.x < x + width && y <= pos.y && pos.y <= y + height;
}

// Petting.

bool PetFeelingTouchAction::IsConditionMet(int heroID) const {
  const std::string& condition = realMeta().condition;
  if (condition.empty()) return true;
  const auto hero = PlayerResources::Instance()->GetHero(heroID);
  if (!hero) return false;
  if (condition == kCleanMouth) return hero->HeroEvent == Game::HeroEventType::HeroEventType_CleanMouth;
  if (condition == kCleanHair) return hero->HeroEvent == Game::HeroEventType::HeroEventType_CleanHair;
  return false;
}

void PetFeelingTouchAction::onStart() {
  CActionBaseOf::onStart();
  WorldEvent::Dispatcher(EventConfig::STORY_DISABLE_AUTO);
  const PetFeelingTouchMeta& meta = realMeta();
  _storyPnl = _owner;
  const int hero = HeroOf(meta.characterId);
  if (!IsConditionMet(hero)) {
    // Marked complete first, with the panel kept aside: finishing the story disposes of its actions, this one too.
    const Handle<StoryPanel> panel = _storyPnl;
    _isComplete = true;
    if (AttachProcess) AttachProcess->FinishProcess();
    if (panel) panel->Close();
    return;
  }
  if (const auto owned = PlayerResources::Instance()->GetHero(hero)) {
    owned->HeroEvent = Game::HeroEventType::HeroEventType_None;
  }
  if (!meta.effect.empty()) {
    _effectInstance = CBEffectPool::Instance()->PlayEffect(meta.effect);
    const auto particles =
        _effectInstance ? _effectInstance->Effect()->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
    if (particles) _effectColorSetting = particles->startColor;
  }
  bPetIdleAnimation2 = false;
  // Moving bath portraits are allowed for a petting, so the three shy idles play.
  _petIdleAnimation1 = sPetIdleAnimation1;
  _petIdleAnimation2 = sPetIdleAnimation2;
  _petIdleAnimation3 = sPetIdleAnimation3;
  released = false;
  PaintingMgr::Instance()->ShowPetTouchPainting(
      Bind(this, &PetFeelingTouchAction::onTouchDrag), nullptr, hero, kBodyArea, static_cast<SceneType>(meta.sceneType),
      meta.cloth, _petIdleAnimation1, false, true, Bind(this, &PetFeelingTouchAction::OnPaintingShow));
  if (_storyPnl) {
    _storyPnl->stageMask->UnActive();
    ShowTips(_storyPnl, meta.tips);
  }
}

void PetFeelingTouchAction::OnPaintingShow() {
  const Handle<PaintingDrag> portrait = Portrait();
  if (!portrait) return;
  for (int i = 1; i <= sMaxPetBoneCount; ++i) {
    portrait->ShowBone(sPetBonePrefix + std::to_string(i), realMeta().bonePrefix + std::to_string(i));
  }
  if (_storyPnl) CBGameUIManager::Instance()->ResetPaintingLayer(_storyPnl->Source(), kPortraitOrderOffset);
  engine::TouchGestures::SetUiMode(false);
  portrait->SetTimeScale(1);
}

void PetFeelingTouchAction::onTouchDrag(float delta) {
  _touchCount += delta;
  const Handle<PaintingDrag> portrait = Portrait();
  if (!bPetIdleAnimation2 && portrait) {
    bPetIdleAnimation2 = true;
    portrait->Play(_petIdleAnimation2, true, kTouchReactionTrack, kTouchReactionMix);
  }
  const int marks = static_cast<int>(std::floor(_touchCount / petFactor));
  for (int i = 1; portrait && i <= std::min(marks, sMaxPetBoneCount); ++i) {
    portrait->HideBone(sPetBonePrefix + std::to_string(i));
  }
  const bool isFinished = marks >= sMaxPetBoneCount;
  if (isFinished) {
    PetFeelingTouchActionHelper::Instance()->End(Bind(this, [this] { _isComplete = true; }), _petIdleAnimation3);
  }
  if (!_effectInstance) return;
  SetEffectAlpha(1 - 3 * _touchCount / petFactor);
  if (isFinished) {
    CBEffectPool::Instance()->StopEffect(_effectInstance->EffectId());
    const auto particles = _effectInstance->Effect()->GetComponentInChildren<engine::ParticleSystem>();
    if (particles) particles->startColor = _effectColorSetting;
  }
}

void PetFeelingTouchAction::SetEffectAlpha(float factor) {
  const auto particles = _effectInstance->Effect()->GetComponentInChildren<engine::ParticleSystem>();
  if (!particles) return;
  particles->startColor = {_effectColorSetting.min.WithAlpha(_effectColorSetting.min.a * factor),
                           _effectColorSetting.max.WithAlpha(_effectColorSetting.max.a * factor)};
}

void PetFeelingTouchAction::Release() {
  if (std::exchange(released, true)) return;
  HideTips(_storyPnl);
  if (_storyPnl) _storyPnl->stageMask->Active();
  if (const Handle<PaintingMgr> paintings = PaintingMgr::Instance()) paintings->Hide();
  engine::TouchGestures::SetUiMode(true);
}

void PetFeelingTouchAction::onComplete() { Release(); }

// A skip that only marked the scene complete would leave the portrait up, the talk view hidden, the touch gestures out
// of the interface's mode and the helper waiting for ever for the rubbing to end: it gives them all back.
void PetFeelingTouchAction::Skip() {
  RemoveDelayStartTask();
  if (_isStart && !_isComplete) {
    PetFeelingTouchActionHelper::Instance()->Cancel();
    if (_effectInstance) CBEffectPool::Instance()->StopEffect(_effectInstance->EffectId());
    Release();
  }
  _isComplete = true;
  SetIsSkipDone(true);
}

// A story stopped while the scene runs gives the portrait, the tip and the touch mode back, which would otherwise stay
// over the screen the player returns to.
void PetFeelingTouchAction::onStop() { Release(); }

void PetFeelingTouchAction::OnDispose() { Release(); }

// Taps on parts of the portrait.

void TouchPetChatAction::onStart() {
  CActionBaseOf::onStart();
  _target = _owner;
  const TouchPetChatMeta& meta = realMeta();
  released = false;
  PaintingMgr::Instance()->ShowStoryPainting(Bind(this, &TouchPetChatAction::onTouch), HeroOf(meta.characterId),
                                             SceneType::Normal, -1, "");
  ShowTips(_target, meta.tips);
  _toucnMap.clear();
  for (const TouchArea& area : meta.touchConsitions) _toucnMap[&area] = 0;
}

void TouchPetChatAction::onTouch() {
  if (_activeArea) return;
  const std::optional<engine::Gesture> touch = CEventTouchDistrubtion::CurTouch();
  if (!touch) return;
  for (const TouchArea& area : realMeta().touchConsitions) {
    if (!area.area.Contains(touch->position)) continue;
    if (++_toucnMap[&area] >= area.touchCount) _activeArea = &area;
    break;
  }
  if (!_activeArea) return;
  const Handle<PaintingDrag> portrait = Portrait();
  if (portrait) portrait->Play(_activeArea->animation, false, kTouchReactionTrack, kTouchReactionMix);
  if (_activeArea->effect.empty()) return;
  const auto effect = CBEffectPool::Instance()->PlayEffect(_activeArea->effect, _activeArea->effectTime, false, false);
  if (!effect || !portrait) return;
  const engine::BoneData* bone =
      _activeArea->bind.empty() ? nullptr : portrait->skeleton()->GetData().FindBone(_activeArea->bind);
  const Handle<Transform> body = portrait->GetTransform();
  const Vector3 at = bone ? body->TransformPoint({bone->x + _activeArea->offset.x, bone->y + _activeArea->offset.y, 0})
                          : body->Position();
  effect->Effect()->GetTransform()->SetPosition(at);
}

void TouchPetChatAction::onUpdate() {
  if (!_activeArea) return;
  _effectTime += engine::Time::Delta();
  const Handle<PaintingDrag> portrait = Portrait();
  const auto entry = portrait ? portrait->AnimationState()->GetCurrent(kTouchReactionTrack) : nullptr;
  if ((!entry || entry->IsComplete()) && _effectTime > _activeArea->effectTime) _isComplete = true;
}

void TouchPetChatAction::Release() {
  if (std::exchange(released, true)) return;
  HideTips(_target);
  if (const Handle<PaintingMgr> paintings = PaintingMgr::Instance()) paintings->Hide();
}

void TouchPetChatAction::onComplete() { Release(); }

// As the petting's skip: a skip that only marked it complete would leave the portrait up and the talk view hidden.
void TouchPetChatAction::Skip() {
  RemoveDelayStartTask();
  if (_isStart && !_isComplete) Release();
  _isComplete = true;
  SetIsSkipDone(true);
}

void TouchPetChatAction::onStop() { Release(); }

}  // namespace vorda
