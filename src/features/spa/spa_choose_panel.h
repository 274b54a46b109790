// The spa's heroine choice: who can bathe, who bathes, and the way out of a bath.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "features/spa/spa_mgr.h"
#include "net/records/spa_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Animator;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class CBBridgeLabel;
class Hero;
class SDAgent;
struct CBEvent;

/// Lists the heroines who can take a stay, with their fatigue, favor and whether they are busy; a tap proposes one
/// for the first free post, withdraws a proposal or opens a heroine who bathes. It shows the spa's counters and the
/// shower gel's countdown, plays the portrait of a stay's start, and runs the way out: the preview of what leaving
/// now gives, its confirmation, and the finish. While it is shown the hub is in spa mode.
class SpaChoosePanel : public CBBridgePanelBase {
 public:
  class SpaChooseView : public GridItem<SpaCard, SpaChoosePanel> {
   public:
    using GridItem::Refresh;
    void Refresh(std::shared_ptr<SpaHangData> lhd, const CardConfig* card);
    void ShowFavor(const SpaCard& sc);

    BIND Handle<engine::Image> head;
    BIND Handle<engine::Image> headSpa;
    BIND_INACTIVE Handle<GameObject> spaing;
    BIND_INACTIVE Handle<GameObject> tishi;
    BIND Handle<CBBridgeButton> button;
    BIND Handle<engine::Text> debug;
    /// The fatigue bar, with its parts "textvalue", "Fill Area/Fill" and "lv".
    BIND Handle<engine::Slider> pilaodu;
    BIND Handle<engine::Text> name;
    BIND_INACTIVE Handle<GameObject> WorkingMask;
    BIND Handle<engine::Image> WorkingImg;
    BIND_INACTIVE Handle<GameObject> _statusbg;
    BIND Handle<engine::Text> _statustext;
    BIND_INACTIVE Handle<GameObject> _spabg;
    BIND Handle<engine::Text> _duringtext;
    BIND Handle<engine::Text> _exp;
    BIND Handle<engine::Text> _favortext;
    BIND_INACTIVE Handle<GameObject> MaskImage;

    Handle<SDAgent> sda;
    /// Set once this cell has turned a chibi dizzy; never cleared.
    bool isyun = false;
    float During = 0;
    std::shared_ptr<SpaHangData> _lhd;
    std::shared_ptr<Hero> _heroData;
    const CardConfig* _card = nullptr;
    std::string errmsd;

   protected:
    void OnReady() override;
    void OnData() override;
    void onUpdate() override;

   private:
    void OnButton();
    void ShowOver(bool over);
  };

  /// Rebuilds the counters and the list.
  void RefreshFoodList();
  void FullHint(const std::string& hint);
  /// The portrait of the start of her stay.
  void Play(int heroid);
  /// The way out of the slot's stay; `brpc` asks for the preview at once.
  void EnterExitStatus(std::shared_ptr<SpaHangData> hd, bool brpc);
  void EnterSPaEnter();
  /// What her stay has given back of her fatigue so far, as the screen estimates it.
  static int FatigueRecover(const Hero* h, int During);

  BIND Handle<CBBridgeButton> btnClose;
  BIND_INACTIVE Handle<CBBridgeButton> btnClosePaintingMgr;
  /// The popup's close button, which the back key presses, cancels it.
  BIND_PATH("spachuyu/dialog/btnClose") Handle<CBBridgeButton> btnCloseSpa;
  BIND Handle<CBBridgeButton> btnCloseexit;
  BIND Handle<CBBridgeButton> tipsButton;
  BIND Handle<CBBridgeLabel> person;
  BIND Handle<GridListPanel<SpaChooseView>> gridHero;
  BIND Handle<CBBridgeLabel> FullText;
  BIND Handle<engine::Text> tipsspeed;
  BIND Handle<engine::Text> tipspoint;
  BIND Handle<engine::Text> numtip;
  BIND Handle<engine::Text> spatimetop;
  BIND_INACTIVE Handle<GameObject> spaStart;
  BIND_INACTIVE Handle<GameObject> daojishi;
  BIND_PATH("daojishi/name") Handle<engine::Text> daojishiName;
  BIND_PATH("daojishi/ItemBase") Handle<RectTransform> daojishiItem;
  BIND Handle<engine::Text> daojishitime;
  BIND Handle<GameObject> enterspa;
  BIND Handle<GameObject> tips;
  BIND_INACTIVE Handle<GameObject> exittop;
  BIND_INACTIVE Handle<GameObject> HairObj;
  BIND_INACTIVE Handle<GameObject> spachuyu;
  BIND Handle<engine::Text> during;
  BIND_PATH("spachuyu/dialog/Viewport") Handle<engine::Image> Viewport;
  BIND Handle<engine::Text> favorvalueadd;
  BIND Handle<engine::Text> pilaovalueadd;
  BIND_INACTIVE Handle<engine::Text> shorttime;
  BIND Handle<CBBridgeButton> exitButton;
  BIND Handle<CBBridgeButton> spachuyuBG;
  BIND Handle<CBBridgeButton> spachuyuok;

  Handle<engine::Animator> _Animator;
  float _ddd = -1;
  std::shared_ptr<SpaHangData> _HangData;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
  void OnHide() override;
  /// Kept until the scene changes, it shows and hides from its cache as it does when made.
  void OnShowFromCache() override;
  void OnHideFromCache() override;
  void OnDispose() override;
  void onUpdate() override;

 private:
  void HeaderTexts();
  void onCloseClick();
  void onClosePaintingMgr();
  void onCloseExitClick(const CBEvent& e = {});
  void onExitClick(const CBEvent& e = {});
  void onCancelExitClick(const CBEvent& e = {});
  void onspachuyuok();
  void updateShowerGel(const CBEvent& e);
  void SpaOutCallBack(const std::optional<Game::HangTryData>& data);
  /// Zooms the spa camera out; `cb` is not used.
  void Reset(Action<bool> cb);
  void ExitExitStatus();
  void dcend(bool isInterrupted);
  Routine _dis();
  void Updategel();
  void CancelGuides();
  void ShowPaintingPanel(bool shown);
};

}  // namespace vorda
