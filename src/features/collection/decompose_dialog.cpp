/*
 * Asks for confirmation before an action, showing one tip per item. Show fills the window and
 * stores the action, and the OK handler set in OnReady runs whatever action was stored last.
 */
#include "features/collection/decompose_dialog.h"

#include "ui/displays/goods/item_tips.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kLayout = 99;

}  // namespace

int DecomposeDialog::GetLayout() const { return kLayout; }

void DecomposeDialog::OnReady() {
  btnOk->AddClickEvent(Bind(this, [this] { reply.Run(*this, onOk); }));
  btnCancel->AddClickEvent(Bind(this, &DecomposeDialog::Close));
}

void DecomposeDialog::Show(const ItemList& items, Action<> onOk) {
  const Handle<DecomposeDialog> dialog = CBGameUIManager::Instance()->OpenWindow<DecomposeDialog>();
  if (!dialog) return;
  dialog->reply.Renew();
  dialog->onOk = std::move(onOk);
  for (int index = 0; index < dialog->itemList->Count(); ++index) {
    const Handle<ItemTips> tip = dialog->itemList->Item(index);
    // With 5 tips and 3 items, tips 0 to 2 are filled and 3 and 4 hidden.
    const bool shown = index < std::ssize(items);
    tip->Source()->SetActive(shown);
    if (shown) tip->Fresh(items[index].get(), false);
  }
}

}  // namespace vorda
