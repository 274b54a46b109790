/*
 * Runs the two screens that choose an exploration layer, daily and festival. Tapping or selecting
 * a row reaches the panel's `OnClick`, which remembers the layer and has `ShowLayer` fill the
 * details. `OnEnter` then saves the layer's number in the preferences, hands the layer to the
 * exploration panel through its static `layer` and opens that panel. `OnShow` reads the saved
 * number back to select the same layer again, as long as it is still open.
 */
#include "features/exploration/play_tokoyo_select.h"

#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/util/collections.h"
#include "core/util/player_prefs.h"
#include "core/util/preferences.h"
#include "design/activities/operation_config.h"
#include "design/exploration/tokoyo_layer_config.h"
#include "design/framework/locale/time_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/painting_config.h"
#include "design/home/hon_jin_config.h"
#include "design/items/reward_config.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/exploration/operation_tokoyo_panel.h"
#include "features/exploration/play_tokoyo_panel.h"
#include "player/activities/activity_helper.h"
#include "player/player_resources.h"
#include "player/progress/tokoyo_layer_wrap.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/portraits.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/choices/button_group.h"
#include "ui/widgets/holders/holders.h"

namespace vorda {
namespace {

/// The script's rule for the marks of the drop-raising activities.
constexpr int kDropActivity = 8;
constexpr char kBossAnimation[] = "base_01";
constexpr char kHeadBone[] = "headtop";
constexpr float kBossX = 420;
// Half of `kReferenceHeight` below zero, which is the foot of the reference screen when heights
// are counted from its middle.
constexpr float kBossBaseY = -375;
/// The height of the screen that the portrait table's shares are counted on.
constexpr float kReferenceHeight = 750;
/// The activities of the far shore's festival are of this type.
constexpr int kFestivalActivity = 13;

}  // namespace

void LayerView::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelect->GetTransform();
  btn->AddClickEvent(Bind(this, &LayerView::OnTap));
}

// Reads the row's data, so callers check `HasData` first.
bool LayerView::IsDaily() const { return Data()->config->type == TokoyoLayerType::Daily; }

void LayerView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  const TokoyoLayerWrap& layer = *Data();
  const std::string name = layer.config->Name();
  txtNormal->SetText(name);
  txtSelect->SetText(name);
  txtLock->SetText(name);
  // The lock follows the player's data for the layer, not its opening time, for daily and event
  // rows alike.
  imgLock->SetActive(!layer.data);
  // A daily row shows its marks each time that it is drawn again, an event row as it is bound.
  if (IsDaily()) return;
  imgNew->SetActive(layer.isNew());
  imgRed->SetActive(layer.IsRed());
}

void LayerView::OnRefresh() {
  // Event rows leave here, since `OnData` has already set their marks and their place is not
  // changed.
  if (!HasData() || !IsDaily()) return;
  // A daily row stands after the list's template, in the order of its layer.
  GetRectTransform()->SetSiblingIndex(index + 1);
  imgNew->SetActive(Data()->isNew());
  imgRed->SetActive(Data()->IsRed());
}

void LayerView::OnTap() {
  if (!HasData()) return;
  const Handle<TokoyoSelectPanel> panel = GetParent<TokoyoSelectPanel>();
  // A daily layer can be chosen once the player has data for it, an event layer once it is open.
  // Other taps do not select the row; the panel explains the lock instead.
  const bool choosable = Data()->config->type == TokoyoLayerType::Daily ? bool(Data()->data) : Data()->IsOpen();
  if (choosable) return Click();
  if (panel) panel->TellLocked(*Data());
}

void TokoyoSelectPanel::OnReady() {
  MarkFullScreen();
  btnEnter->AddClickEvent(Bind(this, &TokoyoSelectPanel::OnEnter));
  gridLayer->OnClick = Bind(this, &TokoyoSelectPanel::OnClick);
}

void TokoyoSelectPanel::OnClick(Handle<LayerView> layerView) {
  if (layerView && layerView->HasData()) ShowLayer(layerView->Data());
}

