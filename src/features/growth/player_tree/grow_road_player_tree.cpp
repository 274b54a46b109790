/*
 * Draws the tree of the hero in `heroid` as a board of cells and keeps it in step with her
 * studies. ReLoad sets the hero and redraws everything through Refresh, while FreshGrid and
 * PlayUnlockEffect change the standing cells in place. `dicBtnCfg` ties each cell to the row it
 * now shows, and touches, tips and highlights all go through it. `_EffectDic` ties glows and click
 * effects to rows, and glows no longer needed wait under `IdleEffectRoot` for reuse.
 */
#include "features/growth/player_tree/grow_road_player_tree.h"

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/objects/hierarchy.h"
#include "core/util/values.h"
#include "core/visuals/looks.h"
#include "design/growth/player_road_configs.h"
#include "design/heroes/painting_config.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "features/growth/grow_road_mgr.h"
#include "features/growth/player_tree/grow_player_tree_tips_panel.h"
#include "features/guide/guide_manager.h"
#include "net/records/constants.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/portraits.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using GrowTreeCells::Part;
using ShowType = PlayerRoadConfig::ShowType;
using namespace Game::GOODS_ID;

constexpr int kLayout = 1500;
// The order is shared with the icon roots in OnReady and the counters in UpdateBase, which are
// matched by index. A resource added or moved here must be added or moved there too.
constexpr int kResources[] = {GOODS_ID_HUANG, GOODS_ID_QI, GOODS_ID_XING, GOODS_ID_HE, GOODS_ID_ZHILING};
constexpr int kTipsAbove = 2;

// DrawGrid raises the guide trigger with this text and OnDispose cancels it with the same one, so
// both must build it here.
std::string TriggerText(int gridId) { return Format("{0}_{1}", GrowRoadPlayerTree::kName, gridId); }

void PlaceEffect(Handle<GameObject> effect, Handle<GameObject> cell) {
  // Setting the new parent also takes a glow out of the idle pool, so the next cell that asks the
  // pool gets another.
  ExtentionNorra::SetUIParent(effect, Part(cell, "SelImage")->GetTransform());
  CBGameUIManager::Instance()->ResetEffectLayer(effect, 1, true);
}

int CanvasOrder(Handle<CBBridgePanelBase> panel) {
  const Handle<engine::Canvas> canvas = panel->Source()->GetComponent<engine::Canvas>();
  // A panel without a canvas counts as order 0, which puts the tips at 2.
  return canvas ? canvas->SortingOrder() : 0;
}

}  // namespace

int GrowRoadPlayerTree::GetLayout() const { return kLayout; }

void GrowRoadPlayerTree::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBack->AddClickEvent(Bind(this, &GrowRoadPlayerTree::onBackClick));
  const Handle<RectTransform> roots[] = {huanghunimg, qihunimg, xinghunimg, hehunimg, zhilingimg};
  for (int i = 0; i < std::ssize(kResources); ++i)
    UtilGame::CreateItem(roots[i], kResources[i], 1, {Any(std::string("s"))});
}

void GrowRoadPlayerTree::OnShow() {
  CBBridgePanelBase::OnShow();
  UpdateBase();
}

void GrowRoadPlayerTree::OnDispose() {
  if (!GuideManager::IsGuideOver()) {
    // The rows in `_EffectDic` serve as the list of nodes whose triggers are withdrawn.
    for (const auto& [effect, row] : _EffectDic) GuideManager::RaiseTriggerCancel(TriggerText(row->gridID));
    GuideManager::RaiseTriggerCancel("GrowRoadPlayerTreeStudyed");
  }
  CBBridgePanelBase::OnDispose();
  // The tips are a window of their own and would otherwise stay open after the tree has gone.
  CBGameUIManager::Instance()->CloseWindow(GrowPlayerTreeTipsPanel::kName);
}

