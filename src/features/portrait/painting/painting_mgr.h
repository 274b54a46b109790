#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <string>

#include "core/singleton/singleton_mono.h"
#include "design/heroes/painting_config.h"
#include "engine/input/touch_gestures.h"
#include "engine/object/action.h"
#include "engine/scene/routine.h"

namespace engine {
class BehaviourTree;
class BoxCollider;
class Camera;
class RenderTexture;
}  // namespace engine

namespace vorda {

class Card;
class CardSeriesDesign;
class DialogConfig;
class Hero;
class PaintingConfig;
class PaintingDrag;
class PaintingFSMSystem;
class PaintingPanel;
class PaintingSpa;
class SpineAnimationMono;
enum class PaintingState;
enum class HonJinTopology;

/// The one large portrait of a heroine in front of the scene: her skeleton, where she can be touched, her dialog box,
/// and the behaviour tree that chooses her reactions. Every feature that shows a heroine in full figure asks this.
///
/// The object template holds the whole stage; the skeleton comes anew with each show.
class PaintingMgr : public SingletonMono<PaintingMgr> {
 public:
  enum TouchAreaType {
    AllClose = 0,
    Body = 1,
    Drag = 2,
    Head = 4,
    Special = 8,
    Feed = 16,
    AllCloseIncludeBlank = 128,
  };
  /// Body, drag and the head tap: what a shown portrait answers to.
  static constexpr int kShownAreas = Body | Drag | Special;

  /// The sorting order of the portrait as it is laid out, from which every layer offset counts.
  static constexpr int InitPaintingLayer = 5;
  static constexpr char sIdleAnimation[] = "base_01";
  static constexpr char sBattleIdleAnimation0[] = "idle";
  /// The chibi of the innkeeper, the player character.
  static constexpr char kInnkeeperChibi[] = "art/sd-card/hostess";
  static constexpr char paintingUILayer1[] = "PaintingUI1";
  static constexpr char paintingUILayer2[] = "PaintingUI2";

  PaintingMgr();
  ~PaintingMgr() override;

  // Showing, in every context.

  /// Hero 0 is the representative heroine. False, and the portrait closed, when she has no hero row or portrait.
  bool ShowHeroPainting(int heroID, SceneType sceneType, int dialogID, const std::string& skinName = "",
                        const std::string& animationName = "", bool isFarView = true, Action<> showDelegate = {},
                        int animationLayer = InitPaintingLayer, Action<bool> dialogOverDelegate = {},
                        bool autoCloseOnDialogOver = false, bool isShowCloseBtn = true, bool forceByScene = false);
  /// For the home base, through the script panel "LihuiPanel". `honjinId` and `openFavor` have no effect.
  void ShowHonjinPainting(int heroID, SceneType sceneType, int dialogID, Action<bool> cb, const std::string& skinName,
                          int honjinId, bool isshowclose, Action<> showDelegate, bool openFavor, bool openFeed,
                          Action<bool> dialogOverDelegate, bool forceByScene);
  void ShowFeed(int heroID, Action<bool> callback);
  /// Taps on the portrait call `callback`, to go on with the story.
  void ShowStoryPainting(Action<> callback, int heroID, SceneType sceneType, int dialogID, const std::string& skinName);
  void ShowPetTouchPainting(Action<float> dragDelegate, Action<> dragEndDelegate, int paintingHeroID, int touchArea,
                            SceneType sceneType, const std::string& skinName, const std::string& petIdleAnimation,
                            bool isFarView, bool needShowHandkerChief, Action<> showDelegate);
  void ShowCardPainting(int cardID, SceneType sceneType, int dialogID, const std::string& skinName = "",
                        const std::string& animationName = "", bool isFarView = true, Action<> showDelegate = {},
                        int animationLayer = InitPaintingLayer, Action<bool> dialogOverDelegate = {},
                        bool autoCloseOnDialogOver = false);
  void ShowCardPainting(const std::shared_ptr<Card>& card, SceneType sceneType, int dialogID,
                        const std::string& skinName = "", const std::string& animationName = "", bool isFarView = true,
                        Action<> showDelegate = {}, int animationLayer = InitPaintingLayer,
                        Action<bool> dialogOverDelegate = {}, bool autoCloseOnDialogOver = false);
  /// Animated and with a close button; the dialog and "isNormal" of the last show stay.
  void ShowPaintingID(int paintingID, SceneType sceneType, int dialogID, const std::string& skinName = "",
                      const std::string& animationName = "", bool isFarView = true, Action<> showDelegate = {},
                      int animationLayer = InitPaintingLayer, Action<bool> dialogOverDelegate = {},
                      bool autoCloseOnDialogOver = false);
  void PrepareShowPainting(SceneType sceneType, int dialogID);
  /// False when there is no portrait row for the painting in that scene; nothing has changed then.
  bool ShowPainting(int paintingID, SceneType sceneType, const std::string& skinName, const std::string& animationName,
                    bool isFarView, Action<> showDelegate, int animationLayer, Action<bool> dialogOverDelegate,
                    bool autoCloseOnDialogOver, bool isShowCloseBtn, bool keepMove);

