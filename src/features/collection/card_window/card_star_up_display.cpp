/*
 * Plays the full-screen reveal after a card gains stars. ShowCardStarUp stores its arguments,
 * fills the labels and pictures, and then starts the Play routine, which reads those stored fields
 * as it moves from one timed step to the next. Play and OnBtnBlankClick talk through flags: the
 * routine polls isShowDialog and waitClick once a frame, and a tap clears them. The flag finish is
 * set at the very end, and from then on a tap may close the panel and the skill cells open their
 * tips. Disposing the panel refreshes the card window if that is still open.
 */
#include "features/collection/card_window/card_star_up_display.h"

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "core/visuals/looks.h"
#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/cards/card_series_design.h"
#include "design/cards/star_levels.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/profile/icon_configs.h"
#include "engine/anim/animator.h"
#include "engine/render/render_texture.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "features/collection/card_window/grow_road_detail_panel.h"
#include "features/collection/card_window/hero_property.h"
#include "features/guide/guide_manager.h"
#include "features/portrait/chibis.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "platform/share/share_panel.h"
#include "platform/sound/sound_manager.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/dialogs/skill_tips_panel.h"
#include "ui/displays/effect_loading.h"
#include "ui/displays/stars_level.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/screen/animator_times.h"
#include "ui/widgets/text/text_mesh_writer_tool.h"

namespace vorda {
namespace {

constexpr int kPortraitCamera = 1;
constexpr int kSkillTipsPage = 1;
constexpr int kChibiOrder = 8;
constexpr int kPetalGroupOffset = 8;
constexpr int kChibiWaitFrames = 3;
constexpr float kChibiMix = 0.2f;
/// The new star's effect moves along the stars, this far apart.
constexpr float kStarSpacing = 50;
// Local x of the star effect for a nextStar of 0. A nextStar of 4 gives 4 * 50 - 170 = 30.
constexpr float kStarOrigin = -170;
/// "starup4" has run this long when the star is lit, and this much longer when the stars are redrawn.
constexpr float kStarLitAfter = 1.5f;
// Play waits for this and kStarLitAfter first, then for what is left of "starup4". With a clip of
// 3 seconds, 1.5 + 0.5 leave a last wait of 1 second, so changing either value keeps the total the
// same.
constexpr float kStarsRedrawnAfter = 0.5f;
constexpr float kBadgeSlide = 0.5f;
constexpr float kBadgeRest = 0.3f;
constexpr char kGlow01[] = "Effect/Prefabe/uieffect_juexing_glow01";
constexpr char kGlow02[] = "Effect/Prefabe/uieffect_juexing_glow02";
constexpr char kGlow03[] = "Effect/Prefabe/uieffect_juexing_glow03";
constexpr char kFavorCapPicture[] = "uimain/lottery/lottery_icon_jibanshagnxian";
constexpr char kSpaPicture[] = "uimain/starup/starup_icon_yuyijiesuo";
constexpr char kDisplayOver[] = "starUpDislayOver";
/// The favor cap before and after, on either side of the tip's arrow.
constexpr char kFavorCapLine[] = "{0}                          {1}";

std::string L(std::string_view key) { return ExtentionNorra::ToI18n(key); }

void ClearEffects(Handle<Transform> anchor) { ExtentionNorra::ClearChild(anchor->GetGameObject()); }

// Exactly one of the two backgrounds is on afterwards. A null skill counts as not BaseSp and gets
// `other`.
void ShowSkillBackground(const SkillConfig* skill, Handle<GameObject> other, Handle<GameObject> baseSp) {
  const bool isBaseSp = skill && skill->type == SkillKind::BaseSp;
  other->SetActive(!isBaseSp);
  baseSp->SetActive(isBaseSp);
}

// Where a badge goes when it is the only one: (100, 0) and (200, 0) give (150, 0). Both points
// need the same parent, since these are local positions.
Vector2 Middle(Handle<RectTransform> a, Handle<RectTransform> b) {
  return (Vector2(a->LocalPosition()) + Vector2(b->LocalPosition())) / 2.0f;
}

}  // namespace

// A skill cell

void CardStarUpDisplay::SkillInfo::OnReady() {
  GridItem::OnReady();
  skillIcon->AddClickEvent(Bind(this, &SkillInfo::OnTap));
}

void CardStarUpDisplay::SkillInfo::OnRefresh() {
  const SkillConfig* skill = Data().config;
  // Without a config the icon keeps the picture it had; the background is still chosen below.
  if (skill) UtilGame::ShowImage(skillIcon->Source()->GetComponent<engine::Image>(), skill->icon);
  ShowSkillBackground(skill, bg01, bg02);
}

void CardStarUpDisplay::SkillInfo::OnTap() {
  const Handle<CardStarUpDisplay> display = CBGameUIManager::Instance()->GetPanel<CardStarUpDisplay>();
  // Ignores taps until the reveal has run to its end, so a tips panel can't open over a running
  // step. When no display is open, the tap goes through.
  if (display && !display->Finished()) return;
  if (Data().config) SkillTipsPanel::Show(Data().config->id, nullptr, kSkillTipsPage);
}

// The reveal

void CardStarUpDisplay::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBlank->AddClickEvent(Bind(this, &CardStarUpDisplay::OnBtnBlankClick));
  btnShare->AddClickEvent([] { SharePanel::Show(SharePanel::ShareType::StarUp); });
  // Hosts Play and the CloseTip routines nested in it. It must exist before ShowCardStarUp is
  // called.
  behaviour = Source()->AddComponent<Component>();
  animator = Source()->GetComponent<engine::Animator>();
  starUp->SetActive(false);
}