void GrowRoadPlayerTree::ReLoad(int hid) {
  // Must come first: the counters, the cells and the tips all read `heroid` during Refresh.
  heroid = hid;
  Refresh();
  if (!GuideManager::IsGuideOver()) GuideManager::RaiseTrigger(GuideEnums::TriggerType::InitOver, kName);
  GrowRoadMgr::Instance()->RecordHeroRead(heroid);
  WorldEvent::Dispatcher(EventConfig::FAN_EVENT);
}

void GrowRoadPlayerTree::UpdateBase() {
  const Handle<engine::Text> counts[] = {txtziyuan1, txtziyuan2, txtziyuan3, txtziyuan4, txtziyuan5};
  for (int i = 0; i < std::ssize(kResources); ++i) {
    counts[i]->SetText(std::to_string(PlayerResources::Instance()->GetItemCount(kResources[i])));
  }
  txtGetCount->SetText(std::to_string(GrowRoadMgr::Instance()->GetRealOwnPoint(heroid)));
}

Vector3 GrowRoadPlayerTree::GetPos(float Y, float X) {
  const float x = cell * X;
  // The board only ever widens. A cell in column 3 asks for a width of five cells, its own offset
  // of three and two to spare; a later cell further left changes nothing. DrawLine calls this too,
  // so asking for a position can resize the board.
  if (x > maxPosX) {
    maxPosX = x;
    Viewport->SetCellSize({x + 2 * cell, height + cell / 2});
  }
  // Y grows downwards in the table and upwards on the canvas, hence the minus; half a cell keeps
  // row 0 off the top edge.
  return {x, -(height * Y) - cell / 2, 0};
}

void GrowRoadPlayerTree::Refresh() {
  // Clear has to run before DrawGrid, and DrawGrid before RefreshTips, which looks in `dicBtnCfg`
  // for the cell to highlight.
  Clear();
  UpdateBase();
  DrawGrid(heroid);
  WorldEvent::Dispatcher(EventConfig::FAN_EVENT);
  if (_SelectConfig) {
    const PlayerRoadConfig* son = PlayerRoadConfig::_()->GetSon(_SelectConfig);
    if (_SelectConfig->showType == ShowType::Vertical && son) _SelectConfig = son;
    RefreshTips(_SelectConfig);
  } else if (const auto& rows = PlayerRoadConfig::_()->GetItems(); !rows.empty()) {
    // With nothing selected yet, the first row of the table is shown, so the tips are not left
    // blank.
    RefreshTips(rows.front());
    _SelectConfig = rows.front();
  }
  // RefreshTips leaves this null when there is no data for the hero or the window did not open.
  if (tips) {
    UtilGame::SetCharater(tips->ArtistContent, heroid, 1, 1, "idle", SceneType::Battle,
                          [](Handle<engine::SkeletonGraphic>) {});
  }
}

void GrowRoadPlayerTree::Clear() {
  for (const auto& [button, row] : dicBtnCfg) {
    if (!button) continue;
    // The new cell of the same node is named by its grid number too, so the old one gives up that
    // name before it is destroyed.
    button->SetName("delete_" + button->Name());
    UtilNorra::Destroy(button);
  }
  dicBtnCfg.clear();
}

bool GrowRoadPlayerTree::IsStudied(const PlayerRoadConfig* row) const {
  return GrowRoadMgr::Instance()->IsStudyed(heroid, row->gridID);
}

bool GrowRoadPlayerTree::IsAvailable(const PlayerRoadConfig* row) const {
  // For a root `parentID` is 0, so the answer IsStudyed gives for grid 0 decides.
  return !IsStudied(row) && GrowRoadMgr::Instance()->IsCanLock(row) &&
         GrowRoadMgr::Instance()->IsStudyed(heroid, row->parentID);
}

