/*
 * Lets the player choose with a slider how many tanuki points to spend, sends that number to the
 * server and plays a short scene when the reply calls back. The slider, the cost and the recovered
 * amount show one whole number, kept in step by hand because the code sets the slider without
 * raising its event. The scene is a coroutine that outlives waits, so it tests the panel before
 * touching it again, and it ends by showing the result dialog.
 */
#include "home/screens/newbie_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/time/coroutine_mgr.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/anim/animator.h"
#include "engine/object/random.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "net/records/constants.h"
#include "net/requests/home_protocols.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/help/help_info.h"

namespace vorda {
namespace {

constexpr int kLayout = 5;
constexpr char kTanuki[] = "limao";
constexpr char kFlowers[] = "Effect/Prefabe/uieffect_honjin_lihua";
constexpr float kFlowerLife = 30;
constexpr int kFlowerLayer = 10;

int TanukiPoints() { return PlayerResources::Instance()->GetItemCount(Game::GOODS_ID::GOODS_ID_TANUKI); }

}  // namespace

int NewbiePanel::GetLayout() const { return kLayout; }

void NewbiePanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnClose->AddClickEvent(Bind(this, &NewbiePanel::Close));
  btndlg->AddClickEvent(Bind(this, &NewbiePanel::Close));
  btnRecovey->AddClickEvent(Bind(this, &NewbiePanel::btnRecoveycb));
  HelpInfoManager::Instance().Regist(help);
  sliderInfo->onValueChanged.Add(Bind(this, &NewbiePanel::onValueChangedcb));
  // The animator stays off until Display turns it on, one frame before the first clip is played.
  limao->SetEnabled(false);
}

void NewbiePanel::OnShow() {
  CBBridgePanelBase::OnShow();
  ShowData();
}

void NewbiePanel::ShowData() {
  const int held = TanukiPoints();
  txtNowvalue->SetText(std::to_string(held));
  txtMaxLimitvalue->SetText(std::to_string(PlayerResources::Instance()->_LimitData.MaxTanuki));
  // The slider runs from 1 to the amount held, and these bounds cover the case of nothing to
  // spend: 7 held gives 1 to 7, and 0 held gives 0 to 0.
  const int lowest = std::min(1, held);
  const int highest = std::max(0, held);
  txtMinvalue->SetText(std::to_string(lowest));
  txtMaxvalue->SetText(std::to_string(highest));
  // The range goes first, so that the value set next already lies within it. As that value raises
  // no event, ShowChosen is called directly.
  sliderInfo->SetRange(static_cast<float>(lowest), static_cast<float>(highest));
  sliderInfo->SetValueWithoutNotify(static_cast<float>(highest));
  ShowChosen(highest);
  dlgvalue->SetText("+" + std::to_string(highest));
}

void NewbiePanel::onValueChangedcb(float value) {
  // Drops the fraction, so 3.9 becomes 3. The whole number is written back without notifying,
  // since an event would call this method again.
  const int count = static_cast<int>(value);
  sliderInfo->SetValueWithoutNotify(static_cast<float>(count));
  ShowChosen(count);
}

void NewbiePanel::ShowChosen(int count) {
  txtCostvalue->SetText(std::to_string(count));
  txtRecoveyvalue->SetText(std::to_string(count));
}

void NewbiePanel::btnRecoveycb() {
  const int count = static_cast<int>(sliderInfo->Value());
  // Fixed when the button is pressed, so moving the slider while the reply is awaited does not
  // change the amount in the dialog.
  dlgvalue->SetText("+" + std::to_string(count));
  TanukiCervtProtocol::SendRPC(Bind(this, [this] { CoroutineMgr::Instance()->MyStartCoroutine(Display(this)); }),
                               count);
}

Routine NewbiePanel::Display(Handle<NewbiePanel> panel) {
  const int nnn = engine::Random::Range(0, 100);
  const bool first = nnn < 50;
  panel->txtqipao->SetText(ExtentionNorra::ToI18n(first ? "TANUKI_1" : "TANUKI_2"));
  co_await engine::NextFrame();
  if (!panel) co_return;
  panel->limao->SetEnabled(true);
  panel->pppp->SetActive(false);
  co_await engine::NextFrame();
  if (!panel) co_return;
  panel->limao->Play("newbie_limao");
  co_await engine::Seconds(0.667f);
  // The second line is not tied to the panel: it is heard even when the panel has been closed, and is not cut short
  // by closing it.
  if (!first) SoundManager::Instance()->Recite(kTanuki, "111", nullptr, false);
  if (!panel) co_return;
  if (first) SoundManager::Instance()->Recite(kTanuki, "110", panel, false);
  co_await engine::Seconds(2);
  if (!panel) co_return;
  panel->limao->Play("newbie_limao2");
  co_await engine::Seconds(1.5f);
  if (!panel) co_return;
  // The 6 goes to a parameter that LoadEffect ignores; the flowers' life is kFlowerLife. With a
  // back time of 0 the scene goes on without waiting for them to end.
  co_await CoroutineMgr::Instance()->MyStartCoroutine(
      LoadEffect(kFlowers, 6, 0, panel->limao->GetGameObject(), kFlowerLayer));
  co_await engine::Seconds(2.5f);
  if (!panel) co_return;
  panel->dlg->SetActive(true);
  panel->limao->GetGameObject()->SetActive(false);
}

Routine NewbiePanel::LoadEffect(std::string res, float /*duringtime*/, float backTime, Handle<GameObject> root,
                                int layer) {
  const std::shared_ptr<CBEffectInstance> flowers = CBEffectPool::Instance()->PlayUIEffect(res, kFlowerLife, true);
  // Without an effect or a root nothing is placed, but the wait below still runs and the scene
  // keeps its timing.
  if (flowers && flowers->Effect() && root) {
    const Handle<GameObject> effect = flowers->Effect();
    effect->GetTransform()->SetPosition(GetPos(root->GetTransform()->Position()));
    if (const Handle<EffectGroup> group = effect->GetComponent<EffectGroup>()) group->RunTimeSetting(layer, 0);
  }
  co_await engine::Seconds(backTime);
}

Vector3 NewbiePanel::GetPos(Vector3 position) {
  Vector3 screen = CBGameUIManager::Instance()->UICamera()->WorldToScreenPoint(position);
  // The depth was measured from the UI camera and means nothing to the effect camera, so only the
  // screen position is carried over.
  screen.z = 0;
  return CBEffectPool::Instance()->EffectCamera()->ScreenToWorldPoint(screen);
}

}  // namespace vorda
