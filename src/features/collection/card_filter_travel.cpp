/*
 * Picks the player's heroines that match a choice of sex, race and weapon class, and hands them to
 * the caller as a list. The choice lives in static lists shared by every opening of the window;
 * ShowSaved copies it into the toggles, and OnOk reads it back. The callback runs only when at
 * least one heroine passes.
 */
#include "features/collection/card_filter_travel.h"

#include "design/cards/card_config.h"
#include "design/heroes/hero_config.h"
#include "engine/object/global.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/dialogs/card_filter.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/choices/toggle_groups.h"

namespace vorda {
std::vector<int> CardFilterTravel::_filterSex = engine::FirstValue<_filterSex>();
std::vector<int> CardFilterTravel::_filterRace = engine::FirstValue<_filterRace>();
std::vector<int> CardFilterTravel::_filterWeaponType = engine::FirstValue<_filterWeaponType>();

int CardFilterTravel::GetLayout() const { return CardFilter::kLayout; }

bool CardFilterTravel::FilterHero(const Hero& hero, std::vector<int>& sexes, std::vector<int>& races,
                                  std::vector<int>& weaponTypes) {
  const HeroConfig& config = *hero.Config;
  // A heroine without a default card is looked up as weapon class 0.
  const int weaponClass = config.DefaultCard() ? static_cast<int>(config.DefaultCard()->Class) : 0;
  // The gender is shifted by one, so gender 0 is looked up as 1 and stays apart from the 0 that
  // ResetFilters stores.
  return CardFilter::FilterList(sexes, static_cast<int>(config.Gender) + 1) &&
         CardFilter::FilterList(races, config.HeroRace) && CardFilter::FilterList(weaponTypes, weaponClass);
}

void CardFilterTravel::InitFilters() {
  CardFilter::EnsureAll(_filterSex);
  CardFilter::EnsureAll(_filterRace);
  CardFilter::EnsureAll(_filterWeaponType);
}

void CardFilterTravel::ResetFilters() {
  _filterSex = {0};
  _filterRace = {0};
  _filterWeaponType = {0};
}

void CardFilterTravel::Show(Action<const std::vector<std::shared_ptr<Hero>>&> onClose,
                            const std::vector<std::vector<int>>&) {
  if (const Handle<CardFilterTravel> window = CBGameUIManager::Instance()->OpenWindow<CardFilterTravel>())
    window->_Close = std::move(onClose);
}

void CardFilterTravel::OnReady() {
  // Bound straight to Close, so leaving this way saves nothing and does not run the callback.
  btnClose->AddClickEvent(Bind(this, &CardFilterTravel::Close));
  btnOk->AddClickEvent(Bind(this, &CardFilterTravel::OnOk));
  // A reset takes effect in the saved lists at once, without waiting for OK; closing the window
  // afterwards does not bring the old choice back.
  btnReset->AddClickEvent(Bind(this, [this] {
    ResetFilters();
    ShowSaved();
  }));
  InitFilters();
}

void CardFilterTravel::onActive() {
  CBBridgePanelBase::onActive();
  ShowSaved();
}

void CardFilterTravel::ShowSaved() {
  filterSex->ReInit(_filterSex);
  filterRace->ReInit(_filterRace);
  filterWeaponType->ReInit(_filterWeaponType);
}

void CardFilterTravel::OnOk() {
  std::vector<int> sexes = filterSex->Selected();
  std::vector<int> races = filterRace->Selected();
  std::vector<int> weaponTypes = filterWeaponType->Selected();
  std::vector<std::shared_ptr<Hero>> result;
  for (const std::shared_ptr<Hero>& hero : PlayerResources::Instance()->GetAllHero()) {
    // These conditions hold whatever the toggles say: a positive ID, the Normal type and a favor
    // level of at least 1.
    if (hero->HeroID <= 0 || hero->Config->Type != HeroType::Normal || hero->FavorLevel <= 0) continue;
    if (FilterHero(*hero, sexes, races, weaponTypes)) result.push_back(hero);
  }
  // With no match the saved choice stays as it was and the caller is not called; the player only
  // gets the toast.
  if (result.empty()) {
    Close();
    return CardFilter::ToastNothingPasses("FilterResultNullTravel");
  }
  _filterSex = std::move(sexes);
  _filterRace = std::move(races);
  _filterWeaponType = std::move(weaponTypes);
  // Copied before Close, so the call below does not depend on the window's own member.
  const auto callback = _Close;
  Close();
  if (callback) callback(result);
}

}  // namespace vorda
