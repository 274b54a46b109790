/*
 * Declares the screen over a heroine's portrait and the two grid cells it hosts for dishes.
 * Opening runs OnShow, which resets the state, so the entries that set the hero must come after
 * it. A favor gain goes from ShowFavorUp, OnHeroFavorUpdate or PlayAddFavorEffect into
 * PlayFavorUpEffect, then through OnHeartArrived and OnBarFlashDone; a level-up adds
 * FavorLevelupCoroutine and the level-up screen before EndFavorShow. These steps run on tween,
 * effect and routine callbacks and share the hero, the running effects, _isFeedFavorShow and the
 * saved touch areas.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "features/portrait/favor/portrait_effects.h"
#include "ui/displays/prop_view.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Slider;
class Text;
class TrackEntry;
}  // namespace engine

namespace Game {
struct PokeResultData;
}

namespace vorda {

class CBBridgeButton;
struct CBEvent;
class Food;
class FoodConfig;
class Hero;
class PaintingPanel;
class SpineAnimationMono;
class UpdateHandle;
enum class SceneType;

/// A dish of the bag in the feeding list; its highlight carries the feed button.
class FoodItemView : public GridItem<std::shared_ptr<Food>, PaintingPanel> {
 public:
  BIND_SELF Handle<engine::Button> btn;
  BIND_INACTIVE Handle<engine::Image> imgBg;
  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Image> imgIconSelect;
  BIND Handle<engine::Text> txtCount;
  BIND Handle<engine::Text> txtCountSelect;
  BIND_INACTIVE Handle<RectTransform> select;
  BIND Handle<engine::Text> txtName;
  BIND Handle<engine::Text> txtLevel;
  BIND Handle<UList<PropView>> propList;
  BIND Handle<engine::Text> txtCondiment;
  BIND_INACTIVE Handle<engine::Image> imgLove;
  BIND Handle<engine::Button> btnFeed;

  void OnRefresh() override;

 private:
  void OnReady() override;
  void OnData() override;
  void OnBtnClick();
  void OnFeed();
};

/// One of the dishes that she is known to like.
class FoodFavorView : public GridItem<const FoodConfig*, PaintingPanel> {
 public:
  BIND_SELF Handle<engine::Button> btn;
  BIND_INACTIVE Handle<RectTransform> select;
  BIND Handle<engine::Image> imgRarity;
  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Text> txtName;

 private:
  void OnReady() override;
  void OnData() override;
};

/// The screen over a heroine's portrait: who she is and how far her favor has grown, the food box that starts feeding,
/// the poke widget, and the stage on which favor gains and level-ups are celebrated. The portrait manager keeps it.
class PaintingPanel : public CBBridgePanelBase {
 public:
  static constexpr char sFeedIdleAnimation[] = "shyidle_01";
  static constexpr char sFeedCleanAnimation[] = "shyidle_02";
  static constexpr char sBonePrefixFeedLeaving[] = "mili_0";
  static constexpr int sMaxFeedCleanCount = 3;
  /// Drag units that wipe off one grain.
  static constexpr float CleanDragFactor = 600.0f;
  /// The effect of a liked dish, made once and shown again for every later one.
  static constexpr char favorRes[] = "effect/prefabe/uieffect_likefood";
  /// Where the bar's flash stands for a favor gain, and after a feed.
  static inline Vector2 s_favorUp_slider_pos{-60, 11};
  static inline Vector2 s_feed_slider_pos{-60, -9};

  PaintingPanel();
  ~PaintingPanel() override;

  // Opening and the favor display.

  /// The favor view of a heroine; `honjinId` has no effect.
  void Show(int heroID, bool openFavor, bool openFeed, int honjinId);
  /// The back button, once in each opening.
  void Show();
  void ShowHeroFavorInfo(int heroID, bool bShowFoodCon);
  int HeroID() const { return heroID; }
  void SetHeroID(int value);
  std::shared_ptr<Hero> GetHero() const { return hero; }
  bool IsOpenFavor() const { return isOpenFavor; }
  // Sets the flag alone; the view is left as it is. OnUpdateByPokeTouch needs this one and
  // isOpenFeed both set before it touches the food box.
  void SetIsOpenFavor(bool value) { isOpenFavor = value; }
  bool IsOpenFeed() const { return isOpenFeed; }
  void SetIsOpenFeed(bool value) { isOpenFeed = value; }
  bool IsFeedState() const { return _isFeedState; }
  void SetIsFeedState(bool value);
  void SetDialogFastCloseBtnEnable(bool enable);
  void SetBackVisible(bool visible);
  void ResetPaintingLayer();
  // isFavorLevelup has an effect only when the other two are true; with showCompleteFavorNum false
  // the method works out for itself whether an animated bar wraps.
  void RefreshFavorInfo(bool showAnimation, bool isFavorLevelup, bool showCompleteFavorNum);
  // Call it before the gain is animated and while AddFavorNum still holds the gain, since the walk
  // back starts from that number.
  void ShowPreFavorInfo();
  /// Nothing on the panel or the portrait answers a touch until `EnableAllUITouch`.
  void DisableAllUITouch();
  void EnableAllUITouch();

  // Favor gains.

  void ShowFavorUp(int addFavor, int heroID, SceneType sceneType, int dialogID, const std::string& clothes);
  // Goes straight to the level-up screen without hearts or bar. overcb may be empty and runs last,
  // after the panel has been told to close.
  void ShowFavorLevelUp(int heroID, SceneType sceneType, int dialogID, Action<> overcb);
  // For a gain while the panel is in use: it stays open afterwards, and isFeed shifts the bar
  // flash to its feeding place.
  void OnHeroFavorUpdate(bool isFeed);
  // Locks touch for the length of the effect; the lock ends before OnFinished runs. An empty or
  // absent list of points gives the default flight.
  void PlayAddFavorEffect(std::optional<std::vector<Vector2>> flyStartPos, Action<> OnFinished);
  // The effect behind the other gain methods. A hero has to be set beforehand, as the steps read
  // their numbers from it.
  void PlayFavorUpEffect(std::optional<std::vector<Vector2>> startPos, Action<> OnFinished, bool isFeed);
  void PlayFavorLevelUpEffect();
  void StopFavorUpEffect();
  void StopFavorLevelUpEffect();
  // Takes down the whole show: home base pause, portrait and panel. EndFavorShow comes here when
  // _isFeedFavorShow is false.
  void FavorUpShowOverCallback();

  // Feeding.

  void OnEnterFeed();
  void OnExitFeed();
  void ShowFeed(int heroID);
  void ShowFoodList();
  void HideFoodList();
  void RefreshFoodList(bool keepSelect);
  void RefreshFavorList();
  void OnFoodClick(Handle<FoodItemView> cell);
  void OnFavorSelect(Handle<FoodFavorView> cell);
  int GetFirstIndex(int baseID) const;
  void OnFeed();
  void RequrestFeed();
  void PlayFavorEffect();
  void OnContinue(bool interrupted);
  void PlayFeedAnimation();
  void OnFeedAnimationComplete(engine::TrackEntry& entry);
  void ShowPinkBack();
  void HidePinkBack();
  void OnCleanMouthDrag(float dragLength);
  void OnCleanMouthDragStop();
  void FeedCleanMouthOver();
  void ExitCleanMouth(bool interrupted);
  void FeedOver();
  void PlayFeedResultEffect();
  void PlayFeedResultEffectFinished();
  const std::vector<std::shared_ptr<Food>>& FoodList() const { return foodList; }
  std::shared_ptr<Food> GetCurrentFood() const { return CurrentFood; }

  // Poking.

  void SetPokeVisable(bool bVisable);
  /// Whether a poke may start.
  bool InvokePoke();
  void HidePoke();
  void ResetPoke();
  void FreshPoke();
  void FreshPokeSlider();
  void RefreshPokeFlowers(bool bEffect);
  void OnPokeUpdate();
  void ReceivePrize(int heroID, bool showEffect);
  void OnPokeRewardFinished();

  // Bound in the template.

  BIND_INACTIVE BIND_NAMED("favorRoot") Handle<Transform> _favorRootTrans;
  BIND_INACTIVE Handle<engine::Button> btnFoodBox;
  BIND_INACTIVE Handle<engine::Button> btnCloseFoodList;
  BIND Handle<engine::Text> favorTitle;
  BIND Handle<engine::Text> fatigueTitle;
  BIND Handle<engine::Text> fatigueRateText;
  BIND Handle<engine::Slider> fatigueSlider;
  BIND Handle<engine::Text> heroName;
  BIND Handle<CBBridgeButton> btnFavorTips;
  BIND Handle<engine::Button> btnFavorDetail;
  BIND_INACTIVE Handle<Transform> favorDetailTrans;
  BIND Handle<engine::Image> imgFavorstage;
  BIND_INACTIVE Handle<engine::Button> btnBack;
  BIND_INACTIVE Handle<engine::Button> DialogFastCloseBtn;
  BIND Handle<engine::Text> foodcon;
  BIND Handle<GridListPanel<FoodFavorView>> gridFavor;
  BIND Handle<GridListPanel<FoodItemView>> gridFood;
  BIND_INACTIVE Handle<UpdateHandle> pokeInfo;
  BIND Handle<engine::Image> imgPoke;
  BIND Handle<engine::Text> txtPokeCount;
  BIND Handle<engine::Text> txtPokeCD;
  BIND Handle<Transform> hua1;
  BIND Handle<Transform> hua2;
  BIND Handle<Transform> hua3;
  BIND Handle<Transform> hua4;
  BIND Handle<Transform> hua5;
  BIND_INACTIVE Handle<engine::Image> imgMask;
  BIND_INACTIVE Handle<engine::CanvasGroup> cgpCleanMouth;
  BIND_INACTIVE Handle<Transform> pettingTips;
  BIND Handle<engine::Text> pettingText;
  BIND_INACTIVE Handle<engine::Image> imgFavorMax;
  BIND Handle<engine::Button> btnFeedHelp;
  BIND Handle<engine::Button> btnLikeHelp;
  BIND_INACTIVE Handle<engine::Canvas> cvsBgMask;
  BIND Handle<Transform> favorNew;
  BIND Handle<RectTransform> Top;
  BIND Handle<engine::Text> txtProgress;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnHide() override;
  void OnShowFromCache() override;
  void OnHideFromCache() override;
  void onActive() override;
  void onUnActive() override;
  void OnDispose() override;
  int GetLayout() const override;

 private:
  void ResetDatas();
  void BackBtnClick();
  void OnDialogFastCloseBtn();
  void UnRegisterEvents();
  void OnHeroDdata(const CBEvent& event);
  void OnUpdateByPokeTouch(const CBEvent& event);
  void OnFeedHelp();
  void OnLikeHelp();
  void ShowHelp(const std::string& key);
  void OnHelpInfoPanelClosed();
  void ShowFatigue();
  void SetLevelText(int level);
  void SetRateText(const std::string& text);
  // Looked up by path at each call and null when the template has no such node, which callers
  // test.
  Handle<engine::Image> FavorBar() const;
  Handle<Transform> HeartGroup() const;
  // wrap sends the bar over the full mark once, however many levels were gained.
  void TweenBar(float rate, bool wrap);
  void OnHeartArrived(bool isFeed, bool isFavorLevelup, Action<> OnFinished);
  void OnBarFlashDone(bool isFavorLevelup, Action<> OnFinished);
  void EndFavorShow(Action<> OnFinished);
  // Static with a handle to the panel as a parameter, so the coroutine keeps its own handle across
  // the waits instead of a bare this pointer.
  static Routine FavorLevelupCoroutine(Handle<PaintingPanel> self, bool isFavorLevelup, Action<> OnFinished);
  // onClose runs at once if the screen cannot be opened, so it must not count on a delay.
  void OpenFavorUpPanel(Action<> onClose);
  // The shows themselves, once the home base is paused.
  void ShowFavorUpNow(int addFavor, int heroID, SceneType sceneType, const std::string& clothes);
  void ShowFavorLevelUpNow(int heroID, SceneType sceneType, Action<> overcb);
  void OnFeedResult(int feedStatus);
  void EndMeal();
  void PlaceChibi(Handle<SpineAnimationMono> chibi, const std::string& holder, int order);
  void OnHeroineChibi(Handle<SpineAnimationMono> chibi);
  void OnPartnerChibi(Handle<SpineAnimationMono> chibi);
  void PlayHeadEffect(Handle<SpineAnimationMono> chibi, float length);
  void StartWipe();
  void ShowGrains(bool show, int upTo);
  void OnPokeReward(const Game::PokeResultData& data, bool showEffect);
  static Routine GetFavorCoroutine(Handle<PaintingPanel> self, int addFavor, std::vector<std::string> tipsList,
                                   bool showEffect);
  bool HasCleanMouthEvent() const;
  Handle<GameObject> FoodStage(const std::string& path) const;
  int CanvasOrder() const;

  int heroID = 0;
  std::shared_ptr<Hero> hero;
  Handle<Transform> _trans;
  Handle<engine::CanvasGroup> _groupPanel;
  Handle<GameObject> _feedAnimation;
  Handle<SpineAnimationMono> _leftSDAnimation;
  Handle<SpineAnimationMono> _rightSDAnimation;
  float _cleanDragLengthSum = 0;
  PortraitEffects::Playing _favorUpEffect;
  PortraitEffects::Playing _favorLevelUpEffect;
  // Stopped together with _favorUpEffect by StopFavorUpEffect, while _favorLevelUpEffect has a
  // stop of its own.
  PortraitEffects::Playing _favorUpSliderEffect;
  std::array<Handle<Transform>, 5> m_flowers;
  PortraitEffects::Playing m_playFeedResultEffect;
  bool isOpenFavor = false;
  bool isOpenFeed = false;
  bool _isFeedState = false;
  int status = 0;
  std::array<std::string, 3> loveEffects;
  std::shared_ptr<Food> CurrentFood;
  const FoodConfig* curFoodConfig = nullptr;
  Handle<GameObject> rfmLikeEffect;
  // True when the gain is shown on a panel in use, false when the panel was opened for the show
  // and is to be closed at its end.
  bool _isFeedFavorShow = false;
  // Set by the first Show of an opening, cleared by ResetDatas.
  bool isShow = false;
  std::array<std::string, 3> likeHateEffect;
  // Start points of the hearts, local to their group, when the caller gives none; the index of a
  // point is the number of its heart.
  std::array<Vector2, 5> _TmpFlyStartPos;
  // Filled while a level-up is being shown; the routine empties it itself just before it opens the
  // level-up screen, and OnDispose stops it if still filled.
  RoutineHandle _favorLevelupCoroutineID;
  // The touch areas from before the lock. A value here means a lock is on, and the portrait gets
  // them back when it ends.
  std::optional<int> _preTouchArea;
  std::vector<std::shared_ptr<Food>> foodList;
  int unlockFoodCount = 0;
  const FoodConfig* loveFood = nullptr;
  int pokePoint = 0;
  int pokeCount = 0;
  float cdTime = 0;
  float oldCDTime = -1;
  /// The added canvas of the close-up of a critical level-up.
  Handle<engine::Canvas> criticalCanvas;
};

}  // namespace vorda
