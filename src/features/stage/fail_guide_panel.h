// After a lost battle: the growth features that could make the team stronger, each a picture leading to its screen.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_view_item.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class FailGuideConfig;

/// Opens over the main city when it starts after a defeat; back leads to the home base.
class FailGuidePanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// One feature's picture button.
  class FailGuideItem : public GridViewItem<const FailGuideConfig*, FailGuidePanel> {
   public:
    using GridViewItem::GridViewItem;

    /// What each guide id, from 1, stands for: levels, stars, forging, equipping and tempering weapons, special skills,
    /// the dojo, a good meal and cooking. The cell never shows them.
    static constexpr std::array<std::string_view, 9> tempName{
        "勇士升级", "武士觉醒", "武器锻造", "武器装备", "武器淬炼", "奥义学习", "道场修炼", "吃顿好的", "料理制作"};

    BIND Handle<engine::Image> imgItemBg;
    BIND_NAMED("imgItemBg") Handle<CBBridgeButton> btn;
    BIND Handle<engine::Text> txtTips;

   protected:
    void OnReady() override;
    void OnData(const FailGuideConfig* const& row) override;
  };

  /// Opens it when the last battle was lost, clearing that mark; true when it opened.
  static bool ShowAfterDefeat();
  /// Drops the rows whose function the player has not unlocked; rows of no known function stay.
  static void FunctionFilter(std::vector<const FailGuideConfig*>& list);
  /// Drops, for each guide but the dojo's, its first row when no card of the current team has room to grow that way.
  static void ListFilter(std::vector<const FailGuideConfig*>& list);

  void onItemClick(FailGuideItem& item);
  void onBack();

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<GridViewPanel<FailGuideItem>> gridGuide;

 protected:
  void OnReady() override;
  void OnShow() override;

 private:
  /// Hides the main city and the portraits while the guide stands over them.
  void CleanMainCity();
};

}  // namespace vorda
