// The zone choice: the outing's header, the areas on offer for the next step, the refresh and the two popups.
#include <algorithm>

#include "assets/pictures.h"
#include "core/time/coroutine_mgr.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/home/olla_configs.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/outing/detail/parts.h"
#include "features/outing/olla_panel.h"
#include "features/outing/olla_timeline.h"
#include "net/requests/excursion_protocols.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using namespace outing;

/// The tokens, each with a counter of its own, in the order of `huang`, `qi`, `xin` and `he`.
constexpr int kFirstToken = 10008;
constexpr int kTokens = 4;
/// The collected-items popup has five slots and an area four event slots.
constexpr int kBagSlots = 5;
constexpr int kEventSlots = 4;
constexpr int kMarkers = 5;

bool IsToken(int itemID) { return itemID >= kFirstToken && itemID < kFirstToken + kTokens; }

}  // namespace

int OllaPanel::OPArea::CompareTo(const OPArea& other) const { return _cc->id - other._cc->id; }

void OllaPanel::OPAreaView::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelect->GetTransform();
  btnIcon->AddClickEvent(Bind(this, [this] {
    Click();
    if (parentPanel) parentPanel->onClickZone(Handle<OPAreaView>(this));
  }));
}

void OllaPanel::OPAreaView::OnData() {
  GridItem::OnData();
  if (!HasData() || !data._cc) return;
  imgPic->SetSprite(UtilGame::LoadAtlasSprite(imgPic, data._cc->showpic));
  txtName->SetText(ExtentionNorra::ToI18n(data._cc->Title));
  const std::array<Handle<RectTransform>, kEventSlots> slots{p1, p2, p3, p4};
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
    ++n;
  }
  // The backgrounds of consecutive cells follow the five markers in turn.
  const int marker = data._order % kMarkers;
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

void OllaPanel::ShowMood(int mood, int need) {
  // A stage that needs no mood counts as full.
  const float fill = need > 0 ? std::clamp(static_cast<float>(mood) / static_cast<float>(need), 0.0f, 1.0f) : 1.0f;
  if (const Handle<Transform> bar = Child(xuandifang, "content/gridxdfhead/star/value")) {
    bar->GetComponent<engine::Image>()->SetFillAmount(fill);
  }
  SetPartText(xuandifang, "content/gridxdfhead/star/moodvalue", std::to_string(mood) + "/" + std::to_string(need));
  ShowPart(xuandifang, "content/gridxdfhead/star/Image/effect", mood >= need);
}

void OllaPanel::ShowRefreshLine() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  const int left = player->_LimitData.MaxOllaRefreshCnt - player->InviteDailyFinishCnt;
  SetPartText(xuandifang, "content/gridxdf/refresh/valuecount",
              std::to_string(std::max(left, 0)) + "/" + std::to_string(GlobalDesignConfig::_()->TrystFinishMaxNum));
  ShowPart(xuandifang, "content/gridxdf/refresh/txtlast", left >= 1);
  ShowPart(xuandifang, "content/gridxdf/refresh/valuecount", left >= 1);
  ShowPart(xuandifang, "content/gridxdf/refresh/valueitemcount", left < 1);
  SetPartText(xuandifang, "content/gridxdf/refresh/valueitemcount/value",
              "x " + std::to_string(player->GetItemCount(GlobalDesignConfig::_()->OllaRefreshItem)));
}

void OllaPanel::ShowHeader(const Game::OllaData& data) {
  ShowSteps(data.InitActionPonit - data.CurActionPonit, data.InitActionPonit);
  ShowMood(data.CurMoodPoint, data.NeedMoodPoint);
  const std::array<Handle<GameObject>, kTokens> counters{huang, qi, xin, he};
  for (const Handle<GameObject> counter : counters) SetPartText(counter, "value", "x 0");
  for (const Game::ItemData& item : data.TotalItems.ItemDatas) {
    if (IsToken(item.ItemID))
      SetPartText(counters[item.ItemID - kFirstToken], "value", "x" + std::to_string(item.Count));
  }
  if (const OllaStageConfig* stage = Stage(); stage && !stage->Bg.empty()) {
    if (const Handle<Transform> bg = Child(gridxdf, "gridbg")) {
      UtilGame::ShowImage(bg->GetComponent<engine::Image>(), stage->Bg);
    }
  }
  for (size_t k = 0; k < data.Cond.size() && k < kGoalRows; ++k) {
    const OllaConditionConfig* config = OllaConditionConfig::_()->GetData(data.Cond[k].ConditionID);
    const Handle<Transform> icon = Child(xuandifang, "content/task/t" + std::to_string(k + 1));
    if (config && icon) UtilGame::ShowImage(icon->GetComponent<engine::Image>(), config->GoalIcon);
  }
}

