// The errand board: heroines sent from numbered slots on timed side stories, a companion beside each slot, the job
// chooser with its tiers, the heroine chooser with its time options, and the start and finish presentations.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "design/items/item.h"
#include "engine/scene/routine.h"
#include "home/gaiden/gaiden_center.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CardSeriesDesign;
class CBBridgeButton;
class Hero;
class HonJinConfig;
class HonjinGaidenAwardConfig;
class HonjinGaidenConfig;
class HonjinGaidenPosUnlockConfig;
class ItemTips;
struct CBEvent;

/// Shows the slots as the side-story center holds them and sends the requests; the server's pushes refresh it.
class PrincessDailyPanel : public CBBridgePanelBase {
 public:
  /// One dispatch slot of the list.
  struct GaidenCell {
    /// From the record that the center holds under the position, if any.
    static GaidenCell At(int pos);

    int _Pos = 0;
    GaidenCenter::Slot _LocalHangData;
    GaidenCenter::GaidenCellT _GaidenCellT = GaidenCenter::GaidenCellT::Lock;
    /// Seconds left of a running job; -1 without a record.
    float _beginTime = -1;
    /// The companion place's record.
    GaidenCenter::Slot _CanData;
  };

  /// One job of the job chooser.
  struct GaidenConfigCell {
    /// Below 0 when this job comes first: unlocked before locked, free before in progress, then by the tab's order;
    /// 0 for a tie, which the list keeps in any order.
    int CompareTo(const GaidenConfigCell& other) const;

    int _GaidenID = 0;
    int _Order = 0;
    bool _isdoing = false;
    bool _islock = false;
  };

  /// One heroine of the heroine chooser.
  struct GaidenSDCell {
    /// Below 0 when this heroine comes first: the one already set, free, rested, not a helper, then the less tired;
    /// 0 for a tie, which the list keeps in any order.
    int CompareTo(const GaidenSDCell& other) const;

    const CardSeriesDesign* _cc = nullptr;
    const HonJinConfig* _hjc = nullptr;
    std::shared_ptr<Hero> _hero;
    const HonjinGaidenConfig* _HGC = nullptr;
    bool isNPC = false;
    bool isBusying = false;
    bool isLow = false;
    bool isGOUGOU = false;
  };

  /// One heroine of the help list.
  struct GaidenSDHelpCell {
    const CardSeriesDesign* _cc = nullptr;
    bool _isGet = false;
  };

  /// A slot, in one of its four faces, with its companion part.
  class GaidenCellView : public GridItem<GaidenCell, PrincessDailyPanel> {
   public:
    /// Starts the reward popup of a claim, a little after its answer.
    void Gaiden_AWARD(ItemList rewardList);
    /// The reward popup itself: waits a little, then shows the list, if it holds anything.
    Routine _award(ItemList rewardList);

    BIND_INACTIVE Handle<GameObject> imgEmpty;
    BIND_INACTIVE Handle<GameObject> imgNormal;
    BIND_INACTIVE Handle<GameObject> imgFinish;
    BIND_INACTIVE Handle<GameObject> imglock;
    BIND_INACTIVE Handle<GameObject> TxtRewardFavor;
    BIND_INACTIVE Handle<UList<ItemTips>> NormalRewarditemList;
    BIND_INACTIVE Handle<UList<ItemTips>> FinishRewarditemList;
    BIND Handle<GameObject> imgCan;

   protected:
    void OnReady() override;
    void OnData() override;
    void onUpdate() override;

   private:
    void ShowEmpty();
    void ShowRunning(const Game::HonjinGaiden& slot);
    void ShowFinished(const Game::HonjinGaiden& slot);
    void ShowLocked();
    /// The title, the place and her head, as the running and the finished face show them.
    void ShowJob(Handle<GameObject> face, const Game::HonjinGaiden& slot);
    void OnDataCan();
    void TellGuide() const;

    void OnAdd();
    void OnGiveUp();
    void OnFinishNow();
    void OnClaim();
    void onCanClick();
    void OnRecall();

    /// What the claim of the finished face gives, as it showed it.
    ItemList claimList;
  };

  /// A job with its tiers.
  class GaidenConfigCellView : public GridItem<GaidenConfigCell, PrincessDailyPanel> {
   public:
    BIND Handle<GameObject> imgNormal;
    BIND_INACTIVE Handle<GameObject> imglock;
    BIND_INACTIVE Handle<GameObject> imgDoing;
    BIND Handle<RectTransform> daily_chose;

    /// Takes their actions from the tier buttons, which then do nothing.
    void ClearTierActions();

   protected:
    void OnData() override;

   private:
    void ShowHeader(const HonjinGaidenConfig& tier);
    void ShowProgressDialog(int tierIndex) const;

    // As the binding leaves them, for the progress dialog.
    int level = 1;
    int threshold = 0;
    int finishes = 0;
  };

  /// A heroine who might go.
  class GaidenSDCellView : public GridItem<GaidenSDCell, PrincessDailyPanel> {
   public:
    BIND Handle<CBBridgeButton> btnIcon;
    BIND Handle<engine::Image> imgIcon;
    BIND_INACTIVE Handle<GameObject> imgSelect;
    BIND_INACTIVE Handle<engine::Image> imgBusying;
    BIND_INACTIVE Handle<GameObject> imgLow;
    BIND_INACTIVE Handle<GameObject> imgbuzu;
    BIND_INACTIVE Handle<GameObject> imggougou;
    BIND Handle<engine::Image> process;
    BIND Handle<engine::Text> value;
    BIND Handle<engine::Image> lv;