void CardStarUpDisplay::onActive() {
  CBBridgePanelBase::onActive();
  // Play turns this on only after the opening effect, so each activation has to start with it
  // hidden.
  starUp->SetActive(false);
}

void CardStarUpDisplay::OnDispose() {
  CBBridgePanelBase::OnDispose();
  // While the guide is still running, the end of this panel is reported to it, under the name in
  // kDisplayOver.
  if (!GuideManager::IsGuideOver()) GuideManager::RaiseTrigger(GuideEnums::TriggerType::InitOver, kDisplayOver);
  // The card window may already be gone. If it is there, its property tab and the window itself
  // are redrawn to show the new stars.
  if (const Handle<GrowRoadDetailPanel> window = CBGameUIManager::Instance()->GetPanel<GrowRoadDetailPanel>()) {
    window->PropertyPanel->Fresh();
    GrowRoadDetailPanel::FreshPanel(false);
  }
}

// Everything is filled in before the routine starts on the last line, because Play reads the
// fields set here: the card, the step counts, the icon, the spa flag, the favor gain and
// hasNewSkin.
void CardStarUpDisplay::ShowCardStarUp(std::shared_ptr<Card> shown, int nextStar, int oldStar, int icon, bool spa,
                                       int favor, bool isInherit) {
  card = std::move(shown);
  nextStarLevel = nextStar;
  oldStarLev = oldStar;
  newIcon = icon;
  newSpa = spa;
  addFavor = favor;
  const CardConfig& design = *card->config;
  // Either step may have no row in the table, here or for nextStar below; its level cap is then
  // left blank.
  startUpgrade = CardStarUpgradeConfig::_()->GetItem(design.CardId, oldStar);
  // The stars show the old count until Play redraws them with nextStarLevel. An inheritance begins
  // from an empty row.
  starsLevel->SetCount(isInherit ? 0 : oldStar, card->StarMax(), 0, false);
  const Vector3 star = effectStar->LocalPosition();
  effectStar->SetLocalPosition({nextStar * kStarSpacing + kStarOrigin, star.y, star.z});
  txtName->SetText(design.HeroName());
  const CardStarUpgradeConfig* reached = CardStarUpgradeConfig::_()->GetItem(design.CardId, nextStar);
  txtLevelMaxPre->SetText(startUpgrade ? std::to_string(startUpgrade->levelMax) : "");
  txtLevelMaxPost->SetText(reached ? std::to_string(reached->levelMax) : "");
  if (const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(design.HeroId)) {
    // The hero's cap already includes the gain, so the old one is worked out backwards: a cap of
    // 120 with a gain of 20 shows 100 before and 120 after.
    const std::string before = std::to_string(hero->FavorLevelMax - favor);
    const std::string after = std::to_string(hero->FavorLevelMax);
    txtFavorLevelMaxPre->SetText(before);
    txtFavorLevelMaxPost->SetText(after);
    unlockTip->SetText(Format(kFavorCapLine, before, after));
  }
  // The text key ends in the big star, not the step count: when GetStarLevel returns 2, the key is
  // "_txt_CardStarUpDisplay_Text_2".
  skillTxt->SetText(L(Format("_txt_CardStarUpDisplay_Text_{0}", CoreUtils::GetStarLevel(nextStar))));
  UtilGame::ShowImage(
      title, nextStar == design.totalMaxStar() ? "uimain/txt/starup_txt_juexing_man" : "uimain/txt/starup_txt_juexing");
  std::vector<UnlockSkillInfo> unlocked;
  // The list takes its entries by value, so each one is copied out of the pointer that the card
  // returns.
  for (const UnlockSkillInfo* each : card->GetUnlockSkillList(nextStar, oldStar)) unlocked.push_back(*each);
  skill->SetActive(!unlocked.empty());
  skillList->SetData(std::move(unlocked), -1);
  prop->SetActive(oldStar < nextStar);
  // -1 stands for no new skin, here and in ShowChibi and Play.
  hasNewSkin = HeroConfig::GetHeroUnlockNewSkin(nextStar, design.CardId, oldStar);
  // When a skin is unlocked, the reveal opens with the painting of the card's design, so that Play
  // can swap in the new one in view of the player. Otherwise the card's current painting is used
  // throughout.
  ShowPainting(hasNewSkin == -1 ? card->PaintingID() : design.PaintingID());
  // Black turns the painting into a silhouette. Play fades it to white, which brings back its own
  // colours.
  imgArtist->SetColor(Color::kBlack);
  ShowChibi();
  UtilGame::LoadEffect(effectSDRes, effectSD1->GetGameObject());
  // Hidden until the last step of Play, where CheckOpenFunction decides whether the button
  // appears.
  btnShare->Source()->SetActive(false);
  behaviour->StartRoutine(Play(this));
}

