// The exploration of one layer: its map with the team's marker, the team's cards with the HP they have left, the stars,
// the drops and the step. The daily layers and the event layers each have a screen of their own over this one.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "design/items/item.h"
#include "features/exploration/play_tokoyo_card.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace Game {
struct TokoyoGoResp;
}

namespace engine {
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace vorda {

class AnimatorEvent;
struct CBEvent;
class CBBridgeButton;
class CProcess;
class ColorMono;
class DragMap;
class ExcuteLuaOnStart;
class GaidenStoryConfig;
class LineupPanelModel;
class SpriteMono;
class TokoyoLayerWrap;
class TokoyoWayPointConfig;

/// One star condition of a layer: a star, white once it is met, and what it asks with the progress.
class StarView : public CBView {
 public:
  using CBView::CBView;

  /// `clrStar` holds the text colour of a met condition, then the star colour of an unmet one.
  void Show(const std::string& text, bool isMeet, Handle<ColorMono> clrStar);

  BIND Handle<engine::Image> imgStar;
  BIND Handle<engine::Text> txtStar;
};

/// Where a screen stands in resolving the point that the team has reached.
enum class TokoyoState { None, PreEvent, DoingEvent, PostEvent };

/// The team moves one way point a step; the server decides where, and the layer's push moves the store's state before
/// the step's answer comes. The screen shows what changed: the marker jumps, an unread story plays, the point's event
/// is announced and carried out, and the run ends at an end point or with a fallen card. A story or a battle takes the
/// player away; the screen notes in `state` how far it got and goes on when it is shown again. Automatic exploration
/// sends the steps by itself after a count-down, until it is cancelled or can go no further.
class TokoyoPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// The unlock table's function of automatic exploration.
  static constexpr int kAutoFunction = 69;
  static constexpr float kAutoSeconds = 3;
  /// Waits of automatic exploration.
  static constexpr float kAutoHPSeconds = 2;
  static constexpr float kAutoRewardSeconds = 2.5f;
  static constexpr float kChestSeconds = 3;

  /// The layer shown.
  std::shared_ptr<TokoyoLayerWrap> Layer() const;

  // The screen.
  void Refresh();
  void RefreshHero(bool isForce);
  void JumpToNext();
  bool CanExplore(bool isShowTips);
  void CallRPC(bool isAuto);
  /// Takes up the store's layer object when a reconnect has replaced the one shown.
  void MonitorDisConnect();
  void RetreatToSelect();
  virtual void CheckLevelUp();
  void RefreshTeamInfo();
  void RefreshTeamHP();
  void RefreshStar();
  void RefreshPassedPoint();
  void onExplore();
  void onLineup();
  void onStar();
  virtual void OnBack();

  // Resolving a point.
  void TriggerEvent();
  void DoEvent();
  void RefreshBuff(bool isGain);
  void PlayXiangzi();
  void EndEvent();
  bool TryPlayPreStory();
  bool TryPlayPostStory();
  bool CanStory(int id);
  void PlayStory(const GaidenStoryConfig* nextStory);
  void OnStoryFinish(Handle<CProcess> process);
  void OnStoryClose(Handle<CProcess> process);
  void ChallengeSuccess();
  void ChallengeFailure();
  bool TryShowUnlockNew();
  void OnRetreat();

  // Automatic exploration.
  virtual void RefreshAuto();
  void RefrshAutoGrey();
  virtual void OnAuto();
  void OnAutoMask();
  bool CanAuto(bool isShowTips);
  void StartAuto();
  void ShowAutoItemDialog();
  static void GetAutoItem();
  void ContinueAuto();

  BIND Handle<DragMap> gridMap;
  BIND Handle<engine::Text> txtLayerName;
  BIND Handle<CBBridgeButton> btnStar;
  BIND Handle<CBBridgeButton> btnStarBlank;
  BIND Handle<RectTransform> starUnfold;
  BIND Handle<ColorMono> clrStar;
  BIND Handle<UList<StarView>> starList;
  /// Labels that show the text of their own names.
  BIND Handle<engine::Text> _txt_StarUnlock;
  BIND Handle<engine::Text> _txt_StageDrop;
  BIND Handle<GridListPanel<ItemGrid>> gridItem;
  BIND Handle<CBBridgeButton> btnLineup;
  BIND Handle<CBBridgeButton> btnRetreat;
  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<UList<PlayTokoyoCard>> gridTeam;
  BIND_INACTIVE Handle<AnimatorEvent> aniBuff;
  BIND Handle<engine::Text> txtCost;
  BIND Handle<CBBridgeButton> btnExplore;
  BIND_INACTIVE Handle<RectTransform> rfmHero;
  BIND_NAMED("rfmHero") Handle<AnimatorEvent> aniHero;
  BIND_INACTIVE Handle<engine::Image> imgBubble;
  BIND Handle<SpriteMono> sprBubble;
  BIND_NAMED("imgBubble") Handle<AnimatorEvent> aniBubble;
  BIND Handle<engine::SkeletonGraphic> spineGaizi;
  BIND Handle<engine::SkeletonGraphic> spineXiangzi;
  BIND Handle<GameObject> uieffect_baoxiang_open;
  BIND_INACTIVE Handle<CBBridgeButton> btnGuideBoard;
  BIND Handle<CBBridgeButton> btnShop;
  BIND_INACTIVE Handle<GameObject> rtfmAutoCD;
  BIND Handle<engine::Text> txtAutoCD;
  BIND Handle<CBBridgeButton> btnAuto;
  BIND Handle<engine::Image> imgAutoIcon;
  BIND Handle<engine::Text> txtAutoCount;
  BIND_INACTIVE Handle<CBBridgeButton> btnAutoMask;

  /// Way point -> the image of its node on the map; empty until the map is built.
  std::map<int, Handle<engine::Image>> mapPointDic;
  Handle<RectTransform> rtfmMap;
  bool isFold = true;
  /// The items of the last step's event.
  ItemList eventRewardList;
  /// A new layer opened while the screen was open.
  bool isUnlockNew = false;
  TokoyoState state = TokoyoState::None;
  Handle<CProcess> _curProc;
  float autoCD = 0;

 protected:
  void OnReady() override;
  void OnShow() override;
  void BackShow() override;
  void OnUnlock() override;
  void OnDispose() override;
  void onUpdate() override;

  // What the daily and the event screens do differently.

  /// The screen's model, which draws the crossroad's deciding heroine and is cleared as the screen goes.
  virtual Handle<LineupPanelModel> ScreenModel() const = 0;
  /// The class-level layer that the opener sets.
  virtual std::shared_ptr<TokoyoLayerWrap>& OpenedLayer() const = 0;
  virtual std::shared_ptr<TokoyoLayerWrap> DefaultLayer() const = 0;
  /// The layer of this kind that a run is under way in, or 0.
  virtual int LayerUnderWay() const = 0;
  virtual const char* SelectPanel() const = 0;
  virtual const char* SkipKey() const = 0;
  virtual void PrepareLineup();
  virtual void OnShop() = 0;
  /// The first step of the end of an event that goes on with the run.
  virtual void BeginContinuing();

 private:
  void BindLayer();
  void RefreshMapRes();
  void PlaceGuideBoard(const TokoyoWayPointConfig& point, Handle<engine::Image> node);
  void RefeshBtn();
  void UpdateStar();
  void OnStepAnswered(const Game::TokoyoGoResp& answer);
  void ArriveAt(bool isForce);
  void AfterChest();
  void OnUnlockNew(const CBEvent& e);
  void updateTeam(const CBEvent& e);
  void AfterSuccess();
  void AfterUnlockNew();
  float CardHP(int slot) const;
  /// A node of the map, by a way point's node name.
  Handle<RectTransform> NodeOf(const TokoyoWayPointConfig& point) const;
};

}  // namespace vorda
