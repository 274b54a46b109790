/*
 * Shows the gel in the water with its countdown, lists the gels on offer and puts the chosen one
 * in. The gel state is read from the spa manager, while the choice is held in `targetGelCell` and
 * the seconds left in `_ddd`. A tap on a cell stores the choice and wakes the button; the button
 * sends the request at once when no gel is in use, and otherwise opens the confirmation first. On
 * success a door closes over the spa, this panel is closed behind it, and the door opens again.
 */
#include "features/spa/shower_gel_panel.h"

#include <algorithm>

#include "core/objects/search.h"
#include "core/sound/cues.h"
#include "core/time/coroutine_mgr.h"
#include "core/time/util_time.h"
#include "core/util/ordering.h"
#include "core/visuals/looks.h"
#include "design/framework/locale/time_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/spa/spa_mgr.h"
#include "net/requests/spa_protocols.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/ports.h"

namespace vorda {
namespace {

constexpr char kTimeFormat[] = "{2:00}:{1:00}:{0:00}";
constexpr char kDoorState[] = "open_door_clip_spa";
constexpr float kDoorPause = 0.5f;
/// Body, drag and special; and none.
constexpr int kTouchAreas = 11;
constexpr int kNoTouchArea = 0;

// Null while the manager holds no state. The pointer leads into the manager's own optional, so use
// it at once and fetch it again later rather than keep it.
const Game::HangDoveData* GelState() {
  const std::optional<Game::HangDoveData>& state = SpaMgr::Instance()->_HangDoveData;
  return state ? &*state : nullptr;
}

/// The gel in the water; none when its id has no row.
const ShowerGelConfig* GelInUse() {
  const Game::HangDoveData* state = GelState();
  return state ? ShowerGelConfig::_()->GetData(state->CurDoveId) : nullptr;
}

std::string ItemName(int itemID) {
  const ItemConfig* item = ItemConfig::_()->GetData(itemID);
  return item ? item->Name() : "";
}

std::string Clock(float seconds) { return UtilTime::GetMinutsAndSecondsString(static_cast<int>(seconds), kTimeFormat); }

Handle<RectTransform> Child(const Handle<RectTransform>& root, std::string_view path) {
  const Handle<Transform> found = root->Find(path);
  return found ? found.As<RectTransform>() : nullptr;
}

}  // namespace

// The cells.

void ShowerGelPanel::GelCellView::OnReady() {
  GridItem::OnReady();
  btnIcon->AddClickEvent(Bind(this, [this] {
    Click();
    if (parentPanel) parentPanel->onClick(this);
  }));
}

void ShowerGelPanel::GelCellView::Select() {
  GridItem::Select();
  bg->SetColor(Color(1, 239 / 255.0f, 197 / 255.0f, 1));
  imgSelect->GetGameObject()->SetActive(true);
}

void ShowerGelPanel::GelCellView::UnSelect() {
  GridItem::UnSelect();
  bg->SetColor(Color(1, 1, 1, 1));
  imgSelect->GetGameObject()->SetActive(false);
}

void ShowerGelPanel::GelCellView::OnData() {
  GridItem::OnData();
  if (!HasData() || !data._SGC) return;
  const ShowerGelConfig& gel = *data._SGC;
  name->SetText(ItemName(gel.itemid));
  UtilGame::CreateItem(Item_bgg, gel.itemid, 0);
  shuzi->SetText(std::to_string(data._Count));
  time->SetText(UtilGame::SecondsCeil(gel.time));
  txtFatigueCostSD->SetText(ExtentionNorra::ToI18n(gel.des));
}

// The panel.

void ShowerGelPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnClose->AddClickEvent(Bind(this, [this] { CBGameUIManager::Instance()->CloseWindow(PanelName()); }));
  for (const Handle<RectTransform>& holder : {shiyong, tihuan}) {
    if (const Handle<CBBridgeButton> button = AddView<CBBridgeButton>(holder->GetGameObject())) {
      button->AddClickEvent(Bind(this, &ShowerGelPanel::onUse));
    }
  }
  AddView<CBBridgeButton>(Child(bestbuy, "Panel/ok")->GetGameObject())
      ->AddClickEvent(Bind(this, &ShowerGelPanel::bestbuyok));
  AddView<CBBridgeButton>(Child(bestbuy, "Panel/no")->GetGameObject())
      ->AddClickEvent(Bind(this, &ShowerGelPanel::bestbuyno));
  xuanrengridCard->autoSelect = false;
  SetActiveUpdate(true);
}

void ShowerGelPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  LoadUsedGel();
  OpenXZ();
  updatebutton();
}

