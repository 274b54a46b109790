// The zone choice: the outing's header, the areas on offer for the next step, the refresh and the two popups.
#include <algorithm>

#include "assets/pictures.h"
#include "core/time/coroutine_mgr.h"
#include "core/util/ordering.h"
#include "core/visuals/looks.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/home/olla_configs.h"
#include "engine/anim/animator.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/outing/detail/mood_bar.h"
#include "features/outing/detail/parts.h"
#include "features/outing/olla_panel.h"
#include "features/outing/olla_timeline.h"
#include "net/requests/excursion_protocols.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/c_good_item_object.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using namespace outing;

/// The collected-items popup has five slots and an area four event slots.
constexpr int kBagSlots = 5;
constexpr int kEventSlots = 4;
constexpr int kMarkers = 5;
/// The seconds that the blocks' states are given before the routines go on.
constexpr float kHeaderIn = 0.03f;
// The caller switches the block off once an outgoing time is up, so anything of the state still
// playing then is cut off.
constexpr float kHeaderOut = 0.33f;
constexpr float kStripIn = 0.333f;
constexpr float kStripOut = 0.03f;
constexpr float kListIn = 0.1f;
constexpr float kListOut = 0.334f;
// A refresh plays both swap states, 0.6 + 0.55 = 1.15 seconds, while a return from a step plays
// only the second.
constexpr float kSwapOut = 0.6f;
constexpr float kSwapIn = 0.55f;

// Gives null when the button's path is not in the layout, so callers test the result.
Handle<CBBridgeButton> RefreshButton(Handle<GameObject> zoneChoice) {
  const Handle<Transform> refresh = Child(zoneChoice, "content/gridxdf/refresh/btnfresh");
  return refresh ? refresh->GetComponent<CBBridgeButton>() : nullptr;
}

/// Plays a state of a block and gives it its time.
Routine PlayState(Handle<Animator> animator, std::string state, float seconds) {
  // Without an animator the time still passes, which keeps the routines that wait on this in step.
  if (animator) animator->Play(state);
  co_await engine::Seconds(seconds);
}

}  // namespace

// Orders areas by id: 3 against 7 gives -4, so the lower id comes first.
int OllaPanel::OPArea::CompareTo(const OPArea& other) const { return _cc->id - other._cc->id; }

void OllaPanel::OPAreaView::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelect->GetTransform();
  btnIcon->AddClickEvent(Bind(this, [this] {
    // Click marks the cell before the panel hears of the tap, so onClickZone has to move the mark
    // back when it turns the tap down.
    Click();
    if (parentPanel) parentPanel->onClickZone(Handle<OPAreaView>(this));
  }));
}

void OllaPanel::OPAreaView::OnData() {
  GridItem::OnData();
  // A cell can be bound without data, and an area without its configuration row has no picture to
  // show.
  if (!HasData() || !data._cc) return;
  imgPic->SetSprite(UtilGame::LoadAtlasSprite(imgPic, data._cc->showpic));
  const std::array<Handle<RectTransform>, kEventSlots> slots{p1, p2, p3, p4};
  // The four slots are cleared first, or a cell given a new area with fewer events would keep
  // pictures of the old one.
  for (const Handle<RectTransform> slot : slots) slot->GetGameObject()->SetActive(false);
  int n = 0;
  for (const Game::OllaEventData& event : data._oa.OllaEvent) {
    const OllaEventConfig* row = OllaEventConfig::_()->GetData(event.EventID);
    if (!row) continue;
    // Past the fourth, the last slot shows the latest.
    const Handle<RectTransform> slot = slots[std::min(n, kEventSlots - 1)];
    slot->GetGameObject()->SetActive(true);
    if (const Handle<Transform> picture = slot->Find("value")) {
      picture->GetGameObject()->SetActive(true);
      UtilGame::ShowImage(picture->GetComponent<engine::Image>(), row->showpic);
    }
    // Only events with a configuration row count. The fifth has n = 4, and min(4, 3) = 3 puts its
    // picture over that of the fourth.
    ++n;
  }
  // The backgrounds of consecutive cells follow the five markers in turn.
  const int marker = data._order % kMarkers;
  // The markers are named from o1, hence the + 1: the cell with _order 7 has marker 7 % 5 = 2 and
  // takes the position of o3. The markers themselves are only places and are hidden.
  for (int i = 1; i <= kMarkers; ++i) {
    if (const Handle<Transform> mark = Source()->GetTransform()->Find("o" + std::to_string(i))) {
      mark->GetGameObject()->SetActive(false);
      if (i == marker + 1) imgBg->SetPosition(mark->Position());
    }
  }
}

