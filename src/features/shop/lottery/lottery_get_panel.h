// What a draw gave, and the common screen that presents a card newly gained elsewhere. The reveal itself is played by
// the script `LotteryAnimation`; this panel prepares what it reads, fills the card being presented, and lays out the
// final grid of results.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/text/text.h"
#include "net/records/gacha_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace vorda {

class Card;
class CardConfig;
class CBBridgeButton;
class LotteryConfig;
class LotteryGetPanel;

/// A cell of the final grid: one drawn entry, with its card when it is one.
class LotteryDataItem : public GridViewItem<Game::LotteryData, LotteryGetPanel> {
 public:
  BIND_INACTIVE Handle<engine::Image> imgNew;
  BIND Handle<engine::Image> imgFrameBg;

  void AddClickEvent(Action<Handle<LotteryDataItem>> handler);
  void onSelectedSelf();

  /// The card of the entry; none for an item that is no card.
  CardConfig* card = nullptr;
  /// Its place in the grid: the digits of its object's name.
  int index = 0;

 protected:
  void OnData(const Game::LotteryData& entry) override;

 private:
  Signal<Handle<LotteryDataItem>> _onClick;
  Handle<GameObject> cardWidget;
};

/// On the reveal's animated object: an animation event says when the OK and again buttons have come.
class LotteryGetAnimationEvent : public Component {
 public:
  void ShowOkAgainBtn();

 protected:
  void OnDisable() override;
};

/// The reveal's default timings (seconds) and positions, which the script reads.
class LotteryTimeLine : public Component {
 public:
  Vector2 dlgPos1{0, 145}, dlgPos2{0, -168};
  Vector2 btnOkPos1{458, -335}, btnOkPos2{458, -600};
  Vector2 btnAgainPos1{233, -335}, btnAgainPos2{233, -600};
  Vector2 uiLeftTopPos1{91, -29}, uiLeftTopPos2{-350, -29};
  Vector2 uiLeftBottomPos1{68, 30}, uiLeftBottomPos2{-350, 30};
  Vector2 uiRigthTopPos1{-87, -29}, uiRigthTopPos2{320, -29};
  Vector2 uiRigthBottomPos1{-64, 30}, uiRigthBottomPos2{320, 30};
  Vector2 btnshuxingopenPos1{91, 68}, btnshuxingopenPos2{91, -168}, btnshuxingopenPos3{-191, 68};
  float bgFadeIn = 1, raiseHand = 1.3f, explosive = 1.8f, fullScreenLight = 4.3f, uiImgMoveIn = 2;
  float loopLight = 2.5f, loopLight1 = 2, loopFadeIn = 0.5f, loopScale = 0.5f, loopWait = 1, loopWait1 = 1;
  float talkWait = 0.5f, talkLight = 0.5f, talkFadeDelay = 1.5f, talkFadeDelay2 = 1, talkFade = 2, talkMoveIn = 0.2f;
  float sdFadeIn = 1, sdWait = 0, sdWait1 = 3, sdWaitEmogi = 1, sdWaitEmogi2 = 1, sdWaitEmogi3 = 1, sdUIFadeIn = 1;
  float listFadeIn = 0.3f, finishUIWait = 0.1f, finishUIWait2 = 1, finishUIFadeIn = 1;
  float itemRotateTime1 = 0.2f, itemRotateTime2 = 0.1f, itemEffScaleTime1 = 0.2f, itemEffScaleTime2 = 0.1f;
  Vector3 itemRotate1{0, 290, 0}, itemRotate2{0, 390, 0};
  Vector3 itemEffScale1{0.8f, 0.8f, 0.8f}, itemEffScale2{1.2f, 1.2f, 1.2f};
  Vector3 gridPos{-447, 154, 0}, gridPos2{-156, -18, 0};
};

/// Opened by the draw screen, by the UI manager's own draw result, or by `ShowGetCard`. Its callbacks run when it is
/// disposed of: the draw screen's close callback first, then the one of `SetCloseCallback`.
class LotteryGetPanel : public CBBridgePanelBase {
 public:
  /// Presents one card gained outside a draw; nothing, and the callback is dropped, while a reveal is open.
  static void ShowGetCard(int itemID, bool isNewCard, bool isUnlockFunc, Action<> callback = nullptr);

