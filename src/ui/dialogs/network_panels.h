// What stands between the player and the screen while the server is asked something, and the word that it is gone.
#pragma once

#include <string>

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class UIRotation;

/// Catches every touch while the game waits for the server. The spinner shows only for a wait of over half a second.
class PlayerNetWorkBusying : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// With `isOpen` the spinner shows at once.
  static void Show(bool isOpen);
  static void Hide();

  BIND Handle<Transform> btnBlank;

 protected:
  int GetLayout() const override;
  bool IgnoreLayerCount() const override;
  bool Remove() const override;
  void OnReady() override;
  void onActive() override;
  void onUnActive() override;
  void OnShowFromCache() override;
  void OnHideFromCache() override;
  void onUpdate() override;

 private:
  /// Each time it goes from hidden to shown, the half second starts again.
  void Begin();
  void End();
  void SetOpen(bool isOpen);

  Handle<UIRotation> m_rotation;
  /// The real time at which it was last shown.
  double during = 0;
  bool open = false;
};

/// The network session's message box.
class PlayerNetWorkPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static void Show(const std::string& msg, Action<> onOk, Action<> onCancel);

  BIND Handle<engine::Text> txtContent;
  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<CBBridgeButton> btnCancel;
  BIND Handle<CBBridgeButton> btnOk;

 protected:
  int GetLayout() const override;
  bool IgnoreLayerCount() const override;
  void OnReady() override;

 private:
  void Answer(Action<>& action);

  Action<> onCancel;
  Action<> onOk;
};

}  // namespace vorda
