// The choice of a layer to explore: the daily layers, and the layers of the exploration event by difficulty.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/time/time_span.h"
#include "features/exploration/tokoyo_panel.h"
#include "features/exploration/tokoyo_reward_view.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class ButtonGroupEx;
class CBBridgeButton;
class ColorMono;
class TokoyoLayerWrap;
class TokoyoSelectPanel;

/// A row of a layer list. A locked layer shows its lock, and a tap tells when it opens.
class LayerView : public GridItem<std::shared_ptr<TokoyoLayerWrap>, TokoyoSelectPanel> {
 public:
  BIND Handle<CBBridgeButton> btn;
  BIND Handle<GameObject> imgNormal;
  BIND Handle<engine::Text> txtNormal;
  BIND_INACTIVE Handle<GameObject> imgSelect;
  BIND Handle<engine::Text> txtSelect;
  BIND_INACTIVE Handle<GameObject> imgLock;
  BIND Handle<engine::Text> txtLock;
  BIND_INACTIVE Handle<GameObject> imgNew;
  BIND_INACTIVE Handle<GameObject> imgRed;

  void OnRefresh() override;

 protected:
  void OnReady() override;
  void OnData() override;

 private:
  bool IsDaily() const;
  void OnTap();
};

/// What the two choices share: the chosen layer's name, recommended level, map, drops, star conditions and star boxes,
/// and the way into its exploration.
class TokoyoSelectPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// Shows the layer of the row in detail.
  virtual void OnClick(Handle<LayerView> layerView);
  /// A tap on a row whose layer cannot be chosen: the tip that says why.
  virtual void TellLocked(const TokoyoLayerWrap& layer) const = 0;

  BIND Handle<GridListPanel<LayerView>> gridLayer;
  BIND Handle<engine::Text> txtLayerName;
  BIND Handle<engine::Text> txtRecommendLevel;
  BIND Handle<engine::Image> imgMapIcon;
  BIND Handle<GridListPanel<ItemGrid>> gridItem;
  BIND Handle<UList<StarView>> starList;
  BIND Handle<UList<TokoyoRewardView>> rewardList;
  BIND Handle<ColorMono> clrStar;
  BIND Handle<CBBridgeButton> btnEnter;

 protected:
  void OnReady() override;
  void ShowLayer(const std::shared_ptr<TokoyoLayerWrap>& layer);
  virtual void OnEnter() = 0;
  /// Between the layer's title and its drops: its boss, where the choice shows one.
  virtual void ShowBoss(const TokoyoLayerWrap& /*layer*/) {}
  /// Between the drops and the stars: the script's marks of the activities that raise the drops.
  virtual void CheckDropActivity() {}
};

/// The daily layers, in their order, with the chosen one's boss.
class PlayTokoyoSelect : public TokoyoSelectPanel {
 public:
  using TokoyoSelectPanel::TokoyoSelectPanel;

  void OnClick(Handle<LayerView> layerView) override;
  void TellLocked(const TokoyoLayerWrap& layer) const override;
  /// Draws the rows again, so that their marks follow.
  void RefreshLayers();
  void OnBack();

  BIND Handle<RectTransform> maskBoss;
  BIND Handle<CBBridgeButton> btnBack;

  std::shared_ptr<TokoyoLayerWrap> selected;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnEnter() override;
  void ShowBoss(const TokoyoLayerWrap& layer) override;
  void CheckDropActivity() override;

 private:
  void PlaceBoss(Handle<engine::SkeletonGraphic> boss, int bossID);
};

/// The festival's layers on two tabs, Normal and Hard, with the time that the festival still runs and its shop.
class OperationTokoyoSelect : public TokoyoSelectPanel {
 public:
  using TokoyoSelectPanel::TokoyoSelectPanel;

  /// The time left of the festival as a number and its unit: hours within the last day, whole days before it.
  static std::pair<std::string, std::string> RemainingTime(TimeSpan left);
  /// The row to select in a list of layers: the remembered one, else the last of the open ones at its start (-1 when
  /// the first is not open).
  static int SelectionOf(const std::vector<std::shared_ptr<TokoyoLayerWrap>>& layers,
                         const std::shared_ptr<TokoyoLayerWrap>& last);

  void OnClick(Handle<LayerView> layerView) override;
  void TellLocked(const TokoyoLayerWrap& layer) const override;
  void OnGroupClick(int index);

  BIND Handle<GridListPanel<LayerView>> gridLayerHard;
  BIND Handle<ButtonGroupEx> btnGroup;
  BIND_INACTIVE Handle<GameObject> imgNewNormal;
  BIND_INACTIVE Handle<GameObject> imgNewHard;
  BIND Handle<CBBridgeButton> btnShop;
  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<engine::Text> activityTime;
  BIND Handle<engine::Text> activityTime1;

  std::shared_ptr<TokoyoLayerWrap> lastlayer;
  std::shared_ptr<TokoyoLayerWrap> selectData;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnEnter() override;

 private:
  void ShowRemainingTime();
};

}  // namespace vorda
