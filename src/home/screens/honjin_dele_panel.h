// The delegation flow's screen: the offer, the hand-over at its target, and the notice that it has not begun.
#pragma once

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Text;
}

namespace vorda {

class CBBridgeButton;

/// Each face shows only its own widgets, the rest having started hidden. Closing always lets the home scene run again.
class HonjinDelePanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static constexpr float kDoneSeconds = 1.333f;

  BIND Handle<GameObject> task;
  BIND_INACTIVE Handle<GameObject> donetip;
  BIND_INACTIVE Handle<CBBridgeButton> btnok;
  BIND_INACTIVE Handle<engine::Text> taskcontent;
  BIND_INACTIVE Handle<CBBridgeButton> btngive;
  BIND_INACTIVE Handle<CBBridgeButton> btnignore;
  BIND_INACTIVE Handle<engine::Text> isgivecontent;

  Action<> _awardclose;
  /// The delegation, which is the giver's location.
  int _Deleid = -1;

  void ShowTask(int id);
  void ShowGiveTask(int id);
  void ShowTargetTask(int id);
  void ShowAward(Action<> close);
  void OnOkClose(int honjinid);

  void Onok();
  void Ongive();
  void Onignore();
  void DOnbe();

 protected:
  void OnReady() override;
  void OnShow() override {}
  void OnHide() override;
  int GetLayout() const override;

 private:
  /// Closes the panel after `seconds`, unless it is gone by then.
  Routine DelayDone(float seconds);
  /// Where the flying mark goes after a take: the giver's chibi, or else the middle of the screen.
  static Vector2 FlyTarget(int honjinid);
  static void Show(Handle<CBBridgeButton> button, const std::string& captionKey);
};

}  // namespace vorda