  // Closing.

  /// Closes the portrait and tells the opener, once.
  void Close();
  static void SafeClose();
  /// The portrait of the series that the heroine wears; -1 when the player does not own her.
  static int HeroPaintingID(int heroId);
  void Hide() override;
  void Disable();
  void Dispose(bool clickClose);
  void ReleasePaintingAnimation();

  // Sorting layers.

  void ChangeLayer(int layer);
  void SetChildrenLayer(Handle<Transform> trans, int deltaLayer);
  void AddLayer(int addedLayer);
  void ResetLayer();
  void ResetPaintingPanelLayer();
  int SortingOrder() const;

  static void UpdateDialogSceneType(HonJinTopology honJinTopology);
  void OnPaintingPanelDispose();

  int HeroID() const { return heroID; }
  void SetHeroID(int value) { heroID = value; }
  const PaintingConfig* currentPainting() const { return _currentPainting; }
  void SetCurrentPainting(const PaintingConfig* value) { _currentPainting = value; }
  const PaintingConfig* DialogPainting() const { return _dialogPainting; }
  void SetDialogPainting(const PaintingConfig* value) { _dialogPainting = value; }
  bool IsPetTouch() const { return isPetTouch; }
  void SetIsPetTouch(bool value) { isPetTouch = value; }
  Handle<PaintingDrag> SpineAnimation() const { return spineAnimation; }
  /// For screens that let the player drag a portrait of their own.
  void SetSpineAnimation(Handle<PaintingDrag> value) { spineAnimation = value; }
  Handle<PaintingPanel> GetPaintingPanel() const { return _paintingPanel; }
  Handle<engine::BehaviourTree> Tree() const { return bt; }

  // Touch areas and input.

  void SetTouchArea(int areaType);
  int GetTouchArea() const { return _touchArea; }
  static void SafeSetTouchArea(int areaType);
  /// Only while the home base shows one of its main views.
  static void SafeSetTouchAreaInside(int areaType);
  void RegisterEvent(Handle<GameObject> areaGo);
  void UnRegisterEvent(Handle<GameObject> areaGo);
  void OnTouchClick(Handle<GameObject> go);
  void OnTouchStart(Handle<GameObject> go);
  void OnTouchDown(Handle<GameObject> go);
  void OnTouchEnd(Handle<GameObject> go);
  void OnAnyTouchStart(const engine::Gesture& gesture);
  void OnAnyTouchEnd(const engine::Gesture& gesture);
  void ExitTouch();
  void ExitDragMode();
  void OpenPetTouchMode(Action<float> dragDelegate, Action<> dragEndDelegate, bool needShowHandkerChief, int touchArea);
  void ClosePetTouchMode();
  void InvokePetTouchDrag(float delta);
  void InvokePetTouchEnd();
  void InvokeStoryCallback();
  void OnDailyCheckClick(Handle<GameObject> go);
  void DailyCheck();
  void FinishDailyCheck();
  void OnFavorCheckClick(Handle<GameObject> go);
  void RefreshFavorReward();

  // The poke-and-touch states.

  void ForcePokeNoneState();
  void ForcePokeNormalState();
  void ForceMainPanelState();
  void ChangeStateToPreTouch();
  /// To the home base's main panel inside it, else to the quiet portrait.
  void ExistPokeTouchMode();
  void InvokePoke();
  void PlayPokeDialog();
  void ShowPokeReward();
  void SetShowPokeReward(bool show) { _showPokeReward = show; }
  void SetPokeVisable(bool visible);
  void PauseFSMSystem();
  void ResumeFSMSystem();
  PaintingState GetFSMState() const;
  PaintingFSMSystem& FSM() const { return *m_FSMSystem; }
  void ShowPaintingPanelForMainCity();
  void ClosePaintingPanelForMainCity();
  void StartTouchFeel();
  void StopTouchFeel();

  // Dialogs.

