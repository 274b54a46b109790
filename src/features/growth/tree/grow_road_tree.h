// A heroine's growth tree.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "features/growth/tree/grow_tree_cells.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class GridLayout;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class GrowTreeTipsPanel;
class WarriorRoadConfig;
class WarriorRoadGrowthConfig;
struct CBEvent;

/// One cell for each node of her tree on a board that scrolls: white once studied, glowing while it can be studied,
/// brown while locked. A level chain shares one cell that shows its first level not studied. A tap selects a node and
/// shows it in the tips below, from which it is studied; after the study the cell flashes, the selection moves on and
/// what she gained floats up. The overview shows what her road has added so far and what the next level adds.
class GrowRoadTree : public CBBridgePanelBase {
 public:
  using Row = WarriorRoadConfig;
  using warriorItemList = GrowTreeCells::LevelChain<WarriorRoadConfig>;

  static constexpr char kName[] = "GrowRoadTree";
  /// The idle effects by effect type, and the click effects the same way.
  static constexpr const char* Show_Effects[] = {"effect/prefabe/uieffect_richangglow",
                                                 "effect/prefabe/uieffect_hudongglow",
                                                 "effect/prefabe/uieffect_group_tishi03"};
  static constexpr const char* Click_Effects[] = {"effect/prefabe/uieffect_group_dianji04",
                                                  "effect/prefabe/uieffect_group_dianji04",
                                                  "effect/prefabe/uieffect_group_dianji04"};

  // ---- grow_road_tree.cpp

  /// Shows her tree. The node selected before stays selected, whoever she is; only a tree with no selection selects
  /// her first node.
  void ReLoad(int hid);
  void Refresh();
  void Clear();
  /// Lights the cells of nodes that a push has made studiable.
  void FreshGrid();
  void UpdataGrid(Handle<GameObject> button, const WarriorRoadConfig* row);
  void DrawGridOld(int heroid);
  Vector3 GetPosByPos(float Y, float X);
  void CreateGridOld(const WarriorRoadConfig* row, Vector3 pos, int lv, int lvMax);
  /// The same tree in three rows, each scrolling alone, and a chain cell at a fixed place. Nothing lays the tree out
  /// so yet.
  void DrawGrid(int heroid);
  Vector3 GetPosByIndex(float Y, float X);
  void CreateGrid(const WarriorRoadConfig* row, Vector3 pos, int line, int lv, int lvMax);
  void CreateFixedGrid(const WarriorRoadConfig* row, Vector3 pos, int lv, int lvMax);
  /// Lines from each node to its parent, drawn with the board.
  void DrawLine(int heroid);
  /// Takes away the lines of the last drawing, which the board's cells do not hold.
  void ClearLines();
  void DrawLine(Vector3 begin, Vector3 end, const std::string& linename, Handle<GameObject> parent, bool open);
  /// Restores the cell's look, and gives a node that can be studied its glow.
  void ShowDetailLeaf(Handle<GameObject> button, const WarriorRoadConfig* row, bool studyed);
  void AddDownEvent(Handle<GameObject> button, Handle<engine::ScrollView> scrollView);
  void TouchDown(const engine::UiPointerEvent& eventData);
  void RefreshTips(const WarriorRoadConfig* row);
  void onBackClick();
  void onClick(const CBEvent& e);
  void PinGrid(int gridId);

  // ---- grow_road_tree_feedback.cpp

  /// Notes her count of studied nodes just before a study leaves.
  void OnPreStudyCallback();
  /// The studied cell flashes and turns white, and the selection moves on.
  void PlayUnlockEffect();
  /// Floats her gains, unless an award story holds them back until it ends.
  void HeroWarriorRoadChanged();
  void MarkBreakAttrChangeEffect();
  void PlayAttributeChangeEffect();
  void FreshProp();
  void RefreshAttributeAddition(Handle<engine::Text> atkTxt, Handle<engine::Text> hpTxt, Handle<engine::Text> phyDefTxt,
                                Handle<engine::Text> magDefTxt, Handle<engine::Text> dmgDecreaseTxt,
                                Handle<engine::Text> dmgIncreaseTxt, const WarriorRoadGrowthConfig* cfg,
                                const WarriorRoadGrowthConfig* nextCfg, bool isFull);

