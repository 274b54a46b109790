#pragma once

#include <vector>

#include "net/session/server_info.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
}

namespace vorda {

class CBBridgeButton;
class CBBridgeLabel;

/// Shows the game server chosen for the account, lets the player pick another from the recommended servers or from
/// all, and logs in to the chosen one.
class ServerPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// Closes it when it is open.
  static void Hide();

  void FreshServerInfo();
  /// Told when a device login has connected. Nothing more happens here; a script may add to it.
  void OnDeviceLoginConnect();
  void FreshServerList(bool isAll);
  void OnGridClick(const ServerInfo& server);
  Routine RequestServerList();
  void Login();
  void OnAccountBtnClick();

  BIND Handle<CBBridgeButton> btnAccount;
  BIND Handle<CBBridgeButton> btnNotice;
  BIND Handle<CBBridgeButton> btnOpVideo;
  BIND Handle<CBBridgeButton> btnRecommend;
  BIND Handle<CBBridgeButton> btnAll;
  BIND Handle<CBBridgeButton> btnStartGame;
  BIND Handle<CBBridgeButton> btnChangeServer;
  BIND Handle<CBBridgeButton> btnClose;
  BIND_INACTIVE Handle<GameObject> rectServerList;
  BIND Handle<GameObject> recommendInfo;
  BIND Handle<GameObject> allInfo;
  /// The list's rows are copies of its first child.
  BIND Handle<Transform> serverRows;
  BIND Handle<CBBridgeLabel> txtSelectedServer;
  BIND Handle<CBBridgeLabel> txtAccountID;
  BIND Handle<engine::Image> imgState;

  std::vector<ServerInfo> allList;
  std::vector<ServerInfo> recommendList;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;

 private:
  void OnLoginSuccess();
  void OnLoginFail(int16_t errorCode);
};

}  // namespace vorda
