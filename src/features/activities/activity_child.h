// The pages of the activity screen, and what the screen and a page promise each other.
#pragma once

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
}  // namespace engine

namespace vorda {

class ActivityPanel;
class CBBridgeButton;
class OperationShowConfig;

/// A page is opened from its name, bound to an activity through `SetOperationID`, and shown and hidden by the activity
/// screen with `Active` and `UnActive`. It draws once for each activity that it is bound to.
class ActivityBaseChild : public CBBridgePanelBase {
 public:
  int OperationID() const { return _OperationID; }
  /// Binding it to another activity clears what it has drawn and runs `OnSetOperationID`.
  void SetOperationID(int value);
  Handle<ActivityPanel> parentPanel();
  void SetAcivityParent(Handle<RectTransform> parent);

  /// Leaves the activity screen by the jump, while the activity is open to the player; else tells why it is not. With
  /// `gachaAware` a gacha activity opens its gacha by its first jump instead.
  static void GoToJump(int operationID, int jumpID, bool gachaAware);

 protected:
  /// An override calls this first, and then fills the page.
  virtual void OnSetOperationID();
  int GetLayout() const override;

  /// Set once the page has drawn its display rows for the activity it is bound to.
  bool _initImage = false;
  /// The row whose help text the help button shows.
  const OperationShowConfig* _showConf = nullptr;

 private:
  Handle<ActivityPanel> _parentPanel;
  int _OperationID = 0;
};

/// The usual page: a background picture, a help button and a button that goes where the activity leads.
class ActivityChild : public ActivityBaseChild {
 public:
  BIND Handle<CBBridgeButton> btnHelp;
  BIND Handle<engine::Image> BgImage;
  BIND_INACTIVE Handle<CBBridgeButton> btnGoto;

 protected:
  void OnReady() override;
  void onActive() override;
  void OnShow() override;
  int GetLayout() const override;
  void OnSetOperationID() override;
  /// Draws the first display row, once for each binding. An override calls it first, or keeps its guard.
  virtual void Refresh();

 private:
  /// The go-to button was shown and bound for the activity before.
  bool _gotoBound = false;
};

// Pages that differ from the usual one only by their templates.

class ActivityDailyTaskUpOp : public ActivityChild {};
class ActivityHeroineAUpOp : public ActivityChild {};
class ActivityGiftPackEvent1 : public ActivityChild {};
class ActivityGiftPackFirstCharge : public ActivityChild {};
class ActivityGiftPackWeekend : public ActivityChild {};
class ActivityHeroineBUpOp : public ActivityChild {};
class ActivityLotteryXianDing : public ActivityChild {};
class ActivityLotteryXianDing2 : public ActivityChild {};
class ActivityMonthcard201811 : public ActivityChild {};
class ActivityMonthcard201812 : public ActivityChild {};
class ActivityMufuDropUpOp : public ActivityChild {};
class ActivityTokoyoGateDropUpOp : public ActivityChild {};
class ActivityWalkshopUpOp : public ActivityChild {};
class ActivityWeaponEnhanceSaleOp : public ActivityChild {};

}  // namespace vorda
