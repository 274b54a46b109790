/*
 * Carries the outing screen from wiring to disposal and drives its stage choice. OnReady wires the
 * controls, puts the home base out of view and makes the scene pool; OnShow then builds the stage
 * list from the player's store. The chosen cell, `targetOPCell`, is what the goals, the stamina
 * and the go button are drawn from: both LoadEvents and onClickStage set it first, then call
 * ReFreshStageShow and UpdatebtnGo. onClose brings the home base back and drops figures and
 * scenes, while OnDispose releases what a screen that never closed would still hold.
 */
#include "features/outing/olla_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/events/world_event.h"
#include "core/objects/activation.h"
#include "core/visuals/looks.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/heroes/hero_config.h"
#include "design/home/olla_configs.h"
#include "design/items/item_config.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "features/guide/guide_manager.h"
#include "features/outing/detail/parts.h"
#include "features/outing/olla_timeline.h"
#include "home/hub/hon_jin_camera.h"
#include "home/hub/hon_jin_manager.h"
#include "home/main_city/main_city.h"
#include "net/records/constants.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "ui/displays/info_tips_panels.h"
#include "ui/displays/reward_panels.h"
#include "ui/displays/scene_flags.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"
#include "ui/help/help_info.h"

namespace vorda {
namespace {

using namespace outing;

constexpr char kBackpackRead[] = "honjin_backpack_read";
constexpr int kStamina = Game::GOODS_ID::GOODS_ID_INVITEDAIBI;
constexpr int kGrass = Game::GOODS_ID::GOODS_ID_OLLAREFRESH;
constexpr int kStageMusic = 17;
/// The go button's faces: setting out on a free stage, going on with one under way.
constexpr char kSetOut[] = "uimain/Txt/olla_txt_chufa";
constexpr char kGoOn[] = "uimain/Txt/olla_txt_jixu";
/// The heroine list's arrow goes once the list is scrolled to within this of its end.
constexpr float kArrowHidesAt = 0.05f;
constexpr int kStageChoiceOrder = 9;

void EnableHomeCamera(bool enabled) {
  const Handle<HonJinManager> home = HonJinManager::_;
  if (home && home->_HonJinCamera) home->_HonJinCamera->SetEnabled(enabled);
}

/// Wires the button at `path` under `root`, which no field binds.
void Wire(Handle<CBBridgePanelBase> panel, Handle<GameObject> root, std::string_view path, Action<> action) {
  // A path that the template lacks is passed over, so the wiring of the other controls goes on.
  const Handle<Transform> found = root->GetTransform()->Find(path);
  if (!found) return;
  if (const Handle<CBBridgeButton> button = panel->AddView<CBBridgeButton>(found->GetGameObject())) {
    button->AddClickEvent(std::move(action));
  }
}

void TellGuide(std::string_view event) {
  if (GuideManager::IsGuideOver()) return;
  WorldEvent::Dispatcher(event, Any(GuideManager::GuideTrigger(GuideManager::TriggerType::InitOver, "OllaOver")));
}

}  // namespace

int OllaPanel::GetLayout() const { return 2000; }

// The stage cells.

void OllaPanel::OPCellView::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelect->GetTransform();
  btnIcon->AddClickEvent(Bind(this, [this] {
    Click();
    if (parentPanel) parentPanel->onClickStage(Handle<OPCellView>(this));
  }));
}

void OllaPanel::OPCellView::OnData() {
  GridItem::OnData();
  // A cell without a stage row returns here and keeps what its view showed before.
  if (!HasData() || !data._cc) return;
  const OllaStageConfig& stage = *data._cc;
  txtNormal->SetText(ExtentionNorra::ToI18n(stage.name));
  txtLock->SetText(ExtentionNorra::ToI18n(stage.UnlockDes));
  txtOption->SetText(ExtentionNorra::ToI18n(stage.OptionLevel));
  imgNormal->SetSprite(UtilGame::LoadAtlasSprite(imgNormal, stage.showpic));
  // Whole-number division: 250 shows as 2, and the remainder is dropped.
  FatigueValue->SetText(std::to_string(stage.AddFatigue / 100));
  imgLock->SetActive(data._islock);
  // A locked stage loses its button, so it cannot be clicked. It can still be the chosen one,
  // because LoadEvents picks a stage without looking at its lock.
  btnIcon->SetActive(!data._islock);
  tFatigue->SetActive(!data._islock);
  // The loop below runs for unlocked stages too, with a null material, since the same view may
  // have been grey for the data it held before.
  const Handle<engine::Material> grey = data._islock ? PlayerResources::Instance()->Gray() : nullptr;
  for (const Handle<Component> part :
       {imgNormal.As<Component>(), txtOption.As<Component>(), txtNormal.As<Component>()}) {
    ExtentionNorra::SetUIGray(part, grey);
  }
  imgDoing->SetActive(data._isdong);
}

