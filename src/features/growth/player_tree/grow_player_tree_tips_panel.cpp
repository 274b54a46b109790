/*
 * Fills the tips window that stands beside the player's tree for whichever node the tree hands
 * over. GrowRoadPlayerTree decides whether the node is studied and calls Unlocked or Locked; both
 * keep the row in `_road`, which the study button later sends to GrowRoadMgr. Locked leans on
 * IsCanLock, which writes the conditions as well as judging them. Texts are found through keys
 * built from the row's type numbers.
 */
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

constexpr float kCostY = -88;
// The tree's RefreshTips sets the same offset from its own constant, so the two must change
// together.
constexpr int kTipsAbove = 2;
constexpr int kSecondsPerHour = 3600;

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
    // These types share one pattern, the enum's number being part of the key: a type numbered 3
    // reads player_road_lock_3. Renumbering the enum would pick other texts.
    case SpType::GardenTotal: return _ToI18nFormate(Format("player_road_lock_{0}", type), p0);
    case SpType::CardStarTotal: return _ToI18nFormate("player_road_lock_5", p0, p1);
    // The parameter is in seconds and whole hours are shown: 7200 gives 2, and 5400 gives 1.
    case SpType::SpaTimeTotal: return _ToI18nFormate("player_road_lock_6", p0 / kSecondsPerHour);
    default: return std::nullopt;
  }
}

}  // namespace

void GrowPlayerTreeTipsPanel::OnReady() {
  GrowNodeTipsPanel::OnReady();
  btnBlank->AddClickEvent(Bind(this, [this] {
    Close();
    if (const Handle<GrowRoadPlayerTree> tree = CBGameUIManager::Instance()->GetPanel<GrowRoadPlayerTree>()) {
      tree->ClearSelect();
    }
  }));
  btnStudy->AddClickEvent(Bind(this, &GrowPlayerTreeTipsPanel::onStudyClick));
}

void GrowPlayerTreeTipsPanel::onActive() {
  GrowNodeTipsPanel::onActive();
  const Handle<CBBridgePanelBase> tree = CBGameUIManager::Instance()->OpenWindow(GrowRoadPlayerTree::kName, -1);
  const Handle<engine::Canvas> own = Source()->GetComponent<engine::Canvas>();
  const Handle<engine::Canvas> below = tree ? tree->Source()->GetComponent<engine::Canvas>() : nullptr;
  // With the tree at order 10 the tips go to 12. If either canvas is missing the order is left as
  // it was.
  if (own && below) own->SetSortingOrder(below->SortingOrder() + kTipsAbove);
}

void GrowPlayerTreeTipsPanel::Unlocked(const PlayerRoadConfig* road) {
  _road = road;
  ShowStudied();
  txtSpName->SetText(road->name);
  Text->SetText(GetDes(road));
  ShowIcon(PlayerRoadHelperConfig::_()->GetIcon(road->awardType));
}

void GrowPlayerTreeTipsPanel::Locked(const PlayerRoadConfig* road) {
  _road = road;
  ShowNodeName(road->name);
  Text->SetText(GetDes(road));
  const Handle<GrowRoadMgr> growth = GrowRoadMgr::Instance();
  const bool studied = growth->IsStudyed(GrowRoadMgr::Player, road->gridID);
  // IsCanLock comes before the question about the parent because it also fills `locked1`. The
  // other way round, a node with an unstudied parent would keep the conditions of the node shown
  // before it.
  const bool canStudy = !studied && IsCanLock(road) && growth->IsStudyed(GrowRoadMgr::Player, road->parentID);
  ShowReach(studied, canStudy, road->unlockItemID, road->unlockItemCnt, kCostY);
  ShowIcon(PlayerRoadHelperConfig::_()->GetIcon(road->awardType));
}

bool GrowPlayerTreeTipsPanel::IsCanLock(const PlayerRoadConfig* wrc) {
  if (!wrc) return false;
  std::string lines = _ToI18nFormate("Lock_Level", wrc->needLevel);
  const bool levelHolds = PlayerResources::Instance()->PlayerLevel() >= wrc->needLevel;
  const std::optional<std::string> special = SpecialLine(*wrc);
  if (special) lines += "\n" + *special;
  locked1->SetText(lines);
  // A special need without a line of its own counts as met, so the level alone decides. A level
  // equal to the need is enough.
  return levelHolds && (!special || GrowRoadMgr::MeetsSpecialNeed(*wrc));
}

std::string GrowPlayerTreeTipsPanel::GetDes(const PlayerRoadConfig* wrc) {
  const int p0 = ExtentionBase::GetAt(wrc->awardParam, 0);
  const int type = static_cast<int>(wrc->awardType);
  switch (wrc->awardType) {
    case PlayerRoadAwardType_FetterHuman:
    case PlayerRoadAwardType_FetterDemon:
    case PlayerRoadAwardType_FetterGhost:
    case PlayerRoadAwardType_FetterRareHuman: return _ToI18nFormate(Format("player_road_des_{0}", type), p0);
    case PlayerRoadAwardType_SpanTime: return _ToI18nFormate("player_road_des_10", p0 / kSecondsPerHour);
    case PlayerRoadAwardType_None: return "";
    default:
      // The remaining award types have texts without numbers; a value outside 1 to HonjinArea
      // gives an empty description instead of a key.
      if (type > 0 && type <= static_cast<int>(PlayerRoadAwardType_HonjinArea)) {
        return ToI18n(Format("player_road_des_{0}", type));
      }
      return "";
  }
}

bool GrowPlayerTreeTipsPanel::IsResourceEnough(const PlayerRoadConfig* wrc) {
  return GrowRoadMgr::IsResourceEnough(wrc);
}

void GrowPlayerTreeTipsPanel::onStudyClick(const CBEvent&) {
  // Only sends the request, for the row of the last Unlocked or Locked call, one of which must
  // have run before. Nothing in the panel changes here.
  GrowRoadMgr::Instance()->reqStudyClick(GrowRoadMgr::Player, _road->gridID);
}

}  // namespace vorda
