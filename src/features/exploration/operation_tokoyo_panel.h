// The exploration of a layer of the far shore's festival.
#pragma once

#include "battle/lineup/lineup_panel_model.h"
#include "features/exploration/tokoyo_panel.h"

namespace vorda {

/// The festival screen's model: the lineup's, under a name of its own.
class OperationTokoyoModel : public LineupPanelModel {};

/// The festival layers' screen: the daily screen's flow, with the festival's own shop, help on the favoured cards, and
/// ways back to the festival's layer choice or to the hub.
class OperationTokoyoPanel : public TokoyoPanel {
 public:
  using TokoyoPanel::TokoyoPanel;

  /// The layer to show, which the opener sets; the festival layer under way, or the last Normal one, when it is empty.
  static std::shared_ptr<TokoyoLayerWrap> layer;
  static Handle<OperationTokoyoModel> Model();

  /// The festival's shop, over the screen that opens it, which shows again when the shop closes.
  static void OpenShop();

  void CheckLevelUp() override;
  void OnAuto() override;
  void onBack();

  BIND Handle<CBBridgeButton> btnUp;

 protected:
  void OnReady() override;
  Handle<LineupPanelModel> ScreenModel() const override;
  std::shared_ptr<TokoyoLayerWrap>& OpenedLayer() const override;
  std::shared_ptr<TokoyoLayerWrap> DefaultLayer() const override;
  int LayerUnderWay() const override;
  const char* SelectPanel() const override;
  const char* SkipKey() const override;
  void PrepareLineup() override;
  void OnShop() override;
  void BeginContinuing() override;
  void OnBack() override;
};

}  // namespace vorda