void OllaPanel::Openxuandifang() { BeginChangeHouseBG(); }

void OllaPanel::ShowSteps(int left, int all) {
  SetPartText(xuandifang, "content/gridxdfhead/process/value",
              ExtentionNorra::_ToI18nFormate("Olla_Action_Process", left, all));
}

// Draws the mood bar and picks between the plain text and the full state. Missing parts are passed
// on as null.
void OllaPanel::ShowMood(int mood, int need) {
  const Handle<Transform> bar = Child(xuandifang, kMoodBar);
  const Handle<Transform> text = Child(xuandifang, kMoodText);
  ShowMoodBar(bar ? bar->GetComponent<engine::Image>() : nullptr, text ? text->GetComponent<engine::Text>() : nullptr,
              MoodFill(mood, need), mood, need);
  // Reaching the need exactly counts as full: 99 of 100 keeps the text, 100 of 100 starts
  // _MoodMax, and so does 0 of 0.
  if (mood < need) {
    ShowPart(xuandifang, kMoodGlow, false);
    ShowPart(xuandifang, kMoodText, true);
  } else {
    CoroutineMgr::Instance()->MyStartCoroutine(_MoodMax(false));
  }
}

// Shows either the refreshes left or the item that pays for one. OnBtnFresh works out the same
// difference, so the two must change together.
void OllaPanel::ShowRefreshLine() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  const int left = player->_LimitData.MaxOllaRefreshCnt - player->InviteDailyFinishCnt;
  SetPartText(xuandifang, "content/gridxdf/refresh/valuecount",
              std::to_string(left) + "/" + std::to_string(GlobalDesignConfig::TrystFinishMaxNum));
  // The tests left >= 1 and left < 1 exclude each other, so the count and the item are not on
  // screen together.
  ShowPart(xuandifang, "content/gridxdf/refresh/txtlast", left >= 1);
  ShowPart(xuandifang, "content/gridxdf/refresh/valuecount", left >= 1);
  ShowPart(xuandifang, "content/gridxdf/refresh/valueitemcount", left < 1);
  SetPartText(xuandifang, "content/gridxdf/refresh/valueitemcount/value",
              "x " + std::to_string(player->GetItemCount(GlobalDesignConfig::OllaRefreshItem)));
}

void OllaPanel::ShowHeader(const Game::OllaData& data) {
  // With InitActionPonit 5 and CurActionPonit 3 this passes 2 of 5; OpenYanch passes one more
  // while a step plays.
  ShowSteps(data.InitActionPonit - data.CurActionPonit, data.InitActionPonit);
  ShowMood(data.CurMoodPoint, data.NeedMoodPoint);
  // The order of the counters must follow the token ids, since an item finds its counter by its
  // distance from kFirstToken.
  const std::array<Handle<GameObject>, kTokens> counters{huang, qi, xin, he};
  // A token that has not been collected may have no entry in TotalItems, so the counters go back
  // to zero before the loop fills them.
  for (const Handle<GameObject> counter : counters) SetPartText(counter, "value", "x 0");
  for (const Game::ItemData& item : data.TotalItems.ItemDatas) {
    if (IsToken(item.ItemID))
      SetPartText(counters[item.ItemID - kFirstToken], "value", "x" + std::to_string(item.Count));
  }
  SetPartText(items->Source(), "value", " ");
  if (const OllaStageConfig* stage = Stage()) UtilGame::ShowImage(gridbg, stage->Bg);
  ShowGoalIcons(data);
}

void OllaPanel::ShowGoalIcons(const Game::OllaData& data) {
  // Goals count from 0 and the icons from t1, so goal 0 goes to t1. Goals beyond kGoalRows have no
  // icon.
  for (size_t k = 0; k < data.Cond.size() && k < kGoalRows; ++k) {
    const OllaConditionConfig* config = OllaConditionConfig::_()->GetData(data.Cond[k].ConditionID);
    const Handle<Transform> icon = Child(xuandifang, "content/task/t" + std::to_string(k + 1));
    if (config && icon) UtilGame::ShowImage(icon->GetComponent<engine::Image>(), config->GoalIcon);
  }
}

