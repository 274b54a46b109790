// The wanted tasks: bounty battles offered in sets, one set for each difficulty up to the table's highest.
#pragma once

#include <map>
#include <vector>

#include "features/wanted/wanted_task_item.h"
#include "net/records/wanted_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class ExcuteLuaOnStart;
class RewardTaskConfig;
struct CBEvent;

/// One difficulty of the list.
struct LevData {
  int lev = 0;
};

class WantedLevItem : public GridItem<LevData, WantedPanel> {
 public:
  BIND Handle<CBBridgeButton> btn;
  BIND Handle<engine::Text> level;
  BIND Handle<GameObject> bg1;
  BIND_INACTIVE Handle<GameObject> bg2;
  BIND_INACTIVE Handle<GameObject> imgLock;
  BIND_INACTIVE Handle<GameObject> Up;

 protected:
  void OnReady() override;
  void OnData() override;
};

/// The player's wanted level and its experience, the difficulties, the set of the one chosen, the refreshes, the level
/// gift and the ways to forging and to tickets. A task's go leads through the lineup into its battle, which comes back
/// here.
class WantedPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// The refresh ticket, and the stamina that a task costs.
  static constexpr int UpdateCostItemID = 18;
  static constexpr int UpdateStaminaItemID = 4;

  /// `lev` -1 keeps the difficulty shown; `setPos` selects its row of the list again.
  void updateTaskLev(int lev, bool setPos);
  void showUI();
  void showTask(const CBEvent* e);
  void updateStamina(const CBEvent& e);
  void updateTaskListUI(bool force);
  void ShowBubble(bool show);
  void UpdateTimes();
  bool NeedConfirm() const;
  void ClickItem(Handle<WantedLevItem> item);
  void ClickTask(Handle<WantedTaskItem> item);
  /// The per-frame step, hooked to the panel's update hook once it is ready: the timed cards count down.
  void Update();

  /// Turns `trans` to the angles over `time` seconds, the y angle read as -180 to 180, and then calls back.
  static engine::Routine Rotate(float time, Vector3 rotation, Handle<Transform> trans, Action<> callBack);
  static float CheckAngle(float value);

  BIND Handle<GridListPanel<WantedTaskItem>> taskList;
  BIND Handle<GridListPanel<WantedLevItem>> levList;
  BIND Handle<CBBridgeButton> btnLeft;
  BIND Handle<CBBridgeButton> btnRight;
  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<engine::Text> levelNow;
  BIND Handle<engine::Text> exp;
  BIND Handle<engine::Image> expBar;
  BIND Handle<GameObject> update;
  BIND Handle<CBBridgeButton> btnUpdate;
  BIND Handle<engine::Text> updateCount;
  BIND Handle<engine::Image> updateCostItem;
  BIND Handle<engine::Text> updateCostItemNum;
  BIND Handle<CBBridgeButton> btnCostPlus;
  BIND Handle<CBBridgeButton> btnNextUpdate;
  BIND Handle<engine::Text> txtNextUpdate;
  BIND Handle<CBBridgeButton> btnBox;
  BIND Handle<CBBridgeButton> btnGoWeapon;
  BIND_INACTIVE Handle<GameObject> imgForginRed;
  BIND_INACTIVE Handle<GameObject> tips;
  BIND Handle<engine::Text> tipsTxt;
  BIND Handle<ExcuteLuaOnStart> gridRes;

  int difficulty = -1;
  int updateNum = 0;
  std::map<int, std::vector<Game::MufuData>> wantedDic;
  std::vector<Game::MufuData> taskData;
  const RewardTaskConfig* levelConfig = nullptr;
  bool updateList = false;
  bool canTouch = true;
  bool isShowBubble = true;
  std::vector<LevData> levData;
  Handle<WantedLevItem> lastClickItem;
  std::vector<engine::RoutineHandle> coList;

 protected:
  void OnReady() override;
  void onActive() override;
  void OnShowFromCache() override;
  void OnDispose() override;
  void onUpdate() override;

 private:
  void OnTaskUpdate(const CBEvent& e);
  void ShowCounts();
  void OnRefreshTap();
  void OnGiftTap();
  void OnForgeTap();
  void Step(int by);
};

}  // namespace vorda
