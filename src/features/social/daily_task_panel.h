// The task screen: the daily tasks, the heroines' tasks and the daily tasks of a running activity, each claimed or
// followed to where it is done.
#pragma once

#include <memory>

#include "player/tasks/daily_task.h"
#include "player/tasks/hero_task.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class ButtonGroupEx;
class CBBridgeButton;

/// It keeps no task of its own: every list is read from the store at each refresh, which the pushes before a claim's
/// answer have brought up to date.
class DailyTaskPanel : public CBBridgePanelBase {
 public:
  class TaskView : public GridItem<std::shared_ptr<DailyTask>, DailyTaskPanel> {
   public:
    BIND_INACTIVE Handle<RectTransform> imgAccept;
    BIND_INACTIVE Handle<RectTransform> imgCanFinish;
    BIND_INACTIVE Handle<RectTransform> imgFinish;
    BIND Handle<CBBridgeButton> btnReceive;
    BIND Handle<engine::Text> txtName;
    BIND Handle<engine::Text> txtDes;
    BIND Handle<engine::Image> imgProgress;
    BIND Handle<engine::Text> txtProcess;
    BIND Handle<UList<ItemTips>> itemList;
    BIND_INACTIVE Handle<CBBridgeButton> btnJump;
    BIND_INACTIVE Handle<RectTransform> imgUp;

   protected:
    void OnReady() override;
    void OnData() override;

   private:
    void OnReceive();
  };

  class HeroView : public GridItem<std::shared_ptr<HeroTask>, DailyTaskPanel> {
   public:
    BIND_INACTIVE Handle<RectTransform> imgCanFinish;
    BIND_INACTIVE Handle<RectTransform> imgAccept;
    BIND_INACTIVE Handle<RectTransform> imgFinish;
    BIND Handle<CBBridgeButton> btnReceive;
    BIND Handle<engine::Text> txtName;
    BIND Handle<engine::Text> txtDes;
    BIND Handle<engine::Image> imgProgress;
    BIND Handle<engine::Text> txtProcess;
    BIND_INACTIVE Handle<CBBridgeButton> btnJump;
    BIND Handle<engine::Image> imgIcon;
    BIND Handle<engine::Image> imgHead;
    BIND Handle<engine::Image> imgIconLock;
    BIND Handle<engine::Text> txtLock;

   protected:
    void OnReady() override;
    void OnData() override;
    /// The badges, the count and the bar of the task's state.
    void OnRefresh() override;

   private:
    bool HasRow();
    void OnReceive();
  };

  /// The tab that the next show selects, which scripts may set; disposing of the panel sets it back to the daily tasks.
  static inline int InitOpenIndex = 0;

  void OnClick(int index);
  void Refresh();
  void btnOperation();
  void ShowDialog(std::shared_ptr<HeroTask> task);
  void OnDialogOk();
  void OnDialogCancel();

  /// Closes the screen, as a normal close that keeps it cached, and goes where the jump id leads.
  static void Jump(int jumpID);

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<RectTransform> imgTitle;
  BIND Handle<RectTransform> gridGroup;
  BIND Handle<ButtonGroupEx> btnGroup;
  BIND_INACTIVE Handle<RectTransform> imgDailyRed;
  BIND_INACTIVE Handle<RectTransform> imgOperationRed;
  BIND_INACTIVE Handle<RectTransform> imgHeroRed;
  BIND Handle<GridListPanel<TaskView>> gridDaily;
  BIND Handle<GridListPanel<TaskView>> gridOperation;
  BIND Handle<GridListPanel<HeroView>> gridHero;
  BIND_INACTIVE Handle<RectTransform> rtfmHeroEmpty;
  BIND_INACTIVE Handle<RectTransform> rtfmDialog;
  BIND Handle<engine::Image> imgDialogIcon;
  BIND Handle<engine::Text> txtDialogContent;
  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<CBBridgeButton> btnCancel;
  /// The question's close button, which the back key presses, leaves it as its cancel does.
  BIND_PATH("rtfmDialog/skinDialog/btnClose") Handle<CBBridgeButton> btnDialogClose;

  /// The hero task whose skin the dialog offers.
  std::shared_ptr<HeroTask> heroTask;

 protected:
  void OnReady() override;
  void OnDispose() override;
  void OnShow() override;

 private:
  void RefreshDaily();
  void RefreshHero();
  void RefreshOperation();
};

}  // namespace vorda