// Fills the details that both screens share and leaves the boss and the drop marks to `ShowBoss`
// and `CheckDropActivity`, which each screen handles in its own way.
void TokoyoSelectPanel::ShowLayer(const std::shared_ptr<TokoyoLayerWrap>& layer) {
  const TokoyoLayerConfig& config = *layer->config;
  txtLayerName->SetText(config.Name());
  txtRecommendLevel->SetText(ExtentionNorra::_ToI18nFormate("TokoyoRecommendLevel", config.RecommendLevel));
  UtilGame::ShowImage(imgMapIcon, config.mapIcon);
  ShowBoss(*layer);
  gridItem->SetData(config.itemList, 0);
  CheckDropActivity();
  // Bounded by both the rows and the conditions, so neither list is read past its end.
  const int rows = std::min(starList->Count(), static_cast<int>(layer->starConList.size()));
  for (int i = 0; i < rows; ++i) {
    starList->Item(i)->Show(layer->starConList[i]->Des(), layer->starConList[i]->IsMeet(), clrStar);
  }
  for (int i = 0; i < rewardList->Count(); ++i) {
    const Handle<TokoyoRewardView> box = rewardList->Item(i);
    const bool has = i < std::ssize(layer->starRewardList);
    box->Source()->SetActive(has);
    // Boxes are numbered from 1, so the first reward goes out as 1. A box without a reward is
    // hidden above and must not be updated, as there is no entry to read.
    if (has) box->Update(layer->starRewardList[i], config.id, i + 1, layer->meetCount, clrStar->Item(1));
  }
}

void PlayTokoyoSelect::OnReady() {
  TokoyoSelectPanel::OnReady();
  btnBack->AddClickEvent(Bind(this, &PlayTokoyoSelect::OnBack));
}

void PlayTokoyoSelect::OnShow() {
  CBBridgePanelBase::OnShow();
  const SharedVector<TokoyoLayerWrap> layers = PlayerResources::Instance()->GetTokoyoDataByType(TokoyoLayerType::Daily);
  const int remembered = UtilNorra::ReadPlayerPrefs<int32_t>(PlayerPrefs::DailyTokoyoID);
  // The saved layer counts only if it is in the list and still open. If it is third, the index is
  // 2; if it is closed or was never saved, the first row is taken.
  const auto found = std::ranges::find_if(layers, [remembered](const std::shared_ptr<TokoyoLayerWrap>& layer) {
    return layer->config->id == remembered && layer->IsOpen();
  });
  const int index = found == layers.end() ? 0 : static_cast<int>(found - layers.begin());
  gridLayer->SetData(layers, index);
  // Selecting the row marks it and fills the details.
  gridLayer->Select(index);
}

void PlayTokoyoSelect::OnClick(Handle<LayerView> layerView) {
  if (!layerView || !layerView->HasData()) return;
  // Kept for `OnEnter`, which does nothing until a row has been selected.
  selected = layerView->Data();
  TokoyoSelectPanel::OnClick(layerView);
}

void PlayTokoyoSelect::CheckDropActivity() { ActivityHelper::CheckActivityShow(kDropActivity, -1); }

// Draws the rows again, which brings their new and red marks up to date through
// `LayerView::OnRefresh`.
void PlayTokoyoSelect::RefreshLayers() { gridLayer->Refresh(); }

void PlayTokoyoSelect::TellLocked(const TokoyoLayerWrap& layer) const {
  PopTipsPanel::Show(ExtentionNorra::ToI18n("TokoyoLayerLockTips"), nullptr);
}

void PlayTokoyoSelect::ShowBoss(const TokoyoLayerWrap& layer) {
  // Cleared before the painting is looked up, so that a layer without one does not keep the boss
  // of the layer shown before.
  ExtentionNorra::ClearChild(maskBoss);
  const PaintingConfig* painting = layer.config->BossPainting();
  if (!painting) return;
  // Copied out for the callback, which gets the finished figure and should not depend on the
  // `layer` reference still being valid.
  const int bossID = layer.config->bossID;
  UtilGame::CreatePaintingSkeletonData(
      Bind(this, [this, bossID](Handle<engine::SkeletonGraphic> boss) { PlaceBoss(boss, bossID); }), painting->spineRes,
      "", "");
}

