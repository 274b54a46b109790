// Activity pages whose templates fix the layout: strips of pictures with dots, reward strips, and a gacha button.
#pragma once

#include <array>
#include <memory>

#include "design/items/item.h"
#include "features/activities/activity_child.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/widgets/panels/grid_view_item.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class Text;
}

namespace vorda {

class ActivityDotIndicator;
class ActivityPageView;

/// A reward of a fixed page, which shows its count even when it is 0.
class ActivityRewardCell : public GridViewItem<std::shared_ptr<Item>> {
 public:
  BIND Handle<engine::Text> num;
  BIND Handle<ItemTips> itemList;

 protected:
  void OnData(const std::shared_ptr<Item>& item) override;
};

/// Three pictures on a strip, the first and the third with their rewards.
class ActivityItemPanelTmp : public ActivityChild {
 public:
  class ActivityItemView1 : public ActivityRewardCell {};

  BIND Handle<engine::Image> BgImage1;
  BIND Handle<engine::Image> BgImage2;
  BIND Handle<engine::Image> BgImage3;
  BIND Handle<GridViewPanel<ActivityItemView1>> gridDay1;
  BIND Handle<GridViewPanel<ActivityItemView1>> gridDay3;
  BIND Handle<CBBridgeButton> btnHelp1;
  BIND Handle<CBBridgeButton> btnHelp2;
  BIND Handle<CBBridgeButton> btnHelp3;
  BIND Handle<CBBridgeButton> btnGoto12;
  BIND Handle<CBBridgeButton> btnGoto21;
  BIND Handle<CBBridgeButton> btnGoto22;
  BIND Handle<ActivityPageView> ScrollView;
  BIND Handle<ActivityDotIndicator> Points;

 protected:
  void OnReady() override;
  void OnShow() override;
  void onActive() override;
  void OnHide() override;
  void onUnActive() override;
  void OnDispose() override;
  int GetLayout() const override;
  void OnSetOperationID() override;

 private:
  void RefreshImage();
  void OnPageChangedCallback(int index);

  bool m_initImage = false;
};

/// A page of up to three pictures on a strip with its dots, drawn once for its activity. Each page has its own hooks,
/// which scripts reach and replace as that page's.
class ActivityStripOp : public ActivityChild {
 public:
  BIND Handle<engine::Image> BgImage1;
  BIND Handle<engine::Image> BgImage2;
  BIND Handle<engine::Image> BgImage3;
  BIND Handle<ActivityDotIndicator> Points;
  BIND Handle<ActivityPageView> ScrollView;

 protected:
  /// Draws the strip and the help button the first time the page has its activity; false when it drew nothing.
  bool DrawStripOnce();

 private:
  /// The help button shows a help row that the page drew.
  bool m_helpShown = false;
};

/// Up to three pictures on a strip; the help goes by the first row that has a help text.
class ActivityHiddenTreasureOp : public ActivityStripOp {
 protected:
  void OnReady() override;
  void onActive() override;
  void OnSetOperationID() override;
  void Refresh() override;

 private:
  void OnPageChangedCallback(int index);
};

/// One picture with the rewards that the activity adds to the daily tasks.
class ActivityExtraDailyTaskOp : public ActivityChild {
 public:
  class ActivityItemView : public ActivityRewardCell {};

  BIND Handle<GridViewPanel<ActivityItemView>> gridDay;

 protected:
  void Refresh() override;
};

/// One picture with a button into the gacha.
class ActivityFudai : public ActivityChild {
 public:
  BIND_INACTIVE Handle<CBBridgeButton> btnGoto_1;

 protected:
  void Refresh() override;
};

/// A strip of up to three pictures, and a go-to button for each of the first three jumps.
class ActivityEventPvpOp : public ActivityStripOp {
 public:
  BIND_INACTIVE Handle<CBBridgeButton> btnGoto1;
  BIND_INACTIVE Handle<CBBridgeButton> btnGoto2;

 protected:
  void OnReady() override;
  void onActive() override;
  void OnSetOperationID() override;
  void Refresh() override;

 private:
  void OnPageChangedCallback(int index);
  /// Each of the two buttons was shown and bound for the activity before.
  std::array<bool, 2> m_furtherShown{};
};

}  // namespace vorda
