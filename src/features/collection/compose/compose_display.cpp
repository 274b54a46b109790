#include "features/collection/compose/compose_display.h"

#include <cmath>

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/text/text.h"
#include "design/cards/card_config.h"
#include "design/cards/skill_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "engine/anim/animator.h"
#include "engine/object/global.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/portrait/chibis.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/displays/stars_level.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/animation/animation_event_controller.h"
#include "ui/widgets/text/text_mesh_writer_tool.h"

namespace vorda {
namespace {

constexpr int kLayout = 13;
constexpr char kDetailState[] = "ComposeDisplayDetail";
constexpr Vector2 kPortraitOffset{0, 0};
constexpr int kUICamera1 = 1;
/// A property of x.5 stars or so draws a half star after the whole ones.
constexpr float kHalfStarFrom = 0.1f;

void ShowStars(Handle<PropertyStarsLevel> row, float value) {
  const float whole = std::floor(value);
  row->SetCount(static_cast<int>(whole), value - whole > kHalfStarFrom);
}

}  // namespace

std::shared_ptr<Card> ComposeDisplay::card = engine::FirstValue<card>();

void ComposeDisplay::CheckNewCard(int cardID) {
  const CardConfig* design = CardConfig::_()->GetData(cardID);
  const std::shared_ptr<Hero> hero = design ? PlayerResources::Instance()->GetHero(design->HeroId) : nullptr;
  isNew = !hero || std::ranges::find(hero->CardHistorys, cardID) == hero->CardHistorys.end();
}

void ComposeDisplay::SetCloseCallback(Action<> callback) { _OnClose = std::move(callback); }

int ComposeDisplay::GetLayout() const { return kLayout; }

void ComposeDisplay::OnReady() {
  btnBlank->AddClickEvent(Bind(this, [this] { animatorMono->Play(kDetailState, 0); }));
  btnOk->AddClickEvent(Bind(this, &ComposeDisplay::OnOk));
  // The typing outlives a display closed meanwhile, and looks for it after each wait.
  animatorMono->AddAnimationClipEvent(
      Bind(this, [this](int) { AssetBundleManager::Instance()->StartRoutine(TypeDialog(this)); }));
}

void ComposeDisplay::OnShow() {
  CBBridgePanelBase::OnShow();
  const std::shared_ptr<Card> shown = card;
  if (!shown) return;
  const CardConfig& cc = *shown->config;
  const HeroConfig* hero = cc.HeroConf();
  txtName->SetText(hero ? hero->CVName : "");
  UtilGame::ShowImage(texName, cc.ArtNameImage());
  UtilGame::ShowImage(texStar, "UIMain/Common/Hero_img_" + ToLower(engine::EnumName(cc.Rarity)));
  lihui->SetTexture(
      PaintingMgr::ShowUIPainting(cc.PaintingID(), SceneType::Normal, false, kPortraitOffset, "", "", kUICamera1)
          .As<engine::Texture>());
  lihui->SetNativeSize();
  txtDlgname->SetText(cc.HeroName());
  const DialogConfig* line = cc.dlgid.empty() ? nullptr : DialogConfig::_()->GetData(cc.dlgid.front());
  txtDlgCOnent->SetContent(line ? ExtentionNorra::ToI18n(line->text) : "");
  txtDlgCOnent->GetGameObject()->SetActive(false);
  txtSp->SetText(cc.BaseSkillName());
  if (const SkillConfig* skill = SkillConfig::_()->GetData(cc.squareskillid))
    UtilGame::ShowImage(texSpicon, skill->icon);
  ShowStars(attack, cc.att);
  ShowStars(stam, cc.sta);
  ShowStars(wf, cc.def);
  ShowStars(mf, cc.pro);
  ShowChibi();
  newImage->SetActive(isNew);
}

// She stands under `sdpos`, which gives her size and follows the layout that places it after she has loaded: a place
// in the world taken when she loads puts her half a card away. She draws one above the display's canvas: panels take
// orders from 100 up in steps of 100, and this display always opens over another screen, so a fixed order of 150 would
// leave her under its card, unseen. A display shown again keeps one chibi.
void ComposeDisplay::ShowChibi() {
  for (int i = sdpos->ChildCount() - 1; i >= 0; --i) engine::Destroy(sdpos->Child(i)->GetGameObject());
  const Handle<ComposeDisplay> self = this;
  UtilGame::CreateSD(*card->config, [self](Handle<SpineAnimationMono> chibi) {
    if (!chibi) return;
    if (!self) return engine::Destroy(chibi->GetGameObject());
    ExtentionNorra::SetLayer(chibi->GetGameObject(), engine::Layers::kUi);
    chibi->GetTransform()->SetParent(self->sdpos, false);
    chibi->GetTransform()->SetLocalPosition({0, 0, 0});
    chibi->Play("idle", true, 1, 0.2f);
    CBGameUIManager::Instance()->ResetEffectLayer(chibi->GetGameObject(), 1, true);
  });
}

Routine ComposeDisplay::TypeDialog(Handle<ComposeDisplay> self) {
  if (!self) co_return;
  self->txtDlgCOnent->GetGameObject()->SetActive(true);
  co_await self->txtDlgCOnent->Play();
  if (!self) co_return;
  if (const Handle<engine::Animator> animator = self->animatorMono->Anim()) animator->SetEnabled(false);
  self->txtDlgCOnent->Stop(false);
  self->btnBlank->GetButton()->SetInteractable(true);
}

void ComposeDisplay::OnOk() {
  if (_OnClose) _OnClose();
  Close();
}

void ComposeDisplay::OnDispose() {
  card = nullptr;
  CBBridgePanelBase::OnDispose();
}

}  // namespace vorda