void PlayTokoyoSelect::PlaceBoss(Handle<engine::SkeletonGraphic> boss, int bossID) {
  if (!boss) return;
  const Handle<Transform> figure = boss->GetTransform();
  // The figure takes on the holder's space instead of keeping its place in the world; scale and
  // position are then reset, so that the placing below starts from the holder's centre.
  figure->SetParent(maskBoss, false);
  figure->SetLocalScale(Vector3(1));
  figure->SetLocalPosition(Vector3(0));
  ExtentionNorra::SetAsParentLayer(boss->GetGameObject());
  boss->SetMaterial(PlayerResources::Instance()->SpineGraMat());
  // Animation and loop are set before `Initialize`, which builds the skeleton and starts it with
  // them. The bone lookup below needs that skeleton.
  boss->animationName = kBossAnimation;
  boss->loop = true;
  boss->Initialize(true);
  // The boss's head stands where the portrait table places heads on this kind of screen: at that share of the
  // reference screen's height over its foot.
  const engine::Bone* head = boss->GetSkeleton() ? boss->GetSkeleton()->FindBone(kHeadBone) : nullptr;
  // The factor brings the bone's height into the units of `kBossBaseY`. Without a skeleton or such
  // a bone the height is 0, and the figure is placed by its origin.
  const float headY = head ? head->worldY * 100 : 0;
  // A boss that the portrait table does not place stays at the holder's centre.
  if (const HonjinAssConfig* look = HonjinAssConfig::_()->GetData(bossID)) {
    // With a head height of 600, a scale of 0.5, a ratio of 0.8 and the holder at 0, this is -375
    // - 300 + 600 = -75. The holder's own height is taken off because the result is a position
    // inside the holder.
    const float y =
        kBossBaseY - headY * look->Common_Scale + look->ScreenRatio * kReferenceHeight - maskBoss->LocalPosition().y;
    figure->SetLocalPosition(Vector3(kBossX, y, 0));
  }
  // Done last, when the boss already hangs under the holder, and also for a boss that the table
  // does not place.
  CBGameUIManager::Instance()->ResetEffectLayer(maskBoss->GetGameObject(), 1, true);
}

void PlayTokoyoSelect::OnEnter() {
  if (!selected) return;
  UtilNorra::WritePlayerPrefs(PlayerPrefs::DailyTokoyoID, int32_t{selected->config->id});
  // The static has to be set before the window opens, as the panel takes its layer from there.
  PlayTokoyoPanel::layer = selected;
  CBGameUIManager::Instance()->OpenWindow("PlayTokoyoPanel");
}

void PlayTokoyoSelect::OnBack() { CBGameUIManager::Instance()->OpenWindow("BattleMapPanel"); }

std::pair<std::string, std::string> OperationTokoyoSelect::RemainingTime(TimeSpan left) {
  // Only whole units are shown: 1 day and 23 hours reads as 1 day, 5 hours and 30 minutes as 5
  // hours, and 40 minutes as 0 hours.
  if (left.Days() == 0) return {std::to_string(left.Hours()), ExtentionNorra::ToI18n("Hours")};
  return {std::to_string(left.Days()), ExtentionNorra::ToI18n("Day")};
}

int OperationTokoyoSelect::SelectionOf(const std::vector<std::shared_ptr<TokoyoLayerWrap>>& layers,
                                       const std::shared_ptr<TokoyoLayerWrap>& last) {
  // Compares pointers, not layer numbers, so `last` must be the very object that the list holds. A
  // layer of the other difficulty is not found and falls through to the rule below.
  const auto remembered = std::ranges::find(layers, last);
  if (last && remembered != layers.end()) return static_cast<int>(remembered - layers.begin());
  // Relies on open layers standing before closed ones and takes the last open one: open, open,
  // closed gives 1, and four open layers give 3.
  const auto firstClosed = std::ranges::find_if(layers, [](const auto& layer) { return !layer->IsOpen(); });
  return static_cast<int>(firstClosed - layers.begin()) - 1;
}

void OperationTokoyoSelect::OnReady() {
  TokoyoSelectPanel::OnReady();
  // The base binds `gridLayer` alone; the Hard list needs the same handler so that its rows fill
  // the details too.
  gridLayerHard->OnClick = Bind(this, &OperationTokoyoSelect::OnClick);
  btnGroup->OnClick = Bind(this, &OperationTokoyoSelect::OnGroupClick);
  // The back button that every window has, which the back key presses, leads to the chapter map as the daily
  // choice's does: unbound, it would do nothing on a screen that covers everything.
  btnBack->AddClickEvent(Bind(this, [] { CBGameUIManager::Instance()->OpenWindow("BattleMapPanel"); }));
  btnShop->AddClickEvent(&OperationTokoyoPanel::OpenShop);
  ShowRemainingTime();
}

