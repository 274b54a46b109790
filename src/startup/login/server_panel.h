#pragma once

#include <vector>

#include "net/session/server_info.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_group_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace engine {
class Image;
}

namespace vorda {

class CBBridgeButton;
class CBBridgeLabel;
class ServerPanel;
class SpriteMono;

/// One game server of the list: its state, whether it is new, and its name. A tap chooses it.
class ServerView : public GridItem<ServerInfo, ServerPanel> {
 public:
  BIND Handle<CBBridgeLabel> txtName;
  BIND Handle<engine::Image> imgState;
  BIND Handle<GameObject> imgNew;
  BIND Handle<GameObject> levelInfo;
  BIND Handle<CBBridgeButton> btnClick;

 protected:
  void OnReady() override;
  void OnData() override;
};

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
  void OnGridClick(Handle<ServerView> view);
  /// Shows the icon of the state on the image, or hides it for a state that has none.
  void ShowState(Handle<engine::Image> image, ServerStatus status) const;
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
  BIND_INACTIVE Handle<CBBridgeButton> btnGm;
  BIND Handle<GameObject> welcome;
  BIND_INACTIVE Handle<GameObject> rectServerList;
  BIND Handle<GameObject> recommendInfo;
  BIND Handle<GameObject> allInfo;
  BIND Handle<GridGroupPanel<ServerView>> gridGroup;
  BIND Handle<CBBridgeLabel> txtSelectedServer;
  BIND Handle<CBBridgeLabel> txtAccountID;
  BIND Handle<engine::Image> imgState;
  BIND Handle<engine::Image> imgState1;
  /// The state icons, by the value of the state.
  BIND Handle<SpriteMono> sprStates;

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
