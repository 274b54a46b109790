// The outing: a heroine and the innkeeper out for an afternoon, one area a step, on one screen with several views.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/scene_pool.h"
#include "net/records/outing_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Camera;
class Image;
class RawImage;
class Scene;
class Text;
}  // namespace engine

namespace vorda {

class AsyncHonjinGodRequest;
class Card;
class CardConfig;
class CBBridgeButton;
class HeroConfig;
class OllaConditionConfig;
class OllaEventConfig;
class OllaStageAreaConfig;
class OllaStageConfig;
class OllaTimeline;
class SDAgent;
class SDOllaAgent;
class SpineAnimationMono;
struct CBEvent;

/// The whole outing. Its views are children of one template and share this object's fields:
///
/// - the stage choice (`stageinfo`): the stages, the chosen one's goals and cost, and the heroine at the tea table;
/// - the heroine choice (`xuanwushi`), for a stage that is not under way;
/// - the zone choice (`xuandifang`): the steps left, the mood, the tokens, and the areas on offer for the next step;
/// - the step's playback over the zone choice: favor, items and mood, then the next offer;
/// - the settlement (`jiesuan`) once the last step is played, back to the stage choice;
/// - the leave popup (`likai`): give the outing up, or leave the screen with it under way.
///
/// The screen keeps no outing of its own: it reads the store, which the server's pushes keep current before each
/// acknowledgement. Its routines run on the shared host as methods of the screen, so they end when the screen goes.
class OllaPanel : public CBBridgePanelBase {
 public:
  /// A stage of the list.
  struct OPCell {
    const OllaStageConfig* _cc = nullptr;
    bool _islock = false;
    /// The stage of the most recent outing, while it is under way.
    bool _isdong = false;
  };

  class OPCellView : public GridItem<OPCell, OllaPanel> {
   public:
    BIND Handle<engine::Image> imgNormal;
    BIND_INACTIVE Handle<GameObject> imgDoing;
    BIND Handle<engine::Text> txtNormal;
    BIND Handle<engine::Text> txtLock;
    BIND Handle<engine::Text> txtOption;
    BIND Handle<engine::Text> FatigueValue;
    BIND_INACTIVE Handle<GameObject> imgSelect;
    BIND_INACTIVE Handle<GameObject> imgLock;
    BIND Handle<GameObject> tFatigue;
    BIND Handle<CBBridgeButton> btnIcon;

   protected:
    void OnReady() override;
    void OnData() override;
  };

  /// A heroine of the heroine choice.
  struct HeroCell {
    HeroCell() = default;
    HeroCell(const CardConfig* config, int fatigue);

    void redata();
    int GetOrder() const;
    /// Negative when this one comes first.
    int CompareTo(const HeroCell& other) const;

    const CardConfig* config = nullptr;
    bool isselect = false;
    bool isbusying = false;
    int fatigue = 0;
    float fatigueratio = 0;
    int favorlevel = 0;
  };

  class HeroCellView : public GridItem<HeroCell, OllaPanel> {
   public:
    BIND Handle<CBBridgeButton> btn;
    BIND_INACTIVE Handle<GameObject> imgSelect;
    BIND Handle<engine::Image> imgHero;
    BIND_INACTIVE Handle<GameObject> NoYaoYue;
    BIND_INACTIVE Handle<GameObject> pilao01;
    BIND_INACTIVE Handle<GameObject> pilao02;
    BIND Handle<engine::Image> process;
    BIND Handle<engine::Image> head;
    BIND Handle<engine::Text> value;
    BIND Handle<engine::Text> favorLevel;
    /// The fatigue bar's colours, as RRGGBBAA.
    static constexpr uint32_t greencolor = 0x7EC72CFF;
    static constexpr uint32_t yellowcolor = 0xFFAE00FF;
    static constexpr uint32_t redcolor = 0xEC2121FF;

   protected:
    void OnReady() override;
    void OnData() override;
  };

  /// An area on offer for the next step.
  struct OPArea {
    const OllaStageAreaConfig* _cc = nullptr;
    Game::OllaAreaData _oa;
    int _order = 0;
    bool issel = false;

    int CompareTo(const OPArea& other) const;
    void SetPrder(int order) { _order = order; }
  };

