// The screen over a fight: the stage and its waves, the time left, the skill-block bar, the bars over the fighters,
// pause and automatic combat, the drops collected and the operation tips. With it come its banner panels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/herald/herald.h"
#include "core/text/string_tools.h"
#include "engine/ui/events/ui_event.h"
#include "ui/framework/cells/cb_item_cell.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Animator;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace vorda {

class BattleShowPanel;
class CBBridgeButton;
class CBBridgeLabel;
class CBBridgeTextue;
class CBSpriteBridge;
class CBEffectView;
class ComboLinkList;
class EnemyWaveCell;
class Glados;
class HeadHpBars;
class PauseInfo;
class SkillActionList;
class SkillActionTemplate;
class Zaku;
struct CBEvent;

/// The banner of the last wave.
class BattleWarnningPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

 protected:
  int GetLayout() const override { return 110; }
};

/// The banner of the server's extra wave.
class BattleBonusPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

 protected:
  int GetLayout() const override { return 111; }
};

/// A short guide in pictures, one after another at each tap.
class BattleTipsPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static void Show(Action<> onClosedCallback);
  void OnNextClicked();

  BIND Handle<CBBridgeButton> hideHelpCanvas;
  BIND Handle<engine::Image> helpImage;
  int showHelpIndex = 1;
  int showHelpMaxIndex = 3;
  std::string helpPath = "uimain/txt/tips_pic/Ready_xiaochutips0{0}";
  /// Runs when the guide closes: the callback of the last `Show`, and what scripts add.
  TRANSIENT engine::UiEvent m_onCloseActon;

 protected:
  void OnReady() override;
  void OnShow() override;
};

/// A hero's head with her HP and MP, which a panel's template may place.
class BattleHeroHeadCell : public CBItemCell<Handle<Zaku>> {
 public:
  void SetIsCaptain(bool isCaptain);
  std::shared_ptr<SkillActionTemplate> Skill;

  BIND Handle<CBBridgeTextue> head;
  BIND Handle<CBView> captain;
  BIND Handle<CBSpriteBridge> _hp;
  BIND Handle<CBSpriteBridge> _mp;
  BIND Handle<CBBridgeTextue> buff1;
  BIND Handle<CBBridgeTextue> buff2;
  BIND Handle<CBBridgeTextue> buff3;

 protected:
  void onActive() override;
  void onTemplate(const Handle<Zaku>& v) override;
  void onUpdate() override;
};

class BattlePanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static constexpr char kFightAutoKey[] = "FightAuto";
  static constexpr char kAutoPilotEffect[] = "Effect/Prefabe/Effect_btn";
  /// The exploration chapters, whose battles follow the exploration's own automatic mode.
  static constexpr int kTokoyoChapters[] = {60001, 60002};
  /// The slow motion of the last wave.
  static constexpr float kLastWaveScale = 0.2f;
  static constexpr float kLastWaveSeconds = 1.5f;
  static constexpr float kBonusSeconds = 1;

  void InitBattleChildPanels();
  void ShowSkillHelp();
  void UpdateLimitTime();
  void OnStageStart(StageContext ctx);
  void OnStageWaveStart(StageContext ctx);
  void OnStageWaveFinish(StageContext ctx);
  void OnStageFinish(StageContext ctx);
  void OnShowEmergency(StageContext ctx);
  void PlayHeroLines();
  void OnPause();
  void OnAutoPilotToggle(bool isAuto);
  void UpdateDropInfo(int coin, int box);
  void OnBattleCutInShowCallback(const CBEvent& e);
  void OnBattleCutInHideCallback(const CBEvent& e);
  void OnHelpTipsBtnClicked();
  void OnBattleTipsPanelClosed();
  void OnUpdateBattleOperationTips(const CBEvent& e);
  bool IsWarningDisplaying() const { return isWarningDisplaying; }
  /// The shows over the battle, made hidden on first use.
  Handle<BattleShowPanel> ShowPanel();
  /// The painting ids whose lines the waves play, the captain's first; empty until the first line.
  const std::vector<int>& HeroLineIds() const { return m_listHeroPaintingIDs; }

  BIND Handle<SkillActionList> actions;
  BIND Handle<ComboLinkList> link;
  BIND Handle<HeadHpBars> headHpBars;
  BIND Handle<EnemyWaveCell> waveInfo;
  BIND Handle<CBBridgeLabel> levelInfo;
  BIND Handle<CBBridgeLabel> round;
  BIND Handle<engine::Text> limitTime;
  BIND Handle<CBBridgeButton> pause;
  BIND Handle<engine::Toggle> autopilot;
  BIND Handle<CBEffectView> AutoPilotEffect;
  BIND_INACTIVE Handle<PauseInfo> pauseInfo;
  BIND_INACTIVE Handle<engine::Animator> emergency;
  BIND Handle<engine::Text> emergency_txt;
  BIND Handle<GameObject> awards;
  BIND Handle<engine::Text> coinTxt;
  BIND Handle<engine::Text> boxTxt;
  BIND Handle<GameObject> toggleCanvas;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  void onUpdate() override;

 private:
  void ReadyAutoPilot();
  void FillOperationTips();
  /// Shows a banner panel for a moment, then plays the next hero's line.
  void ShowBanner(Handle<CBBridgePanelBase> banner, float seconds);
  void ListenToStage(bool listen);

  Handle<Glados> glados;
  Handle<engine::Animator> animator;
  Handle<BattleWarnningPanel> m_warnningPanel;
  Handle<BattleBonusPanel> m_bonusPanel;
  Handle<BattleShowPanel> m_showPanel;
  std::vector<Handle<engine::Image>> square;
  int squareNum = 1;
  bool operationTipsInit = false;
  Action<> m_pauseAction;
  Pooled<StringTools> m_timeStrTools = StringToolsPool::Get();
  Handle<CBBridgeButton> m_helpTipsBtn;
  bool isWarningDisplaying = false;
  std::vector<int> m_listHeroPaintingIDs;
  int m_playHeroLinesCount = 0;
  bool emergencyActive = false;
  float m_timeElapsed = 1;
  float m_timeInterval = 1;
};

}  // namespace vorda
