/*
 * Shows a strip of story chapters and the chosen chapter's stages as cards that unfold. The
 * chapter list and the difficulty are static and must be set before the panel is shown, as OnShow
 * only sorts and displays them. Clicking the latest open chapter there leads through the grid's
 * OnClick to OnSelectChapter, which fills the stage grid. Each card then draws, unfolds and starts
 * its own stage.
 */
#include "features/stage/play_story_panel.h"

#include "core/text/format.h"
#include "core/util/ordering.h"
#include "design/framework/locale/to_i18n.h"
#include "design/stages/chapter_config.h"
#include "design/stages/stage_config.h"
#include "engine/object/global.h"
#include "engine/ui/text/text.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

void PlayStoryPanel::OnReady() {
  engine::ForgetAtReset<chapterList>();
  btnBack->AddClickEvent(Bind(this, &PlayStoryPanel::onBack));
  gridChapter->OnClick = Bind(this, [this](Handle<ChapterView> cell) { OnSelectChapter(cell->Data()); });
  gridStage->OnClick = Bind(this, &PlayStoryPanel::OnSelectStage);
  const std::pair<Handle<RectTransform>, int> currencies[] = {{tagcoin, 2}, {tagstamina, 4}, {tagdiamond, 1}};
  for (const auto& [holder, itemID] : currencies) UtilGame::CreateItem(holder, itemID, 1, {Any(std::string("s"))});
}

void PlayStoryPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  // The flag only switches these two images; the chapters are not filtered by it, so the list must
  // already match the difficulty.
  imgNormal->SetActive(!isHard);
  imgHard->SetActive(isHard);
  const Handle<PlayerResources> player = PlayerResources::Instance();
  txtCoin->SetText(std::to_string(player->Coin));
  txtStamina->SetText(Format("{0}/{1}", player->Stamina, player->_LimitData.MaxStamina));
  txtDiamond->SetText(std::to_string(player->Diamond));
  std::vector<ChapterConfig*>& chapters = chapterList;
  SortSafely(chapters, [](const ChapterConfig* x, const ChapterConfig* y) { return x->CompareTo(y) < 0; });
  // Without chapters there is no index to open or click, so the strip is left as it is.
  if (chapters.empty()) return;
  const int latest = ExtentionGame::_LastOpenIndex(chapters);
  gridChapter->SetData(chapters, latest);
  gridChapter->Click(latest);
}

void PlayStoryPanel::OnSelectChapter(ChapterConfig* chosen) {
  const std::vector<StageConfig*>& stages = chosen->Stages();
  // An empty chapter passes -1, so no card is pointed at and the index search never sees an empty
  // list.
  gridStage->SetData(stages, stages.empty() ? -1 : ExtentionGame::_LastOpenIndex(stages));
}

// Only remembers the choice; the start button on a card uses the card's own data, not this field.
void PlayStoryPanel::OnSelectStage(StageConfig* selected) { stage = selected; }

void PlayStoryPanel::onBack() { CBGameUIManager::Instance()->OpenWindow("BattleMapPanel"); }

void PlayStoryPanel::StoryStageView::OnReady() {
  GridViewItem::OnReady();
  btnBossTag->AddClickEvent(Bind(this, [this] { bossTagDetail->SetActive(true); }));
  imgBossBgButton->AddClickEvent(Bind(this, &StoryStageView::HideTips));
  for (const Handle<CBBridgeButton> unfold : {btnNormal, btnSelect}) {
    // The folded and the unfolded face share this action. The parent panel is looked up at the
    // tap, not while the card is being set up.
    unfold->AddClickEvent(Bind(this, [this] { parentPanel->gridStage->UnFolder(this); }));
  }
  btnLock->AddClickEvent(Bind(this, [this] { TipsToolPanel::Show(ExtentionNorra::ToI18n(Data()->UnlockTips), -1); }));
  btnReadyBattle->AddClickEvent(Bind(this, [this] { PlayStages::GoToLineup(*parentPanel, *Data(), false); }));
}

void PlayStoryPanel::StoryStageView::OnData(StageConfig* const& shown) {
  GridViewItem::OnData(shown);
  // A card without a stage is folded by hand and left early, as the drawing below dereferences the
  // stage.
  if (!HasData() || !shown) {
    imgDetail->SetActive(false);
    btnSelect->Source()->SetActive(false);
    return;
  }
  StageDetail::Of(*this).Show(*shown, StageDetail::Look::Card, parentPanel ? parentPanel->sprTags : nullptr);
  txtStamina->SetText(std::to_string(shown->allEnergy()));
  btnLock->Source()->SetActive(!shown->IsOpen());
}

void PlayStoryPanel::StoryStageView::HideTips() { StageDetail::Of(*this).HideTips(); }

void PlayStoryPanel::StoryStageView::OnChange() {
  GridViewItem::OnChange();
  // Tips are closed on folding and unfolding alike, so none is still open when the card unfolds
  // again.
  HideTips();
  imgDetail->SetActive(isUnFolder);
  btnSelect->Source()->SetActive(isUnFolder);
}

}  // namespace vorda