  class OPAreaView : public GridItem<OPArea, OllaPanel> {
   public:
    BIND Handle<RectTransform> imgBg;
    BIND_INACTIVE Handle<GameObject> imgSelect;
    BIND Handle<CBBridgeButton> btnIcon;
    BIND Handle<engine::Image> imgPic;
    BIND_INACTIVE Handle<RectTransform> p1;
    BIND_INACTIVE Handle<RectTransform> p2;
    BIND_INACTIVE Handle<RectTransform> p3;
    BIND_INACTIVE Handle<RectTransform> p4;

   protected:
    void OnReady() override;
    void OnData() override;
  };

  // ---- the stage choice: olla_panel.cpp

  /// Leaves the screen. A control or a script may hand in its event, which is not read.
  void onClose();
  void onClose(const CBEvent& e);
  /// Wires the zone choice's controls and the leave popup's.
  void ReadyXdf();
  /// Forgets the heroine and her figure; `dispose` when the screen closes.
  void CLear(bool dispose);
  void LoadEvents();
  void ReFreshStageShow();
  void UpdatebtnGo();
  void UpdateItem(const CBEvent& eve);
  void onClickStage(Handle<OPCellView> view);
  /// The stage's record, while it is unlocked.
  const Game::OllaData* StageData() const;
  const OllaStageConfig* Stage() const;

  // ---- the heroine choice: olla_panel_heroes.cpp

  void OpenHeroChoice();
  void LoadCardSelect();
  /// Lists the heroines of the home base; the cards handed in are not read.
  void freshlist(const std::vector<std::shared_ptr<Card>>& cs);
  void onClickHero(Handle<HeroCellView> target);
  void DoneSelectHero();
  /// The heroine's name, favor and fatigue over the tea table; none clears them.
  void ShowHead(const CardConfig* card);

  // ---- the figures: olla_panel_figures.cpp

  /// Seats the innkeeper at the tea table, once for the screen.
  void ShowHostess();
  /// Seats the heroine of the card's series; the same heroine keeps her figure.
  void ShowSD(const CardConfig* card);
  void UnloadShowSD();
  /// The heroine and the innkeeper on the zone choice.
  void XDFSD();
  /// The chosen heroine on the zone choice; the same heroine keeps her figure.
  void XDFSD_hero();
  /// The innkeeper on the zone choice, while a heroine is chosen.
  void XDFSD_Hostess();
  void UnloadXSFSD_Hero();
  void UnloadXSFSD_Hostess();
  void UnloadFigures();

  // ---- the scene: olla_panel_scene.cpp

  /// Each chibi's plate, in the order of registration.
  using Plates = std::vector<std::pair<Handle<SDAgent>, Handle<GameObject>>>;

  Routine CacheScene(std::vector<std::string> names);
  void ClearCacheScene(bool dispose);
  /// Loads the stage's zones unless they are the ones held.
  Routine CacheStageScenes(int stageid);
  /// The camera's field of view when the scene was first shown.
  float CacheAndGetFOV(const std::string& name, Handle<engine::Camera> camera);
  /// Fades to the chosen area's zone.
  void ExchangeScene();
  void ReFresh(const std::string& scenename);
  /// The mode that the scene came in by is not read.
  Routine OnSceneLoaded(Handle<engine::Scene> scene, engine::SceneMode mode);
  /// False when the zone cannot be shown, which gives the choice back.
  bool LoadedScene();
  Routine changecam();
  /// Sizes the zone's picture to the screen and fits its camera to the screen's shape, a frame after the zone comes and
  /// whenever the screen is resized.
  void FitZoneView();
  void RegistOllaHead(Handle<SDAgent> chibi, const std::string& name, const std::string& picture);
  void RegistOllaAvg(Handle<SDAgent> chibi, const std::string& picture);
  /// Hidden, as its template is, until a step shows the favor that her heroine gained.
  void RegistOllaFavor(Handle<SDAgent> chibi, const std::string& text);
  void UnregistOllaHead(Handle<SDAgent> chibi);
  void UnregistOllaFavor(Handle<SDAgent> chibi);
  void UnregistOllaAvg(Handle<SDAgent> chibi);

  // ---- the bubble: olla_panel_bubble.cpp

  /// Gives the heroine's figure her lines of the stage, and opens or closes them.
  void updatebubble(bool open);
  /// A line for the bubble of the figure of that name; an empty one hides the bubble.
  void SetBubble(const std::string& name, const std::string& line);
  /// Sizes the frame to the lines: as wide as the longest, and never narrower than `minBubbleHoriCount` characters.
  void Just(Handle<RectTransform> frame, Handle<engine::Text> text, const std::string& content);
  /// In half-width characters: two for any other, and for a question mark.
  static int64_t getStringLength(std::string_view str);

