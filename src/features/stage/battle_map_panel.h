// The chapter map: the road into a battle of the story chapters, and the ways into the play modes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "script/binding/lua_table.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/drag/drag_move_obj.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Animator;
class Image;
class ScrollView;
class Text;
class Tween;
}  // namespace engine

namespace vorda {

class AnimatorEvent;
class BattleMapPanel;
class ButtonGroupEx;
class CBBridgeButton;
class CBButtonDrag;
class CProcess;
class ChapterWrap;
class DragMoveTool;
class MapPointConfig;
class RewardBox;
class RewardWrap;
class StageConfig;
class StoryConfig;

/// The map's scroll geometry. The template sets the two offsets; each opening computes the two limits.
class BattleMapClamp : public Component {
 public:
  /// Taken from the scrollable extent.
  Vector2 boundOffset;
  /// Added to a marker's place to get the point that the map centres on.
  Vector2 centerOffset;
  TRANSIENT Vector2 limitChapter;
  TRANSIENT Vector2 limitStage;
};

/// A chapter's or a stage's place on the map.
class MapPoint : public Component {
 public:
  void Fresh(const MapPointConfig& row);

  Handle<engine::Image> imgIcon;
  Handle<engine::Image> imgNameBg;
  Handle<engine::Text> txtName;
};

/// Shows the story chapters on a map. Opening one lists its stages in two difficulties with their markers, and the
/// chapter's star chests; the lineup button hands the chosen stage to the lineup. A stage whose next step is a story
/// plays the story instead.
class BattleMapPanel : public CBBridgePanelBase {
 public:
  /// A chapter of the list: a tap opens it, or tells what opens it.
  class ChapterView : public GridItem<std::shared_ptr<ChapterWrap>, BattleMapPanel> {
   public:
    BIND Handle<CBBridgeButton> btn;
    BIND Handle<engine::Image> imgIcon;
    BIND_INACTIVE Handle<GameObject> imgNewChapter;
    BIND Handle<engine::Text> txtName;
    BIND_INACTIVE Handle<GameObject> imgLock;
    BIND_OPTIONAL BIND_INACTIVE Handle<GameObject> imgSelect;

    void OnRefresh() override;

   protected:
    void OnReady() override;

   private:
    void OnTap();
  };

  /// A stage of the list: folded, or unfolded with its details while selected.
  class StageView : public GridItem<StageConfig*, BattleMapPanel> {
   public:
    BIND Handle<CBBridgeButton> btnFolder;
    BIND Handle<GameObject> stageFolder;
    BIND Handle<engine::Text> txtOrderFolder;
    BIND Handle<engine::Text> txtNameFolder;
    BIND Handle<GameObject> imgNewStage;
    BIND Handle<GameObject> storyFolder;
    BIND Handle<engine::Text> txtStoryNameFolder;
    BIND Handle<GameObject> imgNewStory;
    BIND Handle<GameObject> imgLockFolder;
    BIND Handle<GameObject> txtUnlockFold;
    BIND Handle<GameObject> imgNormal;
    BIND Handle<GameObject> imgHard;

    BIND Handle<GameObject> rectUnfold;
    BIND Handle<GameObject> stageUnfolder;
    BIND Handle<engine::Text> txtOrderUnfolder;
    BIND Handle<engine::Text> txtNameUnfolder;
    BIND Handle<engine::Text> txtBattleStoryName;
    BIND Handle<GameObject> imgNewStageUnfold;
    BIND Handle<engine::Text> txtStageCost;
    BIND Handle<Transform> rtfmStarUndone;
    BIND Handle<Transform> rtfmStarDone;
    BIND Handle<engine::Image> imgBoss;
    BIND Handle<CBBridgeButton> btnBoss;
    BIND Handle<engine::Text> txtBossLevel;
    BIND Handle<engine::Text> txtItem;
    BIND Handle<Transform> itemList;
    BIND Handle<GameObject> storyUnfolder;
    BIND Handle<engine::Text> txtStoryNameUnfolder;
    BIND Handle<GameObject> imgNewStoryUnfold;
    BIND Handle<GameObject> imgLockUnfold;
    BIND Handle<GameObject> txtUnlockUnfold;