void GrowRoadPlayerTree::DrawGrid(int hid) {
  std::vector<const PlayerRoadConfig*> chained;
  for (const PlayerRoadConfig* row : PlayerRoadConfig::_()->GetItems()) {
    if (row->showType == ShowType::Vertical) {
      // Rows of a chain share a single cell, so they are gathered first and drawn once per chain
      // below.
      chained.push_back(row);
    } else {
      CreateGrid(row, GetPos(row->Y, row->X), 0, 0);
    }
  }
  verticalItemList = GrowTreeCells::GatherChains<PlayerRoadConfig>(
      chained, [](const PlayerRoadConfig& row) { return row.parentID == 0; },
      [&](int grid) { return GrowRoadMgr::Instance()->IsStudyed(hid, grid); });
  for (const warriorItemList& chain : verticalItemList) {
    // `index` picks the row that stands for the chain. It also goes on as the level, so it must
    // stay within `abilityList`.
    const PlayerRoadConfig* shown = chain.abilityList[chain.index];
    CreateGrid(shown, GetPos(shown->Y, shown->X), chain.index, std::ssize(chain.abilityList));
  }
  if (GuideManager::IsGuideOver()) return;
  for (const int grid : GrowRoadMgr::Instance()->GetHeroCanUnlockGird(hid)) {
    GuideManager::RaiseTrigger(GuideEnums::TriggerType::InitOver, TriggerText(grid));
  }
}

void GrowRoadPlayerTree::CreateGrid(const PlayerRoadConfig* row, Vector3 position, int lv, int lvMax) {
  const bool chained = row->showType == ShowType::Vertical;
  const Handle<GameObject> button = engine::Instantiate(chained ? btnTempVertical : btnTemp, Content);
  button->SetActive(true);
  // Cells hang from the board's top left corner, whatever size the board has grown to.
  button->GetComponent<RectTransform>()->SetAnchoredPosition3D(position);
  button->SetName(std::to_string(row->gridID));
  button->GetTransform()->SetLocalScale(Vector3(row->factor));
  if (const Handle<GameObject> debug = Part(button, "Debug")) {
    GrowTreeCells::SetPartText(button, "Debug", std::to_string(row->gridID));
    debug->SetActive(false);
  }
  AddDownEvent(button);
  // TouchDown finds the touched cell and its row through this entry; a cell without one could not
  // be selected.
  dicBtnCfg[button] = row;
  const Handle<engine::Image> icon = Part(button, "hun")->GetComponent<engine::Image>();
  icon->SetSprite(UtilGame::LoadAtlasSprite(icon, PlayerRoadHelperConfig::_()->GetIcon(row->awardType)));
  GrowTreeCells::ShowSelected(button, false);
  const Color locked = UtilGame::FormatColor(GrowTreeCells::kUnstudiedTint);
  const bool studied = IsStudied(row);
  // A node neither studied nor available gets no call and keeps the look of its template.
  if (studied) {
    ShowDetailLeaf(button, row, false);
  } else if (IsAvailable(row)) {
    ShowDetailLeaf(button, row, true);
  }
  if (chained) {
    Part(button, "imgLv")->SetActive(true);
    // `lv` is the shown row's place counted from 0. For the third row of a chain of three it is 2,
    // and the badge gets 2 until that row is studied, then 3.
    GrowTreeCells::SetLevelBadge(button, studied ? lv + 1 : lv, lvMax);
    GrowTreeCells::TintIcon(button, lv > 0 ? Color::kWhite : locked);
  } else if (!studied) {
    GrowTreeCells::TintIcon(button, locked);
  }
}

