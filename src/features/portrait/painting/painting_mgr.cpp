/*
 * Shows one heroine portrait at a time and takes it down again. The Show methods settle the
 * painting, the scene and whether she moves, then meet in ShowPainting, which sizes the touch
 * areas, gives the last figure back and has a new one made. OnPaintingLoaded places that figure,
 * sets its layer and animation and starts the dialog. Close undoes this and runs the exit
 * callback. The present figure, spineAnimation, is shared by the layer, show and close code, and
 * the behaviour tree, when there is one, follows along through named variables.
 */
#include "features/portrait/painting/painting_mgr.h"

#include "core/objects/hierarchy.h"
#include "core/time/timer_mgr.h"
#include "core/touch/c_event_touch_distrubtion.h"
#include "core/visuals/figures.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/cards/skin_config.h"
#include "design/global_design_config.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/hon_jin_topology.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/object/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas/canvas.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_figures.h"
#include "features/portrait/painting/painting_fsm.h"
#include "features/portrait/painting/painting_spa.h"
#include "features/portrait/painting/pet_feeling_touch_action_helper.h"
#include "features/portrait/panel/painting_panel.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/displays/portraits.h"
#include "ui/displays/scene_flags.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/pool/obj_pool.h"
#include "ui/framework/ports.h"
#include "ui/framework/scripted/cb_lua_panel.h"