  bool ShowSmallDlg() const { return isShowSmallDlg; }
  void SetShowSmallDlg(bool value);
  Handle<Transform> dialogTrans() const;
  void SetDialogConfig(const DialogConfig* config);
  void ClearDialogConfig() { _dialogConfig = nullptr; }
  const DialogConfig* GetDialogConfig() const { return _dialogConfig; }
  bool IsShowDialog() const { return _isShowDialog; }
  void ShowDialog(Action<bool> overDelegate, bool autoCloseOnDialogOver);
  /// The stored line, closing nothing when it ends: what the reaction tree says.
  void ShowDialog();
  void ShowDialog(const DialogConfig* dialogConfig, Action<bool> overDelegate);
  void ShowDialog(const PaintingConfig* paintingConfig, const DialogConfig* dialogConfig, Action<bool> overDelegate,
                  bool autoCloseOnDialogOver, float animationTime);
  void ShowDialog(const std::string& dialog, const std::string& showName, Action<bool> overDelegate,
                  bool autoCloseOnDialogOver, float duration);
  void HideDialog(bool fromSortilege, bool isInterrupted);
  void FirstShowHeroPainting(bool playDialog);
  void ChangeGuard(int heroID);
  static void EnableWelcomeDialog();
  static void EnableShowTimeDialog();
  static bool IsHonjinNeedFold();
  static int GetTimeFragment(int hour);
  static bool IsInSameTimeFragments(const std::string& left, const std::string& right);

  // Placement and animation.

  void SwitchToNearCharacter();
  void SwitchToFarCharacter();
  void SwitchToNearTween(float time, Action<> callback);
  void SwitchToFarTween(float time, Action<> callback);
  void SetCharacterScale(Vector2 scale);
  void SetCharacterPos(Vector2 pos);
  void SetCharaterPositionX(float xPos);
  void SetCharaterPositionY(float yPos);
  float GetCharaterPositionY() const;
  void ResetCharacterTrans(float x);
  void ResetCharacterTransLottery(float x, float y);
  void MoveInScreen(Vector2 startPos, Vector2 targetPos, float duration);
  void MoveInScreenFromRight(Vector2 targetPos, float duration);
  void PlayPaintingAnimation(const std::string& name, bool isLoop, int layer, float MixDuration, bool forceMove);
  void PlayPaintingQueueAnimation(const std::string& name, bool isLoop, float delay, int layer, float MixDuration,
                                  bool forceMove);
  void ResetPaintingAnimationToStatic();
  void ChangePaintingColor(Color color);
  void OpenShadow();
  void CloseShadow();
  float GetHeadBoneHeight() const;
  /// The height of her head above her feet, wherever she stands: what placements measure by.
  float HeadHeightAboveFeet() const;
  static float HeadHeightOf(const SpineAnimationMono& figure);
  /// The head bone's height in the skeleton's own units, whatever the figure's place and scale.
  static float HeadBoneY(const SpineAnimationMono& figure);
  void EnableSpaEffect(bool flag);
  void EnableSpineAnimation(bool flag);

  // Portraits drawn into the two portrait cameras, for screens that lay them out themselves.

  static Handle<engine::Camera> paintingUICamera1();
  static Handle<engine::Camera> paintingUICamera2();
  /// Selector 1 is the first camera; any other builds on the second, and 0 clears both first.
  static Handle<engine::RenderTexture> ShowUIPainting(int paintingID, SceneType sceneType, bool keepMove,
                                                      Vector2 offset, const std::string& skinName,
                                                      const std::string& animationName, int parentLayer);
  /// Null, with the cameras untouched, unless the player owns the heroine and her skin has a row.
  static Handle<engine::RenderTexture> ShowUIPaintingBySkin(int heroID, Vector2 offset, const std::string& skinName,
                                                            const std::string& animationName, int parentLayer);
  static Handle<engine::RenderTexture> ShowUISD(int cardID, Vector3 offset, Vector3 scale, int parentLayer,
                                                const CardSeriesDesign* cd = nullptr);
  static void ClearUIPainting(int parentLayer);
  static void GetLastPaintingState(int parentLayer, int track, std::string& lastAnimName, float& lastAnimTime);
  static void RecoverPaintingState(Handle<PaintingDrag> drag, int track, const std::string& lastAnimName,
                                   float lastTime);
  static inline Handle<PaintingDrag> spineUI1;
  static inline Handle<PaintingDrag> spineUI2;
  static inline Handle<SpineAnimationMono> spineSDUI1;

  // What lasts across scenes and shows.

  /// Not used.
  static inline bool isShowHandTips = false;
  /// The scene type whose portrait rows give the click dialogs.
  static inline SceneType DialogSceneType = SceneType::Normal;
  static inline bool isFirstEnter = false;
  /// The last portrait was shown in the normal scene type.
  static inline bool isShowPoke = false;
  static inline bool s_isFirstShow = true;
  static inline bool s_showWelcome = false;
  static inline bool s_isFirstDialog = false;
  static inline bool s_showTimeDialog = false;

  // Bound in the object template.

