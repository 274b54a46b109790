/*
 * Lets the player narrow a list of cards by eight categories. Show remembers the caller's filter
 * and opens the window; OnReady copies that filter into the static working one, and onActive
 * builds the toggle groups from it. Each tap writes to both filters, and OK tests the player's
 * cards and hands over those that pass. The caller's filter must outlive the window, because
 * OnDispose still writes through the pointer.
 */
#include "ui/dialogs/card_filter.h"

#include <algorithm>

#include "design/cards/card_config.h"
#include "design/cards/star_levels.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "engine/object/global.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/choices/toggle_groups.h"

namespace vorda {

CardFilter::Filter CardFilter::_filter = engine::FirstValue<_filter>();

CardFilter::Filter* CardFilter::_saveFilter = engine::FirstValue<_saveFilter>(nullptr);

int CardFilter::GetLayout() const { return kLayout; }

int CardFilter::ValueOf(const Card& card, int category) {
  const CardConfig& config = *card.config;
  switch (category) {
    // Groups by tens, counting from 1: 0 to 9 give 1, and 25 gives 25 / 10 + 1 = 3. That leaves 0
    // free to mean all.
    case 0: return config.BattleFunction / 10 + 1;
    case 1: return static_cast<int>(config.Rarity);
    case 2: return CoreUtils::GetStarLevel(card.StarLevel);
    case 3: return static_cast<int>(config.Class);
    case 4: return static_cast<int>(config.Style);
    case 5: return config.HeroConf()->HeroRace;
    case 6: return config.BattleSkillTypeFunction;
    default: return config.skilltype;
  }
}

void CardFilter::EnsureAll(std::vector<int>& list) {
  if (list.empty()) list.push_back(0);
}

void CardFilter::ToastNothingPasses(const char* key) { TipsToolPanel::Show(ExtentionNorra::ToI18n(key), -1); }

bool CardFilter::FilterList(std::vector<int>& list, int value) {
  EnsureAll(list);
  // 0 wins over whatever else is in the list: {0, 3} passes each value, {2, 5} only 2 and 5.
  return std::ranges::find(list, 0) != list.end() || std::ranges::find(list, value) != list.end();
}

bool CardFilter::FilterCard(const Card& card, Filter& filter) {
  // This also keeps the loop below within the filter.
  if (std::ssize(filter) < filterNum) return true;
  for (int category = 0; category < filterNum; ++category) {
    // Stops at the first category that fails, so empty ones after it are not repaired by this
    // call.
    if (!FilterList(filter[category], ValueOf(card, category))) return false;
  }
  return true;
}

void CardFilter::InitFilters(Filter& filter) { filter.assign(filterNum, {0}); }

void CardFilter::ResetFilters() { InitFilters(_filter); }

void CardFilter::Show(Action<const std::vector<std::shared_ptr<Card>>&> onClose, Filter* filter) {
  // Set before the window opens, since OnReady reads it.
  _saveFilter = filter;
  if (const Handle<CardFilter> window = CBGameUIManager::Instance()->OpenWindow<CardFilter>()) {
    window->_Close = std::move(onClose);
  }
}

void CardFilter::OnReady() {
  btnClose->AddClickEvent(Bind(this, &CardFilter::OnClose));
  btnOk->AddClickEvent(Bind(this, &CardFilter::OnClickOk));
  btnReset->AddClickEvent(Bind(this, &CardFilter::OnReset));
  if (Filter* saved = _saveFilter) {
    _filter = *saved;
  } else {
    InitFilters(_filter);
  }
}

void CardFilter::onActive() {
  CBBridgePanelBase::onActive();
  // An index into this list is a category, so groups from an earlier activation must go first.
  toggleList.clear();
  for (int category = 0; category < filterNum; ++category) {
    const Handle<ToggleGroupMono> group = Source()->FindInTree(filterName[category])->GetComponent<ToggleGroupMono>();
    group->ReInit(category < std::ssize(_filter) ? _filter[category] : std::vector<int>{0});
    // A toggle edits the category in place: the working filter's, and the caller's too, even if the window then
    // closes without OK.
    group->OnClick = Bind(this, [this, category](int) { KeepChoice(category); });
    toggleList.push_back(group);
  }
}

void CardFilter::KeepChoice(int category) {
  const std::vector<int> chosen = toggleList.at(category)->Selected();
  if (category < std::ssize(_filter)) _filter[category] = chosen;
  if (Filter* saved = _saveFilter; saved && category < std::ssize(*saved)) (*saved)[category] = chosen;
}

void CardFilter::HandOver() {
  if (Filter* saved = _saveFilter) *saved = _filter;
}

void CardFilter::OnClickOk() {
  Filter chosen;
  // Read from the toggles and not from the working filter, which may have fewer than eight
  // categories if the caller's had.
  for (const Handle<ToggleGroupMono> group : toggleList) chosen.push_back(group->Selected());
  list.clear();
  for (const std::shared_ptr<Card>& card : PlayerResources::Instance()->CardList()) {
    if (FilterCard(*card, chosen)) list.push_back(card);
  }
  // The window stays open and `_Close` is not called.
  if (list.empty()) return ToastNothingPasses("FilterResultNull");
  _filter = chosen;
  if (Filter* saved = _saveFilter) *saved = chosen;
  // The caller hears of the cards while the window still stands.
  if (_Close) _Close(list);
  Close();
}

void CardFilter::OnClose() {
  // Copied along with the cards, so that nothing of the window is read after Close.
  const auto callback = _Close;
  const auto cards = list;
  Close();
  // Only an accepted filter has cards to report.
  if (callback && !cards.empty()) callback(cards);
}

void CardFilter::OnReset() {
  InitFilters(_filter);
  for (int category = 0; category < std::ssize(toggleList); ++category) toggleList[category]->ReInit(_filter[category]);
  // A reset reaches the caller's filter at once, without OK.
  HandOver();
}

void CardFilter::OnDispose() {
  HandOver();
  CBBridgePanelBase::OnDispose();
}

}  // namespace vorda