  /// Prepares a draw's result and starts the script's reveal.
  void Init(const LotteryConfig* data, const Game::LotteryDataList& itemList, Action<> againDelegate,
            Action<> closeDelegate);
  void SetCloseCallback(Action<> callback);
  /// Prepares a single card and starts the script's reveal of it.
  void PlayNewCard(int cardID, bool isNew, bool openHonjin);
  /// Fills the detail of the card being presented; the script calls it.
  void LoadCard(CardConfig* cardConfig);
  /// Lays out the final grid; the script calls it at the end of the reveal.
  void FinishAnimator();
  void onCardClick(Handle<LotteryDataItem> target);

  /// Her portrait, which the script shows.
  BIND Handle<engine::RawImage> lihui;
  BIND Handle<engine::Image> imgCardRarityType;
  BIND Handle<engine::Image> imgCardRarityType1;
  BIND Handle<engine::Image> texName;
  BIND Handle<engine::Image> texStar;
  BIND Handle<engine::Text> txtName1;
  BIND Handle<engine::Image> texSpicon;
  BIND Handle<engine::Image> texSpicon1;
  BIND Handle<engine::Text> txtDlgname;
  BIND Handle<engine::Text> txtDlgCOnent;
  BIND_INACTIVE Handle<GridViewPanel<LotteryDataItem>> cardViewList;
  BIND Handle<CBBridgeButton> btnShare;
  BIND Handle<engine::Text> txtcardtype;
  BIND Handle<engine::Text> txtcardtype1;
  BIND Handle<engine::Image> AtkLevelImg;
  BIND Handle<engine::Image> HPLevelImg;
  BIND Handle<engine::Image> PhyDefLevelImg;
  BIND Handle<engine::Image> MagDefLevelImg;
  BIND Handle<engine::Text> txtAtk;
  BIND Handle<engine::Text> txtHP;
  BIND Handle<engine::Text> txtPhyDef;
  BIND Handle<engine::Text> txtMagDef;
  BIND Handle<engine::Image> Position;
  BIND Handle<engine::Text> txtPos;
  BIND Handle<engine::Text> txtPos1;
  BIND Handle<Transform> sdpos;

  Action<> _closeDelegate;
  Action<> _OnClose;
  const LotteryConfig* _currentLotteryConfig = nullptr;
  Game::LotteryDataList _itemList;
  std::vector<CardConfig*> cardConfigList;
  /// The owned card of each entry of `cardConfigList`, where there is one.
  std::vector<std::shared_ptr<Card>> cardList;
  bool isTen = false;
  int dlgIndex = 0;
  float totalTime = 0;

  Vector3 itemRotate1{0, 290, 0}, itemRotate2{0, 390, 0};
  float itemRotateTime1 = 0.2f, itemRotateTime2 = 0.1f;
  Vector3 itemEffScale1{0.8f, 0.8f, 0.8f}, itemEffScale2{1.2f, 1.2f, 1.2f};
  float itemEffScaleTime1 = 0.2f, itemEffScaleTime2 = 0.1f;
  /// Where the grid stands for several entries, and for one.
  Vector3 gridPos{-447, 154, 0}, gridPos2{-156, -18, 0};

 protected:
  void OnReady() override;
  void OnDispose() override;
  int GetLayout() const override;

 private:
  void BindCells();
  /// The card, and the owned card, of each entry of the result that has one.
  void ListCards();
  void ShowSkill(Handle<engine::Image> icon, int skillID);
  void ShowChibi(const CardConfig& cardConfig);
  /// False when the cell is gone, which ends the layout.
  bool AddRarityEffect(Handle<LotteryDataItem> cell);

  Action<> _againDelegate;
  CardConfig* card = nullptr;
  int currentIndex = 0;
  int dlglenght = 0;
  bool showAnimatorFromShop = false;
  std::vector<Handle<LotteryDataItem>> boundCells;
};

}  // namespace vorda
