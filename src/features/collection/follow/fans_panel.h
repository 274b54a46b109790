// A small choice of one heroine among a few candidates, one for each follow position.
#pragma once

#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Text;
class ToggleGroup;
}  // namespace engine

namespace vorda {

class CBBridgeButton;

/// The caller fills `Heros` and calls `NewHero`; the dialog answers with the chosen heroine's id, or -1 when
/// cancelled, and closes. Positions beyond the player's follow limit are locked.
class FansPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  void NewHero(int newheroid, Action<int> callback);
  void FreshTG();
  void Fill();
  void onValueChanged(bool select);
  void ChangeOK();
  void ChangeCancel();

  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<CBBridgeButton> btnCancel;
  BIND Handle<engine::Text> Content;
  BIND Handle<engine::ToggleGroup> _ToggleGroup;

  /// The candidates, one for each toggle in child order.
  std::vector<int> Heros;
  int NewHI = -1;
  int selHero = -1;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  Action<int> _CB;
};

}  // namespace vorda