void GrowRoadPlayerTree::ShowDetailLeaf(Handle<GameObject> button, const PlayerRoadConfig* row, bool available) {
  ExtentionNorra::SetUIGray(button, nullptr);
  // Studied nodes stop here, since the glow marks only what can be studied now.
  if (!available) return;
  const Handle<GameObject> click = GrowTreeCells::EffectOf(_EffectDic, row, "click");
  // A glow is sought in three places: the one already tied to this row, then the first idle one in
  // the pool, and last a new prefab chosen by award type.
  Handle<GameObject> glow = GrowTreeCells::EffectOf(_EffectDic, row, "show");
  // A glow from the pool keeps the scale it has; one moved over or made anew is set to its natural size.
  const bool pooled = !glow && IdleEffectRoot->ChildCount() > 0;
  if (glow) {
    // Cells drawn anew in the same frame take over the glow of the cells that they replace.
    _EffectDic.erase(glow);
  } else if (!pooled) {
    const int type = PlayerRoadHelperConfig::_()->GetEffectType(row->awardType);
    // The clamp keeps the index inside the three prefabs: a type of 5 takes the last, a negative
    // one the first.
    glow = AssetBundleManager::Instance()->InstantiatePrefab(Show_Effects[std::clamp(type, 0, 2)]);
    glow->SetName("show");
  } else {
    glow = IdleEffectRoot->Child(0)->GetGameObject();
  }
  PlaceEffect(glow, button);
  if (!pooled) glow->GetTransform()->SetLocalScale(Vector3(1));
  glow->SetActive(true);
  _EffectDic[glow] = row;
  // Only the record goes; the click effect itself is not destroyed here.
  if (click) _EffectDic.erase(click);
}

void GrowRoadPlayerTree::AddDownEvent(Handle<GameObject> button) {
  // The drag callback sets `dragging`, which TouchDown reads, so scrolling the board does not
  // select the cell under the finger.
  GrowTreeCells::AddDownEvent(button, {.click = Bind(this, &GrowRoadPlayerTree::TouchDown),
                                       .scrollView = ScrollView,
                                       .setDragging = Bind(this, [this](bool on) { dragging = on; })});
}

void GrowRoadPlayerTree::TouchDown(const engine::UiPointerEvent& event) {
  if (dragging || !event.pressHit) return;
  const Handle<GameObject> touched = GrowTreeCells::CellUnder(dicBtnCfg, event.pressHit);
  if (!touched) return;
  // The old highlight goes off before the new one comes on. Reversed, touching the selected cell
  // again would leave it without a highlight.
  GrowTreeCells::ShowSelected(_SelectedObj, false);
  GrowTreeCells::ShowSelected(touched, true);
  _SelectedObj = touched;
  _SelectConfig = dicBtnCfg.at(touched);
  RefreshTips(_SelectConfig);
}

void GrowRoadPlayerTree::OpenTips() {
  tips = CBGameUIManager::Instance()->OpenWindow(GrowPlayerTreeTipsPanel::kName, -1).As<GrowPlayerTreeTipsPanel>();
}

void GrowRoadPlayerTree::RefreshTips(const PlayerRoadConfig* row) {
  const Game::HeroData* data = GrowRoadMgr::Instance()->GetHeroData(heroid);
  // Without data for the hero the tips are neither opened nor changed.
  if (!data || !row) return;
  // The window is opened on first need and the handle kept; opening may yield nothing, so it is
  // tested again.
  if (!tips) OpenTips();
  if (!tips) return;
  if (const Handle<engine::Canvas> canvas = tips->Source()->GetComponent<engine::Canvas>()) {
    canvas->SetSortingOrder(CanvasOrder(this) + kTipsAbove);
  }
  if (IsStudied(row)) {
    tips->Unlocked(row);
    return;
  }
  tips->Locked(row);
  // The cell is found by the row it shows now, so a chain's cell matches only its current row. A
  // studied node returns above and gets no highlight here.
  for (const auto& [button, node] : dicBtnCfg) {
    if (node != row || !button) continue;
    GrowTreeCells::ShowSelected(button, true);
    _SelectedObj = button;
  }
}

// Called by the tips when their blank area is clicked. `_SelectConfig` stays, so the next Refresh
// still starts from that node.
void GrowRoadPlayerTree::ClearSelect() { GrowTreeCells::ShowSelected(_SelectedObj, false); }

void GrowRoadPlayerTree::FreshGrid() {
  // The study's costs and the new point have arrived with the push; without this the counters would still show what
  // was held before the study.
  UpdateBase();
  for (const auto& [button, row] : dicBtnCfg) {
    if (button) UpdateGrid(button, row);
  }
}

