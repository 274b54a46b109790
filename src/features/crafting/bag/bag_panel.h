// A plain listing of the player's holdings by id, one group at a time: a tool for checking what the server has given.
#pragma once

#include <optional>
#include <string>

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Text;
}

namespace vorda {

class ButtonGroup;
class CBBridgeButton;

/// Reached by its name alone. Its buttons pick a group: every item, the items of one type, or the cards, weapons and
/// dishes counted by id.
class BagPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  void OnBtnGroupClick(int obj);
  void UpdateTxt(int index);
  void onClose(const CBEvent& e);

  /// "id:  count" lines of a group, in the order of the store; empty for a group that lists nothing.
  static std::optional<std::string> Listing(int index);

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<engine::Text> txtIem;
  BIND Handle<ButtonGroup> btnGroup;

 protected:
  void OnReady() override;
  void OnShow() override;
};

}  // namespace vorda
