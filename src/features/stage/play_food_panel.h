// The food stages: the pantry's chapters by week day, their stages, and the runs or tickets that pay for them.
#pragma once

#include <vector>

#include "features/stage/stage_detail.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class ChapterConfig;
class StageConfig;

/// The food chapters as a strip; choosing one lists its stages and shows the selected stage's detail. This panel is
/// the one the battle returns to.
class PlayFoodPanel : public CBBridgePanelBase {
 public:
  class FoodView : public GridItem<ChapterConfig*, PlayFoodPanel> {
   public:
    BIND Handle<engine::Image> imgIcon;
    BIND Handle<engine::Text> txtOpenDay;
    BIND Handle<CBBridgeButton> btnCheck;

    void OnRefresh() override;

   protected:
    void OnReady() override;

   private:
    void OnTap();
  };

  class FoodStageView : public GridItem<StageConfig*, PlayFoodPanel> {
   public:
    BIND Handle<CBBridgeButton> btn;
    BIND Handle<engine::Text> txtTitle;
    BIND Handle<engine::Image> imgbg;
    BIND_INACTIVE Handle<GameObject> rtfmLock;
    BIND_INACTIVE Handle<GameObject> select;

    void OnRefresh() override;

   protected:
    void OnReady() override;

   private:
    void OnTap();
  };

  using CBBridgePanelBase::CBBridgePanelBase;

  /// The food chapters, open ones first; filled on every show.
  static inline std::vector<ChapterConfig*> chapterList;

  void OnSelectChapter(ChapterConfig* chosen);
  void OnSelectStage(Handle<FoodStageView> cell);
  void FreshStageInfo(StageConfig* shown);
  void FreshChapter();
  void FreshCost();
  void UpdateRes(const CBEvent& event);
  void HideTips();
  void onBack();
  void onClickIps();

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<CBBridgeButton> btnHelp;
  BIND Handle<CBBridgeButton> btnRes1;
  BIND Handle<CBBridgeButton> btnRes2;
  BIND Handle<CBBridgeButton> payCost;
  BIND Handle<CBBridgeButton> btnItemIcon;
  BIND Handle<CBBridgeButton> btnDetailItemIcon;
  BIND Handle<CBBridgeButton> btnReadyBattle;
  BIND Handle<CBBridgeButton> btnBackTo;
  BIND Handle<CBBridgeButton> imgDetail;
  BIND Handle<GridListPanel<FoodView>> gridChapter;
  BIND Handle<GridListPanel<FoodStageView>> gridStage;
  BIND_INACTIVE Handle<GameObject> detail;
  // The detail of the stage.
  STAGE_DETAIL_CONTROLS
  BIND Handle<Transform> tagIcon2;
  BIND Handle<Transform> tagDes;
  BIND Handle<UList<BuffView>> buffList;
  BIND Handle<engine::Text> txtDay;
  BIND Handle<engine::Text> txtItemCount;
  BIND Handle<engine::Text> txtItemCount1;
  BIND Handle<GameObject> freeCost;
  BIND Handle<GameObject> freeItem;
  BIND Handle<GameObject> costItem;
  BIND Handle<engine::Text> txtDoubleTimes;
  BIND Handle<engine::Text> txtDetialDoubleTimes;
  BIND Handle<engine::Text> txtStamina;
  BIND Handle<engine::Text> txtCostCount;

  ChapterConfig* chapter = nullptr;
  StageConfig* stage = nullptr;

 protected:
  void OnReady() override;
  void OnShow() override;
  void onActive() override;
  void onUnActive() override;
  void OnRefresh() override;
  void OnUnlock() override;
  void OnDispose() override;

 private:
  void ListStages(ChapterConfig* chosen);
  void ShowTicketCount();
  void StartStage();
};

}  // namespace vorda
