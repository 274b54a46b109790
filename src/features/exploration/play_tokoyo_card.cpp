/*
 * Shows one team slot by building a card widget under the rarity frame and drawing the HP with two
 * bars. `SetData` starts both bars at full, so the HP left in the layer has to be set after it.
 * Taps on the frame and on the card widget end in the same `OnClick`.
 */
#include "features/exploration/play_tokoyo_card.h"

#include "core/objects/hierarchy.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/image.h"
#include "player/card.h"
#include "ui/displays/cards/card_widget.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/pool/obj_pool.h"

namespace vorda {
namespace {

constexpr float kBarSeconds = 0.5f;

}  // namespace

void PlayTokoyoCard::OnReady() { imgRarity->AddClickEvent(Bind(this, &PlayTokoyoCard::OnClick)); }

void PlayTokoyoCard::OnClick() {
  // Read at the tap itself, so the screen may set or clear it after the slot is ready.
  if (emptyClick) emptyClick();
}

void PlayTokoyoCard::SetData(std::shared_ptr<Card> card, bool isUp) {
  imgHPBg->GetGameObject()->SetActive(true);
  imgHPFg->GetGameObject()->SetActive(true);
  imgUp->SetActive(isUp);
  UpdateHP(1);
  // An emptied slot keeps no captain mark of the card that stood there.
  imgCaptain->SetActive(card && card->IsCaptain());
  const Handle<RectTransform> frame = imgRarity->GetRectTransform();
  if (!card) {
    CBGameUIManager::Instance()->GetObjPool()->ReleasePoolObj(frame->GetGameObject());
    ExtentionNorra::ClearChild(frame);
    return;
  }
  UtilGame::CreateCard(frame, card.get(), Bind(this, &PlayTokoyoCard::OnClick));
}

void PlayTokoyoCard::UpdateHP(float percent) {
  imgHPBg->SetFillAmount(percent);
  imgHPFg->SetFillAmount(percent);
}

void PlayTokoyoCard::PlusHP(float percent) {
  imgHPBg->SetFillAmount(percent);
  engine::Tweens::FillAmount(imgHPFg, percent, kBarSeconds);
}

// From 1 to 0.6, the front bar shows 0.6 at once and the back one takes half a second to reach it,
// which keeps the loss visible meanwhile.
void PlayTokoyoCard::MinusHP(float percent) {
  imgHPFg->SetFillAmount(percent);
  engine::Tweens::FillAmount(imgHPBg, percent, kBarSeconds);
}

}  // namespace vorda
