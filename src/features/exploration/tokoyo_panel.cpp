/*
 * Draws one layer's map, team and stars, and carries a step from the tap to the marker's landing.
 * Showing the panel settles which layer is open, then Refresh builds the map once and redraws the
 * rest from that layer. A step runs from onExplore through CallRPC to OnStepAnswered, which goes
 * to JumpToNext directly or by way of a crossroad's panel; RefreshHero then moves the marker and
 * calls ArriveAt when the jump ends. The layer lives in the slot behind OpenedLayer(), which
 * MonitorDisConnect may repoint, so methods fetch it anew instead of keeping it.
 */
#include "features/exploration/tokoyo_panel.h"

#include "assets/asset_bundle_manager.h"
#include "battle/lineup/lineup_panel.h"
#include "battle/lineup/lineup_panel_model.h"
#include "battle/lineup/lineup_views.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/team_prefs.h"
#include "core/events/cb_event.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/objects/search.h"
#include "core/util/collections.h"
#include "design/cards/card_config.h"
#include "design/exploration/tokoyo_cross_data.h"
#include "design/exploration/tokoyo_layer_config.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/scene/template.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/exploration/play_tokoyo_cross.h"
#include "net/requests/excursion_protocols.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/progress/tokoyo_layer_wrap.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/level_up_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/animation/animator_event.h"
#include "ui/widgets/drag/drag_map.h"
#include "ui/widgets/holders/holders.h"

namespace vorda {
namespace {

constexpr int kStamina = 4;
constexpr float kCentreSeconds = 0.3f;
/// The node of a way point holds one child for each of its marks.
enum Mark { kPassedNow, kPassedBefore, kNeverPassed };

void FloatingTip(const std::string& key) { PopTipsPanel::Show(ExtentionNorra::ToI18n(key), nullptr); }

}  // namespace

void StarView::Show(const std::string& text, bool isMeet, Handle<ColorMono> clrStar) {
  txtStar->SetText(text);
  imgStar->SetColor(isMeet ? Color(1, 1, 1, 1) : clrStar->Item(1));
  txtStar->SetColor(isMeet ? clrStar->Item(0) : Color(1, 1, 1, 1));
}

std::shared_ptr<TokoyoLayerWrap> TokoyoPanel::Layer() const { return OpenedLayer(); }

void TokoyoPanel::OnReady() {
  MarkFullScreen();
  btnLineup->AddClickEvent(Bind(this, &TokoyoPanel::onLineup));
  btnRetreat->AddClickEvent(Bind(this, &TokoyoPanel::OnRetreat));
  btnExplore->AddClickEvent(Bind(this, &TokoyoPanel::onExplore));
  btnStar->AddClickEvent(Bind(this, &TokoyoPanel::onStar));
  btnStarBlank->AddClickEvent(Bind(this, &TokoyoPanel::onStar));
  btnShop->AddClickEvent(Bind(this, &TokoyoPanel::OnShop));
  btnAuto->AddClickEvent(Bind(this, &TokoyoPanel::OnAuto));
  btnAutoMask->AddClickEvent(Bind(this, &TokoyoPanel::OnAutoMask));
  btnBack->AddClickEvent(Bind(this, &TokoyoPanel::OnBack));
  WorldEvent::RegisterEvent(EventConfig::TOKOYO_UNLOCK_NEW, Bind(this, &TokoyoPanel::OnUnlockNew));
  WorldEvent::RegisterEvent(EventConfig::UPDATE_TEAM, Bind(this, &TokoyoPanel::updateTeam));
}

void TokoyoPanel::OnUnlockNew(const CBEvent&) { isUnlockNew = true; }

void TokoyoPanel::updateTeam(const CBEvent&) { Refresh(); }

// The slot of the opened layer is class-level and outlives the panel. It is emptied here because
// BindLayer fills an empty slot only, and a layer left behind would be shown at the next opening
// in place of the default. The two events are taken off with the same pairs of event and method
// that OnReady registered.
void TokoyoPanel::OnDispose() {
  ScreenModel()->ClearZaku();
  OpenedLayer() = nullptr;
  WorldEvent::UnRegisterEvent(EventConfig::TOKOYO_UNLOCK_NEW, Bind(this, &TokoyoPanel::OnUnlockNew));
  WorldEvent::UnRegisterEvent(EventConfig::UPDATE_TEAM, Bind(this, &TokoyoPanel::updateTeam));
  CBBridgePanelBase::OnDispose();
}

// A layer set by the opener wins over the default. The default may itself be null, which is why
// OnShow checks the layer again after this call.
void TokoyoPanel::BindLayer() {
  if (!OpenedLayer()) OpenedLayer() = DefaultLayer();
}

void TokoyoPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  BindLayer();
  const std::shared_ptr<TokoyoLayerWrap> layer = Layer();
  if (!layer) return;
  // Automatic exploration left on by an earlier visit has no count-down to cancel it by, so opening ends it.
  PlayerResources::Instance()->IsTokoyoAuto = false;
  txtCost->SetText(std::to_string(layer->config->costItem ? layer->config->costItem->Count : 0));
  txtLayerName->SetText(layer->config->Name());
  UpdateStar();
  Refresh();
  gridItem->SetData(layer->config->itemList, 0);
}