void CardStarUpDisplay::ShowPainting(int paintingID) {
  imgArtist->SetTexture(
      PaintingMgr::ShowUIPainting(paintingID, SceneType::Battle, false, Vector2(0), "", "", kPortraitCamera)
          .As<engine::Texture>());
  imgArtist->GetGameObject()->SetActive(true);
}

void CardStarUpDisplay::ShowChibi() {
  // Follows the same rule as the painting: the design's own figure before a new skin, the card's
  // current one otherwise.
  const std::string path = hasNewSkin == -1 ? card->sdPath() : card->config->SDResPath();
  UtilGame::CreateAnimationMono(path, Bind(this, [this](Handle<SpineAnimationMono> figure) {
                                  // The figure arrives through a callback, and may be null. It
                                  // goes under effectSD, whose children Play clears when the
                                  // opening effect is over.
                                  if (!figure) return;
                                  const Handle<Transform> place = figure->GetTransform();
                                  place->SetParent(effectSD, false);
                                  place->SetLocalPosition({0, 0, 0});
                                  ExtentionNorra::SetAsParentLayer(figure->GetGameObject());
                                  ExtentionNorra::SetOrder(Handle<Component>(figure), kChibiOrder);
                                  CBGameUIManager::Instance()->ResetEffectLayer(figure->GetGameObject());
                                  figure->WaitToPlay("idle", kChibiWaitFrames, true, 0, kChibiMix);
                                }));
}

void CardStarUpDisplay::ShowPetals() {
  const Handle<GameObject> petals = AssetBundleManager::Instance()->InstantiatePrefab(effectSakuraRes);
  // The petals are decoration only: if the prefab can't be made, the reveal goes on without them.
  if (!petals) return;
  ExtentionNorra::SetUIParent(petals, effectSakura);
  petals->GetTransform()->SetLocalScale(Vector3(1));
  if (const Handle<EffectGroup> group = petals->GetComponent<EffectGroup>()) group->OffsetOrderIndex(kPetalGroupOffset);
  CBGameUIManager::Instance()->ResetEffectLayer(petals, 1);
}