Routine OllaPanel::ReFreshXDF() {
  const Handle<Transform> refresh = Child(xuandifang, "content/gridxdf/refresh/btnfresh");
  const Handle<CBBridgeButton> button = refresh ? refresh->GetComponent<CBBridgeButton>() : nullptr;
  if (button) button->SetEnable(false);
  co_await engine::NextFrame();
  ShowPart(xuandifang, "bgsd", true);
  XDFSD();
  ShowRefreshLine();
  if (const Game::OllaData* data = StageData()) ShowHeader(*data);
  if (const Handle<Transform> holder = Child(xuandifang, "content/gridxdf/refresh/valueitemcount/pic");
      holder && holder->ChildCount() == 0) {
    UtilGame::CreateItem(holder.As<RectTransform>(), GlobalDesignConfig::_()->OllaRefreshItem, 0);
  }
  freshZone(Stage()->id, -1);
  co_await engine::NextFrame();
  co_await CacheStageScenes(Stage()->id);
  if (button) button->SetEnable(true);
}

void OllaPanel::freshZone(int stageid, int index) {
  std::vector<OPArea> areas;
  for (const auto& [id, data] : PlayerResources::Instance()->dicOllaData) {
    if (data.StageID != stageid) continue;
    for (const Game::OllaAreaData& area : data.Area) {
      const OllaStageAreaConfig* row = OllaStageAreaConfig::_()->GetData(area.AreaID);
      if (!row) continue;
      const int k = static_cast<int>(areas.size());
      areas.push_back({._cc = row, ._oa = area, .issel = k == index});
    }
  }
  std::ranges::stable_sort(areas, [](const OPArea& a, const OPArea& b) { return a.CompareTo(b) < 0; });
  for (size_t k = 0; k < areas.size(); ++k) areas[k].SetPrder(static_cast<int>(k));
  _targetOPArea = index >= 0 && index < std::ssize(areas) ? std::optional(areas[index]) : std::nullopt;
  gridZone->SetData(std::move(areas), index);
}

void OllaPanel::onClickZone(Handle<OPAreaView> cell) {
  if (!cell || !cell->HasData()) return;
  if (!_isSceneLoadFinished) {
    // The list has already marked the tapped cell: the mark goes back to the area being shown.
    if (_targetOPArea) gridZone->Select(_targetOPArea->_order);
    return;
  }
  if (_targetOPArea && _targetOPArea->_cc == cell->Data()._cc) return;
  _isSceneLoadFinished = false;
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
  if (_IsYanchu || !_isSceneLoaded) return;
  const Handle<PlayerResources> player = PlayerResources::Instance();
  playerLevel = player->PlayerLevel();
  oldCurExp = player->ExpCur();
  const Game::OllaAreaSelectReq request{.StageID = Stage()->id, .AreaID = _targetOPArea->_cc->id};
  OllaAreaSelectProtocol::SendRPC(Bind(this,
                                       [this, request](Command&, ErrCode result) {
                                         if (result != ErrCode{}) return;
                                         _IsYanchu = true;
                                         xdfClosed->SetActive(false);
                                         items->SetEnable(false);
                                         _coyanchu =
                                             CoroutineMgr::Instance()->MyStartCoroutine(OpenYanch(request.StageID));
                                       }),
                                  request);
}

void OllaPanel::OnBtnFresh() {
  if (_IsYanchu) return;
  const Handle<PlayerResources> player = PlayerResources::Instance();
  const int left = player->_LimitData.MaxOllaRefreshCnt - player->InviteDailyFinishCnt;
  const int item = GlobalDesignConfig::_()->OllaRefreshItem;
  if (left < 1 && player->GetItemCount(item) < 1) return UtilGame::ShowGainWay(item);
  OllaRefreshProtocol::SendRPC(
      Bind(this, [this](Command&, ErrCode) { CoroutineMgr::Instance()->MyStartCoroutine(ReFreshXDF()); }), Stage()->id);
}

Routine OllaPanel::RetXDF() {
  gridxdf->SetActive(true);
  ShowPart(xuandifang, "bgsd", true);
  freshZone(Stage()->id, -1);
  co_await engine::NextFrame();
  ShowRefreshLine();
}

void OllaPanel::OpenYYMB() {
  yaoyuemubiao->SetActive(true);
  const Game::OllaData* data = StageData();
  if (!data) return;
  for (int row = 1; row <= kGoalRows; ++row)
    ShowPart(yaoyuemubiao, "dialog/list/Condition" + std::to_string(row), false);
  for (size_t i = 0; i < data->Cond.size() && i < kGoalRows; ++i) {
    const OllaConditionConfig* config = OllaConditionConfig::_()->GetData(data->Cond[i].ConditionID);
    const Handle<Transform> row = Child(yaoyuemubiao, "dialog/list/Condition" + std::to_string(i + 1));
    if (config && row) ShowGoal(row->GetGameObject(), data->Cond[i], *config, false);
  }
}

void OllaPanel::OpenBX() {
  shijianjiangli->SetActive(true);
  const Game::OllaData* data = StageData();
  if (!data) return;
  for (int slot = 1; slot <= kBagSlots; ++slot)
    ClearChildren(Child(shijianjiangli, "dialog/root/t" + std::to_string(slot)));
  int slot = 0;
  for (const Game::ItemData& item : data->TotalItems.ItemDatas) {
    if (IsToken(item.ItemID)) continue;
    if (++slot > kBagSlots) break;
    if (const Handle<Transform> holder = Child(shijianjiangli, "dialog/root/t" + std::to_string(slot))) {
      UtilGame::CreateItem(holder.As<RectTransform>(), item.ItemID, item.Count);
    }
  }
}

}  // namespace vorda