// The screen.

void OllaPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBack->AddClickEvent(Bind(this, [this] { onClose(); }));
  HelpInfoManager::Instance().Regist(btnHelp);
  btnSelect->AddClickEvent(Bind(this, &OllaPanel::OpenHeroChoice));
  // No field binds this button, so it is looked up by name. It opens the same choice as
  // `btnSelect`.
  if (const Handle<Transform> empty = SDBack->GetTransform()->Find("btnEmptySelect")) {
    if (const Handle<CBBridgeButton> button = AddView<CBBridgeButton>(empty->GetGameObject())) {
      button->AddClickEvent(Bind(this, &OllaPanel::OpenHeroChoice));
    }
  }
  xwsClost->AddClickEvent(Bind(this, [this] { xuanwushi->SetActive(false); }));
  btnGo->AddClickEvent(Bind(this, &OllaPanel::OnHalfGO));
  ollaStamina->AddClickEvent(Bind(this, [this] {
    const auto& restores = PlayerResources::Instance()->itemRestoreDataList;
    const auto restore = restores.find(kStamina);
    // Without a restore entry for the item there are no times to show, so no tip opens.
    if (restore == restores.end()) return;
    RecoveryTipsPanel::Show(ollaStamina->Source()->GetTransform()->Position(), restore->second.NextTime,
                            restore->second.TotolTime);
  }));
  addStamina->AddClickEvent(
      Bind(this, [this] { UtilGame::ShowBuyItem(kStamina, Bind(this, &OllaPanel::ShowStamina), false); }));
  addGrass->AddClickEvent(
      Bind(this, [this] { UtilGame::ShowBuyItem(kGrass, Bind(this, &OllaPanel::ShowGrass), false); }));
  ReadyXdf();
  Wire(this, yanchuxianshi, "btncontinue", Bind(this, [this] { favorTapped = true; }));
  Wire(this, jiesuan, "btncontinue", Bind(this, [this] { settleContinue = true; }));
  Wire(this, OverT, "btnOver", Bind(this, [this] {
         // Only an ending that waits for this button fills `settling`. The exchange empties it
         // before EndSettlement runs, so a second tap finds nothing and the outing is not ended
         // twice.
         if (!settling) return;
         OverT->SetActive(false);
         EndSettlement(*std::exchange(settling, std::nullopt));
       }));
  // The arrow says that the heroine list is not at its end.
  if (const Handle<engine::ScrollView> scroll = gridHero->Source()->GetComponent<engine::ScrollView>()) {
    // The position's y falls towards 0 at the end of the list: at 0.30 the arrow shows, at 0.05 or
    // less it is hidden.
    scroll->onValueChanged.Add(Bind(this, [this](Vector2 position) { arrow->SetActive(position.y > kArrowHidesAt); }));
  }

  EnableHomeCamera(false);
  const Handle<CBLuaPanel> home = CBGameUIManager::Instance()->GetLuaPanel("HonJinPanel");
  if (home && home->Source()->IsActiveInHierarchy() && UtilGame::IsMainCity()) home->ExcAction("onHonJin");
  // Paired with PopHonjinGameObject in onClose, as the camera switched off above is paired with
  // the switch on there. A new way out of the screen has to undo both.
  MainCity::PushHonjinGameObject(false);
  const Handle<PlayerResources> player = PlayerResources::Instance();
  // A heroine id above 0 marks an outing under way; 0 means that nobody is out.
  if (player->_OllaRecentData && player->_OllaRecentData->HeroID > 0) {
    _selectHero = HeroConfig::_()->GetData(player->_OllaRecentData->HeroID);
  }
  _ScenePool = MakeOwned<ScenePool>();
  _OllaTimeline = Source()->GetComponent<OllaTimeline>();
  rawImge->SetTexture(player->GetOllaRenderTexture());
  _MoodMaxReset();
  SetActiveUpdate(true);
  Listen(true);
}