void CardStarUpDisplay::PopTip(const std::string& picture, const std::string& line1, const std::string& line2) {
  // The object has to be active before its animator is told to play. It is inactive at first and
  // is switched off again by Play after each tip.
  unlockact->GetGameObject()->SetActive(true);
  UtilGame::ShowImage(unlockPos1, picture);
  tips1->SetText(line1);
  tips2->SetText(line2);
  unlockact->Play("tips_pop");
  UtilGame::LoadEffect(kGlow03, effectPos2->GetGameObject(), nullptr, -1);
  // Set last, and cleared by the next tap that reaches it. Each PopTip is followed by a CloseTip,
  // which waits on this flag; without that pairing the tip would never leave.
  waitClick = true;
}

Routine CardStarUpDisplay::CloseTip(Handle<CardStarUpDisplay> self) {
  while (self->waitClick) co_await engine::NextFrame();
  self->unlockact->Play("tips_pop01");
  ClearEffects(self->effectPos2);
  // Waits out the closing clip, so that the caller can deactivate the tip without cutting it off.
  co_await engine::Seconds(UtilGame::GetAnimatorTime(self->unlockact, "tips_pop01"));
}

void CardStarUpDisplay::MoveBadge(Handle<RectTransform> badge, Vector2 to) {
  badge->GetGameObject()->SetActive(true);
  badge->SetLocalPosition(pos0->LocalPosition());
  // The end points are local positions but the tween works on anchored ones, so only the
  // difference is added. With pos0 at (0, -50) and a target of (100, -50), the badge moves by
  // (100, 0) from its anchored start. This relies on the badge having been put at pos0 just
  // before.
  engine::Tweens::AnchoredMove(badge, badge->AnchoredPosition() + to - Vector2(pos0->LocalPosition()), kBadgeSlide)
      ->SetEase(engine::Ease::Linear);
}

