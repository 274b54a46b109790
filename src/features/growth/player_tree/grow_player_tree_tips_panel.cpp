#include "features/growth/player_tree/grow_player_tree_tips_panel.h"

#include "assets/pictures.h"
#include "core/text/format.h"
#include "core/util/collections.h"
#include "design/framework/locale/to_i18n.h"
#include "design/growth/player_road_configs.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/growth/grow_road_mgr.h"
#include "features/growth/player_tree/grow_road_player_tree.h"
#include "features/growth/tree/grow_tree_cells.h"
#include "net/records/constants.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using enum Game::PlayerRoadAwardType;
using ExtentionNorra::ToI18n;
using SpType = PlayerRoadConfig::SpType;

constexpr int kLayout = 1700;
constexpr float kCostY = -88;
constexpr int kTipsAbove = 2;
constexpr int kSecondsPerHour = 3600;
constexpr Color kGreyLabel{0.5f, 0.5f, 0.5f, 1};

template <class... Args>
std::string Say(std::string_view key, const Args&... args) {
  return Format(ToI18n(key), args...);
}

/// The line of a node's special need, or none.
std::optional<std::string> SpecialLine(const PlayerRoadConfig& row) {
  const int p0 = ExtentionBase::GetAt(row.needSpParam, 0);
  const int p1 = ExtentionBase::GetAt(row.needSpParam, 1);
  const int type = static_cast<int>(row.needSpType);
  switch (row.needSpType) {
    case SpType::HumenFavorTotal:
    case SpType::MonsterFavorTotal:
    case SpType::GhostFavorTotal:
    case SpType::XirenFavorTotal:
    case SpType::GardenTotal: return Say(Format("player_road_lock_{0}", type), p0);
    case SpType::CardStarTotal: return Say("player_road_lock_5", p0, p1);
    case SpType::SpaTimeTotal: return Say("player_road_lock_6", p0 / kSecondsPerHour);
    default: return std::nullopt;
  }
}

}  // namespace

int GrowPlayerTreeTipsPanel::GetLayout() const { return kLayout; }

bool GrowPlayerTreeTipsPanel::IgnoreLayerCount() const { return true; }

void GrowPlayerTreeTipsPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBlank->AddClickEvent(Bind(this, [this] {
    Close();
    if (const Handle<GrowRoadPlayerTree> tree = CBGameUIManager::Instance()->GetPanel<GrowRoadPlayerTree>()) {
      tree->ClearSelect();
    }
  }));
  btnStudy->AddClickEvent(Bind(this, &GrowPlayerTreeTipsPanel::onStudyClick));
  using namespace Game::GOODS_ID;
  iconDic = {{GOODS_ID_HUANG, huang},
             {GOODS_ID_QI, qi},
             {GOODS_ID_XING, xing},
             {GOODS_ID_HE, he},
             {GOODS_ID_ZHILING, zhiling}};
}

void GrowPlayerTreeTipsPanel::onActive() {
  CBBridgePanelBase::onActive();
  const Handle<CBBridgePanelBase> tree = CBGameUIManager::Instance()->OpenWindow(GrowRoadPlayerTree::kName, -1);
  const Handle<engine::Canvas> own = Source()->GetComponent<engine::Canvas>();
  const Handle<engine::Canvas> below = tree ? tree->Source()->GetComponent<engine::Canvas>() : nullptr;
  if (own && below) own->SetSortingOrder(below->SortingOrder() + kTipsAbove);
}

void GrowPlayerTreeTipsPanel::Unlocked(const PlayerRoadConfig* road) {
  _road = road;
  btnStudy->SetVisible(false);
  locked->SetActive(false);
  xiaohao->SetActive(false);
  unlocked->SetText(ToI18n("GR_Locked"));
  txtSpName->SetText(road->name);
  Text->SetText(GetDes(road));
  UtilGame::ShowImage(imgSpIcon, PlayerRoadHelperConfig::_()->GetIcon(road->awardType));
  imgSpIcon->SetNativeSize();
}

