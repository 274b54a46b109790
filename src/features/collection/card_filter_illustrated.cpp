/*
 * Filters weapon designs by star level and class, and keeps the confirmed choice in two static
 * lists that outlive the window. Show opens the window and leaves the caller's callback in it,
 * onActive draws the saved lists into the toggles, and OnOk saves what the toggles hold. A choice
 * that no design passes is not saved.
 */
#include "features/collection/card_filter_illustrated.h"

#include <algorithm>

#include "design/weapons/weapon_config.h"
#include "engine/object/global.h"
#include "ui/dialogs/card_filter.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/choices/toggle_groups.h"

namespace vorda {
std::vector<int> CardFilterIllustrated::_filterRarity = engine::FirstValue<_filterRarity>();
std::vector<int> CardFilterIllustrated::_filterType = engine::FirstValue<_filterType>();

int CardFilterIllustrated::GetLayout() const { return CardFilter::kLayout; }

// A weapon must pass both lists; the class is not looked at once the star level fails.
bool CardFilterIllustrated::FilterCard(const WeaponConfig& weapon, std::vector<int>& stars, std::vector<int>& classes) {
  return CardFilter::FilterList(stars, weapon.starsLevel) &&
         CardFilter::FilterList(classes, static_cast<int>(weapon.Class));
}

void CardFilterIllustrated::InitFilters() {
  CardFilter::EnsureAll(_filterRarity);
  CardFilter::EnsureAll(_filterType);
}

void CardFilterIllustrated::ResetFilters() {
  _filterRarity = {0};
  _filterType = {0};
}

void CardFilterIllustrated::Show(Action<> onClose) {
  if (const Handle<CardFilterIllustrated> window = CBGameUIManager::Instance()->OpenWindow<CardFilterIllustrated>())
    window->_Close = std::move(onClose);
}

void CardFilterIllustrated::OnReady() {
  btnClose->AddClickEvent(Bind(this, &CardFilterIllustrated::OnClose));
  btnOk->AddClickEvent(Bind(this, &CardFilterIllustrated::OnOk));
  InitFilters();
}

void CardFilterIllustrated::onActive() {
  CBBridgePanelBase::onActive();
  filterRarity->ReInit(_filterRarity);
  filterType->ReInit(_filterType);
}

void CardFilterIllustrated::OnOk() {
  std::vector<int> stars = filterRarity->Selected();
  std::vector<int> classes = filterType->Selected();
  const auto rows = WeaponConfig::_()->Rows();
  const bool any =
      std::ranges::any_of(rows, [&](const WeaponConfig* weapon) { return FilterCard(*weapon, stars, classes); });
  // OnClose puts the toggles back to the saved choice, closes the window and runs the callback, so
  // the caller hears of this case too.
  if (!any) {
    OnClose();
    return CardFilter::ToastNothingPasses("FilterResultNullWeapon");
  }
  // Saved before the callback runs, so a caller that reads the static lists there sees the new
  // choice.
  _filterRarity = std::move(stars);
  _filterType = std::move(classes);
  // The local copy stays valid whatever Close does to the window and its members.
  const Action<> callback = _Close;
  Close();
  if (callback) callback();
}

void CardFilterIllustrated::OnClose() {
  filterRarity->ReInit(_filterRarity);
  filterType->ReInit(_filterType);
  const Action<> callback = _Close;
  Close();
  if (callback) callback();
}

}  // namespace vorda
