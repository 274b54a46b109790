// The screen after a battle: the title and the heroine at the centre of the team, the star conditions, the cards'
// experience, the drops and the ways out.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Animator;
class BlurEffect;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace vorda {

class AnimationEventController;
class CBAnimatorBase;
class CBBridgeButton;
class FinishPanelLevelUp;
class FinishPanelReward;

/// The drops and the exit buttons, on the object that also carries the reward section.
class AccountsCell : public Component {
 public:
  /// Starts the reward flight, once per result. Without `onDone` the exits show when it ends.
  void OnCatDone(Action<bool> onDone);
  void EnableButtonGroup(bool flag);

  /// The child "backSelected" when the template gives one; a tap on it does nothing.
  Handle<GameObject> backSelected;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  Handle<GameObject> ButtonGroup;
  /// The reward section on this object, taken each time it is enabled.
  Handle<FinishPanelReward> _FinishPanelReward;
  bool _oncatdone = false;
};

/// Advances only on the events that the clips of its animator raise, on taps of its tap area, and on the end of the
/// experience and reward animations; see the template for the clips.
class FinishPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// What a tap does next.
  enum class PlayState { None = 0, ShowStar = 1, ShowChara = 2 };

  /// Opens the panel over a finished battle, with a heroine of the team at its centre.
  static Handle<FinishPanel> Show(int center);

  /// Prepares the heroine at `center` of the battle's heroes and starts the sequence.
  void SetLihui(int center);
  /// The arena's reduced form, after `SetLihui`.
  void PVPShowCard();
  /// Plays at once the state that follows "finish" on the default layer; its length in seconds.
  float MaskFinish();
  engine::Routine CharaterExit();

  void onAnyClick();
  void onBackHome();
  void onGoAccident();
  void onTryAgain();
  void onSkipClick();

  PlayState State() const { return _State; }
  int Center() const { return _Center; }

  /// Set by the arena's result screen around the opening: the activation then skips its set-up.
  static inline bool skipActive = false;

  BIND Handle<FinishPanelLevelUp> characterExp;
  BIND Handle<AccountsCell> accounts;
  BIND_INACTIVE Handle<CBBridgeButton> anyClick;
  BIND Handle<engine::Image> shengli;
  BIND Handle<CBBridgeButton> backHome;
  BIND_INACTIVE Handle<CBBridgeButton> BtnGoAccident;
  BIND_INACTIVE Handle<CBBridgeButton> BtnTryAgain;
  BIND_INACTIVE Handle<GameObject> walkertips;
  BIND Handle<engine::Text> txtwalkertips;
  BIND Handle<engine::Text> txtStamina;
  BIND Handle<Transform> character;
  BIND_INACTIVE Handle<engine::Image> artist;
  BIND_INACTIVE Handle<GameObject> Dlg;
  BIND Handle<engine::Text> txtDlgCOnent;
  BIND Handle<engine::Text> txtDlgname;
  BIND Handle<CBBridgeButton> skipClick;
  BIND_INACTIVE Handle<GameObject> tips;
  BIND Handle<engine::Text> txtTipsTitle;
  BIND Handle<engine::Text> txtTipsContent;
  BIND_INACTIVE Handle<engine::Text> txtFailEnergyTips;
  BIND Handle<engine::Image> imgCharaName;
  BIND Handle<engine::Text> txtCvName;
  BIND_INACTIVE Handle<Transform> challengeTemp;
  BIND Handle<Transform> transChanllege1;
  BIND Handle<Transform> transChanllege2;
  BIND Handle<Transform> transChanllege3;
  BIND_INACTIVE Handle<Transform> giftTemp;
  BIND_INACTIVE Handle<GameObject> Win;
  BIND Handle<Transform> leftBuff01;
  BIND Handle<Transform> leftBuff02;
  BIND Handle<Transform> rightBuff01;
  BIND Handle<Transform> rightBuff02;
  BIND Handle<Transform> rightBuff03;
  BIND_INACTIVE Handle<Transform> expVipAdd;
  BIND_INACTIVE Handle<Transform> startGiftGoldAdd;
  BIND_INACTIVE Handle<Transform> goldPotionAdd;
  BIND_INACTIVE Handle<Transform> expPotionAdd;
  BIND_INACTIVE Handle<Transform> favorPotionAdd;
  BIND Handle<engine::Text> txtGoldPotionAdd;
  BIND Handle<engine::Text> txtExpPotionAdd;
  BIND Handle<engine::Text> txtFavorPotionAdd;
  BIND_SELF Handle<engine::Animator> _Animator;
  BIND_SELF Handle<CBAnimatorBase> _CBAnimatorBase;
  /// Hosts the trader's countdown.
  BIND_SELF Handle<AnimationEventController> _Controller;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void onActive() override;
  void onUnActive() override;
  void OnDispose() override;
  void OnShow() override;
  void OnAnimatorEvent(const std::string& eventName) override;

 private:
  /// Switches the screen's blur off and gives the battle camera one, off, for the result.
  void TakeBlurs();
  bool Won() const;
  std::string TitlePath() const;
  void ShowTryAgain();
  void ShowTime(const std::string& text);
  void PlayTitle();
  void ShowStar();
  void FillStarItems();
  void FillStarItem(int index, Handle<Transform> item);
  void PlayStar(int n);
  void StarEffectActive(int n);
  void ShowCard();
  void PlayCardLevelUp();
  void Playrewards();
  engine::Routine PlayChara();
  engine::Routine ExpCard();
  void ShowGoldAddTip();
  void ShowVipExpAddTip();
  void ShowPotionEffectInfo();
  void PlaceBadge(Handle<Transform> badge, Handle<Transform> slot);
  void ShowFailTips();
  bool IsAutoExploration() const;

  int leftCount = 0;
  int rightCount = 0;
  std::vector<Handle<Transform>> leftBuffList;
  std::vector<Handle<Transform>> rightBuffList;
  std::string _CharaPingyinName;
  std::string _SoundId;
  int _Center = 0;
  PlayState _State = PlayState::None;
  std::vector<Handle<GameObject>> chanllegeList;
  std::vector<Handle<Transform>> starEffectRootList;
  Handle<Transform> characterSpnie;
  Handle<engine::BlurEffect> _BlurStage;
};

}  // namespace vorda