    void OnRefresh() override;
    void Select() override;

   protected:
    void OnReady() override;

   private:
    void ShowFolded(const StageConfig& stage);
    void ShowUnfolded(const StageConfig& stage);
    void ShowDetails(const StageConfig& stage);
    void ShowStoryState(const StageConfig& stage, Handle<GameObject> newMark, Handle<GameObject> lock,
                        Handle<GameObject> unlockText);
    void OnBoss();
  };

  /// One star chest of the open chapter.
  class RewardView : public CBView {
   public:
    static constexpr char effectPath[] = "effect/prefabe/uieffect_tokoyoselect";

    void Update(std::shared_ptr<RewardWrap> chest, int chestKey, int chestIndex);

    BIND Handle<CBBridgeButton> btnClick;
    BIND Handle<RewardBox> rewardBox;
    BIND Handle<engine::Text> txtStarCount;
    BIND Handle<Transform> rfmEffect;
    std::shared_ptr<RewardWrap> reward;
    /// The chapter's id, plus 10000 for the hard chests.
    int chapterID = 0;
    int index = 0;
    Handle<BattleMapPanel> map;

   protected:
    void OnReady() override;

   private:
    void OnClick();
    void Claim();
    /// The chest that the store holds at this view's key and place now: a reconnect's login brings the chests anew.
    void TakeChestFromStore();
    void ShowIdle();
    Handle<engine::Animator> BoxAnimator() const;
  };

  /// One place of the story line's carousel: a label, which travels between the places' resting points.
  class StoryDesTransVars : public DragMoveObj {
   public:
    void ReadVars(Handle<Transform> transform) override;
    void Lerp(float percent, int direction, Handle<DragMoveObj> other) override;
    void Show(int direction, bool force) override;

    Handle<engine::Text> label;
    /// Where this place's label rests.
    Vector3 position;
    /// The stories of the line, which all its places share.
    static inline std::vector<StoryConfig*> listData;

   private:
    Handle<StoryDesTransVars> Place(int index) const;
  };

  using CBBridgePanelBase::CBBridgePanelBase;

  /// Into the daily exploration, and into the activity's.
  static void GotoTokoyo();
  static void GotoTokoyOperation();

  // For the scripts.
  /// Leaves the stage list, or the screen.
  void onBack();
  /// Fills the story line with the stories of that story chapter, and turns it to the latest of them.
  void InitStoryDes(int chapterId);
  /// Slides the story line away, or back.
  void OnBackStory();

  void OnChapter(Handle<ChapterView> cell);
  void OnStage(Handle<StageView> cell);
  void OnGroupClick(int index);
  void OnLineup();
  /// The chapter has hard stages, and the player may play them.
  bool IsUnlockHard() const;
  /// The stage list is shown.
  bool InStageList() const;

  BIND Handle<engine::Animator> animatorEvent;
  BIND Handle<engine::ScrollView> gridMap;
  BIND Handle<RectTransform> rectMap;
  BIND_INACTIVE Handle<RectTransform> rectTipsChapter;
  BIND_INACTIVE Handle<RectTransform> rectTipsStage;
  BIND_INACTIVE Handle<MapPoint> mapPoint;
  BIND_NAMED("gridMap") Handle<BattleMapClamp> clamp;
  BIND Handle<RectTransform> btnInfo;

  BIND Handle<GridListPanel<ChapterView>> gridChapter;
  BIND Handle<GridListPanel<StageView>> gridStage;
  BIND Handle<ButtonGroupEx> btnGroup;
  BIND_INACTIVE Handle<GameObject> imgNewNormal;
  BIND_INACTIVE Handle<GameObject> imgNewHard;

