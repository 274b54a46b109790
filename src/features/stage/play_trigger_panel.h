// The triggered emergency stages that the player holds, each with the time it stays.
#pragma once

#include <cstdint>
#include <vector>

#include "features/stage/stage_detail.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_view_item.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class Text;
}

namespace vorda {

class CBBridgeButton;
class ChapterConfig;
class StageConfig;

/// The held stages of the trigger chapter as unfolding cards; the list is built anew when the server takes one away.
class PlayTriggerPanel : public CBBridgePanelBase {
 public:
  /// A held stage, and the server time at which it was triggered.
  struct TriggerStageConfig {
    int64_t startTime = 0;
    StageConfig* stageConfig = nullptr;
  };

  class TriggerStageView : public GridViewItem<TriggerStageConfig, PlayTriggerPanel> {
   public:
    /// The minutes left, at least two digits; "00" once the time is up.
    static std::string LeftText(int64_t secondsLeft);

    BIND Handle<CBBridgeButton> btnNormal;
    BIND_INACTIVE Handle<CBBridgeButton> btnSelect;
    BIND_INACTIVE Handle<CBBridgeButton> btnLock;
    BIND Handle<CBBridgeButton> btnReadyBattle;
    /// The button on the boss's backdrop: a tap there puts the tips away.
    BIND_NAMED("imgBossBg") Handle<CBBridgeButton> imgBossBgButton;
    BIND_INACTIVE Handle<GameObject> imgDetail;
    BIND Handle<engine::Text> txtStamina;
    BIND Handle<engine::Text> leaveTime;
    // The detail of the stage: its order and name head the card, the rest unfolds.
    BIND Handle<engine::Image> imgBossBg;
    STAGE_DETAIL_CONTROLS
    BIND Handle<Transform> tagIcon;
    BIND Handle<Transform> tagIcon2;
    BIND Handle<Transform> tagDes;

    void OnChange() override;
    /// Puts the boss tags' and the modifiers' tips away.
    void HideTips();

   protected:
    void OnReady() override;
    void OnData(const TriggerStageConfig& entry) override;
    void onUpdate() override;
  };

  using CBBridgePanelBase::CBBridgePanelBase;

  /// The trigger chapter, found when first needed; none again as the game starts again, which frees the rows.
  static inline ChapterConfig* chapter = nullptr;

  /// The held stages of the trigger chapter, in its order.
  static std::vector<TriggerStageConfig> GetTriggerStages();
  void onBack();

  BIND Handle<CBBridgeButton> btnBack;
  /// The boss tags' icons, by tag, for the cards.
  BIND Handle<SpriteMono> sprTags;
  BIND Handle<GridViewPanel<TriggerStageView>> gridStage;
  // No action of the panel's own: the scripts may give them one.
  BIND Handle<CBBridgeButton> btnAddCoin;
  BIND Handle<CBBridgeButton> btnAddStamina;
  BIND Handle<CBBridgeButton> btnAddDiamond;
  BIND Handle<CBBridgeButton> btnHelp;
  BIND Handle<engine::Text> txtCoin;
  BIND Handle<engine::Text> txtStamina;
  BIND Handle<engine::Text> txtDiamond;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;

 private:
  void ShowList();
};

}  // namespace vorda
