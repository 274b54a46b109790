// The page of an activity that sets the player tasks: each locked until its time, in progress, to be claimed, or done.
#pragma once

#include <memory>

#include "features/activities/activity_child.h"
#include "player/tasks/activity_task.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

/// Lists the activity's tasks as the store holds them when the page is bound, and again after each claim.
class ActivityTaskPanel : public ActivityChild {
 public:
  class TaskView : public GridItem<std::shared_ptr<ActivityTask>, ActivityTaskPanel> {
   public:
    BIND Handle<engine::Text> txtName;
    BIND_INACTIVE Handle<RectTransform> rtfmUnlock;
    BIND Handle<engine::Text> txtRemainTime;
    BIND_INACTIVE Handle<RectTransform> imgAccept;
    BIND Handle<engine::Image> imgProgress;
    BIND Handle<engine::Text> txtProgressDes;
    BIND_INACTIVE Handle<CBBridgeButton> btnJump;
    BIND_INACTIVE Handle<RectTransform> imgCanFinish;
    BIND Handle<CBBridgeButton> btnReceive;
    BIND_INACTIVE Handle<RectTransform> imgFinish;
    BIND Handle<UList<ItemUnknown>> itemList;

   protected:
    void OnReady() override;
    void OnData() override;

   private:
    void OnReceive();
    void OnJump();
  };

  void RefreshTask();

  /// The activity's name and description, on a plate over the list.
  BIND_PATH("about/txtTitle") Handle<engine::Text> txtTitle;
  BIND_PATH("about/txtDes") Handle<engine::Text> txtDes;
  BIND Handle<GridListPanel<TaskView>> gridTask;

 protected:
  void OnSetOperationID() override;
};

}  // namespace vorda