// In place of the base's, which announces the panel as opened again.
void TokoyoPanel::BackShow() { Refresh(); }

// Can be called again at any time, as after a change of team. The map comes first, since the marks
// and the marker need its nodes. It also gives back the explore button that OnStepAnswered turned
// off, and places the marker without a glide.
void TokoyoPanel::Refresh() {
  if (!Layer()) return;
  btnExplore->GetButton()->SetInteractable(true);
  imgBubble->GetGameObject()->SetActive(false);
  RefreshMapRes();
  RefeshBtn();
  RefreshTeamInfo();
  RefreshStar();
  RefreshPassedPoint();
  RefreshHero(false);
  RefreshAuto();
}

void TokoyoPanel::RefreshMapRes() {
  // A filled mapPointDic is the sign that the map stands, so later refreshes neither instantiate a
  // second one nor add the signs twice.
  if (!mapPointDic.empty()) return;
  const TokoyoLayerConfig& config = *Layer()->config;
  const Handle<GameObject> map =
      AssetBundleManager::Instance()->InstantiatePrefab(config.mapRes, gridMap->GetGameObject()->GetTransform());
  rtfmMap = map->GetComponent<RectTransform>();
  rtfmMap->SetLocalScale(Vector3(1));
  rtfmMap->SetAsFirstSibling();
  rtfmMap->SetAnchoredPosition(Vector2(0));
  gridMap->SetTarget(rtfmMap);
  for (const int id : config.AllPoint()) {
    const TokoyoWayPointConfig* point = TokoyoWayPointConfig::_()->GetData(id);
    const Handle<RectTransform> node = point ? NodeOf(*point) : nullptr;
    // Points without a row or without a node on the map stay out of mapPointDic, and so get no
    // marks and no sign.
    if (!node) continue;
    const Handle<engine::Image> image = node->GetComponent<engine::Image>();
    mapPointDic[id] = image;
    if (point->crossData) PlaceGuideBoard(*point, image);
  }
}

Handle<RectTransform> TokoyoPanel::NodeOf(const TokoyoWayPointConfig& point) const {
  if (!rtfmMap) return nullptr;
  const Handle<Transform> node = ExtentionNorra::FindTransform(rtfmMap->GetGameObject(), point.NodeName);
  return node ? node->GetComponent<RectTransform>() : nullptr;
}