void OllaPanel::ReadyXdf() {
  xdfClosed->AddClickEvent(Bind(this, [this] {
    // While a step is being played the close button does nothing, so the leave popup cannot open
    // over the playback.
    if (!_IsYanchu) likai->SetActive(true);
  }));
  btGooo->AddClickEvent(Bind(this, &OllaPanel::onClickZoneOk));
  items->AddClickEvent(Bind(this, &OllaPanel::OpenBX));
  Wire(this, likai, "btnOver", Bind(this, [this] {
         // `_cc` needs no check of its own: a cell becomes the target only from LoadEvents, which
         // builds each one on a config row, or from onClickStage, which turns away a cell without
         // one.
         if (targetOPCell) OnGiveUp(targetOPCell->_cc->id);
       }));
  Wire(this, likai, "btnleave", Bind(this, [this] { onClose(); }));
  Wire(this, likai, "BtnCloseProb", Bind(this, [this] { likai->SetActive(false); }));
  Wire(this, yaoyuemubiao, "BtnCloseProb", Bind(this, [this] { yaoyuemubiao->SetActive(false); }));
  Wire(this, shijianjiangli, "BtnCloseProb", Bind(this, [this] { shijianjiangli->SetActive(false); }));
  Wire(this, xuandifang, "content/task/btntask", Bind(this, &OllaPanel::OpenYYMB));
  Wire(this, xuandifang, "content/gridxdf/refresh/btnfresh", Bind(this, &OllaPanel::OnBtnFresh));
  Wire(this, xuandifang, "content/gridxdf/refresh/valueitemcount/add", Bind(this, [this] {
         // Buying is held back during a step's playback, like the close button.
         if (_IsYanchu) return;
         UtilGame::ShowBuyItem(kGrass, Bind(this, [this] { ShowRefreshItem(kGrass); }), false);
       }));
}

void OllaPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  ShowHostess();
  LoadEvents();
  SoundManager::Instance()->PlayMusic(kStageMusic, 0, 0);
}

void OllaPanel::onActive() {
  CBBridgePanelBase::onActive();
  // The figures at the tea table follow the canvas, as they follow every move of the screen's canvases.
  if (const Handle<engine::Canvas> canvas = stageinfo->GetComponent<engine::Canvas>())
    MoveCanvas(canvas, kStageChoiceOrder);
}

void OllaPanel::OnDispose() {
  Listen(false);
  // A screen that goes without closing, as on the way back to the login, would leave its people met standing: they
  // outlive every scene.
  PlayerResources::Instance()->UnloadAllSD();
  // The pool is made in OnReady, so a screen disposed of before that has no scenes to clear.
  if (_ScenePool) ClearCacheScene(true);
  CBBridgePanelBase::OnDispose();
}

void OllaPanel::Listen(bool on) {
  // Makes repeated calls harmless: onClose and OnDispose both turn listening off, and a second
  // call with the same value returns here.
  if (on == listening) return;
  listening = on;
  if (on) {
    WorldEvent::RegisterEvent(kBackpackRead, Bind(this, &OllaPanel::UpdateItem));
    engine::Screen::Resized().Add(Bind(this, &OllaPanel::FitZoneView));
  } else {
    // Removal is given a newly made binding, not a stored one, so it has to name the same object
    // and method as the registration above.
    WorldEvent::UnRegisterEvent(kBackpackRead, Bind(this, &OllaPanel::UpdateItem));
    engine::Screen::Resized().RemoveAll(Bind(this, &OllaPanel::FitZoneView));
  }
}

void OllaPanel::onClose() {
  likai->SetActive(false);
  // The exchange empties the box as it hands the items over, so they are not shown again by a
  // later close.
  if (!unshownBox.empty()) RewardPanel::ShowExtraReward(std::exchange(unshownBox, {}), nullptr);
  CLear(true);
  if (const Handle<HonJinManager> home = HonJinManager::_) home->Run();
  MainCity::S_Hide();
  // Back is handed over as the callback of the pop, not called directly from here.
  MainCity::PopHonjinGameObject(Bind(this, [this] { Back(); }), false);
  if (_OllaTimeline) _OllaTimeline->StageShowOver();
  EnableHomeCamera(true);
  TellGuide("guide_trigger_cancel_event");
  Listen(false);
}

void OllaPanel::onClose(const CBEvent&) { onClose(); }

// Only the scene cache is told of `dispose`; the agents, the figures and the heroine go either
// way. If an outing is under way, LoadEvents finds its heroine again through the recent record.
void OllaPanel::CLear(bool dispose) {
  ClearCacheScene(dispose);
  PlayerResources::Instance()->UnloadAllSD();
  _LoadScene.clear();
  UnloadFigures();
  _selectHero = nullptr;
}