namespace vorda {

PaintingMgr::PaintingMgr() = default;
// Defined here, where PaintingFSMSystem is a complete type, which the owning pointer needs in
// order to delete it.
PaintingMgr::~PaintingMgr() = default;

namespace {

constexpr char kLihuiPanel[] = "LihuiPanel";

float PokeExitSeconds() { return GlobalDesignConfig::PokeExistTouchTime / 1000.0f; }

}  // namespace

// Life cycle.

void PaintingMgr::OnAwake() {
  m_FSMSystem = std::make_unique<PaintingFSMSystem>(*this);
  m_FSMSystem->Init();
  // The orders are recorded once, before ChangeLayer shifts them; recording them again later would
  // take shifted orders for the base.
  if (_layerOffset.empty()) RecordLayerOffsets();
  UiFrameworkPorts& ports = engine::Global<UiFrameworkPorts>();
  ports.changePaintingLayer = [](int layer) {
    // The port is global and can be called when the manager has gone, so it checks for an instance
    // first.
    if (HasInstance()) Instance()->ChangeLayer(layer);
  };
  ports.setPaintingTouchArea = [](int areaType) { SafeSetTouchArea(areaType); };
}

void PaintingMgr::RecordLayerOffsets() {
  if (_dialogTrans) {
    const int dialogOrder = _dialogTrans->GetComponent<engine::Canvas>()->SortingOrder();
    _layerOffset[_dialogTrans] = dialogOrder;
    // The second dialog box takes the first one's order as its base, not the order of its own
    // canvas.
    if (_dialogTrans_s) _layerOffset[_dialogTrans_s] = dialogOrder;
  }
  for (const auto& holder : {_foodTrans, _handkerchiefTrans}) RecordChildrenLayers(holder);
  if (_PaintingSpa) RecordChildrenLayers(_PaintingSpa->GetTransform());
}

void PaintingMgr::RecordChildrenLayers(Handle<Transform> trans) {
  if (!trans) return;
  // Inactive children are included, so props that are hidden now still have a base order when they
  // show.
  for (const auto& renderer : trans->GetComponentsInChildren<engine::Renderer>(true)) {
    _layerOffset[renderer->GetTransform()] = renderer->sortingOrder;
  }
}

void PaintingMgr::OnFirstFrame() { CheckScene(); }

void PaintingMgr::CheckScene() {
  m_isMainCity = UtilGame::IsMainCity();
  SetTreeVariable("mainCity", m_isMainCity);
  // Despite its name, isFirstEnter turns true once the first entry has happened. Outside the main
  // city the exchange is not reached, so the first entry is still reported when she gets there
  // later.
  if (m_isMainCity && !std::exchange(isFirstEnter, true)) SetTreeVariable("firstEnter", true);
}

void PaintingMgr::RefreshMainCity() { m_isMainCity = UtilGame::IsMainCity(); }

void PaintingMgr::OnFrame() {
  // The machine steps first, and the state is read after it, so a state left during this update
  // gains no idle time. With PokeExistTouchTime at 5000, poke mode ends after 5 idle seconds.
  m_FSMSystem->Update(Time::Delta());
  if (m_FSMSystem->IsPause() || GetFSMState() != PaintingState::PreTouchState) return;
  m_FSMSystem->PokeIdleTime += Time::Delta();
  if (m_FSMSystem->PokeIdleTime >= PokeExitSeconds()) ExistPokeTouchMode();
}

void PaintingMgr::SetTreeVariable(const std::string& name, bool value) {
  if (bt) bt->SetVariable(name, Any(value));
}

bool PaintingMgr::TreeFlag(const std::string& name) {
  if (!bt) return false;
  // A missing variable, or one that is not a bool, reads as false.
  return bt->GetVariable(name).As<bool>().value_or(false);
}

// Showing.

bool PaintingMgr::ShowHeroPainting(int heroID, SceneType sceneType, int dialogID, const std::string& skinName,
                                   const std::string& animationName, bool isFarView, Action<> showDelegate,
                                   int animationLayer, Action<bool> dialogOverDelegate, bool autoCloseOnDialogOver,
                                   bool isShowCloseBtn, bool forceByScene) {
  const auto store = PlayerResources::Instance();
  if (heroID == 0) heroID = store->RepresentHero();
  // The id is set before the checks, so it names the new heroine even when the show fails and
  // closes.
  SetHeroID(heroID);
  const HeroConfig* heroRow = HeroConfig::_()->GetData(heroID);
  if (!heroRow || !heroRow->DefaultCard()) {
    Close();
    return false;
  }
  // The default card's painting stands when the player does not have the heroine or she has no
  // current series.
  int paintingID = heroRow->DefaultCard()->PaintingID();
  bool keepMove = false;
  if (const auto hero = store->GetHero(heroID)) {
    if (forceByScene) {
      // The caller's scene is kept here, and she moves when the player has unlocked a dynamic skin
      // for that painting and scene.
      keepMove = HasDynamicSkinFor(*hero, paintingID, sceneType);
    } else if (hero->CurrentSeriesConf) {
      // Her current series replaces both the painting and the scene the caller asked for. She
      // moves when the skin she wears is dynamic, and stands still when it has no row.
      paintingID = hero->CurrentSeriesConf->PaintingID;
      sceneType = UtilGame::ToPaintingType(hero->CurrentSeriesConf->skinType);
      const SkinConfig* skin = SkinConfig::_()->GetData(hero->CurrentSkinID());
      keepMove = skin && skin->ActionType == SkinActionType::Dynamic;
    }
  }
  // Comes after the scene is settled, because poking is allowed according to the final scene and
  // not the one passed in.
  PrepareShowPainting(sceneType, dialogID);
  // A heroine without a portrait in that scene closes, rather than leaving the last one standing under the new
  // heroine's id, where a poke would play her animations and rewards on another heroine's figure.
  if (!ShowPainting(paintingID, sceneType, skinName, animationName, isFarView, std::move(showDelegate), animationLayer,
                    std::move(dialogOverDelegate), autoCloseOnDialogOver, isShowCloseBtn, keepMove)) {
    Close();
    return false;
  }
  return true;
}

bool PaintingMgr::HasDynamicSkinFor(const Hero& hero, int paintingID, SceneType sceneType) {
  for (const int skinID : hero.UnlockSkins) {
    const SkinConfig* skin = SkinConfig::_()->GetData(skinID);
    if (!skin || !skin->SeriesConf || skin->SeriesConf->PaintingID != paintingID) continue;
    // Painting and scene both have to match, as one painting can have a row for several scenes.
    if (UtilGame::ToPaintingType(skin->SeriesConf->skinType) != sceneType) continue;
    if (skin->ActionType == SkinActionType::Dynamic) return true;
  }
  return false;
}

void PaintingMgr::ShowHonjinPainting(int heroID, SceneType sceneType, int dialogID, Action<bool> cb,
                                     const std::string& skinName, int, bool isshowclose, Action<> showDelegate, bool,
                                     bool openFeed, Action<bool> dialogOverDelegate, bool forceByScene) {
  // Copied, not moved, because the same delegate is handed on to ShowHeroPainting below.
  m_DialogOverDelegate = dialogOverDelegate;
  // Set before the show, so a show that fails and closes still runs this callback, with true.
  _exitCallback = std::move(cb);
  SetTreeVariable("isMainCity", false);
  const auto ui = CBGameUIManager::Instance();
  ui->OpenWindow(kLihuiPanel, true);
  if (const auto lihui = ui->GetLuaPanel(kLihuiPanel)) lihui->ExcAction("SetBackBtnVisable", {Any(openFeed)});
  ShowHeroPainting(heroID, sceneType, dialogID, skinName, "", true, std::move(showDelegate), InitPaintingLayer,
                   std::move(dialogOverDelegate), false, isshowclose, forceByScene);
  ForcePokeNormalState();
}

void PaintingMgr::ShowFeed(int feedHeroID, Action<bool> callback) {
  SetTreeVariable("isMainCity", false);
  _exitCallback = std::move(callback);
  _paintingPanel = CBGameUIManager::Instance()->OpenWindow<PaintingPanel>(true, false);
  if (_paintingPanel) _paintingPanel->ShowFeed(feedHeroID);
  ShowHeroPainting(feedHeroID, SceneType::Normal, 0);
  ForcePokeNormalState();
}

void PaintingMgr::ShowStoryPainting(Action<> callback, int storyHeroID, SceneType sceneType, int dialogID,
                                    const std::string& skinName) {
  SetTreeVariable("isMainCity", false);
  _storyCallback = std::move(callback);
  // Disable clears this flag, so it lasts until the portrait closes, or until a failed show closes
  // it.
  _isStoryClick = true;
  ShowHeroPainting(storyHeroID, sceneType, dialogID, skinName);
}

void PaintingMgr::ShowCardPainting(int cardID, SceneType sceneType, int dialogID, const std::string& skinName,
                                   const std::string& animationName, bool isFarView, Action<> showDelegate,
                                   int animationLayer, Action<bool> dialogOverDelegate, bool autoCloseOnDialogOver) {
  PrepareShowPainting(sceneType, dialogID);
  // The card's own row gives the heroine and the painting here; the overload below asks the
  // player's card for its painting instead.
  const CardConfig* card = CardConfig::_()->GetData(cardID);
  if (!card) return;
  ShowCardPaintingOf(card->HeroId, card->PaintingID(), sceneType, skinName, animationName, isFarView,
                     std::move(showDelegate), animationLayer, std::move(dialogOverDelegate), autoCloseOnDialogOver);
}

void PaintingMgr::ShowCardPainting(const std::shared_ptr<Card>& card, SceneType sceneType, int dialogID,
                                   const std::string& skinName, const std::string& animationName, bool isFarView,
                                   Action<> showDelegate, int animationLayer, Action<bool> dialogOverDelegate,
                                   bool autoCloseOnDialogOver) {
  PrepareShowPainting(sceneType, dialogID);
  if (!card || !card->config) return;
  ShowCardPaintingOf(card->config->HeroId, card->PaintingID(), sceneType, skinName, animationName, isFarView,
                     std::move(showDelegate), animationLayer, std::move(dialogOverDelegate), autoCloseOnDialogOver);
}

void PaintingMgr::ShowCardPaintingOf(int cardHeroID, int paintingID, SceneType sceneType, const std::string& skinName,
                                     const std::string& animationName, bool isFarView, Action<> showDelegate,
                                     int animationLayer, Action<bool> dialogOverDelegate, bool autoCloseOnDialogOver) {
  const auto hero = PlayerResources::Instance()->GetHero(cardHeroID);
  const SkinConfig* skin = hero ? SkinConfig::_()->GetData(hero->CurrentSkinID()) : nullptr;
  // A card portrait needs the heroine among the player's own, with a row for the skin she wears,
  // since that skin decides whether the portrait moves. Otherwise nothing new shows.
  if (!skin) return;
  ShowPainting(paintingID, sceneType, skinName, animationName, isFarView, std::move(showDelegate), animationLayer,
               std::move(dialogOverDelegate), autoCloseOnDialogOver, true, skin->ActionType == SkinActionType::Dynamic);
}

void PaintingMgr::ShowPaintingID(int paintingID, SceneType sceneType, int, const std::string& skinName,
                                 const std::string& animationName, bool isFarView, Action<> showDelegate,
                                 int animationLayer, Action<bool> dialogOverDelegate, bool autoCloseOnDialogOver) {
  // No heroine or skin is consulted, so the portrait is simply allowed to move.
  ShowPainting(paintingID, sceneType, skinName, animationName, isFarView, std::move(showDelegate), animationLayer,
               std::move(dialogOverDelegate), autoCloseOnDialogOver, true, true);
}

void PaintingMgr::PrepareShowPainting(SceneType sceneType, int dialogID) {
  isShowPoke = sceneType == SceneType::Normal;
  SetTreeVariable("isNormal", isShowPoke);
  if (bt) bt->SetEnabled(true);
  // An id without a row leaves this null, which OnPaintingLoaded takes as a show without a line.
  _dialogConfig = DialogConfig::_()->GetData(dialogID);
  if (character) character->GetTransform()->SetLocalPosition({0, 0, 0});
  RefreshMainCity();
  // The blank stays off until ShowPainting has found a row and turns it on again.
  if (blank) blank->GetGameObject()->SetActive(false);
}

bool PaintingMgr::ShowPainting(int paintingID, SceneType sceneType, const std::string& skinName,
                               const std::string& animationName, bool isFarView, Action<> showDelegate,
                               int animationLayer, Action<bool> dialogOverDelegate, bool autoCloseOnDialogOver,
                               bool isShowCloseBtn, bool keepMove) {
  const PaintingConfig* row = PaintingConfig::_()->GetData(paintingID, sceneType);
  // Leaves before anything has changed, so the caller can still decide what becomes of the present
  // portrait. The result tells whether the painting has a row for the scene.
  if (!row) return false;
  if (blank) blank->GetGameObject()->SetActive(true);
  _currentPainting = row;
  _dialogPainting = PaintingConfig::_()->GetData(paintingID, DialogSceneType);

  // The offset moves the body's bottom centre to the origin, and the other areas by the same
  // amount. With a body at x 10, y -200 and height 600, its collider centres on (0, 300); a head
  // at x 15, y 250 and height 100 centres on (5, 500).
  const Vector3 offset(-row->bodyRect.x, -row->bodyRect.y, 0);
  SizeCollider(body, row->bodyRect, offset);
  SizeCollider(special, row->spRect, offset);
  SizeCollider(drag, row->dragRect, offset);
  SizeCollider(feed, row->feedRect, offset);
  SizeCollider(head, row->headRect, offset);
  SetTouchArea(kShownAreas);

  // The old figure goes back before the new one is fetched, while spineAnimation still points to
  // it.
  ReleasePaintingAnimation();
  // The SPA scene sets its own skin and ignores the name asked for; elsewhere an empty name means
  // the default dynamic skin.
  const std::string skin = sceneType == SceneType::SPA ? SpinePart::DynamicSkinName_B
                           : skinName.empty()          ? SpinePart::DynamicSkinName_A
                                                       : skinName;
  UtilGame::CreatePainting(
      [&](Handle<PaintingDrag> painting) {
        OnPaintingLoaded(painting, isFarView, std::move(showDelegate), animationLayer, std::move(dialogOverDelegate),
                         autoCloseOnDialogOver, keepMove, animationName);
      },
      row->spineRes, skin);
  if (const auto panel = OpenPanel()) panel->SetBackVisible(isShowCloseBtn);
  return true;
}

void PaintingMgr::SizeCollider(Handle<engine::BoxCollider> collider, const engine::Rect& rect, Vector3 offset) {
  if (!collider) return;
  // The rectangle stands on its bottom edge, centred across.
  collider->center = Vector3(rect.x, rect.y + rect.height / 2, 0) + offset;
  collider->size = Vector3(rect.width, rect.height, 0);
}

void PaintingMgr::OnPaintingLoaded(Handle<PaintingDrag> painting, bool isFarView, Action<> showDelegate,
                                   int animationLayer, Action<bool> dialogOverDelegate, bool autoCloseOnDialogOver,
                                   bool keepMove, const std::string& animationName) {
  bodyWrapTrans->GetGameObject()->SetActive(true);
  const auto figure = painting->GetTransform();
  // The figure takes the wrapper's space, and its scale and position are then set outright, as a
  // pooled figure may carry those of an earlier use.
  figure->SetParent(bodyWrapTrans, false);
  figure->SetLocalScale({1, 1, 1});
  figure->SetLocalPosition({0, 0, 0});
  ExtentionNorra::SetLayer(painting->GetGameObject(), bodyWrapTrans->GetGameObject()->Layer());

  // Set before ChangeLayer below, which without a figure would give the dialog boxes the bare
  // layer instead of shifting them.
  spineAnimation = painting;
  ResetCharacterTrans(0);
  SetEnabled(true);
  painting->SetKeepMove(keepMove);
  RefreshMainCity();
  ShowDailyCheck();

  int layer = animationLayer;
  // In the main city the layer passed in is ignored: the usual one applies while LotteryPanel is
  // there, and -1 otherwise.
  if (m_isMainCity) layer = CBGameUIManager::Instance()->GetPanel("LotteryPanel") ? InitPaintingLayer : -1;
  ChangeLayer(layer);

  if (!keepMove) {
    // Frozen in her base pose, mixed in as any show's animation is.
    painting->Play(sIdleAnimation, true, SpineAnimationMono::BaseTrack, SpineAnimationMono::kDefaultMix);
    // The forced update applies the idle pose to the skeleton before Stop; without it she would
    // freeze in whatever pose she had.
    painting->ForceUpdateOneFrame();
    painting->Stop();
  } else if (!animationName.empty()) {
    // A named animation goes on the emotion track, and the idle loop is not started under it.
    painting->Play(animationName, true, SpineAnimationMono::EmotionTrack, SpineAnimationMono::kDefaultMix);
  } else {
    painting->Play(sIdleAnimation, true, SpineAnimationMono::BaseTrack, SpineAnimationMono::kDefaultMix);
  }

  // The object is active before the delegate runs, so the caller finds the portrait already
  // showing.
  GetGameObject()->SetActive(true);
  showDelegate();
  isFarView ? SwitchToFarCharacter() : SwitchToNearCharacter();

  TimerMgr::Instance()->AddTimeTask(
      [self = Handle<PaintingMgr>(this)] {
        if (self) self->SetTreeVariable("isLoaded", true);
      },
      1);

  if (_dialogConfig) {
    ShowDialog(std::move(dialogOverDelegate), autoCloseOnDialogOver);
  } else if (autoCloseOnDialogOver) {
    // Without a line no dialog end would ever close the portrait, so it is closed here.
    CloseAfterSilentShow(std::move(dialogOverDelegate));
  }
}

void PaintingMgr::CloseAfterSilentShow(Action<bool> dialogOverDelegate) {
  // Closing at once would give the figure back while CreatePainting is still to reset its shader
  // and ShowPainting to set the back button. The delegate runs even if the manager has gone by
  // then.
  TimerMgr::Instance()->AddTimeTask(
      [self = Handle<PaintingMgr>(this), dialogOverDelegate] {
        if (self) self->CloseWithPanel();
        dialogOverDelegate(false);
      },
      1);
}

void PaintingMgr::ShowDailyCheck() {
  const bool tappable = PlayerResources::Instance()->DailyCheckinToday && m_isMainCity;
  // This hides the check-in objects when they cannot be tapped, and leaves showing them to others.
  if (dailyCheckTips && !tappable) dailyCheckTips->GetGameObject()->SetActive(false);
  if (dailyCheckBox && !tappable) dailyCheckBox->GetGameObject()->SetActive(false);
  if (tappable && dailyCheckTips) {
    // Unregistering first keeps repeated shows from stacking handlers, which would run the click
    // several times.
    CEventTouchDistrubtion::UnRegisterClickEvent(dailyCheckTips->GetGameObject());
    CEventTouchDistrubtion::RegisterClickEvent(dailyCheckTips->GetGameObject(),
                                               Bind(this, &PaintingMgr::OnDailyCheckClick));
  }
}

// Sorting layers.

void PaintingMgr::ChangeLayer(int layer) {
  if (!spineAnimation) {
    for (const auto& box : {_dialogTrans, _dialogTrans_s}) {
      if (box) box->GetComponent<engine::Canvas>()->SetSortingOrder(layer);
    }
    return;
  }
  if (const auto renderer = spineAnimation->GetComponent<engine::Renderer>()) renderer->sortingOrder = layer;
  // Layers count from InitPaintingLayer, and what belongs to the portrait moves by the same
  // difference. If that were 10, layer 15 would give a shift of 5, and a dialog box recorded at 12
  // would go to 17. Starting from the recorded orders keeps repeated calls from adding up.
  const int delta = layer - InitPaintingLayer;
  for (const auto& box : {_dialogTrans, _dialogTrans_s}) {
    if (box) box->GetComponent<engine::Canvas>()->SetSortingOrder(_layerOffset[box] + delta);
  }
  for (const auto& holder : {_foodTrans, _handkerchiefTrans}) SetChildrenLayer(holder, delta);
  if (_PaintingSpa) SetChildrenLayer(_PaintingSpa->GetTransform(), delta);
}

void PaintingMgr::SetChildrenLayer(Handle<Transform> trans, int deltaLayer) {
  if (!trans) return;
  for (const auto& renderer : trans->GetComponentsInChildren<engine::Renderer>(true)) {
    const auto recorded = _layerOffset.find(renderer->GetTransform());
    // A renderer that was not recorded, such as one added after the start, counts from 0.
    renderer->sortingOrder = (recorded == _layerOffset.end() ? 0 : recorded->second) + deltaLayer;
  }
}

void PaintingMgr::AddLayer(int addedLayer) { ChangeLayer(addedLayer + InitPaintingLayer); }

// A shift of zero puts the recorded orders back and the portrait on InitPaintingLayer.
void PaintingMgr::ResetLayer() { AddLayer(0); }

void PaintingMgr::ResetPaintingPanelLayer() {
  if (const auto panel = OpenPanel()) panel->ResetPaintingLayer();
}

int PaintingMgr::SortingOrder() const {
  const auto renderer = spineAnimation ? spineAnimation->GetComponent<engine::Renderer>() : nullptr;
  // Gives 0 without a portrait, which a caller cannot tell from a real order of 0.
  return renderer ? renderer->sortingOrder : 0;
}

void PaintingMgr::UpdateDialogSceneType(HonJinTopology honJinTopology) {
  // Takes effect with the next ShowPainting, which looks up the dialog's painting row by this
  // scene.
  DialogSceneType = honJinTopology == HonJinTopology::spa ? SceneType::SPA : SceneType::Normal;
}

// Drops the panel that is going away, so OpenPanel asks the UI manager again instead of returning
// it.
void PaintingMgr::OnPaintingPanelDispose() { _paintingPanel = nullptr; }

Handle<PaintingPanel> PaintingMgr::OpenPanel() const {
  if (_paintingPanel) return _paintingPanel;
  return CBGameUIManager::Instance()->GetPanel<PaintingPanel>();
}

void PaintingMgr::CloseWithPanel() {
  // Looked up before Close, because the exit callback that runs inside it may change which panel
  // is open.
  const auto panel = OpenPanel();
  Close();
  if (panel) panel->Close();
}

// Closing.

void PaintingMgr::Close() {
  // The portrait is fully hidden before the exit callback runs in Dispose, so a new show started
  // by that callback is not taken down by this close.
  Hide();
  Dispose(true);
  CBGameUIManager::Instance()->LockUI(false);
}

void PaintingMgr::SafeClose() {
  if (HasActiveInstance()) Instance()->Close();
}

void PaintingMgr::Hide() {
  // Disable has already given the figure back, so the rows that describe it can go. Hide by itself
  // does not run the exit callback.
  Disable();
  _currentPainting = nullptr;
  _dialogPainting = nullptr;
  GetGameObject()->SetActive(false);
  ForcePokeNoneState();
}

void PaintingMgr::Disable() {
  ClosePetTouchMode();
  HideDialog(false, false);
  SetEnabled(false);
  _isStoryClick = false;
  // The touch flags are lowered before the tree is switched off, so it does not wake in touch mode
  // at the next show.
  SetTreeVariable("touchStart", false);
  SetTreeVariable("isTouchMode", false);
  if (bt) bt->SetEnabled(false);
  ReleasePaintingAnimation();
}

void PaintingMgr::Dispose(bool clickClose) {
  // The member is emptied before the call, so closing again from inside the callback does not run
  // it twice, and a new callback set there is kept.
  if (const Action<bool> exit = std::exchange(_exitCallback, nullptr)) exit(clickClose);
}

void PaintingMgr::ReleasePaintingAnimation() {
  if (!spineAnimation) return;
  // Needs spineAnimation still set, so that the figure goes back with order 0 and its dialog boxes
  // and props shift along with it.
  ChangeLayer(0);
  const Handle<GameObject> figure = spineAnimation->GetGameObject();
  CBGameUIManager::Instance()->GetObjPool()->ReleasePoolObj(figure);
  // Without pooling, a give-back takes only what is below the figure.
  if (!ObjPool::openObjPool) engine::Destroy(figure);
  spineAnimation = nullptr;
}

}  // namespace vorda