/// A sign on a crossroad shows its roads and their conditions, and sends nothing.
void TokoyoPanel::PlaceGuideBoard(const TokoyoWayPointConfig& point, Handle<engine::Image> node) {
  const Handle<Transform> at = node->GetTransform();
  // The sign becomes a sibling of the node, not its child: RefreshPassedPoint switches the node's
  // children by index, and an additional child, say number 3, would match no mark and stay hidden.
  const Handle<GameObject> sign = engine::Instantiate(btnGuideBoard->Source(), at->Parent());
  const Handle<Transform> placed = sign->GetTransform();
  placed->SetLocalPosition(at->LocalPosition());
  placed->SetLocalRotation(at->LocalRotation());
  placed->SetLocalScale(at->LocalScale());
  sign->SetActive(true);
  // The sign keeps just the id. Row and layer are looked up at the tap, so a layer object replaced
  // after the map was built is still read correctly.
  const int pointID = point.id;
  AddView<CBBridgeButton>(sign)->AddClickEvent(Bind(this, [this, pointID] {
    const TokoyoWayPointConfig* row = TokoyoWayPointConfig::_()->GetData(pointID);
    if (!row || !row->crossData || !Layer()) return;
    // The cross data belongs to the shared config row, which OnStepAnswered writes too, so the
    // flag is set afresh before each showing.
    row->crossData->isPassed = Layer()->everPassedHash.contains(pointID);
    PlayTokoyoCross::Show(row->crossData, nullptr);
  }));
}

void TokoyoPanel::RefreshPassedPoint() {
  const std::shared_ptr<TokoyoLayerWrap> layer = Layer();
  for (const auto& [id, image] : mapPointDic) {
    if (!image) continue;
    // The current run takes precedence over earlier ones. A point in both sets gets kPassedNow,
    // which is 0, so child 0 is shown and children 1 and 2 are hidden. The order of Mark must
    // therefore match the order of the children in the map prefab.
    const Mark mark = layer->curPassedHash.contains(id)    ? kPassedNow
                      : layer->everPassedHash.contains(id) ? kPassedBefore
                                                           : kNeverPassed;
    const Handle<Transform> node = image->GetTransform();
    for (int i = 0; i < node->ChildCount(); ++i) node->Child(i)->GetGameObject()->SetActive(i == mark);
  }
}

void TokoyoPanel::RefeshBtn() {
  const bool atStart = Layer()->CanLineup();
  btnLineup->Source()->SetActive(atStart);
  btnRetreat->Source()->SetActive(!atStart);
}

// A slot beyond the team counts as 0: with three members, slot 3 is never looked up in the list.
float TokoyoPanel::CardHP(int slot) const {
  const std::vector<std::shared_ptr<Card>>& members = TeamPrefs::_()->curTeam()->heroList;
  return slot < std::ssize(members) ? Layer()->GetHPPercent(members[slot]->instanceID) : 0;
}

void TokoyoPanel::RefreshTeamInfo() {
  const std::shared_ptr<TokoyoLayerWrap> layer = Layer();
  // Selects the layer's team before curTeam() is read, here and in CardHP. RefreshTeamHP and
  // CanExplore read curTeam() without selecting, so they count on this having run.
  TeamPrefs::_()->TeamID = layer->config->teamID;
  const std::vector<std::shared_ptr<Card>>& members = TeamPrefs::_()->curTeam()->heroList;
  for (int slot = 0; slot < gridTeam->Count(); ++slot) {
    const std::shared_ptr<Card> card = slot < std::ssize(members) ? members[slot] : nullptr;
    const bool isUp = card && card->config && layer->config->cardUpHash.contains(card->config->CardId);
    const Handle<PlayTokoyoCard> cell = gridTeam->Item(slot);
    cell->SetData(card, isUp);
    // Cells are reused between refreshes, so a filled one is given an empty action, which replaces
    // the way to the lineup that it had while vacant.
    cell->emptyClick = card ? Action<>() : Action<>(Bind(this, &TokoyoPanel::onLineup));
    cell->UpdateHP(CardHP(slot));
  }
}

void TokoyoPanel::RefreshTeamHP() {
  for (int slot = 0; slot < gridTeam->Count(); ++slot) gridTeam->Item(slot)->UpdateHP(CardHP(slot));
}

void TokoyoPanel::RefreshStar() {
  const std::shared_ptr<TokoyoLayerWrap> layer = Layer();
  // The smaller count limits the loop: with three rows and two conditions, index 2 is not touched
  // in either list.
  const int rows = std::min(starList->Count(), static_cast<int>(layer->starConList.size()));
  for (int i = 0; i < rows; ++i) {
    starList->Item(i)->Show(layer->starConList[i]->Des(), layer->starConList[i]->IsMeet(), clrStar);
  }
}

