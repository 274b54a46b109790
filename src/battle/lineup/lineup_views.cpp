/*
 * Turns cards, stage tags and table rows into what the parts of the lineup show. Both kinds of
 * position hold a card and report a tap through `onSelect`, passing themselves, so the receiver
 * can read their index and card. The boss tags take their list from the current stage and ask the
 * lineup panel which of them the team covers. Nothing here watches for changes: `SetCard`,
 * `FreshLock`, `UpdateData` and `SetData` have to be called again when their source changes.
 */
#include "battle/lineup/lineup_views.h"

#include "assets/pictures.h"
#include "battle/lineup/lineup_panel.h"
#include "battle/stage/stage_loading.h"
#include "core/objects/hierarchy.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_detail_configs.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/cards/big_card_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/pool/obj_pool.h"

namespace vorda {
namespace {

/// Gives the widget back to the UI pool and empties the frame.
void ClearHolder(Handle<CBBridgeButton> holder) {
  CBGameUIManager::Instance()->GetObjPool()->ReleasePoolObj(holder->Source());
  ExtentionNorra::ClearChild(holder->Source());
}

Handle<RectTransform> RectOf(Handle<CBBridgeButton> holder) { return holder->Source()->GetComponent<RectTransform>(); }

}  // namespace

void LineupTeamPosition::OnReady() {
  // `imgFinger` is an optional binding, so its presence in the template decides the first value.
  showFinger = static_cast<bool>(imgFinger);
  transCard->AddClickEvent(Bind(this, [this] { onSelect(this); }));
}

void LineupTeamPosition::SetCard(std::shared_ptr<Card> value) {
  card = std::move(value);
  if (!card) {
    ClearHolder(transCard);
    squareTxt->SetText("");
    return;
  }
  // The card's widget gets the same action as the frame in `OnReady`, so a tap reports the
  // position whichever of the two takes it.
  UtilGame::CreateBigCardLineup(RectOf(transCard), card.get(), Bind(this, [this] { onSelect(this); }),
                                card->IsCaptain(), false, card->isNpc, index, true, false);
  squareTxt->SetText(card->config->DisposeType());
}

void LineupAssistTeamPosition::OnReady() {
  transCard->AddClickEvent(Bind(this, [this] {
    // `unlock` is read at the time of the tap, so a later `FreshLock` counts without a new click
    // event. The key of the tip ends in the player's present limit, not in the slot's index: with
    // a limit of 2, the slots 2 and 3 show the same text.
    if (unlock) return onSelect(this);
    PopTipsPanel::Show(
        ExtentionNorra::ToI18n("tip-assist-unlock-" + std::to_string(PlayerResources::Instance()->MaxAssist())),
        nullptr);
  }));
}

void LineupAssistTeamPosition::FreshLock() {
  // The index counts from 0: a limit of 2 opens the slots 0 and 1 and locks slot 2.
  unlock = index < PlayerResources::Instance()->MaxAssist();
  lockTrans->SetActive(!unlock);
}

void LineupAssistTeamPosition::SetCard(std::shared_ptr<Card> value) {
  card = std::move(value);
  // Runs before the early return below, so an empty slot shows its lock correctly too.
  FreshLock();
  if (!card) return ClearHolder(transCard);
  UtilGame::CreateBigCardNormal(RectOf(transCard), card.get(), Bind(this, [this] { onSelect(this); }), false, false);
}

std::vector<int> BossTagInfo::bossTags = engine::FirstValue<bossTags>();

void BossTagInfo::OnReady() {
  if (!lineupPanel) lineupPanel = CBGameUIManager::Instance()->GetPanel<LineupPanel>();
}

// Matches icons to tags by position: icon 0 shows the first tag, and icons beyond the last tag are
// hidden. Tags beyond the last icon are not drawn.
void BossTagInfo::UpdateData() {
  if (const StageConfig* stage = StageLoading::Instance()->StageConfig) bossTags = stage->bossTags;
  const std::vector<int>& tags = bossTags;
  // A list that holds a single 0 counts as empty, and an arena team hides the whole view whatever
  // the list holds.
  const bool none = tags.empty() || (tags.size() == 1 && tags.front() == 0) || LineupPanel::fromPvp;
  Source()->SetActive(!none);
  if (none) return;
  for (int i = 0; i < tagIcon2->ChildCount(); ++i) {
    const Handle<GameObject> icon = tagIcon2->Child(i)->GetGameObject();
    const bool active = i < std::ssize(tags);
    // `active` has to come first, as `tags[i]` is out of range for the spare icons. Without a
    // panel no tag counts as covered.
    const bool has = active && lineupPanel && lineupPanel->hasSuggestionCard(tags[i]);
    icon->SetActive(active);
    if (active) {
      UtilGame::ShowImage(icon->GetComponent<engine::Image>(),
                          Format("uimain/Common/icon_battlefunction_{0}", tags[i]));
      if (const Handle<GameObject> mask = icon->FindChild("mask")) mask->SetActive(!has);
    }
    // The two highlight groups may have fewer children than there are icons, so each is checked
    // against its own count. `has` is false for a spare icon, which also turns off a highlight
    // left by a longer list.
    if (i < select->ChildCount()) select->Child(i)->GetGameObject()->SetActive(has);
    if (i < select_top->ChildCount()) select_top->Child(i)->GetGameObject()->SetActive(has);
  }
}

void BuffView::OnReady() {
  btnIcon->AddClickEvent(Bind(this, [this] { tipsInfo->SetActive(true); }));
}

void BuffView::SetData(const StageModifierConfig* config) {
  // A missing row and a row without an icon both hide the whole view, and the old icon and text
  // stay unseen beneath.
  const bool shown = config && !config->icon.empty();
  Source()->SetActive(shown);
  if (!shown) return;
  UtilGame::ShowImage(btnIcon->Source()->GetComponent<engine::Image>(), config->icon);
  // New data closes a description that was opened for the modifier before.
  tipsInfo->SetActive(false);
  txtTips->SetText(config->Des());
}

void BuffView::HideTips() { tipsInfo->SetActive(false); }

void LineupHelpItem::OnData() {
  GridItem::OnData();
  const int id = Data();
  if (id == 0) {
    // Forgetting the row makes the cell write its text again when the same id returns after an
    // empty one.
    config = nullptr;
    text->SetText("");
    return;
  }
  // The text already stands for this id. An id without a row leaves `config` null, so it is looked
  // up each time.
  if (config && config->id == id) return;
  config = StageSuggestionConfig::_()->GetData(id);
  text->SetText(config ? ExtentionNorra::ToI18n(config->showWord) : "");
}

}  // namespace vorda
