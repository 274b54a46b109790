// The wave banners of the battle panel, and the pause menu that its pause button opens.
#pragma once

#include <memory>

#include "engine/object/action.h"
#include "ui/framework/cells/cb_item_cell.h"

namespace engine {
class Toggle;
}

namespace vorda {

class CBBridgeButton;
class CBBridgeLabel;
class StageStatus;

/// The banner of a wave: its number of all.
class EnemyWaveCell : public CBItemCell<std::shared_ptr<StageStatus>> {
 public:
  BIND Handle<CBBridgeLabel> wavelabel;
  BIND Handle<CBBridgeLabel> textLabel;

 protected:
  void OnReady() override;
  void onTemplate(const std::shared_ptr<StageStatus>& target) override;
};

/// A banner that plays anew, on a copy of itself, with each status it is given.
class ReplayedWaveCell : public CBItemCell<std::shared_ptr<StageStatus>> {
 protected:
  explicit ReplayedWaveCell(const char* stateName) : stateName(stateName) {}
  void onTemplate(const std::shared_ptr<StageStatus>& target) override;

 private:
  const char* stateName;
  Handle<GameObject> _clone;
};

class BossWaveCell : public ReplayedWaveCell {
 public:
  BossWaveCell() : ReplayedWaveCell("uieffect_qdlx") {}
};

class TriggerWaveCell : public ReplayedWaveCell {
 public:
  TriggerWaveCell() : ReplayedWaveCell("uieffect_ycgw") {}
};

/// The pause menu: the battle stands still while it is open. It continues or quits, and switches the music, the sound
/// effects, the heroes' skill icons and the operation tips.
class PauseInfo : public CBView {
 public:
  void OnContinue();
  void OnQuit();
  void OnConfirmQuit();

  BIND Handle<CBBridgeButton> btn_Quit;
  BIND Handle<CBBridgeButton> btn_Continue;
  BIND Handle<engine::Toggle> toggle_Music;
  BIND Handle<engine::Toggle> toggle_SoundEffect;
  BIND Handle<engine::Toggle> toggle_HeadSkillInfo;
  BIND Handle<engine::Toggle> toggle_Tips;

 protected:
  void OnReady() override;
  void onActive() override;
  void onUnActive() override;

 private:
  void onMusicValueChanged(bool select);
  void onSoundEffectValueChanged(bool select);
  void onHeadSkillInfoValueChanged(bool select);
  void onTipsValueChanged(bool select);
  /// The confirmation that quitting asks for: what the stage has cost.
  static std::string QuitText(int stageId);

  Action<> unpause;
};

}  // namespace vorda
