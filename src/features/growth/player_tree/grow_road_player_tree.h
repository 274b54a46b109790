// The innkeeper's own growth tree.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "features/growth/tree/grow_tree_cells.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class GridLayout;
class ScrollView;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class GrowPlayerTreeTipsPanel;
class PlayerRoadConfig;
struct CBEvent;

/// The player's tree, kept as the growth road of hero 4: a cell for each node of the player-road table, the five
/// growth resources and the growth points above it, and the tips of the selected node beside it.
class GrowRoadPlayerTree : public CBBridgePanelBase {
 public:
  using warriorItemList = GrowTreeCells::LevelChain<PlayerRoadConfig>;

  static constexpr char kName[] = "GrowRoadPlayerTree";
  static constexpr const char* Show_Effects[] = {"effect/prefabe/uieffect_zhuzhenglow",
                                                 "effect/prefabe/uieffect_zhuzhenglow",
                                                 "effect/prefabe/uieffect_group_tishi03"};
  static constexpr const char* Click_Effects[] = {"effect/prefabe/uieffect_group_dianji04",
                                                  "effect/prefabe/uieffect_group_dianji04",
                                                  "effect/prefabe/uieffect_group_dianji04"};

  void ReLoad(int hid);
  void Refresh();
  void Clear();
  void UpdateBase();
  void DrawGrid(int heroid);
  Vector3 GetPos(float Y, float X);
  void CreateGrid(const PlayerRoadConfig* row, Vector3 position, int lv, int lvMax);
  void ShowDetailLeaf(Handle<GameObject> cell, const PlayerRoadConfig* row, bool available);
  /// Lights the cells of nodes that a push has made studiable.
  void FreshGrid();
  void UpdateGrid(Handle<GameObject> cell, const PlayerRoadConfig* row);
  void RefreshTips(const PlayerRoadConfig* row);
  /// The study of the selected node was answered: the cell flashes and turns white, and the selection moves on.
  void PlayUnlockEffect();
  void ClearSelect();
  /// Lines from each node to its parent, for whoever asks; the board itself draws none.
  void DrawLine(int heroid);
  void DrawLine(Vector3 begin, Vector3 end, const std::string& name, Handle<GameObject> parent, bool open);
  void AddDownEvent(Handle<GameObject> cell);
  void TouchDown(const engine::UiPointerEvent& event);
  void onBackClick();
  void onClick(const CBEvent& event);

  const PlayerRoadConfig* SelectedNode() const { return _SelectConfig; }
  Handle<GrowPlayerTreeTipsPanel> Tips() const { return tips; }
  const tsl::ordered_map<Handle<GameObject>, const PlayerRoadConfig*>& Cells() const { return dicBtnCfg; }

  BIND Handle<Transform> Content;
  BIND_INACTIVE Handle<GameObject> btnTemp;
  BIND_INACTIVE Handle<GameObject> btnTempVertical;
  BIND_INACTIVE Handle<GameObject> imgLine;
  BIND_INACTIVE Handle<GameObject> imgLinegray;
  BIND Handle<engine::GridLayout> Viewport;
  BIND Handle<engine::ScrollView> ScrollView;
  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<RectTransform> huanghunimg;
  BIND Handle<RectTransform> qihunimg;
  BIND Handle<RectTransform> xinghunimg;
  BIND Handle<RectTransform> hehunimg;
  BIND Handle<RectTransform> zhilingimg;
  BIND Handle<engine::Text> txtziyuan1;
  BIND Handle<engine::Text> txtziyuan2;
  BIND Handle<engine::Text> txtziyuan3;
  BIND Handle<engine::Text> txtziyuan4;
  BIND Handle<engine::Text> txtziyuan5;
  BIND Handle<engine::Text> txtGetCount;
  BIND_INACTIVE Handle<Transform> IdleEffectRoot;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;

 private:
  bool IsStudied(const PlayerRoadConfig* row) const;
  bool IsAvailable(const PlayerRoadConfig* row) const;
  void OpenTips();

  int heroid = -1;
  float height = 670;
  float cell = 72;
  float maxPosX = 0;
  tsl::ordered_map<Handle<GameObject>, const PlayerRoadConfig*> dicBtnCfg;
  tsl::ordered_map<Handle<GameObject>, const PlayerRoadConfig*> _EffectDic;
  std::vector<warriorItemList> verticalItemList;
  std::vector<Handle<GameObject>> lineList;
  Handle<GameObject> _SelectedObj;
  const PlayerRoadConfig* _SelectConfig = nullptr;
  Handle<GrowPlayerTreeTipsPanel> tips;
  bool dragging = false;
};

}  // namespace vorda