  // ---- going out, stepping and leaving: olla_panel_steps.cpp

  void OnHalfGO();
  void OnGo();
  void OnGiveUp(int stageid);
  Routine OpenYanch(int stageid, int areaid);
  /// Over the people met, the favor that the heroines at their posts gained in the step.
  void ShowStepFavor(int stageid);

  // ---- a step's playback: olla_panel_playback.cpp

  /// Set once the playback that it was handed to has ended.
  using StepFlag = std::shared_ptr<AsyncHonjinGodRequest>;
  /// A heroine's result of the step, with one of the people met who stands at a post of hers.
  struct StepPair {
    Game::OllaSelectHeroData hero;
    const OllaEventConfig* event = nullptr;
    Handle<SDAgent> chibi;
  };

  /// Who gained favor in the step; waits for the player's tap.
  Routine _JBShow(int stageid);
  /// Starts the item playback and gives its flag at once.
  StepFlag ContrlStepItemShow(bool bitemshow, int stageid);
  /// Starts the mood playback and gives its flag at once.
  StepFlag ContrlStepMood(int moodvalue, int stageid);
  /// The step's finds: listed, found over the people met, and flown to their counters or into the bag.
  Routine StepItemShow(StepFlag request, bool bitemshow, int stageid);
  Routine _ItemShow(bool bitemshow);
  /// The step's progress, then its mood flown into the bar.
  Routine StepMood(StepFlag request, int moodvalue, int stageid);
  Routine _MoodFly(int stageid, int mood);
  /// The full bar's animation, or with `start` false at once its end.
  Routine _MoodMax(bool start);
  /// Sets the bar to the mood before the step and gives the step's whole gain of mood.
  int IsMood();
  bool IsItemshow() const;
  /// Each heroine's result against each of the people met at a post of hers, in the order of the playback.
  std::vector<StepPair> StepPairs() const;

  // ---- the zone choice: olla_panel_zones.cpp

  void Openxuandifang();
  Routine ReFreshXDF(bool firstload);
  Routine SyncFreshZone(bool firstload, int stageid);
  /// The offer, and the stage's zones loaded the first time.
  Routine fillzonedata(bool firstload);
  /// Builds the offer from the store; no area is chosen afterwards. Gives the zone of each area offered.
  std::vector<std::string> freshZone(int stageid, int index);
  /// The list's swap: out and in after a refresh, only in after a step.
  Routine SYncReshZOne(bool firstload, bool bRetXDF);
  void onClickZone(Handle<OPAreaView> cell);
  void onClickZoneOk();
  void OnBtnFresh();
  Routine RetXDF();
  /// The header, the event strip and the area list coming and going.
  Routine TitttShow(bool open);
  Routine ShijianSHow(bool open);
  Routine QuyuSHow(bool open);
  void OpenYYMB();
  void OpenBX();
  /// The header: the steps left, the mood, the tokens and the goals.
  void ShowHeader(const Game::OllaData& data);
  void ShowGoalIcons(const Game::OllaData& data);
  void ShowMood(int mood, int need);
  void ShowSteps(int left, int all);
  void ShowRefreshLine();
  const std::optional<OPArea>& targetOPArea() const { return _targetOPArea; }

  // ---- the settlement: olla_panel_settlement.cpp

  Routine OpenJS(int stageid);
  /// Fills the experience bar from the saved level and experience to the present ones, a level at a time.
  Routine ExpPlayer(Handle<engine::Text> txtLV, Handle<engine::Text> txtExp);
  Routine OverCCCC(Game::OllaFinishData pfd);
  /// The favor level-ups of the heroines of the outing, one after another.
  Routine JBLevel(Game::OllaFinishData pfd);
  void CheckLevelUp();
  /// The heroine's line at the end.
  void Play(int heroid, bool suc);
  /// Back to the stage choice.
  void ResetStage();

