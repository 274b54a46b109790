/*
 * Draws one star box from the reward handed to Update and answers taps on it. The reward's state
 * decides both the look and the tap: a box that can be taken plays its opening and glows, and a
 * tap sends the claim, while in any other state a tap lists the contents. Update must run before a
 * tap has any effect. When the claim is answered, the gained card or reward is shown, the box is
 * redrawn and the selection panel refreshes its layers.
 */
#include "features/exploration/tokoyo_reward_view.h"

#include "design/cards/card_config.h"
#include "design/cards/card_enums.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/reward_config.h"
#include "engine/ui/canvas/image.h"
#include "features/exploration/play_tokoyo_select.h"
#include "features/ports.h"
#include "net/requests/excursion_protocols.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/displays/effect_loading.h"
#include "ui/displays/reward_panels.h"
#include "ui/displays/stars_level.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/animation/animator_event.h"
#include "ui/widgets/holders/holders.h"

namespace vorda {
namespace {

constexpr char kOpening[] = "box_act";

// A hero the player does not own counts as having no home base.
bool HasHomeBase(const CardConfig& card) {
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(card.HeroId);
  return hero && hero->OpenHonjin;
}

void ShowContents(const RewardWrap& reward, const std::string& status) {
  RewardDialogPanel::Show(reward.config->itemList, ExtentionNorra::ToI18n("StarRewardTitle"), status, nullptr,
                          ExtentionNorra::ToI18n("common-ok"), std::nullopt, nullptr);
}

}  // namespace

void TokoyoRewardView::OnReady() {
  btnClick->AddClickEvent(Bind(this, &TokoyoRewardView::onClick));
  parentSelect = CBGameUIManager::Instance()->GetPanel("PlayTokoyoSelect").As<PlayTokoyoSelect>();
}

void TokoyoRewardView::Update(std::shared_ptr<RewardWrap> shown, int layerID, int stars, int meetCount,
                              Color grayColor) {
  reward = std::move(shown);
  layer = layerID;
  starCount = stars;
  // With a meetCount of 2 and three images, images 0 and 1 turn white and image 2 takes the grey.
  for (int i = 0; i < std::ssize(starsLevel->images); ++i) {
    starsLevel->images[i]->SetColor(i < meetCount ? Color(1, 1, 1, 1) : grayColor);
  }
  ShowState();
}

void TokoyoRewardView::ShowState() {
  rewardBox->SetState(static_cast<int>(reward->state));
  const bool canGet = reward->state == RewardState::CanGet;
  if (canGet) {
    animatorEvent->Play(kOpening);
  } else {
    animatorEvent->SetState(kOpening, 0);
  }
  ShowGlow(canGet);
}

void TokoyoRewardView::ShowGlow(bool shown) {
  // Made only when first shown and kept afterwards, so hiding a glow that never existed does
  // nothing. If the effect could not be made, the next showing tries again.
  if (shown && !rfmEffect) {
    const Handle<GameObject> glow = UtilGame::ShowEffectAtUiScale(animatorEvent->GetTransform(), effectRes);
    rfmEffect = glow ? glow->GetTransform() : nullptr;
  }
  if (rfmEffect) rfmEffect->GetGameObject()->SetActive(shown);
}

void TokoyoRewardView::onClick() {
  if (!reward) return;
  switch (reward->state) {
    case RewardState::Got: return ShowContents(*reward, ExtentionNorra::ToI18n("StarRewardReceived"));
    case RewardState::None:
      return ShowContents(*reward, ExtentionNorra::_ToI18nFormate("StarRewardCondition", reward->StarCount));
    case RewardState::CanGet: break;
  }
  // A box that holds a card presents the first one in place of the reward popup; whether she is new, and whether she
  // opens her home base, is known only before the box is taken.
  const RewardConfig* row = reward->config;
  const std::vector<const CardConfig*> cards = UtilGame::ParseCard(row->itemList);
  const CardConfig* card = cards.empty() ? nullptr : cards.front();
  const bool isNewCard = card && PlayerResources::Instance()->CheckNewCard(card->CardId);
  // All three must hold: the card is new, it is not of the Battle rarity, and its hero has no open
  // home base yet.
  const bool isUnlockFunc = isNewCard && card->cardRarityType != CardRarityType::Battle && !HasHomeBase(*card);
  const Handle<TokoyoRewardView> view = this;
  TokoyoGetAwardProtocol::SendRPC(
      [row, card, isNewCard, isUnlockFunc, view] {
        if (card) {
          engine::Global<ModePorts>().showGainedCard(card->CardId, isNewCard, isUnlockFunc, nullptr);
        } else {
          RewardPanel::ShowReward(row, nullptr);
        }
        // The view may be gone by the time the answer comes, so its handle is tested; the popup
        // above needs only the captured values.
        if (view) view->OnClaimed();
      },
      layer, starCount);
}

void TokoyoRewardView::OnClaimed() {
  // The state is read again from the shared reward rather than assumed to be Got, so the box shows
  // what the player's record says at that moment.
  rewardBox->SetState(static_cast<int>(reward->state));
  animatorEvent->SetState(kOpening, 0);
  ShowGlow(false);
  if (parentSelect) parentSelect->RefreshLayers();
}

}  // namespace vorda
