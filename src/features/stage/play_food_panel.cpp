/*
 * Lets the player pick a food chapter, then one of its stages, and go on to the lineup. Showing
 * the panel refills the static chapter list and feeds the strip; choosing a chapter runs
 * ListStages, which fills the stage grid and settles on the latest open stage. FreshStageInfo
 * records the choice in the panel and in StageLoading, and StartStage reads it later. Costs and
 * ticket counts are drawn apart from this, also when the Sakura event arrives while the panel is
 * active.
 */
#include "features/stage/play_food_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "battle/stage/stage_loading.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/text/format.h"
#include "core/visuals/looks.h"
#include "design/framework/locale/number_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/stages/chapter_config.h"
#include "design/stages/stage_config.h"
#include "engine/object/global.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/c_good_item_tip.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/help/help_info.h"

namespace vorda {
namespace {

constexpr int kFoodTicket = 30;
constexpr char kPanelName[] = "PlayFoodPanel";

/// Open chapters first, then by id.
bool InChapterOrder(const ChapterConfig* x, const ChapterConfig* y) {
  // False sorts before true, so the negated flag puts open chapters in front: open chapter 5 gives
  // (false, 5), closed chapter 2 gives (true, 2), and 5 comes first.
  return std::pair(!x->IsOpen(), x->id) < std::pair(!y->IsOpen(), y->id);
}

}  // namespace

void PlayFoodPanel::OnReady() {
  // The list is static and holds raw pointers to config rows, so it outlives the panel and has to
  // be dropped at a reset.
  engine::ForgetAtReset<chapterList>();
  btnBossTag->AddClickEvent(Bind(this, [this] { bossTagDetail->SetActive(true); }));
  btnBack->AddClickEvent(Bind(this, &PlayFoodPanel::onBack));
  btnRes2->AddClickEvent(
      Bind(this, [this] { UtilGame::ShowBuyItem(kFoodTicket, Bind(this, &PlayFoodPanel::ShowTicketCount), false); }));
  btnRes1->AddClickEvent(Bind(this, [] { UtilGame::GoToShop(1, 101, "", 0); }));
  for (const Handle<CBBridgeButton> tip : {payCost, btnItemIcon, btnDetailItemIcon}) {
    tip->AddClickEvent(Bind(this, &PlayFoodPanel::onClickIps));
  }
  imgDetail->AddClickEvent(Bind(this, &PlayFoodPanel::HideTips));
  btnReadyBattle->AddClickEvent(Bind(this, &PlayFoodPanel::StartStage));
  btnBackTo->AddClickEvent(Bind(this, [this] { detail->SetActive(false); }));
  gridChapter->OnClick = Bind(this, [this](Handle<FoodView> cell) { OnSelectChapter(cell->Data()); });
  gridStage->OnClick = Bind(this, &PlayFoodPanel::OnSelectStage);
  HelpInfoManager::Instance().Regist(btnHelp);
}

void PlayFoodPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  std::vector<ChapterConfig*>& chapters = chapterList;
  // Assigned afresh and not appended to, so a second show brings no duplicates. The sort must come
  // before FreshChapter, which hands the list to the grid.
  chapters = ChapterConfig::_()->ChaptersOf(BattlePlayType::Food);
  std::ranges::stable_sort(chapters, &InChapterOrder);
  FreshChapter();
  // Comes after FreshChapter so that a show starts with the detail closed, even if a stage chosen
  // earlier was just redrawn.
  detail->SetActive(false);
  txtDay->SetText(BattlePlayConfig::_()->DayOfWeekName());
  FreshCost();
}

void PlayFoodPanel::onActive() {
  CBBridgePanelBase::onActive();
  WorldEvent::RegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &PlayFoodPanel::UpdateRes));
  // Changes made while the panel was not registered went unheard, so the numbers are drawn once by
  // hand here.
  UpdateRes({});
}

void PlayFoodPanel::onUnActive() {
  CBBridgePanelBase::onUnActive();
  WorldEvent::UnRegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &PlayFoodPanel::UpdateRes));
}

void PlayFoodPanel::OnRefresh() {
  CBBridgePanelBase::OnRefresh();
  FreshChapter();
  FreshCost();
}

void PlayFoodPanel::OnUnlock() {
  CBBridgePanelBase::OnUnlock();
  gridStage->Refresh();
}

void PlayFoodPanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  // A panel that goes without a hide, as when the interface is cleared, is still listening.
  WorldEvent::UnRegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &PlayFoodPanel::UpdateRes));
}

// Redraws without losing the player's place. With no chapter chosen only the strip is filled; with
// a stage chosen only its detail is drawn again and the stage grid is left alone; with a chapter
// but no stage, the stages are listed anew.
void PlayFoodPanel::FreshChapter() {
  gridChapter->SetData(chapterList, 0);
  if (!chapter) return;
  if (stage) return FreshStageInfo(stage);
  ListStages(chapter);
}

