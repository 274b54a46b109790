// The celebrations of progress: a level gained, and a function that has just opened.
#pragma once

#include <memory>
#include <string>

#include "engine/object/global.h"
#include "ui/framework/cells/cb_item_cell.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class AnimatorEvent;
class CBAnimatorBase;
class CBBridgeButton;
class OpenFunction;
class OpenFunctionConfig;

/// One function that the new level opens.
class LevelUnlockItem : public CBItemCell<const OpenFunctionConfig*> {
 public:
  BIND Handle<engine::Image> icon;
  BIND Handle<engine::Text> itemName;

 protected:
  // Its own, though they only run the base's: a hot-fix may replace them for this cell alone.
  void OnReady() override;
  void onActive() override;
  void onTemplate(const OpenFunctionConfig* const& row) override;
};

/// The player's new level, with the story and the functions that it opens.
class PlayerLevelUpPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// Shows the levels gained since the last time, unless a battle is on screen. True when it opened.
  static bool TryShowLimited();
  /// The same wherever the player is; `backHomeCallback` runs when the player takes the way home.
  static bool TryShow(Action<> backHomeCallback);
  /// The level that was last celebrated.
  static inline int PreLevel = engine::FirstValue<PreLevel>(0);

  void OnAnyClick(const CBEvent& e = {});
  void OnBackHomeClick(const CBEvent& e = {});

  /// Bound, and left to the template.
  BIND Handle<GameObject> shanzi;
  BIND Handle<engine::Text> level;
  BIND Handle<GameObject> unlock01;
  BIND Handle<engine::Text> unlockStoryText;
  BIND Handle<GameObject> unlock02;
  BIND Handle<UList<LevelUnlockItem>> unlockItemList;
  BIND Handle<CBBridgeButton> anyClickClose;
  BIND Handle<GameObject> _txt_continue;
  BIND Handle<CBBridgeButton> btnBackHome;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  // Its own, though they only run the base's: a hot-fix may replace them for this panel alone.
  void OnShow() override;
  void OnDispose() override;
  void onActive() override;
  void OnHide() override;
  void OnUnlock() override;
  void OnAnimatorEvent(const std::string& eventName) override;

 private:
  void ShowStory(int playerLevel);
  void ShowFunctions(int playerLevel);

  bool _mustBackHome = false;
  Handle<engine::Animator> _Animator;
  Handle<CBAnimatorBase> _CBAnimatorBase;
  Action<> _backHomeCallback;
};

/// Presents a function that has just opened, then flies a light to its button on the home-base screen.
class UnlockPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;
  static constexpr char fxLigntBall[] = "Effect/Prefabe/uieffect_open";

  static void Show(std::shared_ptr<OpenFunction> openFunction);
  void PlayEffect(std::shared_ptr<OpenFunction> openFunction);
  void onBlank();
  void onClipEvent(const std::string& tag);
  void Finish();

  BIND Handle<AnimatorEvent> animatorEvent;
  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<engine::Image> imgIcon;
  BIND Handle<GameObject> rfmFunc;
  BIND Handle<engine::Text> txtFuncName;
  BIND Handle<GameObject> rfmArea;
  BIND Handle<engine::Text> txtAreaName;
  BIND Handle<GameObject> rfmPlay;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  Handle<GameObject> goEffect;
  std::shared_ptr<OpenFunction> _openFunction;
  Handle<Transform> _targetTrans;
};

/// A pause before an action, for whoever runs the routine.
class UnlockPanelMono : public Component {
 public:
  /// Waits `delay` seconds, then runs `action`; `panel` is not used.
  static Routine Delay(float delay, Action<> action, Handle<CBBridgePanelBase> panel);
};

}  // namespace vorda