// Redraws the zone choice after a refresh. The button stays locked and grey while the old list is
// swapped for the new one, so a second refresh cannot start in the middle.
Routine OllaPanel::ReFreshXDF(bool firstload) {
  const Handle<CBBridgeButton> button = RefreshButton(xuandifang);
  if (button) button->SetEnable(false);
  if (button) ExtentionNorra::SetUIGray(button->Source(), PlayerResources::Instance()->Gray());
  co_await engine::NextFrame();
  XDFSD();
  ShowRefreshLine();
  if (const Game::OllaData* data = StageData()) ShowHeader(*data);
  co_await SyncFreshZone(firstload, Stage()->id);
  co_await engine::NextFrame();
  if (button) button->SetEnable(true);
  if (button) ExtentionNorra::SetUIGray(button->Source(), nullptr);
}

Routine OllaPanel::SyncFreshZone(bool firstload, int stageid) {
  // The refresh item's icon is made once for the screen.
  if (const Handle<Transform> holder = Child(xuandifang, "content/gridxdf/refresh/valueitemcount/pic");
      holder && holder->ChildCount() == 0) {
    UtilGame::CreateItem(holder.As<RectTransform>(), GlobalDesignConfig::OllaRefreshItem, 0);
    const Handle<CGoodItemObject> icon = holder->GetComponentInChildren<CGoodItemObject>(true);
    if (icon && icon->Item_bgg) icon->Item_bgg->GetGameObject()->SetActive(false);
  }
  gridxdfbg->SetActive(true);
  // Passing true leaves no area selected, so the player has to pick again from the new list.
  co_await fillzonedata(true);
  // The header and the list are started without waiting and run beside the swap, which alone
  // decides when this routine goes on.
  CoroutineMgr::Instance()->MyStartCoroutine(TitttShow(true));
  CoroutineMgr::Instance()->MyStartCoroutine(QuyuSHow(true));
  co_await SYncReshZOne(true, false);
  if (const Handle<CBBridgeButton> button = RefreshButton(xuandifang)) button->SetEnable(true);
}

Routine OllaPanel::fillzonedata(bool firstload) {
  // The id is taken before the waits; the stage may be gone after them, which is why it is tested
  // again below.
  const int stageid = Stage()->id;
  // Index -1 selects nothing, and 0 selects the first area after sorting.
  freshZone(stageid, firstload ? -1 : 0);
  co_await engine::NextFrame();
  co_await CacheStageScenes(stageid);
  // An area picked while the zones were on their way shows its own.
  if (!firstload || !_targetOPArea || !Stage()) co_return;
  if (const OllaStageZoneConfig* zone = OllaStageZoneConfig::_()->GetZoneFromArea(_targetOPArea->_cc->id))
    _ScenePool->SetActiveScene(zone->zonename);
}

// Rebuilds the list of areas on offer and the current choice. The returned zone names follow the
// order of the data, not the sorted one, and a zone shared by two areas appears twice.
std::vector<std::string> OllaPanel::freshZone(int stageid, int index) {
  std::vector<OPArea> areas;
  std::vector<std::string> zones;
  for (const auto& [id, data] : PlayerResources::Instance()->dicOllaData) {
    if (data.StageID != stageid) continue;
    for (const Game::OllaAreaData& area : data.Area) {
      const OllaStageAreaConfig* row = OllaStageAreaConfig::_()->GetData(area.AreaID);
      // An area without a configuration row is left out, so the cells can rely on _cc.
      if (!row) continue;
      const int k = static_cast<int>(areas.size());
      areas.push_back({._cc = row, ._oa = area, .issel = k == index});
      if (const OllaStageZoneConfig* zone = OllaStageZoneConfig::_()->GetZoneFromArea(row->id))
        zones.push_back(zone->zonename);
    }
  }
  SortSafely(areas, [](const OPArea& a, const OPArea& b) { return a.CompareTo(b) < 0; });
  // Numbering has to follow the sort: _order is the cell's place in the list, which Select and the
  // background markers use.
  for (size_t k = 0; k < areas.size(); ++k) areas[k].SetPrder(static_cast<int>(k));
  // The choice is copied before the list is moved into the grid, because areas is not to be read
  // afterwards. An index outside the list, such as -1, clears the choice.
  _targetOPArea = index >= 0 && index < std::ssize(areas) ? std::optional(areas[index]) : std::nullopt;
  gridZone->SetData(std::move(areas), index);
  return zones;
}

