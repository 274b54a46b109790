// The outcome of a skill advance.
#pragma once

#include <memory>
#include <vector>

#include "net/records/card_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_view_item.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class Card;
class CBBridgeButton;
class SkillConfig;

/// The block skill and, when the card has it, the special skill: each level before the advance and now, and whether
/// the advance raised any.
class CardSkillUp : public CBBridgePanelBase {
 public:
  /// One skill's row.
  struct SkillInfo {
    int levNow = 0;
    int levPre = 0;
    bool isSp = false;
    const SkillConfig* data = nullptr;
  };

  class SkillItem : public GridViewItem<SkillInfo, CardSkillUp> {
   public:
    BIND Handle<engine::Image> skillicon;
    BIND Handle<GameObject> arrow;
    BIND Handle<engine::Text> skillname;
    BIND Handle<engine::Text> txtLevelMaxNow;
    BIND Handle<engine::Text> txtLevelMaxNext;
    BIND Handle<GameObject> imgSkillIconCircleBg;
    BIND Handle<GameObject> imgSkillIconSquareBg;
    BIND Handle<engine::Image> bg1;

   protected:
    void OnData(const SkillInfo& entry) override;
  };

  /// `oldSkillLv` holds the levels from before the advance; a skill it lacks was at level 1.
  void ShowCardSkillUp(std::shared_ptr<Card> card, const std::vector<Game::SkillAdvanceResult>& oldSkillLv);

  BIND Handle<Transform> txt_success;
  BIND Handle<Transform> txt_fail;
  BIND Handle<GridViewPanel<SkillItem>> srvSkill;
  BIND Handle<CBBridgeButton> btn_close;

 protected:
  void OnReady() override;
};

}  // namespace vorda