void PlayFoodPanel::OnSelectChapter(ChapterConfig* chosen) {
  ListStages(chosen);
  detail->SetActive(true);
  chapter = chosen;
  ShowTicketCount();
}

void PlayFoodPanel::ListStages(ChapterConfig* chosen) {
  const std::vector<StageConfig*>& stages = chosen->Stages();
  const int latest = ExtentionGame::_LastOpenIndex(stages);
  gridStage->SetData(stages, latest);
  // A chapter without stages has none to show or click.
  FreshStageInfo(latest < std::ssize(stages) ? stages[latest] : nullptr);
  // Selects the cell in the grid as well, which drawing the detail does not do by itself.
  if (latest < std::ssize(stages)) gridStage->Click(latest);
}

void PlayFoodPanel::OnSelectStage(Handle<FoodStageView> cell) { FreshStageInfo(cell->Data()); }

void PlayFoodPanel::FreshStageInfo(StageConfig* shown) {
  // Null is stored too: a chapter without stages clears the stage of an earlier choice, and
  // StartStage then does nothing.
  StageLoading::Instance()->StageConfig = shown;
  stage = shown;
  if (shown) StageDetail::Of(*this).Show(*shown, StageDetail::Look::Food);
}

void PlayFoodPanel::FreshCost() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  const int runs = player->FoodChapterTimes;
  // The two pairs are opposites: 1 or more runs show the free controls, 0 shows the ticket
  // controls. The cost text stays at 1, the single ticket that MayStart asks for.
  freeCost->SetActive(runs > 0);
  freeItem->SetActive(runs > 0);
  payCost->Source()->SetActive(runs < 1);
  costItem->SetActive(runs < 1);
  txtDoubleTimes->SetText(std::to_string(runs));
  txtDetialDoubleTimes->SetText(std::to_string(runs));
  txtStamina->SetText(Format("{0}/{1}", player->Stamina, player->_LimitData.MaxStamina));
  txtCostCount->SetText("1");
}

void PlayFoodPanel::ShowTicketCount() {
  const std::string count = std::to_string(PlayerResources::Instance()->GetItemCount(kFoodTicket));
  txtItemCount->SetText(count);
  txtItemCount1->SetText(count);
}

void PlayFoodPanel::UpdateRes(const CBEvent&) {
  FreshCost();
  ShowTicketCount();
}

void PlayFoodPanel::HideTips() { StageDetail::Of(*this).HideTips(); }

void PlayFoodPanel::onBack() { CBGameUIManager::Instance()->OpenWindow("BattleMapPanel"); }

void PlayFoodPanel::onClickIps() {
  if (const ItemConfig* ticket = ItemConfig::_()->GetData(kFoodTicket)) CGoodItemTip::Open(ticket, {});
}

void PlayFoodPanel::StartStage() {
  // The true makes MayStart check free runs and tickets instead of stamina.
  if (stage) PlayStages::GoToLineup(*this, *stage, true, kPanelName);
}

void PlayFoodPanel::FoodView::OnReady() {
  GridItem::OnReady();
  btnCheck->AddClickEvent(Bind(this, &FoodView::OnTap));
}

void PlayFoodPanel::FoodView::OnRefresh() {
  const ChapterConfig& shown = *Data();
  UtilGame::ShowImage(imgIcon, shown.icon);
  txtOpenDay->SetText(shown.NextOpenDay());
  btnCheck->Source()->SetActive(shown.IsOpen());
  txtOpenDay->GetGameObject()->SetActive(!shown.IsOpen());
}

void PlayFoodPanel::FoodView::OnTap() {
  if (Data()->IsOpen()) return Click();
  TipsToolPanel::Show(Data()->UnlockTips(), -1);
}

void PlayFoodPanel::FoodStageView::OnReady() {
  GridItem::OnReady();
  selectComponent = select->GetTransform();
  btn->AddClickEvent(Bind(this, &FoodStageView::OnTap));
}

void PlayFoodPanel::FoodStageView::OnRefresh() {
  const StageConfig& shown = *Data();
  txtTitle->SetText(UtilGame::NumberWord(shown.OrderInChapter));
  imgbg->SetColor(Color::kGrey);
  const bool open = shown.IsOpen();
  // Null for an open stage takes off the grey that a cell may still wear from a locked one.
  ExtentionNorra::SetUIGray(Source(), open ? nullptr : PlayerResources::Instance()->Gray());
  rtfmLock->SetActive(!open);
}

void PlayFoodPanel::FoodStageView::OnTap() {
  // A tap on a locked stage leaves the current selection alone, since Click is not reached.
  if (Data()->IsOpen()) return Click();
  PopTipsPanel::Show(ExtentionNorra::ToI18n("Food_Stage_Lock_Tips"), nullptr);
}

}  // namespace vorda