namespace vorda {

// Pet touch.

void PaintingMgr::ShowPetTouchPainting(Action<float> dragDelegate, Action<> dragEndDelegate, int paintingHeroID,
                                       int touchArea, SceneType sceneType, const std::string& skinName,
                                       const std::string& petIdleAnimation, bool isFarView, bool needShowHandkerChief,
                                       Action<> showDelegate) {
  SetTreeVariable("isMainCity", false);
  if (blank) blank->GetGameObject()->SetActive(false);
  // The last argument keeps the scene asked for, where her current series would otherwise replace
  // it. The line id of -1 asks for no dialog.
  ShowHeroPainting(paintingHeroID, sceneType, -1, skinName, petIdleAnimation, isFarView, std::move(showDelegate),
                   InitPaintingLayer, {}, false, true, true);
  // The helper shows the waiting hint first.
  PetFeelingTouchActionHelper::Instance()->Waiting(
      Bind(this, [=, this] { OnPetTouchWaiting(dragDelegate, dragEndDelegate, needShowHandkerChief, touchArea); }));
  StartRoutine(PetTouchRoutine(this));
}

void PaintingMgr::OnPetTouchWaiting(Action<float> dragDelegate, Action<> dragEndDelegate, bool needShowHandkerChief,
                                    int touchArea) {
  if (_handkerchiefTrans) {
    for (int i = 0; i < _handkerchiefTrans->ChildCount(); ++i) {
      // Just the second child, index 1, shows while the pet touch waits; the others are hidden.
      _handkerchiefTrans->Child(i)->GetGameObject()->SetActive(i == 1);
    }
  }
  OpenPetTouchMode(std::move(dragDelegate), std::move(dragEndDelegate), needShowHandkerChief, touchArea);
}

Routine PaintingMgr::PetTouchRoutine(Handle<PaintingMgr> self) {
  // Real seconds pass even when game time is slowed or paused.
  co_await engine::RealSeconds(1);
  // The wait also ends when the manager goes, or it would wait for a portrait that cannot come;
  // the next line therefore checks the handle again.
  co_await engine::Until([self] { return !self || self->spineAnimation; });
  if (self && self->_PaintingSpa) self->_PaintingSpa->Fire(true);
}

}  // namespace vorda