// Switches the outing to the tapped area. Taps are turned down while a scene change is still
// running.
void OllaPanel::onClickZone(Handle<OPAreaView> cell) {
  if (!cell || !cell->HasData()) return;
  if (!_isSceneLoadFinished) {
    // The list has already marked the tapped cell: the mark goes back to the area being shown, or it would stand on an
    // area other than the one that the confirm button sends.
    if (_targetOPArea) gridZone->Select(_targetOPArea->_order);
    return;
  }
  // A tap on the area already shown must not load its scene again.
  if (_targetOPArea && _targetOPArea->_cc == cell->Data()._cc) return;
  // Lowered before the change starts; until it is raised again, further taps and the confirm
  // button do nothing.
  _isSceneLoadFinished = false;
  // The walking pair of the last step goes before the scene changes. This also clears the way for
  // the next StageShow, which makes new copies.
  if (_OllaTimeline) _OllaTimeline->StageShowOver();
  _targetOPArea = cell->Data();
  ExchangeScene();
}

void OllaPanel::onClickZoneOk() {
  if (!_isSceneLoadFinished) return;
  if (!_targetOPArea) {
    TipsToolPanel::Show(ExtentionNorra::ToI18n("Olla_No_Select_Stage"), -1);
    return;
  }
  // A step in progress or a scene that is not loaded blocks the confirm, so a double tap during
  // playback sends no second step.
  if (_IsYanchu || !_isSceneLoaded) return;
  const Handle<PlayerResources> player = PlayerResources::Instance();
  // Level and experience are noted before the request goes out, so they are the values from before
  // the step.
  playerLevel = player->PlayerLevel();
  oldCurExp = player->ExpCur();
  const Game::OllaAreaSelectReq request{.StageID = Stage()->id, .AreaID = _targetOPArea->_cc->id};
  // The lambda holds its own copy of the request, so the playback opens with the ids that were
  // sent.
  OllaAreaSelectProtocol::SendRPC(
      Bind(this,
           [this, request](Command&, ErrCode result) {
             if (result != ErrCode{}) return;
             // The lock is set only on success; after an error the player can confirm again.
             _IsYanchu = true;
             xdfClosed->SetActive(false);
             items->SetEnable(false);
             _coyanchu = CoroutineMgr::Instance()->MyStartCoroutine(OpenYanch(request.StageID, request.AreaID));
           }),
      request);
}

// Refreshing needs a refresh left or one item. With left 0 and one item the request goes out; with
// neither, the player is shown where to get the item.
void OllaPanel::OnBtnFresh() {
  if (_IsYanchu) return;
  const Handle<PlayerResources> player = PlayerResources::Instance();
  const int left = player->_LimitData.MaxOllaRefreshCnt - player->InviteDailyFinishCnt;
  const int item = GlobalDesignConfig::OllaRefreshItem;
  if (left < 1 && player->GetItemCount(item) < 1) return UtilGame::ShowGainWay(item);
  OllaRefreshProtocol::SendRPC(
      Bind(this, [this](Command&, ErrCode) { CoroutineMgr::Instance()->MyStartCoroutine(ReFreshXDF(true)); }),
      Stage()->id);
}

// Brings the zone choice back after a step or after giving up, with the favor plates hidden and no
// area selected.
Routine OllaPanel::RetXDF() {
  for (const auto& [chibi, plate] : dicFavor) {
    if (plate) plate->SetActive(false);
  }
  co_await fillzonedata(true);
  CoroutineMgr::Instance()->MyStartCoroutine(TitttShow(true));
  CoroutineMgr::Instance()->MyStartCoroutine(QuyuSHow(true));
  co_await SYncReshZOne(true, true);
}