// Static, with the panel passed as a handle, so the routine's frame holds its own reference to it.
// Steps are paced by fixed waits that match clips and tweens; changing one means checking the
// other.
Routine CardStarUpDisplay::Play(Handle<CardStarUpDisplay> self) {
  co_await engine::Seconds(2.5f);
  ClearEffects(self->effectSD1);
  UtilGame::LoadEffect(kGlow01, self->effectSD3->GetGameObject());
  co_await engine::Seconds(0.5f);

  // This removes the opening glows and also the chibi, which hangs under effectSD. The painting
  // takes over from here.
  for (const Handle<Transform> anchor : {self->effectSD, self->effectSD1, self->effectSD3}) ClearEffects(anchor);
  self->unlockact->GetGameObject()->SetActive(false);
  self->starInfo->SetActive(false);
  self->starUp->SetActive(true);
  self->favorInfoAni->GetGameObject()->SetActive(false);
  engine::Tweens::Recolor(self->imgArtist, Color::kWhite, 0.5f)->SetEase(engine::Ease::Linear);
  // As long as the fade from the silhouette, so the next step starts with the painting fully lit.
  co_await engine::Seconds(0.5f);

  if (self->hasNewSkin != -1) {
    self->animator->SetEnabled(true);
    self->animator->Play("starup1");
    ClearEffects(self->effectSD);
    UtilGame::LoadEffect(kGlow02, self->effectSD->GetGameObject());
    co_await engine::Seconds(1.2f);
    // The new painting is put in 1.2 seconds into the glow, which helps to cover the swap. If the
    // skin has no row, the old painting stays.
    if (const CardSeriesDesign* skin = CardSeriesDesign::_()->GetData(self->hasNewSkin, SkinType::Advance)) {
      self->ShowPainting(skin->PaintingID);
    }
    co_await engine::Seconds(0.8f);
  }

  self->animator->SetEnabled(true);
  self->animator->Play("starup3");
  // Set before the text starts, since the loop below holds the reveal until a tap clears it. The
  // end of the text only sets isDialogFinish; the reveal doesn't go on by itself.
  self->isShowDialog = true;
  const PaintingConfig* painting = PaintingConfig::_()->GetData(self->card->PaintingID(), SceneType::Normal);
  if (const DialogConfig* line = painting ? DialogConfig::_()->GetData(painting->upgrade) : nullptr) {
    self->txtDialog->Play(line->Text(), Bind(self, [self](bool) { self->isDialogFinish = true; }));
    SoundManager::Instance()->Recite(self->card->config->IntrinsicPinyinName(), line->soundID, self, true);
  }
  while (self->isShowDialog) co_await engine::NextFrame();
  self->animator->Play("starup4");
  co_await engine::Seconds(kStarLitAfter);

  if (self->oldStarLev < self->nextStarLevel) {
    // Big stars count from 1 and the images from 0, so a star level of 3 lights images[2]. The
    // range check covers a level of 0 and a row with fewer images.
    const int lit = CoreUtils::GetStarLevel(self->nextStarLevel) - 1;
    const std::vector<Handle<engine::Image>>& stars = self->starsLevel->images;
    if (lit >= 0 && lit < std::ssize(stars)) UtilGame::LoadEffect(effectStarRes, stars[lit]->GetGameObject());
  }
  co_await engine::Seconds(kStarsRedrawnAfter);
  self->starsLevel->SetCount(self->nextStarLevel, self->card->StarMax(), 0, false);
  co_await engine::Seconds(UtilGame::GetAnimatorTime(self->animator, "starup4") - kStarLitAfter - kStarsRedrawnAfter);

  if (self->addFavor < 1) {
    // With no favor gain the favor block stays hidden, and the badges move up into its place.
    self->unlockTipAni->SetLocalPosition(self->favorInfoAni->LocalPosition());
  } else {
    self->favorInfoAni->GetGameObject()->SetActive(true);
    self->bg_continue->SetActive(true);
    self->unlockTip->GetTransform()->Parent()->GetGameObject()->SetActive(true);
    // Nested routines keep the tips in order: favor cap, head icon, spa. Each must be tapped away
    // before the next one pops up.
    self->PopTip(kFavorCapPicture, L("newCardUnlock1"), "");
    co_await self->behaviour->StartRoutine(CloseTip(self));
    self->unlockTip->GetTransform()->Parent()->GetGameObject()->SetActive(false);
    self->unlockact->GetGameObject()->SetActive(false);
  }

  self->bg_continue->SetActive(true);
  self->unlockTipAni->GetGameObject()->SetActive(self->newSpa || self->newIcon != -1);
  if (self->newIcon != -1) {
    const IconConfig* icon = IconConfig::_()->GetData(self->newIcon);
    const std::string picture = icon ? icon->ResPath : "";
    UtilGame::ShowImage(self->userhead, picture);
    self->PopTip(picture, L("unlockHead_1"), L("unlockHead_2"));
    co_await self->behaviour->StartRoutine(CloseTip(self));
    self->unlockact->GetGameObject()->SetActive(false);
    self->MoveBadge(self->unlock02,
                    self->newSpa ? Vector2(self->pos2->LocalPosition()) : Middle(self->pos1, self->pos2));
    co_await engine::Seconds(kBadgeRest);
  }
  if (self->newSpa) {
    self->PopTip(kSpaPicture, L("unlockSpa_1"), L("unlockSpa_2"));
    co_await self->behaviour->StartRoutine(CloseTip(self));
    self->unlockact->GetGameObject()->SetActive(false);
    self->MoveBadge(self->unlock01,
                    self->newIcon == -1 ? Middle(self->pos1, self->pos2) : Vector2(self->pos1->LocalPosition()));
    co_await engine::Seconds(kBadgeRest);
  }

  PlayerResources::Instance()->CheckOpenFunction(self->btnShare, FunctionID::FunctionID_Share);
  // Last on purpose: from here a tap on the blank area closes the panel, and the skill cells
  // respond.
  self->finish = true;
}

// The flags are tested in the order in which the reveal uses them. After the dialog, a tap that
// finds neither waitClick nor finish set does nothing, so it can't skip an animation.
void CardStarUpDisplay::OnBtnBlankClick() {
  if (isShowDialog) {
    if (isDialogFinish) {
      // Lets Play leave its loop and start "starup4".
      isShowDialog = false;
      ShowPetals();
    } else {
      // A tap during the line ends it early; going on takes another tap.
      txtDialog->Stop(false);
      isDialogFinish = true;
    }
  } else if (waitClick) {
    waitClick = false;
  } else if (finish) {
    CBGameUIManager::Instance()->CloseWindow(PanelName());
  }
}

}  // namespace vorda
