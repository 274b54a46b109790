// The weapon stages of one chapter, with the card classes whose blueprints they give.
#pragma once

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

/// The stages of the chapter that the opener chose; the selected one is shown in detail and goes to the lineup. This
/// panel is the one the battle returns to.
class PlayWeaponPanel : public CBBridgePanelBase {
 public:
  class WeaponStageView : public GridItem<StageConfig*, PlayWeaponPanel> {
   public:
    BIND Handle<CBBridgeButton> btn;
    BIND Handle<engine::Text> txtTitle;
    BIND Handle<engine::Image> imgIcon;
    BIND_INACTIVE Handle<GameObject> select;

    void OnRefresh() override;

   protected:
    void OnReady() override;
  };

  using CBBridgePanelBase::CBBridgePanelBase;

  /// Set by the opener; none again as the game starts again, which frees the rows.
  static inline ChapterConfig* chapter = nullptr;

  void OnSelectStage(StageConfig* selected);
  void FreshStageInfo(StageConfig* shown);
  void HideTips();
  void onBack();

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<CBBridgeButton> btnHelp;
  BIND Handle<CBBridgeButton> btnReadyBattle;
  BIND Handle<CBBridgeButton> imgBossBgButton;
  BIND Handle<GridListPanel<WeaponStageView>> gridStage;
  // The detail of the stage.
  BIND Handle<engine::Image> imgBossBg;
  STAGE_DETAIL_CONTROLS
  BIND Handle<Transform> tagIcon;
  BIND Handle<Transform> tagIcon2;
  BIND Handle<Transform> tagDes;
  BIND Handle<UList<BuffView>> buffList;
  /// The boss tags' icons, by tag.
  BIND Handle<SpriteMono> sprTags;
  BIND Handle<Transform> classList;
  BIND Handle<Transform> classTxtList;
  BIND Handle<engine::Text> txtStamina;
  BIND Handle<engine::Text> txtCostCount;
  BIND Handle<engine::Text> txtDay;

  StageConfig* stage = nullptr;

 protected:
  void OnReady() override;
  void OnShow() override;

 private:
  void ShowClasses();
  void StartStage();
};

}  // namespace vorda