// Folded, the rows keep their stars and lose their texts. Both buttons lead to onStar, and the one
// that fits the state is shown.
void TokoyoPanel::UpdateStar() {
  btnStarBlank->Source()->SetActive(!isFold);
  btnStar->Source()->SetActive(isFold);
  starUnfold->GetGameObject()->SetActive(!isFold);
  for (const Handle<StarView> row : *starList) row->txtStar->GetGameObject()->SetActive(!isFold);
}

void TokoyoPanel::onStar() {
  isFold = !isFold;
  UpdateStar();
}

// Centres the map on the team's point and lets the marker jump there. A forced call glides the
// map, an unforced one sets it at once; both end in ArriveAt, which is told which it was. A layer
// without a current point, or a map without its node, throws before anything is moved.
void TokoyoPanel::RefreshHero(bool isForce) {
  RefeshBtn();
  const TokoyoWayPointConfig* point = Layer()->CurPoint;
  const Handle<Transform> found = point ? ExtentionNorra::FindTransform(Source(), point->NodeName) : nullptr;
  const Handle<RectTransform> node = found ? found->GetComponent<RectTransform>() : nullptr;
  if (!node) throw std::logic_error("The map " + Layer()->config->mapRes + " has no node for the team's point");
  // The map moves opposite to the node: a node at (120, -40) puts the map at (-120, 40), which
  // cancels the node's offset. This holds because RefreshMapRes sets the map's scale to 1.
  const Vector2 centred = -node->AnchoredPosition();
  if (isForce) {
    engine::Tweens::AnchoredMove(rtfmMap, centred, kCentreSeconds)->OnUpdate(Bind(this, [this] {
      // The drag map is told the position on each update of the tween, so that it follows the
      // glide instead of keeping the old place.
      gridMap->UpdatePos(rtfmMap->AnchoredPosition());
    }));
  } else {
    rtfmMap->SetAnchoredPosition(centred);
    gridMap->UpdatePos(centred);
  }
  rfmHero->GetGameObject()->SetActive(true);
  // As a child of the map the marker moves along with it, and the node's anchored position can be
  // used as it is. Being the last sibling keeps it above the nodes.
  rfmHero->SetParent(rtfmMap, false);
  rfmHero->SetAsLastSibling();
  rfmHero->SetAnchoredPosition(node->AnchoredPosition());
  aniHero->Play("jump", Bind(this, [this, isForce] {
                  aniHero->Play("idle");
                  ArriveAt(isForce);
                }));
}

void TokoyoPanel::JumpToNext() { RefreshHero(true); }

// The layer is brought up to date before the checks, so that they and the request use the store's
// object. A first step asks for confirmation; within a run the step is sent at once.
void TokoyoPanel::onExplore() {
  MonitorDisConnect();
  if (!CanExplore(true)) return;
  const Action<> step = Bind(this, [this] { CallRPC(false); });
  if (!Layer()->CanLineup()) return step();
  DialogPanel::Show(ExtentionNorra::ToI18n("TokoyoExploreDialog"), std::nullopt, "", step, nullptr, SkipKey());
}

// Tells whether a step is possible, first by the size of the team, then by stamina. Stamina equal
// to the cost is enough: with a cost of 10, 10 passes and 9 does not. A layer without a cost item
// needs just the full team. Without tips the answer is silent.
bool TokoyoPanel::CanExplore(bool isShowTips) {
  if (std::ssize(TeamPrefs::_()->curTeam()->heroList) < TeamPrefs::kMembers) {
    if (isShowTips) FloatingTip("Lineup_not_enough_cant_fight");
    return false;
  }
  const std::shared_ptr<Item>& cost = Layer()->config->costItem;
  if (cost && PlayerResources::Instance()->Stamina < cost->Count) {
    if (isShowTips) UtilGame::ShowGainWay(kStamina);
    return false;
  }
  return true;
}

