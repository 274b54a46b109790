/*
 * Draws the state of the shown card's advance painting. Fresh does all of it and runs both when
 * the view is ready and each time it becomes active. It first hides every picture and mark, then
 * turns on the ones that fit, so nothing of an earlier card remains.
 */
#include "features/collection/card_window/card_break_out.h"

#include "assets/pictures.h"
#include "core/text/format.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/global_design_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/card.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kLayout = 6;

}  // namespace

int CardBreakOut::GetLayout() const { return kLayout; }

void CardBreakOut::OnReady() {
  GrowRoadDetailSub::OnReady();
  btnConfirm->AddClickEvent([] { CBGameUIManager::Instance()->OpenWindow(kSkillUpgradePanel, false, -1); });
  Fresh();
}

void CardBreakOut::onActive() {
  GrowRoadDetailSub::onActive();
  Fresh();
}

void CardBreakOut::Fresh() {
  const std::shared_ptr<Card> card = ShownCard();
  // Without a card the view keeps what it last showed.
  if (!card) return;
  const bool unlocked = card->SkillAdvancePainting;
  const bool hasArt = card->config->AdvancePainting() != 0;
  for (const Handle<engine::Image> art : {imgSkin_Unlock, imgSkin_Unopen, imgSkin})
    art->GetGameObject()->SetActive(false);
  // An unlocked painting wins over the other two states. `art` is also the image that receives the
  // series picture further down.
  const Handle<engine::Image> art = unlocked ? imgSkin : hasArt ? imgSkin_Unlock : imgSkin_Unopen;
  art->GetGameObject()->SetActive(true);
  for (const Handle<GameObject> mark : {needFlash, flash, flashFinish, noFlash}) mark->SetActive(false);
  // Only a Flash card sets the mark below: hidden here, the mark of the card shown before does not stay on another.
  red->SetActive(false);
  // A card without an advance painting shows its default series and stops here, so neither the
  // Flash progress nor the advance series is reached.
  if (!hasArt) {
    noFlash->SetActive(true);
    if (const CardSeriesDesign* series = card->config->defaultSeriesConfig())
      UtilGame::ShowImage(art, series->ImageRes());
    return;
  }
  const bool isFlash = card->config->cardRarityType == CardRarityType::Flash;
  needFlash->SetActive(!isFlash);
  if (isFlash) {
    // With a threshold of 20, a locked card at 15 levels fills the bar to 0.75, reads 15/20 and
    // has no red mark. At 20 the mark appears, and it goes once the painting is unlocked.
    const int levels = card->GetAllSkillLev();
    const int needed = GlobalDesignConfig::CardSkillUnlockPainting;
    flash->SetActive(!unlocked);
    flashFinish->SetActive(unlocked);
    // Without a threshold the art waits for no level: full, where 0 / 0 would leave the bar undefined.
    Slider->SetFillAmount(needed > 0 ? static_cast<float>(levels) / static_cast<float>(needed) : 1);
    txtProgress->SetText(Format("{0}/{1}", levels, needed));
    red->SetActive(!unlocked && levels >= needed);
  }
  // Without an advance series the chosen image keeps its picture.
  if (const CardSeriesDesign* series = card->config->AdvanceSeriesConfig())
    UtilGame::ShowImage(art, series->ImageRes());
}

}  // namespace vorda
