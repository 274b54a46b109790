/*
 * Shows one weapon in a reusable popup, with the card that wears it if asked and a confirm button
 * if there is something to confirm. Open gets the dialog and passes all to Show, which resets
 * owner, callback and button each time, so nothing is left from the weapon before. Both buttons
 * end in PutAway, which keeps the dialog for the next use.
 */
#include "features/crafting/smithy/card_weapon_change.h"

#include "design/cards/card_config.h"
#include "engine/ui/canvas/image.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kLayout = 1410;

}  // namespace

void CardWeaponChange::Open(const std::shared_ptr<Weapon>& weapon, Action<> okCallBack, bool showOwner) {
  if (const Handle<CardWeaponChange> dialog = CBGameUIManager::Instance()->OpenWindow<CardWeaponChange>(false)) {
    dialog->Show(weapon, std::move(okCallBack), showOwner);
  }
}

int CardWeaponChange::GetLayout() const { return kLayout; }

void CardWeaponChange::OnReady() {
  WeaponView::OnReady();
  btnOk->AddClickEvent(Bind(this, [this] {
    // Runs before the popup is hidden. The button is only visible when Show was given a callback,
    // so the call has a target.
    okCallBack();
    PutAway();
  }));
  btnBlank->AddClickEvent(Bind(this, &CardWeaponChange::PutAway));
}

// The popup is put away, not closed: the next weapon to show activates it again. The manager is told, so that the
// screen beneath takes the back key once more.
void CardWeaponChange::PutAway() {
  Hide();
  CBGameUIManager::Instance()->RefreshTopPanel();
}

void CardWeaponChange::Show(const std::shared_ptr<Weapon>& weapon, Action<> callback, bool showOwner) {
  Active();
  const std::shared_ptr<Card> owner =
      weapon->CardUID != 0 && showOwner ? PlayerResources::Instance()->GetCard(weapon->CardUID) : nullptr;
  rtfmOwner->GetGameObject()->SetActive(owner != nullptr);
  if (owner) {
    if (const Handle<engine::Image> frame = rtfmOwner->GetGameObject()->GetComponent<engine::Image>()) {
      // The holder's own image is switched off so that only the card's icon is seen.
      frame->SetEnabled(false);
    }
    // The extras are read by position; the empty one holds the fourth place.
    UtilGame::CreateItem(rtfmOwner, owner->config->CardId, 1,
                         {Any(owner->Level), Any(owner->StarLevel), Any(owner->StarMax()), Any(), Any(true)});
  }
  okCallBack = std::move(callback);
  btnOk->Source()->SetActive(static_cast<bool>(okCallBack));
  Fresh(weapon);
}

}  // namespace vorda
