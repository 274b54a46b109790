// The battle chapters of the running activities: their opening stories, their stages and the start.
#pragma once

#include <vector>

#include "ui/displays/goods/item_tips.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_view_item.h"
#include "ui/widgets/panels/grid_view_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class CProcess;
class ChapterConfig;
class StageConfig;

/// Lists the chapters that the activities of kind 101 offer. A chapter opens after its opening stories, one per tap;
/// then its stages are listed, and the one selected shows its boss and rewards and goes to the lineup.
class ActivityStagePanel : public CBBridgePanelBase {
 public:
  // One row of gridChapter. OnData draws the lock, but OnTap decides by the chapter's current lock
  // text, not by the icon.
  class ChapterView : public GridViewItem<ChapterConfig*, ActivityStagePanel> {
   public:
    BIND Handle<CBBridgeButton> btnCheck;
    BIND Handle<engine::Text> txtTitle;
    // Shown while a drop-raising activity covers the chapter's drop group.
    BIND_INACTIVE Handle<GameObject> imgUp;
    BIND_INACTIVE Handle<GameObject> isLock;

   protected:
    void OnReady() override;
    void OnData(ChapterConfig* const& chapter) override;

   private:
    void OnTap();
  };

  // One row of gridStage. A locked stage is greyed and shows the lock in place of its number.
  class StageView : public GridViewItem<StageConfig*, ActivityStagePanel> {
   public:
    BIND Handle<CBBridgeButton> btn;
    BIND Handle<engine::Text> txtTitle;
    BIND Handle<engine::Image> imgbg;
    BIND_INACTIVE Handle<GameObject> isLock;
    BIND Handle<GameObject> Text;
    BIND_INACTIVE Handle<GameObject> select;

    void OnChange() override;

   protected:
    void OnReady() override;
    void OnData(StageConfig* const& stage) override;

   private:
    void OnTap();
  };

  using CBBridgePanelBase::CBBridgePanelBase;

  /// The item that a stage costs: stamina.
  static constexpr int ticketItemID = 4;

  // Also called by updateStage with the current chapter, so it has to work for one that is already
  // open.
  void OnClickChapter(ChapterConfig* clicked);
  void PlayeStory(int storyID);
  void FinishStory(Handle<CProcess> process);
  void SkipStory(Handle<CProcess> process);
  void FreshChapter();
  void FreshStageInfo(StageConfig* shown);
  void OnSelectStage(StageConfig* selected);
  void updateRes(const CBEvent& event);
  void updateStage(const CBEvent& event);

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<CBBridgeButton> btnHelp;
  BIND Handle<CBBridgeButton> ticketbg;
  BIND Handle<CBBridgeButton> btnShop;
  BIND Handle<CBBridgeButton> btnBuyQuick;
  BIND Handle<CBBridgeButton> btnReadyBattle;
  BIND Handle<CBBridgeButton> btnBackTo;
  BIND Handle<GridViewPanel<ChapterView>> gridChapter;
  BIND Handle<GridViewPanel<StageView>> gridStage;
  // Doubles as the panel's state: BecomeActive refreshes the stages if this is active and lists
  // the chapters if not.
  BIND_INACTIVE Handle<GameObject> detail;
  // The number of days or hours left; activityTime1 holds the matching unit word.
  BIND Handle<engine::Text> activityTime;
  BIND Handle<engine::Text> activityTime1;
  BIND Handle<engine::Image> ticketItemIcon;
  BIND Handle<engine::Image> ticketItemIcon1;
  BIND Handle<engine::Text> txtTicket;
  BIND Handle<engine::Text> txtChatperName;
  BIND Handle<engine::RawImage> RawImage1;
  // Shares one boss texture with RawImage3, so a redraw has to set both.
  BIND Handle<engine::RawImage> RawImage2;
  BIND Handle<engine::RawImage> RawImage3;
  BIND Handle<engine::Text> txtBossName;
  BIND Handle<engine::Text> txtBossLevel;
  BIND Handle<engine::Text> txtCostCount;
  BIND_INACTIVE Handle<GameObject> imgFirstReward;
  BIND Handle<GameObject> imgNormalReward;
  // Its number of widgets limits how many rewards can be seen.
  BIND Handle<UList<ItemTips>> rewardList;

  bool hasStory = true;
  // The story now playing, or null. While it is set no other story starts, so each way a story can
  // end must reset it.
  Handle<CProcess> currentCProcess;
  int sendStoryID = -1;
  // Rows of the config table in the order of the activities. The panel only points to them and
  // must not delete them.
  std::vector<ChapterConfig*> chapterList;
  // The tapped chapter or, after FreshChapter, the last open one. It stays null while there are no
  // chapters, so users of it test for that.
  ChapterConfig* chapter = nullptr;
  // The stage whose details are shown. StartStage reads StageLoading instead, so a change here
  // alone doesn't alter which stage is started.
  StageConfig* stage = nullptr;

 protected:
  void OnReady() override;
  void OnShow() override;
  void onActive() override;
  void OnUnlock() override;
  void OnDispose() override;

 private:
  void ShowTimeLeft();
  void BecomeActive();
  void StartStage();
  void OnBack();
};

}  // namespace vorda