// The stage list.

const OllaStageConfig* OllaPanel::Stage() const { return targetOPCell ? targetOPCell->_cc : nullptr; }

// Null also for a locked stage, which is one without an entry in the store. The pointer leads into
// the store's own map, so read it at once and do not keep it across a change of the store.
const Game::OllaData* OllaPanel::StageData() const {
  const OllaStageConfig* stage = Stage();
  if (!stage) return nullptr;
  const auto& outings = PlayerResources::Instance()->dicOllaData;
  const auto found = outings.find(stage->id);
  return found == outings.end() ? nullptr : &found->second;
}

// Stages come from the config, their state from the store. Take stages 1, 2 and 3, records for 1
// and 2, and a recent outing on stage 2 with heroine id 0: stage 3 is locked, none is marked as
// under way, and stage 2 is selected at index 1. Without a recent outing, or with one on a stage
// not listed, the lowest id is chosen.
void OllaPanel::LoadEvents() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  const std::optional<Game::OllaRecentData>& recent = player->_OllaRecentData;
  if (recent && recent->HeroID > 0) _selectHero = HeroConfig::_()->GetData(recent->HeroID);
  std::vector<OPCell> cells;
  for (const OllaStageConfig* stage : OllaStageConfig::_()->Rows()) {
    const auto outing = player->dicOllaData.find(stage->id);
    const bool locked = outing == player->dicOllaData.end();
    // The lock is tested first because `outing` may be read only when a record was found.
    const bool doing = !locked && recent && recent->StageID == stage->id && outing->second.HeroID > 0;
    cells.push_back({._cc = stage, ._islock = locked, ._isdong = doing});
  }
  // Sorting has to come before the search below, as the index given to the grid is a place in the
  // sorted list.
  std::ranges::stable_sort(cells, {}, [](const OPCell& cell) { return cell._cc->id; });
  if (cells.empty()) return;
  auto chosen = cells.begin();
  if (recent) {
    const auto mostRecent = std::ranges::find(cells, recent->StageID, [](const OPCell& cell) { return cell._cc->id; });
    if (mostRecent != cells.end()) chosen = mostRecent;
  }
  // The index and the copy of the chosen cell are taken before the vector is moved into the grid;
  // afterwards `chosen` may no longer be used.
  const int index = static_cast<int>(chosen - cells.begin());
  targetOPCell = *chosen;
  gridLayer->SetData(std::move(cells), 0);
  gridLayer->Select(index);
  ReFreshStageShow();
  UpdatebtnGo();
}

void OllaPanel::onClickStage(Handle<OPCellView> view) {
  if (!view || !view->HasData() || !view->Data()._cc) return;
  // Config rows are compared by address. A click on the stage already chosen redraws nothing.
  if (Stage() == view->Data()._cc) return;
  targetOPCell = view->Data();
  ReFreshStageShow();
  UpdatebtnGo();
}

void OllaPanel::ShowGoal(Handle<GameObject> row, const Game::OllaCondStatus& goal, const OllaConditionConfig& config,
                         bool useTarget, Handle<engine::Image> picture, std::string_view count) {
  row->SetActive(true);
  // Both parts of the progress count: 3 settled and 1 temporary out of 5 are handed to the text as
  // 4 and 5.
  SetPartText(row, "des",
              ExtentionNorra::_ToI18nFormate(useTarget ? config.TypeDesTarget : config.TypeDesProcess,
                                             goal.Process + goal.TempProcess, goal.Total));
  const Handle<Transform> pic = row->GetTransform()->Find("pic");
  if (pic && !config.ItemID.empty()) {
    if (const ItemConfig* item = ItemConfig::_()->GetData(config.ItemID[0])) {
      UtilGame::ShowImage(pic->GetComponent<engine::Image>(), item->Icon);
    }
  }
  // Only the first reward is shown. A goal without a count writes an empty text, which clears the
  // count of the goal that had this row before.
  SetPartText(row, count, config.ItemCnt.empty() ? "" : "X " + std::to_string(config.ItemCnt[0]));
  ShowPart(row, "done", goal.State);
  ShowPart(row, "pic", !goal.State);
  ShowPart(row, "value", !goal.State);
  if (picture) UtilGame::ShowImage(picture, config.GoalIcon);
}

