// The player's own profile card: name, level, id, arena grades, counters, sign, head and border, and the
// representative heroine beside it; the sign and the name are edited here, and the head chooser opens from it.
#pragma once

#include <string>

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class CBBridgeInput;
class CBBridgeLabel;
class ChangeHeadPanel;
struct CBEvent;

/// On store editions it also holds the account: the transfer code, the transfer password with its one-hour lock, and
/// the links to the platform sign-ins, which the account client drives.
class RecordPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  void UpdateRepresentHero(const CBEvent& e);
  void ShowChangeName();
  void onClose();
  /// The head and border, drawn again after a change.
  void FreshHead();

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<engine::Text> txtPlayerLevel;
  BIND Handle<engine::Text> txtExpValue;
  BIND Handle<engine::Image> imgExp;
  BIND Handle<engine::Text> txtPlayerName;
  BIND Handle<engine::Text> txtID;
  BIND Handle<CBBridgeButton> btnCopy;
  BIND Handle<engine::Text> txtCreateTime;
  BIND Handle<engine::Image> imgCurGrade;
  BIND Handle<engine::Text> txtCurRank;
  BIND Handle<engine::Image> imgBestGrade;
  BIND Handle<engine::Text> txtBestRank;
  BIND Handle<engine::Text> txtDistinctCard;
  BIND Handle<engine::Text> txtTotalCard;
  BIND Handle<engine::Text> txtTotalPVE;
  BIND Handle<engine::Text> txtTotalPVP;
  BIND Handle<engine::Text> txtTotalEvent;
  BIND Handle<engine::Text> txtTotalInvite;
  BIND Handle<engine::Text> txtSignature;
  BIND Handle<CBBridgeButton> btnChangeSign;
  BIND_INACTIVE Handle<RectTransform> changeSign;
  BIND Handle<CBBridgeInput> inputSignature;
  BIND Handle<CBBridgeButton> btnSignCancel;
  /// The editor's close button, which the back key presses, leaves it as its cancel does.
  BIND_PATH("changeSign/signDialog/btnClose") Handle<CBBridgeButton> btnSignClose;
  BIND Handle<CBBridgeButton> btnSignEnsure;
  BIND Handle<CBBridgeButton> btnChangeName;
  BIND_INACTIVE Handle<RectTransform> changename;
  BIND Handle<CBBridgeInput> inputName;
  BIND Handle<CBBridgeButton> btnNameCancel;
  BIND_PATH("changename/nameDialog/btnClose") Handle<CBBridgeButton> btnNameClose;
  BIND Handle<CBBridgeButton> btnNameEnsure;
  BIND Handle<RectTransform> txtNameFree;
  BIND Handle<engine::Image> imgNameCost;
  BIND Handle<engine::Text> txtNameCostNum;
  BIND Handle<CBBridgeButton> btnItem;
  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Image> imgIconBorder;
  BIND Handle<CBBridgeButton> btnChangeHead;
  BIND_INACTIVE Handle<ChangeHeadPanel> changehead;
  BIND_INACTIVE Handle<engine::Button> btnPlatform;
  BIND_INACTIVE Handle<engine::Button> btnGameCenter;
  BIND Handle<CBBridgeButton> btnShare;
  BIND Handle<CBBridgeButton> btnSetting;
  BIND Handle<RectTransform> imgArtist;

  // The account of the store editions.
  BIND_INACTIVE Handle<GameObject> JapanBindPanel;
  BIND Handle<CBBridgeButton> btnconnect;
  BIND Handle<CBBridgeButton> btnBindAccount;
  BIND_INACTIVE Handle<GameObject> JapanBindType;
  BIND Handle<CBBridgeButton> btnMask;
  BIND_INACTIVE Handle<CBBridgeButton> btnGoogleBind;
  BIND_INACTIVE Handle<CBBridgeButton> btnGameCenterBind;
  BIND Handle<CBBridgeButton> btnTwitterBind;
  BIND Handle<CBBridgeLabel> txtGoogleBind;
  BIND Handle<CBBridgeLabel> txtGameCenterBind;
  BIND Handle<CBBridgeLabel> txtTwitter;
  BIND_INACTIVE Handle<GameObject> JapanPasswordPanel;
  BIND Handle<engine::InputField> inputInheritPassword;
  BIND Handle<engine::InputField> inputInheritPasswordAgain;
  BIND Handle<CBBridgeButton> btnJapanSetingPass;
  BIND Handle<CBBridgeLabel> txtJapanSetingPass;
  BIND Handle<CBBridgeLabel> txtJapanTitme;
  BIND Handle<CBBridgeButton> btnJapanRightClose;
  BIND_INACTIVE Handle<GameObject> JapanPasswordYesPanel;
  BIND Handle<engine::InputField> inputAccountID;
  BIND Handle<CBBridgeButton> btnJapanCopyCode;
  BIND Handle<CBBridgeButton> btnJapanConfirm;
  BIND Handle<CBBridgeButton> btnJapanRightCloseFinish;

  std::string lastArtist;

 protected:
  void OnReady() override;
  void OnShow() override;

 private:
  void BindEditors();
  void FillGrades();
  void FillCounters();
  void ShowBadges();
  void OnSignEnsure();
  void OnNameEnsure();
};

}  // namespace vorda