void ShowerGelPanel::SetText(const Handle<RectTransform>& root, std::string_view path, const std::string& text) {
  const Handle<RectTransform> found = Child(root, path);
  if (const Handle<engine::Text> label = found ? found->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void ShowerGelPanel::LoadUsedGel() {
  const ShowerGelConfig* gel = GelInUse();
  usinggel->GetGameObject()->SetActive(gel != nullptr);
  if (!gel) return;
  SetText(usinggel, "name", ItemName(gel->itemid));
  UtilGame::CreateItem(Child(usinggel, "Item_bgg"), gel->itemid, 0, true);
  // Not null here: GelInUse() found a row, which it can do only with a state present.
  const Game::HangDoveData& state = *GelState();
  // A clock behind the start counts as no time passed. With ActiveTime 3600 and StartTime 1000, a
  // server time of 1600 leaves 3000 seconds, and one of 990 leaves the full 3600 instead of 3610.
  const int64_t elapsed = std::max<int64_t>(PlayerResources::Instance()->CurServerTime() - state.StartTime, 0);
  const int64_t remaining = state.ActiveTime - elapsed;
  _ddd = static_cast<float>(remaining);
  SetText(usinggel, "time", Clock(static_cast<float>(static_cast<int32_t>(remaining))));
  SetText(usinggel, "txtFatigueCostSD", ExtentionNorra::ToI18n(gel->des));
}

// Compares rather than subtracts, so orders far apart cannot overflow into the wrong sign.
int ShowerGelPanel::GelCell::CompareTo(const GelCell& other) const {
  return _Order < other._Order ? -1 : _Order > other._Order ? 1 : 0;
}

void ShowerGelPanel::OpenXZ() {
  std::vector<GelCell> cells;
  if (const Game::HangDoveData* state = GelState()) {
    const Handle<PlayerResources> store = PlayerResources::Instance();
    for (const Game::HangDoveItem& offered : state->DoveList) {
      const ShowerGelConfig* gel = ShowerGelConfig::_()->GetData(offered.ItemId);
      // An offered gel is left out when its id has no row or when either flag is 0. A gel the
      // player holds none of stays in the list with a count of 0. Since the row is checked here,
      // `_SGC` is set in every cell, and the code that reads the chosen cell relies on that.
      if (!gel || gel->status == 0 || gel->isshow == 0) continue;
      cells.push_back({._SGC = gel, ._Order = gel->order, ._Count = store->GetItemCount(gel->itemid)});
    }
  }
  SortSafely(cells, [](const GelCell& a, const GelCell& b) { return a.CompareTo(b) < 0; });
  xuanrengridCard->SetData(cells, -1);
  // The old choice carries a count read before this fill, so it is dropped. Callers run
  // updatebutton() afterwards, which turns the button off until a cell is tapped again.
  targetGelCell.reset();
}

// Two buttons share one place and one handler: `shiyong` shows while no gel is in use, `tihuan`
// while one is. The look and the interactable flag both follow `targetGelCell`, so call this after
// any change to the choice or to the gel in use.
void ShowerGelPanel::updatebutton() {
  const bool inUse = GelInUse() != nullptr;
  shiyong->GetGameObject()->SetActive(!inUse);
  tihuan->GetGameObject()->SetActive(inUse);
  const Handle<RectTransform> shown = inUse ? tihuan : shiyong;
  ExtentionNorra::SetUIGray(shown->GetGameObject(), targetGelCell ? nullptr : PlayerResources::Instance()->Gray());
  if (const Handle<engine::Button> button = shown->GetComponent<engine::Button>()) {
    button->SetInteractable(targetGelCell.has_value());
  }
}

void ShowerGelPanel::onUpdate() {
  // Counts down locally between loads and stops at 0. LoadUsedGel() can leave a negative value
  // when the gel has run past its time, and this brings it up to 0 as well.
  _ddd = std::max(_ddd - Time::Delta(), 0.0f);
  SetText(usinggel, "time", Clock(_ddd));
  // The confirmation shows the same gel on its left side. Writing both labels from `_ddd` keeps
  // them equal while it is open, as ShowGel() writes that time just once.
  SetText(bestbuy, "Panel/left/time", Clock(_ddd));
}

void ShowerGelPanel::onClick(Handle<GelCellView> view) {
  if (!view || !view->HasData()) return;
  targetGelCell = view->Data();
  updatebutton();
}

void ShowerGelPanel::onUse() {
  // Nothing would be replaced, so there is nothing to confirm.
  if (!GelInUse()) return bestbuyok();
  openbestbuy();
}

void ShowerGelPanel::ShowGel(const Handle<RectTransform>& root, std::string_view side, const ShowerGelConfig& gel,
                             int seconds) {
  // The two sides have the same child names. "left" gives "Panel/left/", so the time goes to
  // "Panel/left/time", the label that onUpdate() then keeps running.
  const std::string at = "Panel/" + std::string(side) + "/";
  SetText(root, at + "name", ItemName(gel.itemid));
  UtilGame::CreateItem(Child(root, at + "Item_bgg"), gel.itemid, 0);
  SetText(root, at + "time", Clock(static_cast<float>(seconds)));
}

void ShowerGelPanel::openbestbuy() {
  if (!targetGelCell) return;
  const ShowerGelConfig& target = *targetGelCell->_SGC;
  // With none in stock the player is shown where to get the item, and the confirmation stays shut.
  if (PlayerResources::Instance()->GetItemCount(target.itemid) < 1) {
    UtilGame::ShowGainWay(target.itemid);
    return;
  }
  bestbuy->GetGameObject()->SetActive(true);
  if (const ShowerGelConfig* inUse = GelInUse()) ShowGel(bestbuy, "left", *inUse, static_cast<int>(_ddd));
  ShowGel(bestbuy, "right", target, target.time);
}

void ShowerGelPanel::bestbuyok() {
  if (!targetGelCell) return;
  // The request names the gel by its row's `id`, while stock, name and icon go by `itemid`. The
  // two are not interchangeable.
  ShowerGelUseProtocol::SendRPC(Bind(this,
                                     [this](Command&, ErrCode result) {
                                       if (result != ErrCode::SUCCESS) return;
                                       BeginChangeHouseBG();
                                       Closebestbuy();
                                       // Refills the list to read the counts again and drops the
                                       // choice, so it has to come before updatebutton(), which
                                       // looks at that choice.
                                       OpenXZ();
                                       LoadUsedGel();
                                       updatebutton();
                                     }),
                                {.ItemId = targetGelCell->_SGC->id, .ItemCnt = 1});
}

void ShowerGelPanel::bestbuyno() { Closebestbuy(); }

void ShowerGelPanel::Closebestbuy() { bestbuy->GetGameObject()->SetActive(false); }

void ShowerGelPanel::BeginChangeHouseBG() {
  const Handle<NewOpenDoorSpa> door = CBGameUIManager::Instance()->OpenWindow<NewOpenDoorSpa>(false, false);
  // Not bound to the screen: one closed while the door closes still has the door opened again.
  if (door) door->PlayDoorAnimation(false, &ShowerGelPanel::OnAfterDoorClosed, false);
}

void ShowerGelPanel::OnAfterDoorClosed() { CoroutineMgr::Instance()->MyStartCoroutine(_OnAfterDoorClosed()); }

/// Runs on the shared host, since it closes the screen that started it.
Routine ShowerGelPanel::_OnAfterDoorClosed() {
  // The wait lets the door routine that made the callback run to its end before windows are closed
  // and opened here.
  co_await engine::NextFrame();
  if (const Handle<SoundManager> sound = SoundManager::Instance()) sound->PlayMusic(static_cast<int>(BGM::Story04));
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  ui->CloseWindow("ShowerGelPanel");
  // The closing run leaves the door open as a window, so it is normally found and reused. If it
  // has gone meanwhile, a new one is opened to play the opening.
  Handle<NewOpenDoorSpa> door = ui->GetPanel<NewOpenDoorSpa>();
  if (!door) door = ui->OpenWindow<NewOpenDoorSpa>(false, false);
  if (door) door->PlayDoorAnimation(true, nullptr, true);
}

// The door.

void NewOpenDoorSpa::PlayDoorAnimation(bool bOpen, Action<> OnFinishCallback, bool bCloseAfterFinish) {
  // One state serves both directions: opening starts at 0 with "revert" at 1, closing starts at
  // the clip's end, 1, with "revert" at -1.
  animator->SetFloat("revert", bOpen ? 1 : -1);
  animator->Play(kDoorState, 0, bOpen ? 0.0f : 1.0f);
  // A clip of 1.5 seconds gives a wait of 2 seconds. `m_doorAnimTime` is measured in OnReady() and
  // is 0 without a clip, which leaves just the pause of half a second.
  CoroutineMgr::Instance()->MyStartCoroutine(
      OnDoorCloseFinished(m_doorAnimTime + kDoorPause, std::move(OnFinishCallback), bCloseAfterFinish));
}

Routine NewOpenDoorSpa::OnDoorCloseFinished(float fDelay, Action<> OnFinishCallback, bool bCloseAfterFinish) {
  // Taken before the wait: the panel may be gone when it ends.
  const Handle<NewOpenDoorSpa> door = this;
  co_await engine::Seconds(fDelay);
  // The callback runs even if the panel has gone, so a waiting sequence still goes on. Just the
  // close needs the panel.
  if (OnFinishCallback) OnFinishCallback();
  if (bCloseAfterFinish && door) door->Close();
}

void NewOpenDoorSpa::OnReady() {
  CBBridgePanelBase::OnReady();
  const Handle<engine::AnimatorController> controller = animator->Controller();
  const Handle<AnimationClip> clip = controller ? controller->FirstClip() : nullptr;
  m_doorAnimTime = clip ? clip->Length() : 0;
}

void NewOpenDoorSpa::OnShow() {
  CBBridgePanelBase::OnShow();
  // Stays at none until OnDispose() sets `kTouchAreas`; OnHide() does not touch it. The value from
  // before the door is not remembered, so a different one would not come back.
  engine::Global<UiFrameworkPorts>().setPaintingTouchArea(kNoTouchArea);
}

void NewOpenDoorSpa::OnHide() { CBBridgePanelBase::OnHide(); }

void NewOpenDoorSpa::OnDispose() {
  engine::Global<UiFrameworkPorts>().setPaintingTouchArea(kTouchAreas);
  CBBridgePanelBase::OnDispose();
}

}  // namespace vorda