   protected:
    void OnReady() override;
    void OnData() override;

   private:
    void OnTap();
  };

  /// A heroine who can do the job, owned or not.
  class GaidenSDHelpCellView : public GridItem<GaidenSDHelpCell, PrincessDailyPanel> {
   public:
    BIND Handle<engine::Image> imgIcon;
    BIND_INACTIVE Handle<GameObject> xuanrenbangzhulock;

   protected:
    void OnData() override;
  };

  PrincessDailyPanel();

  // What the side-story center, the home base and the incident manager call while the panel is open.
  void RefreshData();
  void CloseGaidenChoose(bool success);
  void CloseGaidenSD(bool success);
  /// After a start, a claim or a give-up the panel shows its slots again.
  void CloseChoosers();
  void ShowFinishTip(bool flag);
  void ShowStartTip();
  void ShowActiveAdd(int numadd);
  /// Shows the activity gain stored last, for a second.
  Routine _ShowAA();
  /// The finish of a claim on the open panel: its tip, then the activity gained, then the slots again.
  static Routine ShowClaim();

  // Shared by the slots, the companion places and the choosers.
  void OpenGaidenChoose();
  void OpenGaidenSD(const HonjinGaidenConfig* hgc, int pos);
  void onClick(Handle<GaidenSDCellView> target);
  void Openbestbuy(int pos);
  void OpenGoumaiConfig(int pos);
  void Closebestbuy();
  void buycallback(bool suc);
  /// The answer to the start request: the request sent, or nothing when it was refused.
  void Gaiden_Start(const std::optional<Game::GaidenStartReq>& gsr);

  // The start presentation.
  float ShowPreStage();
  void ShowStage();
  static Routine _start(float wait);
  Routine DelayDone(float wait);

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<CBBridgeButton> btnTryst;
  BIND Handle<GridListPanel<GaidenCellView>> neizhi;

  // The job chooser.
  BIND_INACTIVE Handle<GameObject> xuanneizhiRoot;
  BIND Handle<GridFormPanel<GaidenConfigCellView>> xuanneizhi;
  BIND_INACTIVE Handle<CBBridgeButton> xuanneizhibtnBack;
  BIND Handle<RectTransform> honjingroup;

  // The heroine chooser.
  BIND_INACTIVE Handle<GameObject> xuanren;
  BIND Handle<CBBridgeButton> xuanrenbtnBlank;
  BIND Handle<CBBridgeButton> btclose;
  BIND Handle<engine::Text> xuanrenTitle;
  BIND Handle<engine::Text> xuanrenPlace;
  BIND Handle<RectTransform> timegroup;
  BIND Handle<engine::Text> txtFatigueCostSD;
  BIND Handle<engine::Text> txtFatigueCostSDTitle;
  BIND Handle<engine::Text> txtActivityAddSD;
  BIND Handle<RectTransform> xuanrenaward;
  BIND_INACTIVE Handle<GameObject> awardReduce;
  BIND Handle<GridFormPanel<GaidenSDCellView>> xuanrengridCard;
  BIND_INACTIVE Handle<GameObject> EmptyHint;
  BIND_INACTIVE Handle<GameObject> arrow;
  BIND Handle<CBBridgeButton> bestbuyselectdone;
  BIND Handle<CBBridgeButton> btnxuanrenhelp;
  BIND_INACTIVE Handle<GameObject> xuanrenbangzhu;
  BIND Handle<GridFormPanel<GaidenSDHelpCellView>> xuanrenbangzhugridCard;
  BIND Handle<CBBridgeButton> btnxuanrenbangzhuClose;

  // The companion places' purchase.
  BIND_INACTIVE Handle<GameObject> bestbuy;
  BIND_INACTIVE Handle<GameObject> goumai;

  // The presentations.
  BIND_INACTIVE Handle<GameObject> starttipblock;
  BIND_INACTIVE Handle<GameObject> startpreplay;
  BIND_INACTIVE Handle<GameObject> starttip;
  BIND_INACTIVE Handle<GameObject> startplay;
  BIND_INACTIVE Handle<GameObject> finishTip;
  BIND_INACTIVE Handle<GameObject> activAdd;

  /// The home-base area tab of the job chooser, 1 to 3.
  int tabindex = 1;
  /// An activity gain waiting to be shown; -1 or less for none.
  int _numadd = -1;
  int _bestbuypos = -1;
  const HonjinGaidenPosUnlockConfig* _bestbuyposfcc = nullptr;
  /// The heroine chosen; her entry is kept, since a recycled cell may show another.
  Handle<GaidenSDCellView> targetselect;
  std::optional<GaidenSDCell> selected;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void OnTryst();
  void LiftChibi();
  void BindTabs();
  void OnTab(const std::string& name);
  void RefreshAll(const HonjinGaidenConfig& hgc, int pos);
  void SelectTimegrouponValue(const std::string& name);
  void TimegrouponValueChanged(bool on);
  void ShowCost(const HonjinGaidenAwardConfig& award);
  void ShowPreview(const HonjinGaidenAwardConfig& award);
  void ActivityState(const HonjinGaidenAwardConfig& award);
  void DoneGaidenSD();
  void StartGaiden();
  void OpenChooseSDHelp(int gaidenid);
  void CloseChooseSDHelp();
  void OnScroll(Vector2 position);
  void Regbestbuy();
  void OnBuy();
  void UpdateItem(const CBEvent& e);
  void CancelGuides();
};

}  // namespace vorda
