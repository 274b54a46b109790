/*
 * Draws one heroine's growth tree as a scrolling board of cells joined by lines, and keeps the
 * selection, the glows and the tips panel in step with it. ReLoad sets the heroine and Refresh
 * rebuilds the board: old cells go, new ones are made from her table rows, then the lines are
 * drawn between the cells that exist. A touch passes through TouchDown to RefreshTips, which opens
 * the tips if they are gone. dicBtnCfg ties cells to rows and is the ground for touches, lines and
 * selection, while _EffectDic ties the effects to rows and outlives a redraw.
 */
#include "features/growth/tree/grow_road_tree.h"

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/objects/hierarchy.h"
#include "core/util/values.h"
#include "core/visuals/looks.h"
#include "design/cards/card_series_design.h"
#include "design/growth/warrior_road_configs.h"
#include "design/heroes/painting_config.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "features/growth/grow_road_mgr.h"
#include "features/growth/tree/grow_tree_tips_panel.h"
#include "features/guide/guide_manager.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/displays/portraits.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/screen/ui_layout.h"

namespace vorda {
namespace {

using GrowTreeCells::Part;
using ShowType = WarriorRoadConfig::ShowType;

constexpr int kLayout = 1500;
constexpr Color kEngineGrey{0.5f, 0.5f, 0.5f, 1};

// The same text is used to raise a guide trigger in DrawGridOld and to cancel it in OnDispose, so
// both must go on building it here.
std::string TriggerText(int gridId) { return Format("{0}_{1}", GrowRoadTree::kName, gridId); }

// A cell without a "SelImage" part serves as the effect's parent itself.
Handle<Transform> SelImage(Handle<GameObject> cell) {
  const Handle<GameObject> found = Part(cell, "SelImage");
  return found ? found->GetTransform() : cell->GetTransform();
}

/// Puts an effect at the origin of the cell's "SelImage", and sorts it above the panel.
void PlaceEffect(Handle<GameObject> effect, Handle<GameObject> cell, bool rescale) {
  ExtentionNorra::SetUIParent(effect, SelImage(cell));
  if (rescale) effect->GetTransform()->SetLocalScale(Vector3(1));
  CBGameUIManager::Instance()->ResetEffectLayer(effect, 1, true);
}

bool StudiedBy(int heroId, int gridId) { return GrowRoadMgr::Instance()->IsStudyed(heroId, gridId); }

}  // namespace

int GrowRoadTree::GetLayout() const { return kLayout; }

void GrowRoadTree::OnReady() {
  CBBridgePanelBase::OnReady();
  Detail->AddClickEvent(Bind(this, [this] { Detail->SetVisible(false); }));
  btnOverView->AddClickEvent(Bind(this, [this] {
    Detail->SetVisible(true);
    FreshProp();
  }));
  btnBack->AddClickEvent(Bind(this, &GrowRoadTree::onClick));
}

void GrowRoadTree::OnDispose() {
  // Walks the rows that have an effect and cancels their triggers, but only while the guide is
  // still running, as the raising does.
  if (!GuideManager::IsGuideOver()) {
    for (const auto& [effect, row] : _EffectDic) GuideManager::RaiseTriggerCancel(TriggerText(row->gridID));
  }
  // The tips live inside the tree, and their object goes with the tree's. Left registered with the manager, the tips
  // panel would be taken by the next opening of its name with no object under it, so it is closed with the tree.
  if (tips) CBGameUIManager::Instance()->CloseWindow(GrowTreeTipsPanel::kName);
  CBBridgePanelBase::OnDispose();
}

void GrowRoadTree::ReLoad(int hid) {
  // Refresh draws for the stored heroine, so the id must be set first. She is recorded as read
  // only after her board is drawn.
  heroid = hid;
  Refresh();
  GrowRoadMgr::Instance()->RecordHeroRead(heroid);
}

void GrowRoadTree::Refresh() {
  // Empties dicBtnCfg but leaves _EffectDic alone, so that the new cells can find the glows of
  // their rows.
  Clear();
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(heroid);
  const bool locked = !hero || !hero->OpenFavorAddition;
  imgMask->SetActive(locked);
  imgLock->SetActive(locked);
  DrawGridOld(heroid);
  // The lines come after the cells, because DrawLine takes both ends from dicBtnCfg.
  ClearLines();
  DrawLine(heroid);
  // Each line is made under the cell where it starts and is moved to the common root only here,
  // once all are drawn.
  for (const Handle<GameObject> line : lineList) {
    if (line) line->GetTransform()->SetParent(root, true);
  }
  WorldEvent::Dispatcher(EventConfig::FAN_EVENT);
  // Only a tree without a selection picks the first row; a later refresh keeps the node that was
  // selected.
  if (!_SelectConfig) {
    const std::vector<WarriorRoadConfig*> rows =
        WarriorRoadConfig::_()->GetItems(heroid).value_or(std::vector<WarriorRoadConfig*>{});
    if (!rows.empty()) {
      RefreshTips(rows.front());
      _SelectConfig = rows.front();
    }
  }
  // Has to follow RefreshTips, since the portrait hangs in the tips and nothing is shown while
  // they are closed.
  ShowPortrait();
}

void GrowRoadTree::ShowPortrait() {
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(heroid);
  if (!tips || !hero || !hero->CurrentSeriesConf) return;
  UtilGame::SetCharater(tips->ArtistContent, hero->CurrentSeriesConf->PaintingID, 1, 1, "idle", SceneType::Battle,
                        [](Handle<engine::SkeletonGraphic>) {});
}

void GrowRoadTree::Clear() {
  for (const auto& [button, row] : dicBtnCfg) {
    if (!button) continue;
    // New cells are named by their gridID, so the prefix keeps a cell about to go from sharing its
    // name with its replacement.
    button->SetName("delete_" + button->Name());
    UtilNorra::Destroy(button);
  }
  dicBtnCfg.clear();
}

void GrowRoadTree::FreshGrid() {
  for (const auto& [button, row] : dicBtnCfg) {
    if (button) UpdataGrid(button, row);
  }
}

// Turns a cell into a studiable one in place. A cell with a white icon is passed over, and the
// rest need both the manager's consent and a studied parent, the same two tests as in IsAvailable.
void GrowRoadTree::UpdataGrid(Handle<GameObject> button, const WarriorRoadConfig* row) {
  if (GrowTreeCells::IconIsWhite(button) || !GrowRoadMgr::Instance()->IsCanLock(row)) return;
  if (StudiedBy(row->heroId, row->parentID)) ShowDetailLeaf(button, row, true);
}

// Sorts the chained rows of a heroine into chains, each of which gets one cell on the board. The
// two layouts differ only in where a chain starts, which is what `byHundreds` chooses.
std::vector<GrowRoadTree::warriorItemList> GrowRoadTree::ChainsOf(int hid, bool byHundreds) {
  const WarriorRoadConfig* table = WarriorRoadConfig::_();
  std::vector<const WarriorRoadConfig*> chained;
  for (const WarriorRoadConfig* row : table->GetItems(hid).value_or(std::vector<WarriorRoadConfig*>{})) {
    if (row->showType == ShowType::Vertical) chained.push_back(row);
  }
  // A chained row whose parent row is missing joins whatever chain ends in it, or none.
  const auto startsChain = [&](const WarriorRoadConfig& row) {
    if (row.parentID == 0) return true;
    const WarriorRoadConfig* parent = table->GetItemByGridid(row.parentID, hid);
    if (!parent) return false;
    // By hundreds, row 205 with parent 105 starts a chain (2 against 1), while 206 with parent 205
    // continues it. By the other rule a row starts a chain when its parent is a horizontal node.
    return byHundreds ? parent->gridID / 100 != row.gridID / 100 : parent->showType == ShowType::Horizontal;
  };
  return GrowTreeCells::GatherChains<WarriorRoadConfig>(chained, startsChain,
                                                        [&](int grid) { return StudiedBy(hid, grid); });
}

void GrowRoadTree::DrawGridOld(int hid) {
  for (const WarriorRoadConfig* row :
       WarriorRoadConfig::_()->GetItems(hid).value_or(std::vector<WarriorRoadConfig*>{})) {
    // Unchained rows have a cell each, and lv and lvMax of 0 because they show no level.
    if (row->showType != ShowType::Vertical) CreateGridOld(row, GetPosByPos(row->Y, row->X), 0, 0);
  }
  verticalItemList = ChainsOf(hid, true);
  for (const warriorItemList& chain : verticalItemList) {
    // A chain shows just one of its nodes, the one at `index`. Its other nodes have no cell, which
    // DrawLine has to allow for.
    const WarriorRoadConfig* shown = chain.abilityList[chain.index];
    CreateGridOld(shown, GetPosByPos(shown->Y, shown->X), chain.index, std::ssize(chain.abilityList));
  }
  if (GuideManager::IsGuideOver()) return;
  // Raised last, when the cells that the triggers name are already on the board.
  for (const int grid : GrowRoadMgr::Instance()->GetHeroCanUnlockGird(hid)) {
    GuideManager::RaiseTrigger(GuideEnums::TriggerType::InitOver, TriggerText(grid));
  }
}

// Only widens: a node left of the furthest one so far changes nothing. The two extra cells leave
// room at the edge, so a node at X 5 of the old layout gives a board seven cells wide.
void GrowRoadTree::GrowBoard(float x, float& maxX, Handle<engine::GridLayout> viewport) {
  if (x <= maxX) return;
  maxX = x;
  viewport->SetCellSize({x + 2 * cell, height + 0.5f * cell});
}

// X counts in cells and Y is a share of the height: Y 0.5 lies half the height down, plus half a
// cell. Besides giving the position it may widen the board, but asking again for a node already
// placed alters nothing.
Vector3 GrowRoadTree::GetPosByPos(float Y, float X) {
  const float x = cell * X;
  const float y = -(height * Y);
  GrowBoard(x, maxPosX, Viewport);
  return {x, y - 0.5f * cell, 0};
}

void GrowRoadTree::CreateGridOld(const WarriorRoadConfig* row, Vector3 pos, int lv, int lvMax) {
  const Handle<GameObject> cellTemplate = row->showType == ShowType::Vertical ? btnTempVertical : btnTemp;
  CreateCell(row, pos, lv, lvMax,
             {cellTemplate, Content, ScrollView, UtilGame::FormatColor(GrowTreeCells::kUnstudiedTint)});
}

// The layout in three rows, each with its own scroll view, where Y is the number of the row and
// not a height. Chains start by the horizontal parent here, not by hundreds.
void GrowRoadTree::DrawGrid(int hid) {
  for (const WarriorRoadConfig* row :
       WarriorRoadConfig::_()->GetItems(hid).value_or(std::vector<WarriorRoadConfig*>{})) {
    if (row->showType != ShowType::Vertical) CreateGrid(row, GetPosByIndex(row->Y, row->X), row->Y, 0, 0);
  }
  verticalItemList = ChainsOf(hid, false);
  for (const warriorItemList& chain : verticalItemList) {
    const WarriorRoadConfig* shown = chain.abilityList[chain.index];
    CreateGrid(shown, GetPosByIndex(shown->Y, shown->X), shown->Y, chain.index, std::ssize(chain.abilityList));
  }
}

Vector3 GrowRoadTree::GetPosByIndex(float Y, float X) {
  // Columns are 0.4 apart in X and begin at 0.6: X 0.6 gives 0, X 1 gives one cell and X 1.4 gives
  // two.
  const float x = (X - 0.6f) / 0.4f * cell;
  switch (static_cast<int>(Y)) {
    case 1: GrowBoard(x, maxPosXTop, ViewportTop); break;
    case 2: GrowBoard(x, maxPosXMiddle, ViewportMiddle); break;
    case 3: GrowBoard(x, maxPosXBottom, ViewportBottom); break;
    default: break;
  }
  // The height is the same for all rows, because each row's content is a separate parent.
  return {x, -0.5f * cell, 0};
}

void GrowRoadTree::CreateGrid(const WarriorRoadConfig* row, Vector3 pos, int line, int lv, int lvMax) {
  // A line outside 1 to 3 keeps the null parent, and CreateCell then adds no touch events.
  CellPlace place{btnTemp, nullptr, nullptr, kEngineGrey};
  switch (line) {
    case 1: place.parent = ContentTop, place.scrollView = ScrollViewTop; break;
    case 2: place.parent = ContentMiddle, place.scrollView = ScrollViewMiddle; break;
    case 3: place.parent = ContentBottom, place.scrollView = ScrollViewBottom; break;
    default: break;
  }
  CreateCell(row, pos, lv, lvMax, place);
}

// The position is ignored: the cell sits at the origin of transVertical. It has a parent but no
// scroll view, so it still takes touches.
void GrowRoadTree::CreateFixedGrid(const WarriorRoadConfig* row, Vector3, int lv, int lvMax) {
  CreateCell(row, Vector3(0), lv, lvMax, {btnTempVertical, transVertical, nullptr, kEngineGrey});
}

bool GrowRoadTree::IsAvailable(const WarriorRoadConfig* row) {
  return GrowRoadMgr::Instance()->IsCanLock(row) && StudiedBy(row->heroId, row->parentID);
}

// Shared by all layouts; `place` carries what differs between them. For a chained row `lv` is the
// index of the shown node in its chain and `lvMax` the chain's length; other rows pass 0 for both.
void GrowRoadTree::CreateCell(const WarriorRoadConfig* row, Vector3 pos, int lv, int lvMax, const CellPlace& place) {
  const Handle<GameObject> button = engine::Instantiate(place.cellTemplate, place.parent);
  button->SetActive(true);
  // A cell of no row of the board takes no touches.
  if (place.parent) AddDownEvent(button, place.scrollView);
  // Cells hang from the board's top left corner, whatever size the board has grown to.
  button->GetComponent<RectTransform>()->SetAnchoredPosition3D(pos);
  button->SetName(std::to_string(row->gridID));
  button->GetTransform()->SetLocalScale(Vector3(row->factor));
  if (const Handle<GameObject> debug = Part(button, "Debug")) {
    GrowTreeCells::SetPartText(button, "Debug", std::to_string(row->gridID));
    debug->SetActive(false);
  }
  // From here on touches, lines and tips can find the cell, so a cell left out of this map would
  // be drawn but dead.
  dicBtnCfg[button] = row;
  if (const Handle<GameObject> hun = Part(button, "hun")) {
    const Handle<engine::Image> icon = hun->GetComponent<engine::Image>();
    icon->SetSprite(UtilGame::LoadAtlasSprite(icon, WarriorRoadHelperConfig::_()->GetIcon(row->awardType, row)));
    icon->SetNativeSize();
  }
  const bool studied = StudiedBy(row->heroId, row->gridID);
  GrowTreeCells::ShowSelected(button, false);
  if (row->showType == ShowType::Vertical) {
    Part(button, "imgLv")->SetActive(true);
    if (studied) {
      ShowDetailLeaf(button, row, false);
    } else if (IsAvailable(row)) {
      ShowDetailLeaf(button, row, true);
    }
    // The index counts from 0, so a studied node adds one. In a chain of 3 with lv 2, the badge
    // gets 2 while the last node is not studied and 3 once it is.
    GrowTreeCells::SetLevelBadge(button, studied ? lv + 1 : lv, lvMax);
    GrowTreeCells::TintIcon(button, lv != 0 ? Color::kWhite : place.lockedTint);
    return;
  }
  if (studied) {
    ShowDetailLeaf(button, row, false);
    return;
  }
  // A studiable node gets its glow and still the locked tint. UpdataGrid passes over white icons,
  // so the tint is also what keeps an unstudied cell within reach of FreshGrid.
  if (IsAvailable(row)) ShowDetailLeaf(button, row, true);
  GrowTreeCells::TintIcon(button, place.lockedTint);
}

// Takes the grey off the cell and, when `studyed` is true, gives it a glow. The callers pass true
// for a node that can be studied now and false for one already studied.
void GrowRoadTree::ShowDetailLeaf(Handle<GameObject> button, const WarriorRoadConfig* row, bool studyed) {
  ExtentionNorra::SetUIGray(button, nullptr);
  if (!studyed) return;
  const Handle<GameObject> click = GrowTreeCells::EffectOf(_EffectDic, row, "click");
  Handle<GameObject> glow = GrowTreeCells::EffectOf(_EffectDic, row, "show");
  if (glow) {
    // A cell drawn anew takes over the glow of the cell that it replaces.
    _EffectDic.erase(glow);
    PlaceEffect(glow, button, true);
  } else if (IdleEffectRoot->ChildCount() > 0) {
    // Glows waiting under IdleEffectRoot are used up before a prefab is loaded. Placing one moves
    // it to the cell, so the next call finds another first child.
    glow = IdleEffectRoot->Child(0)->GetGameObject();
    PlaceEffect(glow, button, false);
    glow->SetActive(true);
  } else {
    const int type = WarriorRoadHelperConfig::_()->GetEffectType(row->awardType, row);
    // The type is held within 0 to 2, so a 5 from the table picks entry 2 and a negative one entry
    // 0.
    glow = AssetBundleManager::Instance()->InstantiatePrefab(Show_Effects[std::clamp(type, 0, 2)]);
    glow->SetName("show");
    PlaceEffect(glow, button, true);
    UtilGame::RescaleObj(glow);
    glow->SetActive(true);
  }
  _EffectDic[glow] = row;
  if (click) _EffectDic.erase(click);
}

void GrowRoadTree::AddDownEvent(Handle<GameObject> button, Handle<engine::ScrollView> scrollView) {
  // The drag callback sets `dragging`, which TouchDown reads so that scrolling the board does not
  // select the node under the finger.
  GrowTreeCells::AddDownEvent(button, {.click = Bind(this, &GrowRoadTree::TouchDown),
                                       .scrollView = scrollView,
                                       .setDragging = Bind(this, [this](bool on) { dragging = on; })});
}

void GrowRoadTree::TouchDown(const engine::UiPointerEvent& eventData) {
  if (dragging || !eventData.pressHit) return;
  const Handle<GameObject> touched = GrowTreeCells::CellUnder(dicBtnCfg, eventData.pressHit);
  if (!touched) return;
  // The old cell is unmarked before the new one is marked. In the other order a second touch on
  // the same cell would leave it unmarked.
  GrowTreeCells::ShowSelected(_SelectedObj, false);
  const WarriorRoadConfig* node = dicBtnCfg.at(touched);
  GrowTreeCells::ShowSelected(touched, true);
  // Parked under ShowEffectRoot and then forgotten, so it no longer hangs on the cell that was
  // selected before.
  if (ClickEffect) ClickEffect->GetTransform()->SetParent(ShowEffectRoot, true);
  ClickEffect = nullptr;
  _SelectedObj = touched;
  _SelectConfig = node;
  RefreshTips(node);
}

void GrowRoadTree::OpenTips() {
  tips = CBGameUIManager::Instance()->OpenWindow(GrowTreeTipsPanel::kName, -1).As<GrowTreeTipsPanel>();
  if (!tips) return;
  tips->GetRectTransform()->SetParent(transTips, false);
  if (const Handle<engine::Canvas> canvas = tips->Source()->GetComponent<engine::Canvas>()) {
    // Without its own sorting the tips' canvas is drawn in the order of the tree that now holds
    // it.
    canvas->SetOverrideSorting(false);
  }
  const Action<> noted = Bind(this, &GrowRoadTree::OnPreStudyCallback);
  // Removed before it is added, so that opening the tips again cannot leave the callback in the
  // list twice.
  tips->OnPreStudyCallback.Remove(noted);
  tips->OnPreStudyCallback.Add(noted);
}

// Shows a row in the tips and opens them first if need be. Nothing happens for a null row or while
// the heroine has no growth data.
void GrowRoadTree::RefreshTips(const WarriorRoadConfig* row) {
  const Game::HeroData* data = GrowRoadMgr::Instance()->GetHeroData(heroid);
  if (!data || !row) return;
  // Closed by their blank, the tips are gone; the next node touched brings them back, since without them nothing on
  // the tree could be studied until the tree itself was closed.
  if (!tips) {
    // The portrait lives in the tips, which a refresh without growth data could not open.
    OpenTips();
    ShowPortrait();
  }
  if (!tips) return;
  if (StudiedBy(row->heroId, row->gridID)) {
    tips->Unlocked(row);
    return;
  }
  tips->Locked(row);
  // Refresh can choose a row without a touch, so its cell is looked up and marked here. A chained
  // row that has no cell matches none, and _SelectedObj stays as it was.
  for (const auto& [button, node] : dicBtnCfg) {
    if (node != row || !button) continue;
    _SelectedObj = button;
    GrowTreeCells::ShowSelected(button, true);
  }
}

// Lines whose object is already gone are skipped, and the list is emptied so that DrawLine starts
// from nothing.
void GrowRoadTree::ClearLines() {
  for (const Handle<GameObject> line : lineList) {
    if (line) UtilNorra::Destroy(line);
  }
  lineList.clear();
}

void GrowRoadTree::DrawLine(int hid) {
  const WarriorRoadConfig* table = WarriorRoadConfig::_();
  const auto cellsOf = [&](const WarriorRoadConfig* node) {
    std::vector<Handle<GameObject>> found;
    for (const auto& [button, row] : dicBtnCfg) {
      if (row == node && button) found.push_back(button);
    }
    return found;
  };
  for (const auto& [button, row] : dicBtnCfg) {
    const WarriorRoadConfig* parent = row->parentID == 0 ? nullptr : table->GetItemByGridid(row->parentID, hid);
    if (!parent) continue;
    // A line is lit by the node at its end: it stays grey until that node itself is studied, even
    // when the parent is.
    const bool open = StudiedBy(hid, row->gridID);
    const Vector3 end = GetPosByPos(row->Y, row->X);
    // A chained parent may have no cell of its own: the line starts from the nearest ancestor that has one.
    const WarriorRoadConfig* from = parent;
    // If a chain 205, 206, 207 shows only 206, a node whose parent is 207 gets its line from 206.
    // The walk stops at a root or a missing row, and then no line is drawn. An unchained parent is
    // not walked past.
    while (parent->showType == ShowType::Vertical && from && cellsOf(from).empty()) {
      from = from->parentID == 0 ? nullptr : table->GetItemByGridid(from->parentID, hid);
    }
    if (!from) continue;
    for (const Handle<GameObject> start : cellsOf(from)) {
      DrawLine(GetPosByPos(from->Y, from->X), end, Format("{0}->{1}", from->gridID, row->gridID), start, open);
    }
  }
}

void GrowRoadTree::DrawLine(Vector3 begin, Vector3 end, const std::string& linename, Handle<GameObject> parent,
                            bool open) {
  lineList.push_back(GrowTreeCells::MakeLine(open ? imgLine : imgLinegray, parent, begin, end, linename));
}

// Closes "HonJinPanel" along with the tree and its tips. The back button is bound to onClick
// instead, which closes the tree alone and leaves the tips to OnDispose.
void GrowRoadTree::onBackClick() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  ui->CloseWindow("HonJinPanel");
  ui->CloseWindow(PanelName());
  ui->CloseWindow(GrowTreeTipsPanel::kName);
}

void GrowRoadTree::onClick(const CBEvent&) { Close(); }

void GrowRoadTree::PinGrid(int) {}

}  // namespace vorda
