// A small confirmation before cards are traded in, with what they yield.
#pragma once

#include "design/items/item.h"
#include "ui/dialogs/dialog_reply.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Text;
}

namespace vorda {

class CBBridgeButton;
class ItemTips;

class DecomposeDialog : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// One tip for each item, the tips beyond them hidden; OK runs `onOk` and closes.
  static void Show(const ItemList& items, Action<> onOk);

  BIND Handle<engine::Text> _txt_DecomposeDialog;
  BIND Handle<UList<ItemTips>> itemList;
  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<CBBridgeButton> btnCancel;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  Action<> onOk;
  DialogReply reply;
};

}  // namespace vorda