  BIND Handle<CBBridgeButton> btnBack;
  BIND_INACTIVE Handle<GameObject> xuanwushi;
  BIND_INACTIVE Handle<GameObject> xuandifang;
  BIND_INACTIVE Handle<GameObject> jiesuan;
  BIND_INACTIVE Handle<GameObject> OverT;
  BIND_INACTIVE Handle<GameObject> box;
  BIND Handle<CBBridgeButton> btnGo;
  BIND Handle<CBBridgeButton> xwsClost;
  BIND Handle<CBBridgeButton> xdfClosed;
  BIND Handle<CBBridgeButton> btnSelect;
  BIND Handle<engine::Text> txtStaminCost;
  BIND Handle<engine::Image> imgStaminCost;
  /// The zone list's background.
  BIND Handle<engine::Image> gridbg;
  BIND Handle<engine::Image> imgExpPlayerBar;
  BIND_INACTIVE Handle<engine::Text> txtUp;
  /// Holds the heroine's portrait at the end.
  BIND Handle<GameObject> RawImage;
  Handle<GameObject> spineAnimation;
  BIND Handle<GameObject> Condition11;
  BIND Handle<GameObject> Condition22;
  BIND Handle<GameObject> Condition33;
  BIND Handle<GameObject> tearoot;
  BIND Handle<GameObject> stageinfo;
  BIND_INACTIVE Handle<GameObject> warning;
  BIND Handle<CBBridgeButton> addStamina;
  BIND Handle<CBBridgeButton> addGrass;
  BIND Handle<GameObject> Stamina;
  BIND Handle<GameObject> Grass;
  BIND Handle<CBBridgeButton> btGooo;
  BIND Handle<GameObject> huang;
  BIND Handle<GameObject> qi;
  BIND Handle<GameObject> xin;
  BIND Handle<GameObject> he;
  BIND Handle<CBBridgeButton> items;
  BIND Handle<GameObject> gridxdf;
  BIND_INACTIVE Handle<GameObject> yanchuxianshi;
  BIND_INACTIVE Handle<GameObject> xinqingzhi;
  BIND_INACTIVE Handle<GameObject> likai;
  BIND_INACTIVE Handle<GameObject> yaoyuemubiao;
  BIND_INACTIVE Handle<GameObject> shijianjiangli;
  BIND_INACTIVE Handle<GameObject> quyujiangli;
  BIND Handle<GridListPanel<OPCellView>> gridLayer;
  BIND Handle<GridListPanel<HeroCellView>> gridHero;
  BIND Handle<GridListPanel<OPAreaView>> gridZone;
  BIND_INACTIVE Handle<GameObject> SDBack;

  // The stage choice's help and stamina tip, the heroine list's arrow, the door into the zone choice, the layer that a
  // zone switch hides, and the story of a step: olla_panel.cpp, olla_panel_scene.cpp, olla_panel_figures.cpp and
  // olla_panel_story.cpp.
  BIND Handle<CBBridgeButton> btnHelp;
  BIND Handle<CBBridgeButton> ollaStamina;
  BIND_INACTIVE Handle<GameObject> arrow;
  BIND Handle<GameObject> beforelayer;
  /// Hides the mood bar's full state.
  void _MoodMaxReset();
  /// The stamina counter of the chosen stage: its cost item's count and limit.
  void ShowStamina();
  void ShowGrass();
  /// The count of the item that a paid refresh of the areas takes.
  void ShowRefreshItem(int item);
  /// The goals, the go button and the heroine of an unlocked stage.
  void ShowStageRecord(const Game::OllaData& data);
  /// Closes the door over the stage choice and opens it on the zone choice.
  void BeginChangeHouseBG();
  void OnAfterDoorClosed();
  Routine _OnAfterDoorClosed();
  /// Stands the heroine's info over the top of her head once her figure is drawn. The screen calls it nowhere: her info
  /// stands where the table has it.
  Routine fixpos();
  /// A shadow under the figure, drawn just below it.
  static void CreateShadowForSD(Handle<GameObject> parent, int order, const std::string& layer);
  /// The story of a story event met by a heroine of the step; empty without one.
  std::string StepStory(int stageid) const;
  /// Plays the story and waits for its end; an empty name plays nothing.
  Routine _AvgPlay(std::string name);

