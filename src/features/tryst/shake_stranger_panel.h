// The tryst screen: the heroines who can be invited, one heroine's trysts, the invitation and the meeting it leads to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "features/tryst/tryst_rows.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Dropdown;
class Image;
class RawImage;
class Slider;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class CProcess;
class SpineAnimationMono;
class TrystBackGroundIconConfig;
class TrystConfig;

class ShakeStrangerPanel : public CBBridgePanelBase {
 public:
  /// A heroine of the invitation list; a tap opens her trysts, or says why she cannot go.
  class ActView : public GridItem<ActData, ShakeStrangerPanel> {
   public:
    BIND_INACTIVE Handle<GameObject> NoYaoYue;
    BIND_INACTIVE Handle<GameObject> txtNoCount;
    BIND_INACTIVE Handle<GameObject> txtNoJinLi;
    BIND Handle<engine::Text> valueCount;
    BIND Handle<engine::Image> imgHero;
    BIND Handle<engine::Text> txtName;
    BIND Handle<engine::Image> process;
    BIND Handle<engine::Text> value;
    BIND Handle<CBBridgeButton> button;

   protected:
    void OnReady() override;
    void OnData() override;

   private:
    void OnButton();
  };

  /// One of her trysts, with what it gives.
  class ActViewYaoYue : public GridItem<ActDataYaoYue, ShakeStrangerPanel> {
   public:
    BIND Handle<engine::Text> txtStroyName;
    BIND Handle<engine::Text> txtStroyNameUnLock;
    BIND Handle<engine::Text> txtActivityValue;
    BIND Handle<engine::Text> txtFavorAdd;
    BIND_INACTIVE Handle<GameObject> imgNormal;
    BIND_INACTIVE Handle<GameObject> imgLock;
    BIND_INACTIVE Handle<GameObject> ImageNew;
    BIND_INACTIVE Handle<GameObject> ImageFinish;
    BIND_INACTIVE Handle<UList<ItemTips>> itemList;

   protected:
    void OnData() override;
  };

  void FreshAct(int heroRace);
  void OnShowYaoYue(int hid);
  void OnHideYaoYue();
  /// The back button's way from her trysts to the heroine list.
  void OnBack();
  /// Runs after each switch between the two views; it has nothing to do of its own.
  void OnBindData();
  /// The push of the tryst that the server chose.
  void SendRPCCallback(int trystID);
  /// Her trysts, rebuilt.
  void FreshActYaoYue(int hid);
  void RefreshFavorInfo(int hid);

  // The meeting.
  void PlayAnimation();
  void RestImgPostion();
  void AnimationUpdate();
  void YaoYueCompleteCallback(Handle<CProcess> process);
  void YaoYueCloseCallback(Handle<CProcess> process);
  /// Resumes the home base when the tryst's story cannot be made.
  void SeeSBCloseDelegate(Handle<CProcess> process);
  /// Plays the tryst's story; one that cannot be made ends the meeting at once.
  void StartStory();
  // Its timed steps, in their order; each waits, then acts.
  Routine StartPlayAnimation();
  Routine AnimationFinish();
  Routine StartImageLove();
  Routine WaitAnimation();
  /// Floats `msg` after `s` seconds.
  Routine PlayeTips(std::string msg, float s);

  BIND Handle<CBBridgeButton> BtnClose;
  BIND_INACTIVE Handle<CBBridgeButton> BtnBack;
  BIND Handle<CBBridgeButton> ButtonYaoYue;
  BIND Handle<CBBridgeButton> btnGaiden;
  BIND Handle<CBBridgeButton> helpinfo;
  BIND Handle<CBBridgeButton> btnCloverPlus;
  BIND Handle<CBBridgeButton> btnZhaorenCloverPlus;
  BIND Handle<engine::Dropdown> dpdClass;
  BIND Handle<engine::Text> CaptionText;
  BIND_INACTIVE Handle<GameObject> dropImage;
  BIND_INACTIVE Handle<GameObject> redpoint;
  BIND Handle<GameObject> yaoyue;
  BIND_INACTIVE Handle<GameObject> yaoyuewushi;
  BIND Handle<GameObject> TL;
  BIND Handle<GameObject> BL;
  BIND Handle<RectTransform> ArtistContent;
  BIND_INACTIVE Handle<RectTransform> ArtistContentHero;
  BIND Handle<engine::Text> heroName;
  BIND Handle<engine::Text> favorLevel;
  BIND Handle<engine::Slider> favorSlider;
  BIND Handle<engine::Text> favorRate;
  BIND Handle<engine::Slider> fatigueSlider;
  BIND Handle<engine::Text> fatigueRate;
  BIND Handle<engine::Text> txtFatigueCost;
  BIND Handle<engine::Text> heroYaoYueCount;
  BIND Handle<GridListPanel<ActView>> gridHero;
  BIND Handle<GridListPanel<ActViewYaoYue>> yaoyueGrid;

  // The meeting's overlay.
  BIND_INACTIVE Handle<GameObject> zhaoren;
  BIND Handle<engine::RawImage> RawImage1;
  BIND_INACTIVE Handle<engine::RawImage> RawImage2;
  BIND_INACTIVE Handle<RectTransform> ImageLove;
  BIND Handle<engine::Image> ImageAnimationOne;
  BIND Handle<engine::Image> ImageAnimationTwo;
  BIND Handle<engine::Image> ImageAnimationThree;

  std::vector<TrystConfig*> m_listTrystConfig;
  int m_HeroID = 0;
  const TrystConfig* m_TryC = nullptr;
  bool isCanClick = true;
  float lockTime = 1.5f;
  float currentTime = 0;

  const TrystBackGroundIconConfig* m_BgIconData = nullptr;
  std::vector<Handle<engine::Image>> m_ArrImg;
  int imageIndex = 0;
  int executeCount = 0;
  bool m_StartPlayNextBg = false;
  /// The meeting of `m_TryC` has ended; a story that both fails and reports its end ends it once.
  bool meetingOver = true;
  Handle<SpineAnimationMono> sdSpine;
  Handle<SpineAnimationMono> sdSpine2;

 protected:
  void OnReady() override;
  void OnShow() override;
  void onUpdate() override;

 private:
  void Init();
  void ReLoad(int hid, Handle<RectTransform> artist);
  void UpdateDropDownItem();
  void onValueChanged(int index);
  void OnClose();
  void OnYaoYue();
  /// The side stories' board.
  void OnGaiden();
  void OnScrollHeroes(float value);
  void ScrollPicture(int index);
  void OnPictureMoved();
};

}  // namespace vorda
