/*
 * Keeps the carousel's banners in step with the running activities and turns them.
 * UpdateLotteryList rebuilds the list on each show and on each activity update, then publishes it
 * through the static BannerTransVars::listData, from which the positions draw. DragMoveTool moves
 * the pictures, and when a move ends OnFinishMove lights the matching dot. Position 1 of the strip
 * counts as the centre, and both the dots and a tap go by it. The pictures are loaded by the panel
 * and copied to the positions, so they must be shared again after each rebuild.
 */
#include "features/activities/banner_panel.h"

#include <algorithm>
#include <limits>

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "design/activities/operation_config.h"
#include "design/activities/operation_feature_configs.h"
#include "design/activities/operation_show_config.h"
#include "design/shop/store_config.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/image.h"
#include "features/activities/activity_panel.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "ui/framework/bridges/buttons.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/view/update_handle.h"
#include "ui/widgets/drag/drag_move_tool.h"

namespace vorda {
namespace {

constexpr int kLayout = 14;
// Handed to the drag tool as its DragOffset.
constexpr float kDragLength = 183;
constexpr int kGiftPackSale = 15;
/// Taken off the time passed at each turn, whatever wait a script has set.
constexpr float kSecondsPerTurn = 4;

/// The last banner, which shows whenever any activity runs.
OperationBanner& DefaultBanner() {
  struct Default {
    OperationBanner row;
  };
  // The row is one shared object whose fields are set again on each call. The largest int as order
  // puts it at the end of the sort, and an opID of -1 tells Click to open the activity screen
  // without choosing an activity.
  OperationBanner& banner = engine::Global<Default>().row;
  banner.ID = -1;
  banner.opID = -1;
  banner.order = std::numeric_limits<int>::max();
  banner.res = "UIMain/Activity/Banner/Banner_default";
  return banner;
}

/// A gift-pack sale without a page of its own, which still has something to sell.
bool SellsWithoutPage(const OperationConfig& activity) {
  // A sale that has a show config is left out here, as it has a page.
  if (activity.OType != kGiftPackSale || OperationShowConfig::GetOperationShowConfig(activity.ID).has_value()) {
    return false;
  }
  return std::ranges::any_of(activity.Param, [](int offerID) {
    const StoreConfig* offer = StoreConfig::_()->GetData(offerID);
    // A buyCount of 0 means no limit. With a buyCount of 3, an offer bought twice still counts and
    // one bought three times does not. An id without a store row counts as nothing to sell.
    return offer && (offer->buyCount == 0 || offer->boughtCount < offer->buyCount);
  });
}

}  // namespace

// BannerTransVars

void BannerTransVars::InitVars(Handle<Transform> trans, int index, int size) {
  DragMoveObj::InitVars(trans, index, size);
  image = trans->GetGameObject()->GetComponent<engine::Image>();
  // The resting place is recorded once, before any movement; Lerp and Show measure from it,
  // whichever picture is there at the time.
  position = image->GetTransform()->LocalPosition();
}

Handle<BannerTransVars> BannerTransVars::GetActionVars(int direction) const {
  // Pictures travel between positions, so the one to act on is looked up through the offset rather
  // than taken from this object's own image.
  return Handle<DragMoveObj>(dargTool->dragObjList.at(GetObjOffset(direction)).get()).As<BannerTransVars>();
}

void BannerTransVars::Lerp(float percent, int direction, Handle<DragMoveObj> other) {
  const Handle<Transform> moving = GetActionVars(0)->image->GetTransform();
  Vector3 start = position;
  // A picture that leaves one end comes in at the other.
  if ((direction == -1 && objIndex == 0) || (direction == 1 && objIndex == objLen - 1)) {
    // The index mirrors to the opposite end. With 5 positions, index 0 moving by -1 starts from
    // position 4 - 0 = 4, and index 4 moving by 1 starts from position 4 - 4 = 0.
    start = Handle<DragMoveObj>(dargTool->dragObjList.at(objLen - 1 - objIndex).get()).As<BannerTransVars>()->position;
    moving->SetLocalPosition(start);
  }
  // Unclamped, so a percent outside 0 to 1 carries the picture past its target instead of stopping
  // there.
  moving->SetLocalPosition(engine::LerpUnclamped(start, other.As<BannerTransVars>()->position, percent));
  DragMoveObj::Lerp(percent, direction, other);
}

void BannerTransVars::Show(int direction, bool force) {
  const std::vector<OperationBanner*>& banners = listData;
  if (banners.empty()) return;
  const int index = GetDataOffset(direction);
  // The same index normally means the same banner, so there is nothing to do. After a rebuild it
  // may stand for another one, which is why UpdateLotteryList forces the change.
  if (index == showData && !force) return;
  showData = index;
  const Handle<engine::Image> picture = GetActionVars(direction)->image;
  // A path that is not in the dictionary leaves the previous sprite on the picture.
  if (const auto found = imageDic.find(banners[index]->res); found != imageDic.end()) picture->SetSprite(found->second);
  if (force) picture->GetTransform()->SetLocalPosition(position);
}

// BannerPanel

void BannerPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  engine::ForgetAtReset<BannerTransVars::listData>();
  btnNext->AddClickEvent(Bind(this, &BannerPanel::OnNext));
  // Builds dragMoveTool and the positions, which UpdateLotteryList uses, so it comes before the
  // event is registered.
  InitTransList();
  WorldEvent::RegisterEvent(EventConfig::UPDATE_ACTIVIE, Bind(this, &BannerPanel::UpdateLotteryList));
  // Without this component nothing drives OnUpdateCallback from here, and the carousel turns just
  // by drag or button.
  if (const Handle<UpdateHandle> frames = Source()->GetComponent<UpdateHandle>()) {
    frames->UpdateDelegete = Bind(this, &BannerPanel::OnUpdateCallback);
  }
}

