// The heroines' home-base tasks that the player has taken: one tab each, the chosen one's detail, and the ways to play
// its stage, hand it in or give it up.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace Game {
struct HonjinTaskData;
}

namespace engine {
class Image;
class Slider;
class Text;
class ToggleGroup;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class SeeSbPanel;
class TaskConfig;
struct CBEvent;

/// The detail of one task: its texts, progress, rewards and the buttons that fit how far it has come.
class SeeSbInfo : public CBView {
 public:
  /// Nothing hides the detail.
  void Fresh(std::shared_ptr<Game::HonjinTaskData> task);

  BIND_INACTIVE Handle<GameObject> detail;
  BIND Handle<engine::Text> txtTitle;
  BIND Handle<engine::Text> tasktarget;
  BIND Handle<engine::Text> txtContent;
  BIND Handle<engine::Text> txtProgress;
  BIND Handle<engine::Slider> _Slider;
  BIND Handle<engine::Text> txtName;
  BIND Handle<engine::Image> imgName;
  BIND Handle<engine::Image> tasktype;
  BIND Handle<engine::Text> activityadd;
  BIND_INACTIVE Handle<CBBridgeButton> btnGo;
  BIND Handle<CBBridgeButton> btnSubmitNormal;
  BIND Handle<CBBridgeButton> btnSubmitSakura;
  BIND Handle<RectTransform> saward1;
  BIND Handle<RectTransform> saward2;
  BIND Handle<RectTransform> saward3;
  BIND Handle<RectTransform> saward4;
  BIND Handle<RectTransform> saward5;

  const TaskConfig* config = nullptr;
  std::shared_ptr<Game::HonjinTaskData> _HonjinTaskData;

 protected:
  void OnReady() override;

 private:
  void ShowAward();
  void NormalAward();
  void onGoClick();
  void onSubmitClickNormal();
  void onSubmitClickSakura();
  Handle<SeeSbPanel> Panel() const;
};

class SeeSbPanel : public CBBridgePanelBase {
 public:
  /// Reloads and selects the tab of `taskid`, when there is one.
  void ShowTask(int taskid);
  /// Reloads the tasks and the tabs, and selects the first.
  void ShowItemData();
  void LoadIndex(int index);
  /// Back to the panel that it came from, or else to the home base's window.
  void GoBack();

  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<CBBridgeButton> btnGiveUp;
  BIND Handle<CBBridgeButton> bgGoldCoin;
  BIND Handle<engine::Text> txtGoldCoin;
  BIND Handle<CBBridgeButton> btnHelp;
  BIND_INACTIVE Handle<GameObject> Empty;
  BIND Handle<RectTransform> Content;
  BIND Handle<engine::ToggleGroup> _ToggleGroup;
  BIND Handle<SeeSbInfo> leftInfo;

  std::vector<std::shared_ptr<Game::HonjinTaskData>> taskList;
  int _Index = -1;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;

 private:
  void FillTabs();
  void onValueChanged(bool isOn);
  void OnGiveUp();
  void OnRecoveryTip();
  void RefreshSakura(const CBEvent& event);
  void ShowSakura();
};

}  // namespace vorda
