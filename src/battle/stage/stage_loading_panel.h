// The loading screen of a battle, which also covers the way back from it.
#pragma once

#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class CanvasGroup;
class Image;
class Tween;
}  // namespace engine

namespace vorda {

class BattlePanel;
class CBBridgeLabel;
class FestraEngine;
class StageConfig;

/// A random picture and tip while the map loads and the engine sets the battle up, in a fixed order. It opens the
/// battle panel, fades its information out, closes, and lets the battle begin, or hands over to the heroes'
/// appearance. Its routines run on the asset-bundle manager, so they outlive it.
class StageLoadingPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// Loads a normal stage.
  void StartLoad(const vorda::StageConfig& stageConfig);
  /// Loads the arena.
  void StartLoadArena();
  /// Inserts the server's extra wave into the stage's combat content, just before its last real wave. Its index, or
  /// 0 when there is none.
  static int TriggerCombatData(const vorda::StageConfig& sc);
  static std::string GetRandomTips();
  /// Each frame while `m_canUpdate` is set, every active hero steps its animation, which the engine does not do before
  /// it is loaded.
  void OnUpdateCallback();

  BIND Handle<engine::CanvasGroup> stageInfo;
  BIND Handle<CBBridgeLabel> txtTips;
  BIND Handle<CBBridgeLabel> txtLoading;
  BIND Handle<engine::Image> imgCG;

 protected:
  int GetLayout() const override;
  bool IgnoreLayerCount() const override;
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;

 private:
  /// The loading of a normal stage, and of the arena. Each runs on after this screen has closed, which would end a
  /// routine of the screen's own, so it hands the screen to a body that holds it by a handle.
  engine::Routine PreloadStage(const vorda::StageConfig* stageConfig);
  engine::Routine PreloadArena();
  /// The heroes step on to the stage, each in a copy of the effect, and then the engine is loaded. It begins as this
  /// screen closes, and takes the effect along.
  engine::Routine AppearOnTheStage(Handle<BattlePanel> battlePanel, int battleShowType);
  static engine::Routine LoadStage(Handle<StageLoadingPanel> panel, const vorda::StageConfig* stage);
  static engine::Routine LoadArena(Handle<StageLoadingPanel> panel);
  static engine::Routine FadeInfo(Handle<StageLoadingPanel> panel);
  static engine::Routine Appear(Handle<engine::GameObject> effectTemplate, Handle<BattlePanel> battlePanel,
                                int battleShowType);
  /// The battle panel, opened and bound to the engine, which makes the player's bar.
  static Handle<BattlePanel> OpenBattlePanel(Handle<FestraEngine> engine);
  void PrepareSummonEffects();

  std::vector<Handle<engine::GameObject>> m_summonEffects;
  /// The appearance runs after the panel has closed and steps the heroes itself, so nothing here sets it.
  bool m_canUpdate = false;
  Handle<engine::Tween> loadingText;
};

}  // namespace vorda