void GrowPlayerTreeTipsPanel::Locked(const PlayerRoadConfig* road) {
  _road = road;
  unlocked->GetGameObject()->SetActive(false);
  txtSpName->SetText(road->name);
  Text->SetText(GetDes(road));
  const Handle<GrowRoadMgr> growth = GrowRoadMgr::Instance();
  if (growth->IsStudyed(GrowRoadMgr::Player, road->gridID)) {
    btnStudy->SetVisible(false);
    locked->SetActive(false);
    xiaohao->SetActive(false);
  } else if (IsCanLock(road) && growth->IsStudyed(GrowRoadMgr::Player, road->parentID)) {
    locked->SetActive(false);
    xiaohao->SetActive(true);
    btnStudy->SetVisible(true);
    ShowCosts(*road);
  } else {
    btnStudy->SetVisible(false);
    xiaohao->SetActive(false);
    locked->SetActive(true);
  }
  UtilGame::ShowImage(imgSpIcon, PlayerRoadHelperConfig::_()->GetIcon(road->awardType));
  imgSpIcon->SetNativeSize();
}

void GrowPlayerTreeTipsPanel::ShowCosts(const PlayerRoadConfig& road) {
  for (const auto& [item, counter] : iconDic) counter->GetGameObject()->SetActive(false);
  const std::span<const float> places = GrowTreeCells::CostPositions(std::ssize(road.unlockItemCnt));
  for (int j = 0; j < std::ssize(places); ++j) {
    const auto counter = iconDic.find(ExtentionBase::GetAt(road.unlockItemID, j));
    if (counter == iconDic.end()) continue;
    GrowTreeCells::ShowCost(counter->second, PlayerResources::Instance()->GetItemCount(counter->first),
                            road.unlockItemCnt[j], {places[j], kCostY});
  }
}

bool GrowPlayerTreeTipsPanel::IsCanLock(const PlayerRoadConfig* wrc) {
  if (!wrc) return false;
  std::string lines = Say("Lock_Level", wrc->needLevel);
  const bool levelHolds = PlayerResources::Instance()->PlayerLevel() >= wrc->needLevel;
  const std::optional<std::string> special = SpecialLine(*wrc);
  if (special) lines += "\n" + *special;
  locked1->SetText(lines);
  return levelHolds && (!special || GrowRoadMgr::MeetsSpecialNeed(*wrc));
}

std::string GrowPlayerTreeTipsPanel::GetDes(const PlayerRoadConfig* wrc) {
  const int p0 = ExtentionBase::GetAt(wrc->awardParam, 0);
  const int type = static_cast<int>(wrc->awardType);
  switch (wrc->awardType) {
    case PlayerRoadAwardType_FetterHuman:
    case PlayerRoadAwardType_FetterDemon:
    case PlayerRoadAwardType_FetterGhost:
    case PlayerRoadAwardType_FetterRareHuman: return Say(Format("player_road_des_{0}", type), p0);
    case PlayerRoadAwardType_SpanTime: return Say("player_road_des_10", p0 / kSecondsPerHour);
    case PlayerRoadAwardType_None: return "";
    default:
      if (type > 0 && type <= static_cast<int>(PlayerRoadAwardType_HonjinArea)) {
        return ToI18n(Format("player_road_des_{0}", type));
      }
      return "";
  }
}

bool GrowPlayerTreeTipsPanel::IsResourceEnough(const PlayerRoadConfig* wrc) {
  return GrowRoadMgr::IsResourceEnough(wrc);
}

void GrowPlayerTreeTipsPanel::SetStudyButton(bool b) {
  btnStudy->GetButton()->SetInteractable(b);
  if (const Handle<engine::Text> label = btnStudy->Source()->GetComponentInChildren<engine::Text>()) {
    label->SetColor(b ? Color::kWhite : kGreyLabel);
  }
}

void GrowPlayerTreeTipsPanel::onStudyClick(const CBEvent&) {
  GrowRoadMgr::Instance()->reqStudyClick(GrowRoadMgr::Player, _road->gridID);
}

void GrowPlayerTreeTipsPanel::StudyClickCallBack() {}

}  // namespace vorda