  BIND Handle<CBBridgeButton> btnWeapon;
  BIND Handle<GameObject> imgNewWeapon;
  BIND Handle<CBBridgeButton> btnFood;
  BIND Handle<GameObject> imgNewFood;
  BIND Handle<CBBridgeButton> btnPVP;
  BIND Handle<GameObject> imgNewPVP;
  BIND Handle<CBBridgeButton> btnTokoyo;
  BIND Handle<GameObject> imgNewTokoyo;
  BIND Handle<GameObject> imgTokoyoRed;
  BIND Handle<GameObject> gridRes;

  BIND Handle<CBBridgeButton> btnLineup;
  BIND Handle<GameObject> imgLineup;
  BIND Handle<GameObject> imgStory;
  BIND Handle<engine::Text> txtCost;

  BIND Handle<UList<RewardView>> rewardList;
  BIND Handle<engine::Image> imgProgress;
  BIND Handle<engine::Text> txtProgress;

  BIND Handle<CBBridgeButton> btnStoryGuide;
  BIND Handle<engine::Text> txtSGTitle;
  BIND Handle<engine::Text> txtSGDigest;
  BIND Handle<engine::Image> imgSGIcon;
  BIND_INACTIVE Handle<CBBridgeButton> btnSGDetail;
  BIND Handle<engine::Text> txtSGDetail;
  BIND Handle<engine::Text> txtSGTips;

  BIND_INACTIVE Handle<RectTransform> storyDes;
  BIND Handle<Transform> storyDesImage;
  BIND Handle<CBButtonDrag> DragViewport;
  BIND Handle<engine::Text> txtIndex;
  BIND Handle<engine::Text> txtPage;
  BIND Handle<engine::Text> txtChapter;
  BIND Handle<CBBridgeButton> btnPre;
  BIND Handle<CBBridgeButton> btnNext;
  BIND Handle<CBBridgeButton> btnBackStory;

  BIND Handle<CBBridgeButton> btnPotion;

  std::vector<std::shared_ptr<ChapterWrap>> chapterList;
  std::shared_ptr<ChapterWrap> chapter;
  bool isHard = false;
  /// Going back from the stage list to the chapters.
  bool isTweening = false;
  /// The story started here, until it ends.
  Handle<CProcess> _curProc;

  /// The story line slides.
  bool isMoving = false;
  /// Where the story line slides to, and how its tab turns; each slide goes by these from where it is.
  Vector2 newPos{-920, 0};
  Vector3 newEulerPos{0, 0, 180};
  std::vector<Handle<StoryDesTransVars>> transVarsList;
  std::vector<StoryConfig*> dataList;

 protected:
  void OnReady() override;
  void OnShow() override;
  void onActive() override;
  void OnUnlock() override;
  void OnDispose() override;

 private:
  void RefreshChapterList();
  void ChangeMapPoint();
  Handle<RectTransform> MarkerContainer(bool hard);
  void MoveToChapter(Vector2 point, float time);
  void MoveToStage(Vector2 point, float time);
  void MoveMap(Vector2 target, Vector2 limit, float time, bool easeOut);
  void RefreshStar();
  void UpdatePlays();
  void OnWeapon();
  void OnFood();
  void OnPVP();
  void OnTokoyo();
  /// Tells the server that the play mode has been seen, while its new mark shows, and opens its screen.
  void OpenPlay(Handle<GameObject> newMark, int playID, const char* panelName);
  void RefreshStoryGuide();
  void OnStoryGuide();
  void OnSGDetail();
  void PlayStory(const StageConfig& stage);
  void OnStoryFinish();
  void OnStoryClose();
  void After(float seconds, Action<> then);
  StageConfig* SelectedStage() const;
  void InitStoryCarousel();
  /// 1 turns to the earlier story, -1 to the later.
  void TurnStoryDes(int direction);
  void OnFinishMove();

  Handle<engine::Tween> tweener;
  Handle<DragMoveTool> dragMoveTool;
  /// Of the stories in the line.
  int storyChapterID = 0;
  /// The script that adds ways into further play modes; loaded anew on each opening.
  LuaTable m_luaTable;
};

}  // namespace vorda