void OllaPanel::ShowStamina() {
  const OllaStageConfig* stage = Stage();
  if (!stage) return;
  const Handle<PlayerResources> player = PlayerResources::Instance();
  const auto restore = player->itemRestoreDataList.find(stage->NeedItemID);
  // An item without a restore entry has the limit 0, so 30 held reads "30/0"; with a limit of 120
  // it reads "30/120".
  const int limit = restore == player->itemRestoreDataList.end() ? 0 : restore->second.ItemLimit;
  SetPartText(Stamina, "txtollaStamina",
              std::to_string(player->GetItemCount(stage->NeedItemID)) + "/" + std::to_string(limit));
}

void OllaPanel::ShowGrass() {
  SetPartText(Grass, "txtGrass", std::to_string(PlayerResources::Instance()->GetItemCount(kGrass)));
}

void OllaPanel::ShowRefreshItem(int item) {
  SetPartText(xuandifang, "content/gridxdf/refresh/valueitemcount/value",
              "x " + std::to_string(PlayerResources::Instance()->GetItemCount(item)));
}

void OllaPanel::_MoodMaxReset() {
  for (const char* part : {kMoodText, kMoodBurst, kMoodShine}) ShowPart(xuandifang, part, false);
}

void OllaPanel::ReFreshStageShow() {
  const OllaStageConfig* stage = Stage();
  if (!stage) return;
  txtStaminCost->SetText(std::to_string(stage->NeedItemCnt));
  ShowStamina();
  if (const ItemConfig* cost = ItemConfig::_()->GetData(stage->NeedItemID))
    UtilGame::ShowImage(imgStaminCost, cost->Icon);
  ShowGrass();
  // A locked stage keeps the goals, the go button and the heroine that the panel showed.
  if (const Game::OllaData* data = StageData()) ShowStageRecord(*data);
  // Comes after the stage's record, which may have replaced the chosen heroine with the one who is
  // out on this stage.
  if (_selectHero) updatebubble(true);
}

void OllaPanel::ShowStageRecord(const Game::OllaData& data) {
  const std::array<Handle<GameObject>, 3> rows{Condition11, Condition22, Condition33};
  // Rows this stage has no goal for are hidden, so that none goes on showing a goal of the stage chosen before.
  for (const Handle<GameObject> row : rows) row->SetActive(false);
  // The panel has three rows: further goals are not shown.
  for (size_t k = 0; k < data.Cond.size() && k < rows.size(); ++k) {
    // A goal whose config is not found leaves its row hidden, and the later goals do not move up:
    // if the second of three is unknown, rows one and three show.
    if (const OllaConditionConfig* config = OllaConditionConfig::_()->GetData(data.Cond[k].ConditionID)) {
      ShowGoal(rows[k], data.Cond[k], *config, true, rows[k]->GetComponent<engine::Image>());
    }
  }
  // With heroine id 0 the button shows the setting-out face and the cost; with id 7 it shows the
  // going-on face and the cost is hidden.
  const bool free = data.HeroID < 1;
  UtilGame::ShowImage(btnGo->Source()->GetComponent<engine::Image>(), free ? kSetOut : kGoOn);
  ShowPart(btnGo->Source(), "Costtttt", free);
  // On a stage under way the heroine who is out replaces the player's pick. A free stage keeps the
  // pick, so it survives a change between free stages.
  if (!free) _selectHero = HeroConfig::_()->GetData(data.HeroID);
  ShowHead(_selectHero ? _selectHero->DefaultCard() : nullptr);
  if (!free) UpdatebtnGo();
}

void OllaPanel::UpdatebtnGo() {
  // Goes by the seated figure and not by `_selectHero`: a heroine who is chosen but has no figure
  // yet still counts as none, and the button offers to select rather than exchange.
  const bool seated = static_cast<bool>(_SDOllaAgent);
  ShowPart(stageinfo, "Heroinfo", seated);
  SetPartText(btnSelect->Source(), "value", ExtentionNorra::ToI18n(seated ? "olla_exchange_hero" : "olla_select_hero"));
}

// Runs on the backpack event for as long as the screen listens, whichever view is open. Before a
// stage is chosen ShowStamina returns early, and the other two counters are still brought up to
// date.
void OllaPanel::UpdateItem(const CBEvent&) {
  ShowStamina();
  ShowGrass();
  ShowRefreshItem(GlobalDesignConfig::OllaRefreshItem);
}

}  // namespace vorda