// Animates the change of the list. The blocker covers it from start to end, and the animator is
// enabled only for that time.
Routine OllaPanel::SYncReshZOne(bool firstload, bool bRetXDF) {
  const Handle<Transform> blocker = Child(gridZone->Source(), "gridzoneBlock");
  const Handle<Animator> swap = gridZone->Source()->GetComponent<Animator>();
  if (blocker) blocker->GetGameObject()->SetActive(true);
  if (swap) swap->SetEnabled(true);
  co_await engine::NextFrame();
  // After a step the list only comes in; after a refresh the old one goes out first.
  if (!bRetXDF) co_await PlayState(swap, "olla_xuanzedidian01", kSwapOut);
  co_await PlayState(swap, "olla_xuanzedidian02", kSwapIn);
  if (swap) swap->SetEnabled(false);
  if (blocker) blocker->GetGameObject()->SetActive(false);
}

Routine OllaPanel::TitttShow(bool open) {
  // A header already in the wanted state costs just one frame, so callers can ask for it without
  // checking first.
  if (open != gridxdfhead->IsActiveSelf()) {
    if (open) gridxdfhead->SetActive(true);
    co_await PlayState(gridxdfhead->GetComponent<Animator>(), open ? "olla_xingcheng01" : "olla_xingcheng02",
                       open ? kHeaderIn : kHeaderOut);
    // Switched off only after the outgoing state has had its time.
    if (!open) gridxdfhead->SetActive(false);
  }
  co_await engine::NextFrame();
}

// Works like TitttShow, for the strip. OpenYanch waits for it to close before the story begins.
Routine OllaPanel::ShijianSHow(bool open) {
  if (open != shijiandonghua->IsActiveSelf()) {
    if (open) shijiandonghua->SetActive(true);
    co_await PlayState(shijiandonghua->GetComponent<Animator>(),
                       open ? "olla_shijianjiangli02" : "olla_shijianjiangli01", open ? kStripIn : kStripOut);
    if (!open) shijiandonghua->SetActive(false);
  }
  co_await engine::NextFrame();
}

Routine OllaPanel::QuyuSHow(bool open) {
  // Unlike the other two, the list plays its state whether it is shown or not.
  if (open) gridxdf->SetActive(true);
  co_await PlayState(gridxdf->GetComponent<Animator>(), open ? "olla_didian01" : "olla_didian02",
                     open ? kListIn : kListOut);
  // OllaTimeline hides the list this way during a step, and RetXDF shows it again.
  if (!open) gridxdf->SetActive(false);
  co_await engine::NextFrame();
}

void OllaPanel::OpenYYMB() {
  yaoyuemubiao->SetActive(true);
  const Game::OllaData* data = StageData();
  if (!data) return;
  // Rows without a goal of this outing are hidden, or they would still list the goals of an earlier one.
  for (int row = 1; row <= kGoalRows; ++row) ShowPart(yaoyuemubiao, "Condition" + std::to_string(row), false);
  // Goal 0 fills Condition1. Goals past kGoalRows are dropped, and a row whose goal has no
  // configuration stays hidden.
  for (size_t i = 0; i < data->Cond.size() && i < kGoalRows; ++i) {
    const OllaConditionConfig* config = OllaConditionConfig::_()->GetData(data->Cond[i].ConditionID);
    const Handle<Transform> row = Child(yaoyuemubiao, "Condition" + std::to_string(i + 1));
    if (config && row)
      ShowGoal(row->GetGameObject(), data->Cond[i], *config, false, row->GetComponent<engine::Image>(), "pic/value");
  }
}

void OllaPanel::OpenBX() {
  shijianjiangli->SetActive(true);
  const Game::OllaData* data = StageData();
  if (!data) return;
  // Icons from an earlier opening are removed first, or the new ones would be added to them.
  for (int slot = 1; slot <= kBagSlots; ++slot) ClearChildren(Child(shijianjiangli, "root/t" + std::to_string(slot)));
  int slot = 0;
  for (const Game::ItemData& item : data->TotalItems.ItemDatas) {
    // Tokens have their own counters in the header, so they take no slot here.
    if (IsToken(item.ItemID)) continue;
    // The slot is raised before the test, so the first item lands in t1 and the sixth ends the
    // loop.
    if (++slot > kBagSlots) break;
    if (const Handle<Transform> holder = Child(shijianjiangli, "root/t" + std::to_string(slot))) {
      UtilGame::CreateItem(holder.As<RectTransform>(), item.ItemID, item.Count);
    }
  }
}

}  // namespace vorda