void GrowRoadPlayerTree::UpdateGrid(Handle<GameObject> button, const PlayerRoadConfig* row) {
  // A white icon on a single node means it has been dealt with, as PlayUnlockEffect whitens it on
  // study. A chain's icon is white from its earlier levels on, so chains are always looked at
  // again.
  if (row->showType != ShowType::Vertical && GrowTreeCells::IconIsWhite(button)) return;
  ShowDetailLeaf(button, row, IsAvailable(row));
}

void GrowRoadPlayerTree::PlayUnlockEffect() {
  const PlayerRoadConfig* node = _SelectConfig;
  if (!node) return;
  const bool chained = node->showType == ShowType::Vertical;
  const Handle<GameObject> button = GrowTreeCells::CellOfNode(dicBtnCfg, *node, chained);
  if (!button) return;
  const int type = PlayerRoadHelperConfig::_()->GetEffectType(node->awardType);
  const Handle<GameObject> click =
      AssetBundleManager::Instance()->InstantiatePrefab(Click_Effects[std::clamp(type, 0, 2)]);
  click->SetName("click");
  PlaceEffect(click, button);
  click->GetTransform()->SetLocalScale(Vector3(1));
  // Recorded under the node just studied, not its son; ShowDetailLeaf drops the record when it
  // next gives that row a glow.
  _EffectDic[click] = node;
  GrowTreeCells::TintIcon(button, Color::kWhite);

  const PlayerRoadConfig* son = PlayerRoadConfig::_()->GetSon(node);
  if (chained) {
    if (son) {
      _SelectConfig = son;
      // The cell stays and takes over the next row of the chain. This must precede RefreshTips,
      // which would otherwise find no cell showing the son and leave it without a highlight.
      dicBtnCfg[button] = son;
    }
    // The glow stays on the cell only if the chain goes on and the son's conditions are already
    // met; otherwise it returns to the pool.
    if (!son || !GrowRoadMgr::Instance()->IsCanLock(son)) GrowTreeCells::ParkGlow(button, IdleEffectRoot, _EffectDic);
    RefreshTips(_SelectConfig);
    GrowTreeCells::AdvanceLevelBadge(button);
    return;
  }
  // The selection moves on to the son, so the tips offer the next study. At the end of a branch
  // they show the node just studied.
  if (son) _SelectConfig = son;
  RefreshTips(_SelectConfig);
  GrowTreeCells::ParkGlow(button, IdleEffectRoot, _EffectDic);
}

void GrowRoadPlayerTree::DrawLine(int hid) {
  for (const auto& [button, row] : dicBtnCfg) {
    // Roots have no line leading to them, and a parent number missing from the table is passed
    // over.
    const PlayerRoadConfig* parent = row->parentID == 0 ? nullptr : PlayerRoadConfig::_()->GetData(row->parentID);
    if (!parent) continue;
    const bool open = GrowRoadMgr::Instance()->IsStudyed(hid, row->gridID);
    for (const auto& [start, node] : dicBtnCfg) {
      // A line needs a cell that shows the parent right now. A parent hidden behind a later row of
      // its chain matches none, and no line is drawn.
      if (node != parent || !start) continue;
      // The name gives both ends, as in 12->15, and the line hangs from the parent's cell. Its
      // look depends on whether the child is studied, not the parent.
      DrawLine(GetPos(parent->Y, parent->X), GetPos(row->Y, row->X), Format("{0}->{1}", parent->gridID, row->gridID),
               start, open);
    }
  }
}

void GrowRoadPlayerTree::DrawLine(Vector3 begin, Vector3 end, const std::string& name, Handle<GameObject> parent,
                                  bool open) {
  lineList.push_back(GrowTreeCells::MakeLine(open ? imgLine : imgLinegray, parent, begin, end, name));
}

void GrowRoadPlayerTree::onBackClick() {
  WorldEvent::Dispatcher(EventConfig::SPA_RED_POINT);
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  ui->CloseWindow(PanelName());
  ui->CloseWindow(GrowPlayerTreeTipsPanel::kName);
}

void GrowRoadPlayerTree::onClick(const CBEvent&) { Close(); }

}  // namespace vorda
