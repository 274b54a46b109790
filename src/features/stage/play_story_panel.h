// The stages of the story chapters that a script chose, normal or hard, as unfolding cards.
#pragma once

#include <vector>

#include "features/stage/chapter_view.h"
#include "features/stage/stage_detail.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/grid_view_item.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class Text;
}

namespace vorda {

class CBBridgeButton;
class StageConfig;

/// A strip of chapters; the chosen one lists its stages, each card with its own detail and start.
class PlayStoryPanel : public CBBridgePanelBase {
 public:
  class StoryStageView : public GridViewItem<StageConfig*, PlayStoryPanel> {
   public:
    BIND Handle<CBBridgeButton> btnNormal;
    BIND_INACTIVE Handle<CBBridgeButton> btnSelect;
    BIND_INACTIVE Handle<CBBridgeButton> btnLock;
    BIND Handle<CBBridgeButton> btnReadyBattle;
    /// The button on the boss's backdrop: a tap there puts the tips away.
    BIND_NAMED("imgBossBg") Handle<CBBridgeButton> imgBossBgButton;
    BIND_INACTIVE Handle<GameObject> imgDetail;
    BIND Handle<engine::Text> txtStamina;
    // The detail of the stage: its order and name head the card, the rest unfolds.
    BIND Handle<engine::Image> imgBossBg;
    STAGE_DETAIL_CONTROLS
    BIND Handle<Transform> tagIcon;
    BIND Handle<Transform> tagIcon2;
    BIND Handle<Transform> tagDes;
    BIND Handle<UList<BuffView>> buffList;

    void OnChange() override;
    /// Puts the boss tags' and the modifiers' tips away.
    void HideTips();

   protected:
    void OnReady() override;
    void OnData(StageConfig* const& shown) override;
  };

  using CBBridgePanelBase::CBBridgePanelBase;

  // Set by the script that opens the panel.
  static inline bool isHard = false;
  static inline std::vector<ChapterConfig*> chapterList;

  void OnSelectChapter(ChapterConfig* chosen);
  void OnSelectStage(StageConfig* selected);
  void onBack();

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<GridListPanel<ChapterView>> gridChapter;
  BIND Handle<GridViewPanel<StoryStageView>> gridStage;
  /// The boss tags' icons, by tag, for the cards.
  BIND Handle<SpriteMono> sprTags;
  BIND Handle<GameObject> imgNormal;
  BIND Handle<GameObject> imgHard;
  BIND Handle<RectTransform> tagcoin;
  BIND Handle<RectTransform> tagstamina;
  BIND Handle<RectTransform> tagdiamond;
  // No action of the panel's own: the scripts may give them one.
  BIND Handle<CBBridgeButton> btnAddCoin;
  BIND Handle<CBBridgeButton> btnAddStamina;
  BIND Handle<CBBridgeButton> btnAddDiamond;
  BIND Handle<CBBridgeButton> btnHelp;
  BIND Handle<engine::Text> txtCoin;
  BIND Handle<engine::Text> txtStamina;
  BIND Handle<engine::Text> txtDiamond;

  StageConfig* stage = nullptr;

 protected:
  void OnReady() override;
  void OnShow() override;
};

}  // namespace vorda
