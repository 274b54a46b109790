// Pages drawn entirely from the activity's display rows: a picture, a help text, titled buttons and a strip of rewards.
#pragma once

#include <memory>
#include <vector>

#include "design/items/item.h"
#include "features/activities/activity_child.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/widgets/panels/grid_view_item.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class ActivityDotIndicator;
class ActivityPageView;
class ActivityRootView;
class OperationConfig;

class ActivityRootItemView : public GridViewItem<std::shared_ptr<Item>, ActivityRootView> {
 public:
  BIND Handle<engine::Text> num;
  BIND Handle<ItemTips> itemList;

 protected:
  void OnData(const std::shared_ptr<Item>& item) override;
};

/// One display row. Its buttons take the activity's jumps in order, from `JumpIDIndex` on, so that the rows of one
/// activity share them out.
class ActivityRootView : public CBView {
 public:
  /// Draws the row, unless it shows that row of that activity already.
  void Setup(int operationID, int showConfigIndex, int jumpIDIndex);
  /// Shows or hides the buttons that lead somewhere.
  void SetBtnVisable(bool visible);
  void SetAcivityParent(Handle<RectTransform> parent);

  int OperationID() const { return operationID; }
  int ShowConfigIndex() const { return showConfigIndex; }
  /// The first jump that no button of this row took.
  int JumpIDIndex() const { return jumpIDIndex; }

  BIND Handle<CBBridgeButton> btnHelp;
  BIND Handle<engine::Image> BgImage;
  BIND Handle<CBBridgeButton> m_btnGoto1;
  BIND Handle<engine::Text> m_btnTitle1;
  BIND Handle<CBBridgeButton> m_btnGoto2;
  BIND Handle<engine::Text> m_btnTitle2;
  BIND Handle<CBBridgeButton> m_btnGoto3;
  BIND Handle<engine::Text> m_btnTitle3;
  BIND Handle<GridViewPanel<ActivityRootItemView>> gridDay;

 protected:
  void OnReady() override;

 private:
  /// A go-to button and the parts that a display row sets.
  struct GotoButton {
    Handle<CBBridgeButton> button;
    Handle<engine::Text> title;
    Handle<RectTransform> trans;
  };

  void InitBtns();
  void InitBgImage();
  void InitItems();
  void InitBtnEvent(Handle<CBBridgeButton> button, Handle<RectTransform>& trans, Action<> action);
  /// Titles and places a button; it takes the next jump, if one is left.
  void InitBtn(const GotoButton& slot, int& jumpID, const std::string& title, Vector2 place, bool showsWithoutJump);
  void OnBtn1Func();
  void OnBtn2Func();
  void OnBtn3Func();
  void OnBtnFunc(int jumpID);

  const OperationConfig* m_opConf = nullptr;
  const OperationShowConfig* m_showConf = nullptr;
  Handle<RectTransform> m_btn1Trans;
  Handle<RectTransform> m_btn2Trans;
  Handle<RectTransform> m_btn3Trans;
  /// The jump of each button; -1 for none.
  int m_jumpID1 = -1;
  int m_jumpID2 = -1;
  int m_jumpID3 = -1;
  Handle<RectTransform> m_gridRectTrans;
  int operationID = 0;
  int showConfigIndex = 0;
  int jumpIDIndex = 0;
};

/// The first display row, on one page.
class ActivityBaseChildPanel : public ActivityBaseChild {
 public:
  BIND Handle<ActivityRootView> m_rootView;

 protected:
  void OnSetOperationID() override;
};

/// Every display row, each a picture of a strip with dots.
class ActivityMultiPagePanel : public ActivityBaseChild {
 public:
  BIND_INACTIVE Handle<GameObject> m_rootView;
  BIND Handle<ActivityDotIndicator> Points;
  BIND Handle<RectTransform> pointbg;
  BIND Handle<ActivityPageView> ScrollView;

 protected:
  void OnReady() override;
  void onActive() override;
  void OnSetOperationID() override;

 private:
  void RecycleRootViews();
  void InitRootViews();
  Handle<ActivityRootView> GetRootView();
  void OnPageChangedCallback(int index);
  /// The buttons hide while the strip moves.
  void OnScrollViewBeginMoved();
  void OnScrollViewEndMoved();

  std::vector<Handle<ActivityRootView>> m_livingRootViews;
  std::vector<Handle<ActivityRootView>> m_sleepRootViews;
};

}  // namespace vorda
