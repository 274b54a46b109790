/*
 * Plays two shows on one panel, each of which hides the other's node. The summoning is a chain of
 * animations on track 0: start, idle, skill, idle, end. Animation callbacks and a short coroutine
 * push it forward, with m_summonType telling which step follows the current idle. The hero's line
 * instead sets up portrait, voice and text at once, plays a clip and hides the panel after that
 * clip's length.
 */
#include "battle/stage/battle_show_panel.h"

#include "battle/engine/festra_engine.h"
#include "battle/hud/battle_particle_cache.h"
#include "core/time/coroutine_mgr.h"
#include "core/visuals/figures.h"
#include "design/cards/card_series_design.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/track_entry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "platform/sound/sound_manager.h"

namespace vorda {
namespace {

/// The line's background is this much taller than its text.
constexpr float kLinesPadding = 35;
/// The figure's wait between its moves.
constexpr float kIdleWait = 0.5f;

}  // namespace

void BattleShowPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  m_summonerSkeleton->GetGameObject()->SetActive(false);
  m_heroSkeletonTrans = m_heroSkeleton->GetTransform();
  // Read once, before any show. The mark and the portrait share the parent "Mask", so this local
  // position can be compared directly with the portrait's position in its parent.
  m_faceLocationPos = m_faceLocation->LocalPosition();
  m_pixelsPerUnit = engine::SkeletonGraphic::kPixelsPerUnit;
  // Initialize builds the animation state, so the callbacks are added after it; they would be lost
  // with the old state if it were rebuilt later.
  m_summonerSkeleton->Initialize(true);
  const std::shared_ptr<engine::AnimationState> state = m_summonerSkeleton->GetState();
  if (!state) return;
  state->started.Add(Bind(this, &BattleShowPanel::OnAnimationStartCallback));
  state->fired.Add(Bind(this, &BattleShowPanel::OnAnimationEventCallback));
  state->completed.Add(Bind(this, &BattleShowPanel::OnAnimationCompleteCallback));
}

void BattleShowPanel::SetSummonerTrack(const char* name, bool queueIdle) {
  const std::shared_ptr<engine::AnimationState> state = m_summonerSkeleton->GetState();
  if (!state) return;
  state->SetAnimation(0, name, false);
  // With a delay of 0 the looping idle follows once the first animation has run through.
  if (queueIdle) state->AddAnimation(0, s_summon_idle_name, true, 0);
}

void BattleShowPanel::PlaySummonEffect(Action<> callback) {
  SetVisible(true);
  m_summonNode->SetActive(true);
  m_linesNode->SetActive(false);
  // The flag, the callback and the summon type are set before the track, because the animation
  // callbacks read them.
  m_summonHero = false;
  m_onTriggerHeroSummonEffect = std::move(callback);
  m_summonerSkeleton->GetGameObject()->SetActive(false);
  m_summonType = SummonType::WaitSummon;
  SetSummonerTrack(s_summon_start_name, true);
  m_summonerSkeleton->GetGameObject()->SetActive(true);
  // A figure that cannot summon would hold the heroes back for ever.
  if (!m_summonerSkeleton->GetState()) NotifySummonHeroes();
}

void BattleShowPanel::OnAnimationStartCallback(engine::TrackEntry& entry) {
  const std::string& name = entry.AnimationName();
  if (name == s_summon_start_name) m_loopEffectObj->SetActive(true);
  if (name == s_summon_anim_name) m_summonEffectObj->SetActive(true);
  if (name == s_summon_end_name) m_loopEffectObj->SetActive(false);
  // The flag lets one wait run at a time: an idle that starts while a wait is pending begins no
  // second one.
  if (name == s_summon_idle_name && !m_beginIdleLoop) {
    m_beginIdleLoop = true;
    CoroutineMgr::Instance()->MyStartCoroutine(WaitLoopAnimation());
  }
}

// Decides what follows an idle. The first idle of a show finds WaitSummon, moves to WaitDisappear
// and plays "skill" with another idle behind it; that second idle finds WaitDisappear and plays
// "end", with nothing queued after it.
engine::Routine BattleShowPanel::WaitLoopAnimation() {
  if (!m_beginIdleLoop) co_await engine::NextFrame();
  co_await engine::Seconds(kIdleWait);
  // Cleared before the next track is set, so that the idle queued behind "skill" can start a wait
  // of its own.
  m_beginIdleLoop = false;
  if (m_summonType == SummonType::WaitSummon) {
    m_summonType = SummonType::WaitDisappear;
    SetSummonerTrack(s_summon_anim_name, true);
  } else if (m_summonType == SummonType::WaitDisappear) {
    SetSummonerTrack(s_summon_end_name, false);
  }
}

