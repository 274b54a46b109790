// The sign-in pages: an activity's run of days, of which today's signs itself and missed ones can be made up, and the
// weekly check-in.
#pragma once

#include <vector>

#include "features/activities/activity_child.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/grid_view_item.h"
#include "ui/widgets/panels/grid_view_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace Game {
struct OpSignData;
}

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class AnimationEventController;
class OperationConfig;
class OperationSignConfig;
class WeeklySignConfig;

/// A day's cell plays its stamp when it is today's, and the stamp's clip event sends the sign-in.
class ActivitySignOp : public ActivityChild {
 public:
  enum class DateSignState { Signed, Sign, CanRemedy, Remedy, NotSign, Empty };

  struct SignData {
    /// None for a cell that only fills the week.
    const OperationSignConfig* config = nullptr;
    DateSignState state = DateSignState::Empty;
  };

  class WeekView : public GridViewItem<SignData, ActivitySignOp> {
   public:
    BIND Handle<engine::Text> txtDay;
    /// The stamp, the card and the make-up button show only on the days whose state asks for them.
    BIND_INACTIVE Handle<AnimationEventController> imgReceived;
    BIND Handle<UList<ItemTips>> itemList;
    /// Under the rest of the cell: a tap on a day that offers no make-up says that it cannot be made up.
    BIND Handle<CBBridgeButton> btnRemedy;
    BIND_INACTIVE Handle<CBBridgeButton> btnCanRemedy;
    BIND_INACTIVE Handle<GameObject> imgBgYes;
    BIND Handle<GameObject> imgBgNo;

    void BindAnimCallback(Action<> act);

   protected:
    void OnReady() override;
    void OnData(const SignData& data) override;

   private:
    void onRemedy();
    void OnAnimFinishSign();
    void OnAnimFinishRemedy();
  };

  /// The state of each of `days` days, for the player's record of the activity.
  static std::vector<DateSignState> SignStates(const Game::OpSignData& record, int days);

  void FreshTis();
  std::vector<SignData> GetSignDataList();
  /// Asks to make up the first missed day, at the price of the next make-up.
  void FreshRemedyTips(Action<> comfirmCallback);
  Game::OpSignData* GetSignData() const { return _SignData; }
  void SetSignData(Game::OpSignData* value) { _SignData = value; }

  BIND Handle<GridViewPanel<WeekView>> gridDayReward1Week;
  BIND Handle<GridViewPanel<WeekView>> gridDayReward2Week;
  BIND Handle<engine::Text> txtSigned;
  BIND_INACTIVE Handle<RectTransform> RemedyTips;
  BIND Handle<engine::Text> txtRemind;
  BIND Handle<CBBridgeButton> btnCancel;
  BIND Handle<CBBridgeButton> btnConfirm;
  BIND Handle<engine::Text> txtRemedyCost;
  BIND Handle<engine::Image> imgRemedyCost;
  BIND Handle<UList<ItemTips>> itemTrans;
  BIND Handle<RectTransform> imgSignedBg;
  BIND Handle<RectTransform> Sign1WeekPos;
  BIND Handle<RectTransform> Sign2WeekPos;

 protected:
  void Refresh() override;
  int GetLayout() const override;

 private:
  Game::OpSignData* _SignData = nullptr;
  const OperationConfig* _OpConfig = nullptr;
  std::vector<OperationSignConfig*> _SignConfig;
};

/// The weekly check-in: its days one after another, of which today's claims itself.
class WeeklySignPanel : public ActivityChild {
 public:
  class DayView : public GridItem<WeeklySignConfig*, WeeklySignPanel> {
   public:
    BIND Handle<engine::Text> txtDay;
    BIND Handle<AnimationEventController> imgReceived;
    BIND Handle<UList<ItemTips>> itemList;

   protected:
    void OnReady() override;
    void OnData() override;

   private:
    void Claim();
  };

  BIND Handle<GridListPanel<DayView>> gridDayReward;

 protected:
  void OnShow() override;
  int GetLayout() const override;
};

}  // namespace vorda
