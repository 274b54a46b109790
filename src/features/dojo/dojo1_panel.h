// The dojo's window: the journal, the way to the experience pool and out, the box that ends a stay early, and what a
// stay that has ended brought.
#pragma once

#include "net/records/spa_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/view/cb_view.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace vorda {

class AnimatorEvent;
class CBBridgeButton;
class CBBridgeLabel;
struct CBEvent;

/// What a stay brought: the heroine, the skill that she trained with its experience, a title and her line.
class BigsuccessPanel : public CBView {
 public:
  /// `b` is true for a stay that was broken off.
  void Show(const Game::DojoFinishResult& data, bool b);
  void ShowSP(const Game::DojoFinishResult& data);
  void ShowDlg(const Game::DojoFinishResult& data, bool b, bool lv);

  BIND Handle<engine::Image> result;
  BIND Handle<CBBridgeButton> endclick;
  BIND Handle<Transform> SP;
  BIND Handle<Transform> Dlg;
  BIND Handle<Transform> lihui;

 protected:
  void OnReady() override;

 private:
  void onCloseClick();
};

/// Over the dojo while it is the home base's scene. The window over the dojo's scene, "DojoPanel", opens it and hands
/// it the chibis' and billboards' requests to end a stay.
class Dojo1Panel : public CBBridgePanelBase {
 public:
  /// Asks whether to break off the card's stay.
  void OpenQuitPanel(int carduid);
  /// Collects the card's finished stay.
  void OpenSuccess(int carduid);
  void QuitPanelAction(const Game::DojoFinishResult& data);
  void SuccessPanelAction(const Game::DojoFinishResult& data);
  /// The server has ended the stay that this window asked to end: the stored action shows what it brought.
  void ShowResult(const Game::DojoFinishResult& data);
  void RefreshJournal();
  void UpdateJournal();

  int FinishCardUID = -1;

  BIND Handle<CBBridgeButton> closeButton;
  BIND Handle<CBBridgeButton> btnOK;
  BIND Handle<CBBridgeButton> btnCancel;
  BIND Handle<CBBridgeButton> btnHelp;
  BIND Handle<CBBridgeButton> btnExp;
  BIND_INACTIVE Handle<BigsuccessPanel> bugsuccessPanel;
  BIND_INACTIVE Handle<Transform> quitPanel;
  BIND Handle<CBBridgeButton> btnJournal;
  BIND Handle<engine::Image> imgJournal;
  BIND Handle<engine::RectTransform> rfmJournal;
  BIND Handle<engine::Text> txtJournal;
  BIND Handle<AnimatorEvent> aniJournal;
  /// A line over the whole window, hidden with its parent from the start, and the parent's animator.
  BIND Handle<CBBridgeLabel> FullText;
  Handle<engine::Animator> _Animator;

 protected:
  void OnReady() override;
  void onActive() override;
  void OnShow() override;
  int GetLayout() const override;

 private:
  void onOKClick(const CBEvent& e = {});
  void onCancelClick(const CBEvent& e = {});
  void onExitClick(const CBEvent& e = {});
  void onExpClick(const CBEvent& e = {});
  void onJournal();
  void ResumeHome();
  void SendFinish();

  Action<const Game::DojoFinishResult&> _QuitPanelAction;
  Action<const Game::DojoFinishResult&> _SuccessPanelAction;
  /// The action that the next result goes to: the last one stored.
  Action<const Game::DojoFinishResult&> pendingAction;
};

}  // namespace vorda
