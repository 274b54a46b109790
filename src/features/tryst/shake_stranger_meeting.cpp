// The meeting after an invitation: the player's chibi walks while three pictures scroll past, the heroine's chibi and
// a heart appear, her story plays in the home base, and the gains and rewards follow.
#include "assets/pictures.h"
#include "battle/stage/stage_cfg.h"
#include "core/time/coroutine_mgr.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/home/tryst_configs.h"
#include "engine/object/random.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/routine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/widgets/dropdown.h"
#include "features/guide/guide_manager.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "features/tryst/shake_stranger_panel.h"
#include "home/hub/hon_jin_god.h"
#include "player/player_resources.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/effect_loading.h"
#include "ui/displays/reward_panels.h"
#include "ui/effects/effect_group.h"

namespace vorda {
namespace {

constexpr char kIdle[] = "B_idle01";
constexpr char kWalk[] = "B_walk";
constexpr int kChibiTrack = 1;
constexpr float kChibiMix = 0.2f;
const Vector3 kChibiScale{1.5f, 1.5f, 1.5f};
constexpr int kPlayerCamera = 1;
constexpr int kHeroineCamera = 2;
constexpr char kHeartEffect[] = "effect/prefabe/qipao_sd_xin_t_equals_3000";
constexpr int kPictures = 3;
/// The favor tip floats this long after the activity's.
constexpr float kSecondTip = 1.3f;

void Loop(const Handle<SpineAnimationMono>& chibi, const char* animation) {
  if (chibi) chibi->Play(animation, true, kChibiTrack, kChibiMix);
}

void SetMaterialAlpha(const Handle<engine::Image>& image, float alpha) {
  if (image) image->OwnMaterial()->SetColor(Material::kColor, Color(1, 1, 1, alpha));
}

/// Gives the home base its camera back from the story. Its window is not reopened, as running the home base would
/// do: that would close this screen, which covers the home base and stays.
void ResumeHome() { HonJinGod::Instance()->EndRun(); }

}  // namespace

// The timed steps, each a routine on the shared host: it waits, then acts on the panel if it is still there.

Routine ShakeStrangerPanel::PlayeTips(std::string msg, float s) {
  co_await engine::Seconds(s);
  PopTipsPanel::Show(msg, nullptr);
}

Routine ShakeStrangerPanel::WaitAnimation() {
  const Handle<ShakeStrangerPanel> panel = this;
  co_await engine::Seconds(1.5f);
  if (panel) panel->StartStory();
}

Routine ShakeStrangerPanel::StartImageLove() {
  const Handle<ShakeStrangerPanel> panel = this;
  co_await engine::Seconds(0.8f);
  if (!panel) co_return;
  panel->ImageLove->GetGameObject()->SetActive(true);
  // Made once, on the holder's layer, in the order of the effects over everything, which it keeps when the screen is
  // sorted again; later trysts show it again. It is placed at the size of the interface, as effects are authored in
  // world units and would be too small to see.
  if (panel->ImageLove->ChildCount() == 0) {
    const Handle<GameObject> heart = UtilGame::ShowEffect(panel->ImageLove, kHeartEffect, 1, false);
    if (const Handle<EffectGroup> group = heart ? heart->GetComponent<EffectGroup>() : nullptr) {
      group->EditorSetting();
      group->EditorSetting(StageCfg::GlobalEffect);
    }
  }
  CoroutineMgr::Instance()->MyStartCoroutine(panel->WaitAnimation());
}

Routine ShakeStrangerPanel::AnimationFinish() {
  const Handle<ShakeStrangerPanel> panel = this;
  co_await engine::Seconds(0.5f);
  if (!panel) co_return;
  panel->RawImage2->GetGameObject()->SetActive(true);
  CoroutineMgr::Instance()->MyStartCoroutine(panel->StartImageLove());
  const HeroConfig* heroine = HeroConfig::_()->GetData(panel->m_HeroID);
  if (!heroine || !heroine->DefaultCard()) co_return;
  panel->RawImage2->SetTexture(
      PaintingMgr::ShowUISD(heroine->DefaultCard()->CardId, Vector3(0), kChibiScale, kHeroineCamera));
  panel->sdSpine2 = PaintingMgr::spineSDUI1;
  Loop(panel->sdSpine2, kIdle);
}

Routine ShakeStrangerPanel::StartPlayAnimation() {
  const Handle<ShakeStrangerPanel> panel = this;
  co_await engine::Seconds(1.0f);
  if (!panel) co_return;
  panel->m_StartPlayNextBg = true;
  Loop(panel->sdSpine, kWalk);
}

void ShakeStrangerPanel::PlayAnimation() {
  meetingOver = false;
  std::vector<TrystBackGroundIconConfig*> rows;
  for (TrystBackGroundIconConfig* row : TrystBackGroundIconConfig::_()->Rows()) rows.push_back(row);
  m_BgIconData = TrystBackGroundIconConfig::_()->GetData(m_TryC->BackGroundIcon);
  const std::vector<std::string> leading =
      TrystRows::LeadingPictures(rows, [](int count) { return engine::Random::Range(0, count); });
  if (leading.size() > 0) UtilGame::ShowImage(ImageAnimationOne, leading[0]);
  if (leading.size() > 1) UtilGame::ShowImage(ImageAnimationTwo, leading[1]);
  if (m_BgIconData) UtilGame::ShowImage(ImageAnimationThree, m_BgIconData->BgIcon);
  m_ArrImg = {ImageAnimationOne, ImageAnimationTwo, ImageAnimationThree};
  RestImgPostion();
  zhaoren->SetActive(true);
  const HeroConfig* player = HeroConfig::_()->GetData(PlayerResources::Instance()->HeroID);
  RawImage1->SetTexture(
      PaintingMgr::ShowUISD(0, Vector3(0), kChibiScale, kPlayerCamera, player ? player->seriesConfig : nullptr));
  sdSpine = PaintingMgr::spineSDUI1;
  Loop(sdSpine, kIdle);
  // Without its row the pictures cannot scroll: the heroine comes at once.
  CoroutineMgr::Instance()->MyStartCoroutine(m_BgIconData ? StartPlayAnimation() : AnimationFinish());
}

void ShakeStrangerPanel::RestImgPostion() {
  for (const Handle<engine::Image>& image : m_ArrImg) {
    image->GetTransform()->SetLocalPosition(Vector3(0));
    SetMaterialAlpha(image, 1);
  }
  imageIndex = 0;
  executeCount = 0;
}

void ShakeStrangerPanel::AnimationUpdate() {
  if (!std::exchange(m_StartPlayNextBg, false)) return;
  if (imageIndex < 0 || imageIndex >= kPictures || !m_BgIconData) return;
  ScrollPicture(imageIndex);
}

void ShakeStrangerPanel::ScrollPicture(int index) {
  const Handle<engine::Image> image = m_ArrImg[index];
  image->GetGameObject()->SetActive(true);
  // Each picture may hand over to the next once, when it passes the anchor.
  const auto mayStartNext = std::make_shared<bool>(true);
  const float anchor = m_BgIconData->BgIconAnchorPosX;
  const float fade = m_BgIconData->BgAlpha;
  const Handle<Transform> transform = image->GetTransform();
  Tweens::LocalMoveX(transform, m_BgIconData->BgIconPosX, m_BgIconData->MoveTime)
      ->SetEase(engine::Ease::Linear)
      ->OnUpdate(Bind(this,
                      [this, transform, image, mayStartNext, anchor, fade] {
                        // The last picture neither fades nor starts another.
                        if (transform->LocalPosition().x > anchor || !*mayStartNext || imageIndex == kPictures) return;
                        *mayStartNext = false;
                        m_StartPlayNextBg = true;
                        Tweens::FromTo<float>(image, 1, 0, fade, [image](float alpha) {
                          SetMaterialAlpha(image, alpha);
                        })->SetEase(engine::Ease::Linear);
                      }))
      ->OnComplete(Bind(this, &ShakeStrangerPanel::OnPictureMoved));
  imageIndex += 1;
}

void ShakeStrangerPanel::OnPictureMoved() {
  if (++executeCount != kPictures) return;
  Loop(sdSpine, kIdle);
  CoroutineMgr::Instance()->MyStartCoroutine(AnimationFinish());
}

void ShakeStrangerPanel::StartStory() {
  const Handle<CProcess> story = CStoryModel::Instance()->CreateLivingStory(
      Game::StoryClass::StoryClass_Hero, m_TryC->StroyID, Bind(this, &ShakeStrangerPanel::YaoYueCompleteCallback),
      Bind(this, &ShakeStrangerPanel::YaoYueCloseCallback), false, false);
  if (!story) SeeSBCloseDelegate(nullptr);
}

void ShakeStrangerPanel::SeeSBCloseDelegate(Handle<CProcess> process) {
  // A story that cannot be made ends the meeting as a finished one does: the home base resumes, and the overlay
  // makes way for the gains, which would otherwise never show.
  YaoYueCloseCallback(process);
}

void ShakeStrangerPanel::YaoYueCompleteCallback(Handle<CProcess> process) { YaoYueCloseCallback(process); }

void ShakeStrangerPanel::YaoYueCloseCallback(Handle<CProcess> /*process*/) {
  if (std::exchange(meetingOver, true) || !m_TryC) return;
  zhaoren->SetActive(false);
  RawImage2->GetGameObject()->SetActive(false);
  ImageLove->GetGameObject()->SetActive(false);
  ResumeHome();
  CoroutineMgr::Instance()->MyStartCoroutine(
      PlayeTips(ToI18n("ActivityValue") + "+" + std::to_string(m_TryC->ActivityAdd), 0));
  CoroutineMgr::Instance()->MyStartCoroutine(
      PlayeTips(ToI18n("_txt_txtPropName") + "+" + std::to_string(m_TryC->FavorAdd), kSecondTip));
  RewardPanel::ShowReward(
      m_TryC->rewardList, [] {}, false, false, false);
  OnShowYaoYue(m_TryC->HeroID);
  FreshAct(dpdClass->Value());
  GuideManager::RaiseTrigger(GuideManager::TriggerType::InitOver, "RewardOver");
}

}  // namespace vorda