void TokoyoPanel::CallRPC(bool isAuto) {
  // A refused automatic step ends automatic exploration, as the cover does, so that the buttons work again.
  const Action<> refused = isAuto ? Action<>(Bind(this, &TokoyoPanel::OnAutoMask)) : Action<>();
  TokoyoGoProtocol::SendRPC(Bind(this, &TokoyoPanel::OnStepAnswered), Layer()->config->id, isAuto, refused);
}

void TokoyoPanel::OnStepAnswered(const Game::TokoyoGoResp& answer) {
  // A step resent after a reconnect is answered on the layer that the login brought anew.
  MonitorDisConnect();
  // Stays off while the marker travels, so that another tap cannot send a second step; Refresh
  // turns it on again.
  btnExplore->GetButton()->SetInteractable(false);
  eventRewardList = UtilGame::ParseItem(answer.EventItems);
  // An answer without conditions, or for a point that is no known crossroad, moves the marker
  // right away. Otherwise the crossroad's data is filled from the answer and shown first, and
  // JumpToNext is handed on as its callback.
  if (answer.Conditions.CondStatus.empty()) return JumpToNext();
  const TokoyoWayPointConfig* point = TokoyoWayPointConfig::_()->GetData(answer.Grid);
  if (!point || !point->crossData) return JumpToNext();
  const std::shared_ptr<TokoyoCrossData>& cross = point->crossData;
  cross->isPassed = Layer()->everPassedHash.contains(answer.Grid);
  cross->RefeshStatus(answer.Conditions);
  cross->SetDecideHero(ScreenModel()->GetDeacideHero(cross->randomType()));
  PlayTokoyoCross::Show(cross, Bind(this, &TokoyoPanel::JumpToNext));
}

void TokoyoPanel::MonitorDisConnect() {
  const std::shared_ptr<TokoyoLayerWrap> layer = Layer();
  if (!layer) return;
  const std::shared_ptr<TokoyoLayerWrap> current =
      ExtentionBase::_Get(PlayerResources::Instance()->tokoyoDic, layer->config->id);
  // Compares the objects, not their ids: the id is the same by the lookup, and a different object
  // means that the store's layer was replaced. With no entry in the store, the shown layer is
  // kept.
  if (current && current != layer) OpenedLayer() = current;
}

void TokoyoPanel::onLineup() {
  const int underWay = LayerUnderWay();
  // With a run under way in layer 5, layer 7 gets the tip while layer 5 itself passes; 0 means no
  // run and passes too.
  if (underWay > 0 && underWay != Layer()->config->id) return FloatingTip("tokoyo_other_layer");
  PrepareLineup();
  GotoPanel("LineupPanel", false, false, true);
}

// These are settings outside this panel that stay until overwritten, so onLineup sets them before
// it opens the lineup. The stage is cleared so that none from before remains.
void TokoyoPanel::PrepareLineup() {
  const TokoyoLayerConfig& config = *Layer()->config;
  StageLoading::Instance()->StageConfig = nullptr;
  BossTagInfo::bossTags = config.bossTags;
  LineupPanel::onlySetTeam = true;
  LineupPanel::forceAssist = true;
  LineupPanel::recommendLev = config.RecommendLevel;
}

void TokoyoPanel::RetreatToSelect() {
  // The name is copied before the request, so the answer's handler does not have to ask for it
  // again. The selection opens first and the level-up check follows it.
  const std::string select = SelectPanel();
  TokoyoRetreatProtocol::SendRPC(Bind(this,
                                      [this, select] {
                                        CBGameUIManager::Instance()->OpenWindow(select);
                                        CheckLevelUp();
                                      }),
                                 Layer()->config->id);
}

// At the start of a layer this leads back to the selection. During a run, or without a layer, it
// leads to the battle map and sends no retreat.
void TokoyoPanel::OnBack() {
  CBGameUIManager::Instance()->OpenWindow(Layer() && Layer()->CanLineup() ? SelectPanel() : "BattleMapPanel");
}

void TokoyoPanel::CheckLevelUp() { PlayerLevelUpPanel::TryShow(nullptr); }

}  // namespace vorda