void BannerPanel::InitTransList() {
  dragMoveTool = Source()->AddComponent<DragMoveTool>();
  dragMoveTool->Init(DragViewport, Bind(this, &BannerPanel::Click), Bind(this, &BannerPanel::OnFinishMove), nullptr);
  dragMoveTool->DragOffset = kDragLength;
  const Handle<Transform> strip = DragViewport->GetTransform();
  for (const Handle<Transform> place : strip->Children()) place->GetGameObject()->SetActive(true);
  transVarsList = dragMoveTool->CreatePositions<BannerTransVars>(strip, 0);
  ShareImages();
}

void BannerPanel::ShareImages() {
  // Each position gets its own copy of the map, so later loads by the panel do not reach it until
  // this runs again.
  for (const Handle<BannerTransVars> place : transVarsList) place->imageDic = imageDic;
}

void BannerPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  UpdateLotteryList(CBEvent());
}

void BannerPanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  // Names the same object and method as the registration in OnReady.
  WorldEvent::UnRegisterEvent(EventConfig::UPDATE_ACTIVIE, Bind(this, &BannerPanel::UpdateLotteryList));
}

bool BannerPanel::IgnoreLayerCount() const { return true; }

int BannerPanel::GetLayout() const { return kLayout; }

void BannerPanel::UpdateLotteryList(const CBEvent&) {
  dataList.clear();
  imageDic.clear();
  const std::vector<int> valid = OperationShowConfig::GetValidOperation();
  for (const int id : valid) AddBanner(id);
  // The default banner depends on the valid operations alone; the gift-pack sales added below do
  // not bring it in.
  if (!valid.empty()) {
    dataList.push_back(&DefaultBanner());
    LoadPicture(DefaultBanner().res);
  }
  if (const auto& running = PlayerResources::Instance()->operationList) {
    for (const int id : running->Operations) {
      const OperationConfig* activity = OperationConfig::_()->GetData(id);
      if (activity && SellsWithoutPage(*activity)) AddBanner(id);
    }
  }
  // Comes after the last load and before Show, which looks its sprite up in the position's own
  // copy.
  ShareImages();
  if (dataList.empty()) return CBGameUIManager::Instance()->CloseWindow("BannerPanel");

  // By the orders themselves: their difference, far apart as the default banner's is from any other, would wrap.
  std::ranges::stable_sort(dataList, {}, &OperationBanner::order);
  // Must be replaced before the loop, because Show reads its banners from here.
  BannerTransVars::listData = dataList;
  const int count = static_cast<int>(dataList.size());
  for (const Handle<BannerTransVars> place : transVarsList) {
    place->dataLen = count;
    place->Show(0, true);
  }
  // A turn under way ends at once, on the new list.
  dragMoveTool->percent = 1;
  dragMoveTool->Step();
  dragMoveTool->isCanMove = count > 0;
  // Dots are placed first, so that the one OnFinishMove lights already exists.
  PlaceDots();
  OnFinishMove();
}

void BannerPanel::AddBanner(int operationID) {
  const OperationConfig* activity = OperationConfig::_()->GetData(operationID);
  OperationBanner* banner =
      activity && activity->ShowBanner ? OperationBanner::_()->GetData(activity->ShowBanner) : nullptr;
  // A banner is listed once. If activities 7 and 9 both name banner 3 and 7 comes first, the list
  // holds that banner with opID 7, and 9 adds nothing. The check stands before the assignment so
  // that the first activity keeps the tap.
  if (!banner || std::ranges::find(dataList, banner) != dataList.end()) return;
  banner->opID = operationID;
  dataList.push_back(banner);
  LoadPicture(banner->res);
}

