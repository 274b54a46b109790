/*
 * Draws the cells of the arena screen from data handed to them: an opponent, a team card or a
 * result mark. The screen can fill the same cell again and again, so missing data hides or empties
 * it instead of leaving the last content in view. Slots that host cards go through Empty, which
 * works with the UI pool.
 */
#include "features/arena/pvp_cells.h"

#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "design/cards/card_config.h"
#include "design/stages/pvp_rank_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "net/records/arena_records.h"
#include "player/arena/pvp_player_resources.h"
#include "player/card.h"
#include "ui/displays/cards/big_card_widgets.h"
#include "ui/displays/cards/card_widget.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/pool/obj_pool.h"

namespace vorda {
namespace {

/// Gives what the slot hosts back to the UI pool, and empties it.
void Empty(Handle<RectTransform> slot) {
  // The pool takes back its objects before the slot's children are cleared, so that they are
  // returned rather than cleared with the rest.
  CBGameUIManager::Instance()->GetObjPool()->ReleasePoolObj(slot->GetGameObject());
  ExtentionNorra::ClearChild(slot->GetGameObject());
}

}  // namespace

void PVPTarget::SetData(std::shared_ptr<PVPPlayerResources> value) {
  data = std::move(value);
  Source()->SetActive(data != nullptr);
  // With no opponent the cell is already hidden, and its pictures and texts are left as they were.
  if (!data) return;
  const int score = data->Score();
  UtilGame::ShowImage(grading, PVPRankConfig::_()->GetConfigByScore(score)->RankGradeSmallImgPath());
  UtilGame::UpdateHeadInfoByID(imgIcon, imgRarity, data->IconID, data->BorderID);
  txtTargetScore->SetText(std::to_string(score));
  txtTargetName->SetText(data->PlayerName);
}

void PVPTarget::SetSelected(bool selected) {
  select->GetGameObject()->SetActive(selected);
  // The mask is the exact opposite of the selection mark, so one of the two is always on.
  unselectMask->GetGameObject()->SetActive(!selected);
  Source()->GetTransform()->SetLocalScale({1, 1, 1});
}

void PVPTargetTeamPosition::SetData(const Card* card, int leaderID, int order) {
  if (!card) return Empty(transCard);
  // The order arrives counted from 1 and is passed on counted from 0: order 1 becomes 0.
  UtilGame::CreateBigCardLineup(transCard, card, nullptr, leaderID == card->instanceID, false, false, order - 1, false,
                                true);
}

void PVPLineupHeroCard::OnReady() { btn->AddClickEvent(Bind(this, &PVPLineupHeroCard::OnClick)); }

void PVPLineupHeroCard::OnClick() {
  // The callback is optional; without one a tap does nothing.
  if (emptyClick) emptyClick();
}

void PVPLineupHeroCard::SetData(const Card* card) {
  // A slot that the team no longer fills is emptied, rather than keep the card that it showed before.
  if (!card) return Clear();
  // The card gets the same handler as the slot's button, so a tap on a filled slot also runs
  // emptyClick.
  UtilGame::CreateCard(transCard, card, Bind(this, &PVPLineupHeroCard::OnClick));
  imgCaptain->GetGameObject()->SetActive(card->IsCaptain());
}

void PVPLineupHeroCard::SetData(const Game::PvPCardData& card, bool isCaptain) {
  const CardConfig* row = CardConfig::_()->GetData(card.CardID);
  if (!row) return Clear();
  // Level and stars come from the ranking entry, the star limit from the card's config row.
  UtilGame::CreateItem(transCard, row->CardId, 1, {card.CardLevel, card.CardStar, row->starMax});
}

void PVPLineupHeroCard::Clear() {
  Empty(transCard);
  imgCaptain->GetGameObject()->SetActive(false);
}

void PVPResult::Show(int16_t state) {
  // A mark that the server should not send shows as a slot not yet fought.
  const bool known = state >= 0 && state < static_cast<int16_t>(std::size(pvp_results));
  // Mark 2 picks the third picture, while 3 or -1 falls outside the table and picks the first.
  UtilGame::ShowImage(result, pvp_results[known ? state : 0]);
}

}  // namespace vorda
