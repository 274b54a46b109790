// The tanuki of the home base, who takes the player's tanuki points.
#pragma once

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Animator;
class Slider;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;

/// Chooses how many points to hand in with a slider, and plays the tanuki's thanks once the server has taken them.
class NewbiePanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// The choosing part, hidden when the scene starts.
  BIND Handle<GameObject> pppp;
  /// The result, shown when the scene ends.
  BIND_INACTIVE Handle<GameObject> dlg;
  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<CBBridgeButton> btndlg;
  BIND Handle<CBBridgeButton> btnRecovey;
  BIND Handle<CBBridgeButton> help;
  BIND Handle<engine::Slider> sliderInfo;
  BIND Handle<engine::Animator> limao;
  BIND Handle<engine::Text> txtNowvalue;
  BIND Handle<engine::Text> txtMaxLimitvalue;
  BIND Handle<engine::Text> txtMinvalue;
  BIND Handle<engine::Text> txtMaxvalue;
  BIND Handle<engine::Text> txtCostvalue;
  BIND Handle<engine::Text> txtqipao;
  BIND Handle<engine::Text> dlgvalue;
  BIND Handle<engine::Text> txtRecoveyvalue;

  void ShowData();
  void onValueChangedcb(float value);
  void btnRecoveycb();

  /// The point of the effect camera on the same screen point as `position` seen by the UI camera.
  static Vector3 GetPos(Vector3 position);

 protected:
  void OnReady() override;
  void OnShow() override;
  int GetLayout() const override;

 private:
  /// It runs on the shared host: closing the panel does not stop it.
  static Routine Display(Handle<NewbiePanel> panel);
  /// `duringtime` is not used.
  static Routine LoadEffect(std::string res, float duringtime, float backTime, Handle<GameObject> root, int layer);
  void ShowChosen(int count);
};

}  // namespace vorda