void BannerPanel::LoadPicture(const std::string& path) {
  // Banners that share a path load it once per rebuild.
  if (!imageDic.contains(path)) imageDic[path] = UtilGame::LoadAtlasSprite(Source(), path);
}

// Shows one dot per banner: spare dots are hidden and missing ones are cloned from the first.
// Clones stay under Point and count as ordinary dots at the next rebuild.
void BannerPanel::PlaceDots() {
  const int dots = Point->ChildCount();
  if (dots == 0) return;
  const Handle<Transform> first = Point->Child(0);
  const float x0 = first->LocalPosition().x;
  float spacing = 0;
  // The step is taken from the first dot that stands apart from dot 0. With dots at x 10 and 30
  // the step is 20, and a fourth dot lands at 10 + 20 * 3 = 70.
  for (int j = 1; j < dots && spacing == 0; ++j) spacing = Point->Child(j)->LocalPosition().x - x0;
  const int count = static_cast<int>(dataList.size());
  for (int j = 0; j < dots; ++j) Point->Child(j)->GetGameObject()->SetActive(j < count);
  for (int j = 0; j < count; ++j) {
    Handle<Transform> dot = j < dots ? Point->Child(j) : nullptr;
    if (!dot) {
      dot = engine::Instantiate(first->GetGameObject(), Point)->GetTransform();
      dot->SetLocalScale(Vector3(1));
    }
    dot->SetLocalPosition({x0 + spacing * j, 0, 0});
  }
}

OperationBanner* BannerPanel::CentreBanner() const {
  const std::vector<OperationBanner*>& banners = BannerTransVars::listData;
  // Position 1 is read below, so at least two positions are needed.
  if (banners.empty() || transVarsList.size() < 2) return nullptr;
  return banners[transVarsList[1]->GetDataOffset(0)];
}

void BannerPanel::OnFinishMove() {
  if (BannerTransVars::listData.empty() || transVarsList.size() < 2) return;
  // Lights the dot by the banner's index in the sorted list, not by the position's index in the
  // strip.
  SetPoint(Point, transVarsList[1]->GetDataOffset(0));
}

void BannerPanel::SetPoint(Handle<Transform> point, int index) {
  for (int j = 0; j < point->ChildCount(); ++j) {
    const Handle<Transform> dot = point->Child(j);
    // The lit mark is whatever hangs under a dot; the dot itself stays visible.
    for (int k = 0; k < dot->ChildCount(); ++k) dot->Child(k)->GetGameObject()->SetActive(j == index);
  }
}

void BannerPanel::Click(Handle<DragMoveObj>) {
  const OperationBanner* banner = CentreBanner();
  if (!banner) return;
  const int operationID = banner->opID;
  const OperationConfig* activity = OperationConfig::_()->GetData(operationID);
  // The same kind of sale that SellsWithoutPage describes: there is no page to open, so the tap
  // goes to the shop through the script, by the subType of the first offer.
  if (activity && activity->OType == kGiftPackSale && !activity->Param.empty() &&
      !OperationShowConfig::GetOperationShowConfig(operationID).has_value()) {
    if (const StoreConfig* offer = StoreConfig::_()->GetData(activity->Param.front())) {
      VordaLua::Globals().GetInPath<LuaFunction>("util.GoGiftPack").Call(offer->subType);
    }
    return;
  }
  const Handle<ActivityPanel> screen =
      CBGameUIManager::Instance()->OpenWindow("ActivityPanel", "HonJinPanel", true, true).As<ActivityPanel>();
  if (screen && operationID != -1) screen->JumpOpration(operationID);
}

// The button and the timer both come through here, so they turn the same way.
void BannerPanel::OnNext() { dragMoveTool->ChangeNext(-1); }

void BannerPanel::OnUpdateCallback() {
  // Time stands still during a drag or a move, so the wait covers just the time at rest.
  if (dragMoveTool->isAutoMoving || dragMoveTool->isDraging) return;
  m_timeElapsed += Time::Delta();
  if (m_timeElapsed < m_timeInterval) return;
  // Subtracting rather than zeroing keeps the overshoot: at the default interval, 4.03 seconds
  // leave 0.03, and the next turn comes that much sooner.
  m_timeElapsed -= kSecondsPerTurn;
  OnNext();
}

}  // namespace vorda