  /// The walk at the start of each step.
  Handle<OllaTimeline> _OllaTimeline;
  Handle<SDOllaAgent> _SDOllaAgent;
  Handle<SDOllaAgent> _SDOllaAgentHostess;
  Handle<SpineAnimationMono> _sdCardHeroBg;
  Handle<SpineAnimationMono> _sdCardHostessBg;
  std::optional<OPCell> targetOPCell;
  std::optional<HeroCell> targetselectHeroCell;
  const HeroConfig* _selectHero = nullptr;
  std::optional<OPArea> _targetOPArea;
  /// The player's level and experience when the last area was confirmed, where the settlement's bar starts.
  int playerLevel = 0;
  int oldCurExp = 0;
  /// A step is being played.
  bool _IsYanchu = false;
  /// How many times the warning of a stage under way was shown; only the latest hides it.
  UNREFLECTED int warningsShown = 0;
  BIND_INACTIVE Handle<engine::RawImage> rawImge;
  BIND_INACTIVE Handle<engine::Image> SceneMask;
  BIND_INACTIVE Handle<GameObject> theadname;
  BIND_INACTIVE Handle<GameObject> tAvg;
  BIND_INACTIVE Handle<GameObject> tfavor;
  /// Bound from the template, where no view reads it.
  BIND_INACTIVE Handle<GameObject> tItemJB;
  TRANSIENT Owned<ScenePool> _ScenePool;
  TRANSIENT std::map<int, std::vector<std::string>> dicStageScenes;
  TRANSIENT std::map<std::string, float> dicFOV;
  std::string _LoadScene;
  bool _isSceneLoaded = false;
  bool _isSceneLoadFinished = true;
  Handle<GameObject> goLDLack;
  Handle<engine::Camera> _OllaSceneCamera;
  TRANSIENT Plates dicHead;
  TRANSIENT Plates dicFavor;
  TRANSIENT Plates dicAvg;
  BIND_INACTIVE Handle<GameObject> bubble;
  bool isbubbleopen = false;
  int minBubbleHoriCount = 6;
  bool _isFirstShow = true;
  RoutineHandle _coyanchu;

  // The zone choice's blocks and the step's playback.
  BIND_INACTIVE Handle<GameObject> gridxdfhead;
  BIND_INACTIVE Handle<GameObject> shijiandonghua;
  BIND_INACTIVE Handle<GameObject> gridxdfbg;
  BIND Handle<GameObject> itemsbag;
  BIND_INACTIVE Handle<GameObject> tItemXQFly;
  BIND Handle<GameObject> afterlayer;

  static constexpr uint32_t greencolor = HeroCellView::greencolor;
  static constexpr uint32_t yellowcolor = HeroCellView::yellowcolor;
  static constexpr uint32_t redcolor = HeroCellView::redcolor;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void onUpdate() override;
  void OnShow() override;
  void onActive() override;
  void OnDispose() override;

 private:
  /// Fills a goal's row: its text, its reward and the reward's count at `count`, or its tick, and the goal's picture.
  static void ShowGoal(Handle<GameObject> row, const Game::OllaCondStatus& goal, const OllaConditionConfig& config,
                       bool useTarget, Handle<engine::Image> picture, std::string_view count = "value");
  void Listen(bool on);
  /// A zone that cannot be shown: the mask lifts and the area may be chosen again.
  void AbandonSwitch();
  /// Ends a switch of zone where it stands: the mask lifts, the plates come back and picks are taken again.
  void StopSwitch();
  Vector3 ProjectOnUi(Vector3 world) const;
  /// Over a person met, where a marker of the playback starts; none without the scene's camera.
  std::optional<Vector3> MarkerAnchor(Handle<SDAgent> chibi, float height) const;
  static int ExpNeedOf(int level);
  void ShowExp(int exp, int need);
  void ShowTopLevel();
  /// One pass of the experience bar, two seconds for a full bar, its text following.
  Routine FillExp(float from, float to, int need, Handle<engine::Text> txtExp);
  /// Enables the settlement's animator and plays a state on it.
  void PlaySettlement(std::string_view state);
  void StopSettlementAnimator();
  /// The settlement's end, once: the box's popup or the failure's button.
  void EndSettlement(const Game::OllaFinishData& pfd);

  bool listening = false;
  /// The taps that a running routine waits for.
  bool favorTapped = false;
  bool settleContinue = false;
  bool favorShown = false;
  bool settlementEnding = false;
  /// The failed outing whose end waits for the failure panel's button.
  std::optional<Game::OllaFinishData> settling;
  /// What the box of a successful outing holds until its popup opens: the server has given it already, so a screen
  /// left in mid-settlement still shows it, where the player would otherwise hold items that no screen listed.
  std::vector<Game::ItemData> unshownBox;
};

}  // namespace vorda