  int Heroid() const { return heroid; }
  const WarriorRoadConfig* SelectedNode() const { return _SelectConfig; }
  Handle<GameObject> SelectedCell() const { return _SelectedObj; }
  Handle<GrowTreeTipsPanel> Tips() const { return tips; }
  const tsl::ordered_map<Handle<GameObject>, const WarriorRoadConfig*>& Cells() const { return dicBtnCfg; }

  BIND Handle<Transform> Content;
  BIND Handle<Transform> ContentTop;
  BIND Handle<Transform> ContentMiddle;
  BIND Handle<Transform> ContentBottom;
  BIND Handle<Transform> root;
  BIND_INACTIVE Handle<GameObject> btnTemp;
  BIND_INACTIVE Handle<GameObject> btnTempVertical;
  BIND_INACTIVE Handle<GameObject> imgLine;
  BIND_INACTIVE Handle<GameObject> imgLinegray;
  BIND Handle<engine::GridLayout> Viewport;
  BIND Handle<engine::GridLayout> ViewportTop;
  BIND Handle<engine::GridLayout> ViewportMiddle;
  BIND Handle<engine::GridLayout> ViewportBottom;
  BIND Handle<engine::ScrollView> ScrollView;
  BIND Handle<engine::ScrollView> ScrollViewTop;
  BIND Handle<engine::ScrollView> ScrollViewMiddle;
  BIND Handle<engine::ScrollView> ScrollViewBottom;
  BIND Handle<Transform> transTips;
  BIND Handle<Transform> transVertical;
  BIND_INACTIVE Handle<GameObject> imgMask;
  BIND_INACTIVE Handle<GameObject> imgLock;
  BIND_INACTIVE Handle<CBBridgeButton> Detail;
  BIND Handle<CBBridgeButton> btnOverView;
  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<Transform> smallTalk;
  BIND_INACTIVE Handle<Transform> IdleEffectRoot;
  BIND_INACTIVE Handle<Transform> ShowEffectRoot;
  BIND Handle<Transform> ArtistContent;
  BIND Handle<engine::Text> txtAtkAdd;
  BIND Handle<engine::Text> txtHPAdd;
  BIND Handle<engine::Text> txtPhyDefAdd;
  BIND Handle<engine::Text> txtMagDefAdd;
  BIND Handle<engine::Text> txtDmgDecrease;
  BIND Handle<engine::Text> txtDmgIncrease;
  BIND Handle<engine::Text> txtAtkNext;
  BIND Handle<engine::Text> txtHPNext;
  BIND Handle<engine::Text> txtPhyDefNext;
  BIND Handle<engine::Text> txtMagDefNext;
  BIND Handle<engine::Text> txtDmgDecreaseNext;
  BIND Handle<engine::Text> txtDmgIncreaseNext;
  BIND Handle<engine::Text> progressTxt;
  BIND Handle<engine::Image> progressBar;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnDispose() override;

 private:
  /// Where a cell goes and how it looks while locked.
  struct CellPlace {
    Handle<GameObject> cellTemplate;
    Handle<Transform> parent;
    Handle<engine::ScrollView> scrollView;
    Color lockedTint;
  };

  void CreateCell(const WarriorRoadConfig* row, Vector3 pos, int lv, int lvMax, const CellPlace& place);
  void GrowBoard(float x, float& maxX, Handle<engine::GridLayout> viewport);
  /// Her level chains. A chained row starts one of its own when its parent lies in another hundred, or else when
  /// the parent is a single node.
  std::vector<warriorItemList> ChainsOf(int heroid, bool byHundreds);
  void OpenTips();
  /// Places her portrait in the tips, once they are open.
  void ShowPortrait();
  bool IsAvailable(const WarriorRoadConfig* row);

  int heroid = -1;
  tsl::ordered_map<Handle<GameObject>, const WarriorRoadConfig*> dicBtnCfg;
  std::vector<warriorItemList> verticalItemList;
  std::vector<Handle<GameObject>> lineList;
  tsl::ordered_map<Handle<GameObject>, const WarriorRoadConfig*> _EffectDic;
  Handle<GameObject> _SelectedObj;
  const WarriorRoadConfig* _SelectConfig = nullptr;
  Handle<GameObject> ClickEffect;
  Handle<GrowTreeTipsPanel> tips;
  bool dragging = false;
  float height = 620;
  float cell = 72;
  float maxPosX = 0;
  float maxPosXTop = 0;
  float maxPosXMiddle = 0;
  float maxPosXBottom = 0;
  int m_recordOldCount = -1;
  bool m_breakAttributeChangeEffect = false;
};

}  // namespace vorda