  Handle<engine::BehaviourTree> bt;
  Handle<GameObject> character;
  Handle<Transform> bodyWrapTrans;
  Handle<engine::BoxCollider> blank;
  Handle<engine::BoxCollider> body;
  Handle<engine::BoxCollider> special;
  Handle<engine::BoxCollider> drag;
  Handle<engine::BoxCollider> head;
  Handle<engine::BoxCollider> feed;
  /// Not used.
  Handle<GameObject> handTips;
  Handle<Transform> _dialogTrans;
  Handle<Transform> _dialogTrans_s;
  Handle<engine::BoxCollider> dailyCheckBox;
  Handle<Transform> dailyCheckTips;
  Handle<Transform> favorCup;
  Handle<Transform> _handkerchiefTrans;
  Handle<Transform> _handtipTrans;
  Handle<Transform> _foodTrans;
  Handle<PaintingSpa> _PaintingSpa;

  /// Set by screens that show a UI portrait with this dialog box: taps on the portrait are ignored.
  TRANSIENT bool isShowUIPainting = false;

 protected:
  void OnAwake() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void RecordLayerOffsets();
  void RecordChildrenLayers(Handle<Transform> trans);
  void CheckScene();
  void RefreshMainCity();
  void SizeCollider(Handle<engine::BoxCollider> collider, const engine::Rect& rect, Vector3 offset);
  void OnPaintingLoaded(Handle<PaintingDrag> painting, bool isFarView, Action<> showDelegate, int animationLayer,
                        Action<bool> dialogOverDelegate, bool autoCloseOnDialogOver, bool keepMove,
                        const std::string& animationName);
  static bool HasDynamicSkinFor(const Hero& hero, int paintingID, SceneType sceneType);
  void ShowCardPaintingOf(int cardHeroID, int paintingID, SceneType sceneType, const std::string& skinName,
                          const std::string& animationName, bool isFarView, Action<> showDelegate, int animationLayer,
                          Action<bool> dialogOverDelegate, bool autoCloseOnDialogOver);
  void ShowDailyCheck();
  void CloseAfterSilentShow(Action<bool> dialogOverDelegate);
  void SetTreeVariable(const std::string& name, bool value);
  bool TreeFlag(const std::string& name);
  void RegisterAll();
  void UnRegisterAll();
  bool IsFeedingPanel() const;
  /// The portrait panel that this manager opened, or any that is open.
  Handle<PaintingPanel> OpenPanel() const;
  void CloseWithPanel();
  void MoveHandkerchief(Vector2 screenPoint);
  void HideHandkerchief();
  void SetFastCloseButton(bool enable);
  void OnTypewriterDone(bool interrupted, bool autoClose);
  static Routine PetTouchRoutine(Handle<PaintingMgr> self);
  void OnPetTouchWaiting(Action<float> dragDelegate, Action<> dragEndDelegate, bool needShowHandkerChief,
                         int touchArea);
  const DialogConfig* ChooseGreeting(bool playDialog, bool& showClose, int& dialogID);
  void PlacePortraitRoot(Vector3 position, Vector3 scale);

  std::unique_ptr<PaintingFSMSystem> m_FSMSystem;
  tsl::ordered_map<Handle<Transform>, int> _layerOffset;
  bool isShowSmallDlg = false;
  bool _isShowDialog = false;
  float _DialogProtectTime = 0;
  int heroID = 0;
  Handle<PaintingDrag> spineAnimation;
  const PaintingConfig* _currentPainting = nullptr;
  const PaintingConfig* _dialogPainting = nullptr;
  bool _needShowHandkerchief = false;
  Action<> _storyCallback;
  bool _isStoryClick = false;
  bool isPetTouch = false;
  Vector3 _characterFarPosition{0, 0, 0};
  Vector3 _characterFarScale{1, 1, 1};
  Vector3 _characterNearPosition{0, -1, 0};
  Vector3 _characterNearScale{1.7f, 1.7f, 1.7f};
  bool m_isMainCity = false;
  bool isAnyTouched = false;
  Action<bool> _exitCallback;
  Handle<PaintingPanel> _paintingPanel;
  Action<bool> m_DialogOverDelegate;
  int _touchArea = AllClose;
  Action<float> _petTouchDragDelegate;
  Action<> _petTouchEndDelegate;
  int m_recordLastFrame = -1;
  float clickLockTime = 1;
  /// Far enough back that the first tap counts.
  float clickStartTime = -1000;
  bool isTouched = false;
  float touchStartTime = 0;
  bool isTouchMove = false;
  bool isDrag = false;
  const DialogConfig* _dialogConfig = nullptr;
  bool _showPokeReward = true;
};

}  // namespace vorda
