// The lineup: the team that goes into a stage, its captain and assists, and the start.
#pragma once

#include <tsl/ordered_set.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/lineup/lineup_panel_model.h"
#include "battle/lineup/lineup_views.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace vorda {

class Card;
class CBBridgeButton;
class StageConfig;

/// Stands between choosing a stage and starting it. The opener leaves its settings in the statics, the stage in the
/// stage focus and the start in `OnFormateReady`, then opens it by name. The team is the team store's current one.
class LineupPanel : public CBModelPanel<LineupPanelModel> {
 public:
  using CBModelPanel::CBModelPanel;

  // The opener's settings. All but the start action go when the screen does, or when the player leaves it.

  /// Confirming goes back instead of starting.
  static inline bool onlySetTeam = false;
  /// The assist slots show even without a stage.
  static inline bool forceAssist = false;
  /// An arena team: no recommended level and no boss tags.
  static inline bool fromPvp = false;
  /// Cards boosted here, marked "up".
  static tsl::ordered_set<int> cardUpHash;
  /// Runs when the player confirms. It stays for the next opening.
  static Action<> OnFormateReady;
  /// Shown when no stage is set.
  static inline int recommendLev = 0;
  /// A tower lineup, whose members a script allows.
  static inline bool IsTokoyoTower = false;

  /// Assist slots, then the team.
  void FreshPanel();
  void FreshTeam();
  void OnRealReady();
  /// Some member has this battle function.
  bool hasSuggestionCard(int type) const;
  /// Shows the card of that member position in the card's detail window.
  void OnNoWeaponClick(int position);
  void OnCaptainFirstToggle(bool isAuto);
  void FirstTipSetActive(bool active);
  /// The back action.
  void onBtnBackClick();

  BIND Handle<CBBridgeButton> btnSetCaptain;
  BIND_INACTIVE Handle<CBBridgeButton> btnSetCancle;
  BIND_INACTIVE Handle<CBBridgeButton> btnSetCaptainMask;
  BIND Handle<CBBridgeButton> btnReady;
  BIND Handle<UList<LineupTeamPosition>> teamPositionList;
  BIND Handle<UList<LineupAssistTeamPosition>> assistTeamPositionList;
  BIND_INACTIVE Handle<GameObject> firstTip;
  BIND Handle<CBBridgeButton> firstTip_BtnClose;
  BIND Handle<CBBridgeButton> btnShowCaptainTips;
  BIND Handle<RectTransform> team;
  BIND Handle<GameObject> otherTeamInfo;
  BIND Handle<GameObject> assist_unsupport;
  BIND Handle<engine::Text> assistExpExtraText;
  BIND Handle<BossTagInfo> bossTagInfo;
  BIND Handle<CBBridgeButton> btnBossTips;
  BIND_INACTIVE Handle<CBBridgeButton> typeInfo;
  /// Where the captain's lines appear.
  BIND Handle<GameObject> smallTalkTrans;
  BIND Handle<CBBridgeButton> btnInformation;
  BIND Handle<CBBridgeButton> Btn_Back;
  BIND Handle<engine::Text> txt_Level;
  /// Takes the colour of the recommended level.
  BIND Handle<engine::Graphic> txt_Level1;
  BIND Handle<GameObject> bgLevel;
  BIND Handle<CBBridgeButton> btnHeroList;
  BIND Handle<CBBridgeButton> btnPotion;

  bool isSetingCaptain = false;
  /// Scripts hold the buttons with it.
  bool canMove = true;
  /// The next refresh draws the team again.
  bool m_isDirty = false;
  std::vector<std::vector<int>> _saveFilter;
  /// A story's battle that opened the screen: back runs it instead of going back.
  Action<> storyBreakCallback;
  /// Becomes the battle's return panel when the screen is unlocked.
  std::string preLockPanel;

 protected:
  void OnReady() override;
  void OnRefresh() override;
  void onActive() override;
  void OnShow() override;
  void BackShow() override;
  void OnUnlock() override;
  void OnDispose() override;

 private:
  static void ClearOpenerFlags();
  void UpdateAssistInfo();
  void ShowRecommendLev();
  void OnClickReady();
  void onBtnSetCaptainClick();
  void LeaveCaptainMode();
  void FreshMask();
  void onClickHero(Handle<LineupTeamPosition> position);
  void onClickAssist(Handle<LineupAssistTeamPosition> position);
  void onChange(const CBEvent& event);
  bool IsOpeningStoryBattle() const;
};

}  // namespace vorda
