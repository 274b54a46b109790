// The screen of the timed activities: a list of those running, and the page of the one chosen.
#pragma once

#include <map>
#include <memory>

#include "engine/object/global.h"
#include "player/tasks/activity_task.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class ActivityBaseChild;
class CBBridgeButton;

/// Each activity's page is a panel of its own, named by the activity's first display row, and kept for as long as the
/// screen lives. Two activities that name the same page share it, which is bound to each in turn.
class ActivityPanel : public CBBridgePanelBase {
 public:
  class ActivityView : public GridItem<std::shared_ptr<Activity>, ActivityPanel> {
   public:
    BIND Handle<CBBridgeButton> btn;
    BIND_INACTIVE Handle<RectTransform> comSelected;
    BIND Handle<engine::Text> txtName;
    BIND Handle<engine::Text> txtName1;
    BIND Handle<GameObject> redpoint;

   protected:
    void OnReady() override;
    void OnData() override;
    void OnRefresh() override;
  };

  /// Set by whoever opens the screen as a step of the pop-ups on entering the home base; the screen goes on with them
  /// when it closes itself. Scripts read and set it by name.
  static inline bool IS_AUTO_TRIGGER = engine::FirstValue<IS_AUTO_TRIGGER>(false);

  /// Lists the activities again and shows that one, or else the first.
  void JumpOpration(int id);
  /// The page shown; absent when the activity has none.
  Handle<ActivityBaseChild> ShowChildActivity(int operationID);
  void RefreshDateTime(int operationID);
  /// Keeps the close button over every page.
  void FixCloseLayer();
  void UpdateSelect();
  void ClosePanel();
  void OnClick(Handle<ActivityView> cell);

  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<RectTransform> child;
  BIND Handle<GridListPanel<ActivityView>> gridActivity;
  BIND Handle<engine::Text> txtDateTime;
  BIND Handle<RectTransform> dateTime;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;
  int GetLayout() const override;

 private:
  void ShowList(int operationID);

  std::map<int, Handle<ActivityBaseChild>> m_dicActivityChilds;
  Handle<ActivityBaseChild> m_curActivityChild;
};

}  // namespace vorda