void OperationTokoyoSelect::ShowRemainingTime() {
  const std::vector<const OperationConfig*> running = PlayerResources::Instance()->GetActivityByType(kFestivalActivity);
  activityTime->GetGameObject()->SetActive(!running.empty());
  activityTime1->GetGameObject()->SetActive(!running.empty());
  if (running.empty()) return;
  // Counted from the first running activity when the panel is made ready; `OnShow` does not count
  // it again.
  const auto [number, unit] = RemainingTime(running.front()->DateCloseTime - PlayerResources::Instance()->Now());
  activityTime->SetText(number);
  activityTime1->SetText(unit);
}

void OperationTokoyoSelect::OnShow() {
  CBBridgePanelBase::OnShow();
  const Handle<PlayerResources> store = PlayerResources::Instance();
  lastlayer =
      ExtentionBase::_Get(store->tokoyoDic, UtilNorra::ReadPlayerPrefs<int32_t>(PlayerPrefs::OperationTokoyoID));
  // A layer that has closed since is forgotten, so `SelectionOf` falls back to the last open one.
  if (lastlayer && !lastlayer->IsOpen()) lastlayer = nullptr;
  imgNewNormal->SetActive(store->HasNewTokoyoLevel(TokoyoLayerType::Normal));
  imgNewHard->SetActive(store->HasNewTokoyoLevel(TokoyoLayerType::Hard));
  btnGroup->Item(1)->GetGameObject()->SetActive(store->IsUnlockTokoyo(TokoyoLayerType::Hard));
  // Comes after `lastlayer` is settled, because `OnGroupClick` picks its row by it. The group
  // opens on the remembered layer's difficulty, and on Normal when there is none.
  btnGroup->SetTags(lastlayer && lastlayer->config->type == TokoyoLayerType::Hard ? 1 : 0);
}

// Index 1 is Hard, as in `OnShow`, and any other index is Normal. The two difficulties have a list
// each, of which one is shown at a time.
void OperationTokoyoSelect::OnGroupClick(int index) {
  const bool hard = index == 1;
  const SharedVector<TokoyoLayerWrap> layers =
      PlayerResources::Instance()->GetTokoyoDataByType(hard ? TokoyoLayerType::Hard : TokoyoLayerType::Normal);
  const int selection = SelectionOf(layers, lastlayer);
  (hard ? gridLayer : gridLayerHard)->Source()->SetActive(false);
  const Handle<GridListPanel<LayerView>> shown = hard ? gridLayerHard : gridLayer;
  shown->Source()->SetActive(true);
  shown->SetData(layers, selection);
  // Selecting the row fills the details and sets `selectData`, so that the enter button follows
  // the list now shown.
  shown->Select(selection);
}

void OperationTokoyoSelect::OnClick(Handle<LayerView> layerView) {
  if (!layerView || !layerView->HasData()) return;
  // The festival's counterpart of the daily `selected`, shared by the Normal and Hard lists.
  selectData = layerView->Data();
  TokoyoSelectPanel::OnClick(layerView);
}

// An event layer opens at a set time, so the tip tells how long is left until then, where the
// daily one gives a fixed text.
void OperationTokoyoSelect::TellLocked(const TokoyoLayerWrap& layer) const {
  const TimeSpan left = layer.openDateTime - PlayerResources::Instance()->Now();
  PopTipsPanel::Show(ExtentionNorra::_ToI18nFormate("TokoyoLayerOperationLockTips", UtilGame::ParseLeftTime(left)),
                     nullptr);
}

void OperationTokoyoSelect::OnEnter() {
  if (!selectData) return;
  // Saved under the festival's own key, so the daily choice stays as it was. `OnShow` reads it
  // back the next time.
  UtilNorra::WritePlayerPrefs(PlayerPrefs::OperationTokoyoID, int32_t{selectData->config->id});
  OperationTokoyoPanel::layer = selectData;
  CBGameUIManager::Instance()->OpenWindow("OperationTokoyoPanel");
}

}  // namespace vorda
