// The exploration of a daily layer.
#pragma once

#include "battle/lineup/lineup_panel_model.h"
#include "features/exploration/tokoyo_panel.h"

namespace vorda {

class ExcuteLuaOnStart;

/// The daily screen's model: the lineup's, under a name of its own.
class TokoyoModel : public LineupPanelModel {};

/// The daily layers' screen, with a resource bar of stamina and the automatic-exploration item.
class PlayTokoyoPanel : public TokoyoPanel {
 public:
  using TokoyoPanel::TokoyoPanel;

  /// The layer to show, which the opener sets; the daily layer under way, or the last one, when it is empty.
  static std::shared_ptr<TokoyoLayerWrap> layer;
  static Handle<TokoyoModel> Model();

  void RefreshAuto() override;

  BIND Handle<ExcuteLuaOnStart> gridRes;

 protected:
  Handle<LineupPanelModel> ScreenModel() const override;
  std::shared_ptr<TokoyoLayerWrap>& OpenedLayer() const override;
  std::shared_ptr<TokoyoLayerWrap> DefaultLayer() const override;
  int LayerUnderWay() const override;
  const char* SelectPanel() const override;
  const char* SkipKey() const override;
  void OnShop() override;
};

}  // namespace vorda