void BattleShowPanel::OnAnimationEventCallback(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
  if (entry.AnimationName() == s_summon_anim_name && event.text == "summon" && !m_summonHero) NotifySummonHeroes();
}

// The fallback for a skill animation without a "summon" event: its end releases the heroes. When
// the event has already fired, m_summonHero is true and nothing happens here.
void BattleShowPanel::OnAnimationCompleteCallback(engine::TrackEntry& entry) {
  if (entry.AnimationName() == s_summon_anim_name && !m_summonHero) NotifySummonHeroes();
}

void BattleShowPanel::NotifySummonHeroes() {
  m_summonHero = true;
  // The stored callback is emptied before it runs, so a second notification finds none, and a
  // callback that starts a new show does not have its successor wiped.
  if (const Action<> callback = std::exchange(m_onTriggerHeroSummonEffect, nullptr)) callback();
}

void BattleShowPanel::PlayLinesEffect(int paintingID) {
  SetVisible(true);
  m_summonNode->SetActive(false);
  m_linesNode->SetActive(true);
  const PaintingConfig* cfg = PaintingConfig::_()->GetData(paintingID, SceneType::Battle);
  if (cfg) {
    ShowBattleSkeleton(*cfg);
    PlayLinesAndVoice(*cfg);
  }
  // A negative time means that the clip's length is not known yet. Once found it is kept for later
  // shows; until then each call looks again.
  if (m_showLinesAnimTime < 0 && m_animator->Controller()) {
    if (const Handle<engine::AnimationClip> clip = m_animator->Controller()->FindClip(s_lines_anim_name)) {
      m_showLinesAnimTime = clip->Length();
    }
  }
  m_animator->Play(s_lines_anim_name);
  if (m_showLinesAnimTime > 0) CoroutineMgr::Instance()->MyStartCoroutine(LinesAnimPlayFinished());
}

engine::Routine BattleShowPanel::LinesAnimPlayFinished() {
  co_await engine::Seconds(m_showLinesAnimTime);
  SetVisible(false);
}

void BattleShowPanel::ShowBattleSkeleton(const PaintingConfig& cfg) {
  BattleSpinePool* pool = FestraEngine::RunningSpinePool();
  const Handle<engine::SkeletonDataAsset> data = pool ? pool->GetSkeletonData(cfg.spineRes) : nullptr;
  m_heroSkeleton->skeletonDataAsset = data;
  // A missing skeleton has no skins to choose from: the portrait is emptied and the line is said without it.
  m_heroSkeleton->initialSkinName = data ? ExtentionNorra::FirstOrDefaultSkin(data) : "";
  m_heroSkeleton->animationName = "idle";
  m_heroSkeleton->Initialize(true);
  const std::shared_ptr<engine::Skeleton> skeleton = m_heroSkeleton->GetSkeleton();
  const engine::Bone* face = skeleton ? skeleton->FindBone(s_face_bone_name) : nullptr;
  if (!face) return;
  // The portrait moves so that its face lies on the marked place.
  const Handle<engine::Transform> node = m_heroSkeletonTrans;
  // The bone's position is scaled from skeleton units to the node's, taken to world space and then
  // into the parent's space, where the mark was measured. With the face at (30, 200) and the mark
  // at (10, 150), the node moves by (-20, -50). Without a face bone it stays where it was.
  const Vector3 p = node->TransformPoint({face->worldX * m_pixelsPerUnit, face->worldY * m_pixelsPerUnit, 0});
  const Vector3 q = node->Parent() ? node->Parent()->InverseTransformPoint(p) : p;
  node->SetLocalPosition(node->LocalPosition() - (q - m_faceLocationPos));
}

void BattleShowPanel::PlayLinesAndVoice(const PaintingConfig& cfg) {
  const DialogConfig* dialog = cfg.GetRandomBattleDialog();
  if (!dialog) {
    m_linesText->SetText("error");
    return;
  }
  const HeroConfig* hero = HeroConfig::_()->GetData(dialog->HeroID);
  // A hero without a config or a series loses the voice but still gets the text.
  if (hero && hero->seriesConfig) {
    SoundManager::Instance()->Recite(hero->seriesConfig->name, dialog->soundID, this, true);
  }
  m_linesText->SetText(dialog->Text());
  // Measured after the new text is set, since the height depends on it. A text 65 high gives a
  // background of 65 + 35 = 100; both widths stay as they are.
  const float height = m_linesText->PreferredHeight();
  const Handle<engine::RectTransform> textRect = m_linesText->GetComponent<engine::RectTransform>();
  textRect->SetSizeDelta({textRect->SizeDelta().x, height});
  m_linesBGTrans->SetSizeDelta({m_linesBGTrans->SizeDelta().x, height + kLinesPadding});
}

}  // namespace vorda
