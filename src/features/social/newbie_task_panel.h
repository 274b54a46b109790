// The newbie tasks of a new player's first days: the milestone chests along the top, the classes of tasks on the left,
// the chosen class's tasks in the middle, and the chosen task on the right.
#pragma once

#include <memory>
#include <vector>

#include "player/tasks/newbie_task.h"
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

class AnimatorEvent;
class CBBridgeButton;
class NewbieTaskAwardConfig;

/// The tasks, their classes and the milestones are the store's, which the pushes keep current.
class NewbieTaskPanel : public CBBridgePanelBase {
 public:
  /// The finished tasks below which the tip of the great prize shows.
  static constexpr int kSSRTipsBelow = 25;
  /// Tasks of this finish type are made by purchases, and are chosen last.
  static constexpr int kPurchaseType = 33;

  class AwardView : public CBView {
   public:
    void SetData(NewbieTaskAwardConfig* row);

    BIND Handle<CBBridgeButton> btnClick;
    BIND Handle<engine::Text> txtProcess;
    Handle<NewbieTaskPanel> ParentPanel;
    NewbieTaskAwardConfig* awardInfo = nullptr;

   protected:
    void OnReady() override;

   private:
    void OnTap();
  };

  class NewbieClassView : public CBView {
   public:
    void SetData(std::shared_ptr<NewbieClass> newbieClass);
    void FreshLook(bool selected);

    BIND Handle<CBBridgeButton> btnClick;
    BIND Handle<RectTransform> imgNormal;
    BIND Handle<engine::Text> txtNormal;
    BIND_INACTIVE Handle<RectTransform> imgSelect;
    BIND Handle<engine::Text> txtSelect;
    BIND_INACTIVE Handle<RectTransform> imgFinish;
    BIND_INACTIVE Handle<RectTransform> imgRed;
    Handle<NewbieTaskPanel> parentPanel;
    std::shared_ptr<NewbieClass> data;

   protected:
    void OnReady() override;
  };

  class NewbieTaskView : public GridItem<std::shared_ptr<NewbieTask>, NewbieTaskPanel> {
   public:
    BIND Handle<CBBridgeButton> btn;
    BIND Handle<engine::Text> txtNameLock1;
    BIND Handle<engine::Text> txtNameLock2;
    BIND_INACTIVE Handle<RectTransform> imgSelectLock;
    BIND Handle<engine::Text> txtNameAccept1;
    BIND Handle<engine::Text> txtProgress1;
    BIND Handle<engine::Text> txtNameAccept2;
    BIND Handle<engine::Text> txtProgress2;
    BIND_INACTIVE Handle<RectTransform> imgSelectAccept;
    BIND Handle<engine::Text> txtNameFinish1;
    BIND Handle<engine::Text> txtNameFinish2;
    BIND_INACTIVE Handle<RectTransform> imgSelectFinish;
    BIND_INACTIVE Handle<RectTransform> imgRed;

   protected:
    void OnReady() override;
    /// The look of the task's state, whose selection mark follows the row's selection, and the red dot.
    void OnRefresh() override;
  };

  void RefreshAwardInfo();
  void SetSelectClass(Handle<NewbieClassView> view);
  void RefreshClass();
  void OnSelectTask(Handle<NewbieTaskView> view);
  void RefreshTask();
  void OnCanFinish();
  void OnCanAccept();

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<engine::Text> txtFinished;
  BIND Handle<engine::Image> imgSlider;
  BIND Handle<UList<AwardView>> awardList;
  BIND Handle<UList<NewbieClassView>> btnList;
  BIND Handle<GridListPanel<NewbieTaskView>> gridTask;
  BIND_INACTIVE Handle<RectTransform> rtfmLock;
  BIND Handle<engine::Image> imgIconLock;
  BIND Handle<engine::Text> txtTaskNameLock;
  BIND Handle<engine::Text> txtTaskContentLock;
  BIND Handle<UList<ItemTips>> itemListLock;
  BIND Handle<engine::Text> txtLockTips;
  BIND_INACTIVE Handle<RectTransform> rtfmUnlock;
  BIND Handle<engine::Image> imgIconNormal;
  BIND Handle<engine::Text> txtTaskName;
  BIND Handle<engine::Text> txtTaskContent;
  BIND Handle<UList<ItemTips>> itemList;
  BIND Handle<CBBridgeButton> btnCanAccept;
  BIND_INACTIVE Handle<CBBridgeButton> btnJump;
  BIND Handle<CBBridgeButton> btnCanFinish;
  BIND_INACTIVE Handle<engine::Image> imgTaskProgress;
  BIND Handle<engine::Text> txtTaskProgress;
  BIND Handle<RectTransform> rtfmState;
  BIND Handle<CBBridgeButton> btnSSR;
  BIND_INACTIVE Handle<CBBridgeButton> btnSSRMask;
  /// The great prize's close button, which the back key presses, leaves it as its surround does.
  BIND_PATH("btnSSRMask/prize/btnClose") Handle<CBBridgeButton> btnSSRClose;
  BIND_INACTIVE Handle<RectTransform> rtfmSSRTips;
  BIND Handle<engine::Text> txtRemainTime;
  BIND Handle<AnimatorEvent> animatorEvent;

  std::vector<std::shared_ptr<NewbieClass>> classDataList;
  Handle<NewbieClassView> selectClassView;
  std::shared_ptr<NewbieTask> selectTask;

 protected:
  void OnReady() override;
  void OnShow() override;

 private:
  void ChooseClass();
  /// The class buttons, the last of the template first.
  std::vector<Handle<NewbieClassView>> classButtons;
};

}  // namespace vorda
