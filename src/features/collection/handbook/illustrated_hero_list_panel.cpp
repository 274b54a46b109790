/*
 * Lists card series on a draggable fan with one tab per rarity, and hands a tapped series to a Lua
 * function. CollectedSeries builds the ids from the card tables; ShowHeroList gives them to the
 * fan and takes over its drag tool for the two paging buttons. A tab change runs in two halves:
 * ChangeIndex folds the fan, then Reopen, as the finish action, swaps the list and unfolds it.
 * isAction stays set across both halves and turns away further tab changes.
 */
#include "features/collection/handbook/illustrated_hero_list_panel.h"

#include <algorithm>
#include <array>

#include "core/text/format.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/heroes/hero_config.h"
#include "engine/ui/text/text.h"
#include "features/collection/handbook/fan_list.h"
#include "platform/share/share_panel.h"
#include "platform/sound/sound_manager.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/widgets/drag/drag_move_tool.h"

namespace vorda {
namespace {

/// The rarity of each tab: all, SR, SSR and UR.
constexpr std::array<int, 4> kTabRarities{-1, 3, 4, 5};
constexpr float kFanTimeScale = 5;
constexpr int kTabSound = 29;

}  // namespace

void IllustratedHeroListPanel::OnReady() {
  btnCloseHeroList->AddClickEvent(Bind(this, &IllustratedHeroListPanel::Close));
  btnShare->AddClickEvent(Bind(this, [] { SharePanel::Show(SharePanel::ShareType::HeroList); }));
  btnPre->AddClickEvent(Bind(this, [this] {
    if (dragMoveTool) dragMoveTool->ChangeNext(1);
  }));
  btnNext->AddClickEvent(Bind(this, [this] {
    if (dragMoveTool) dragMoveTool->ChangeNext(-1);
  }));
  for (int tab = 0; tab < std::ssize(kTabRarities); ++tab) {
    // The scene counts its tabs from 1, so index 0 is btnType1.
    const Handle<CBBridgeButton> button = AddView<CBBridgeButton>(Source()->FindInTree(Format("btnType{0}", tab + 1)));
    button->AddClickEvent(Bind(this, [this, button, tab] { ChangeIndex(button, kTabRarities[tab]); }));
    Select(button, tab == 0);
    tabs.push_back(button);
  }
  lastSelected = tabs.front();
  // Has to be found before showUI, which uses the fan without a null check.
  fanList = sections->GetComponent<FanList>();
  showUI();
}

void IllustratedHeroListPanel::OnShowFromCache() {
  CBBridgePanelBase::OnShowFromCache();
  if (lastSelected) Select(lastSelected, false);
  // ChangeIndex ignores the tab already selected, so without this a return with the first tab
  // still marked would skip the fold and reopening.
  lastSelected = nullptr;
  ChangeIndex(tabs.front(), kTabRarities.front());
  showUI();
}

void IllustratedHeroListPanel::Select(Handle<CBBridgeButton> button, bool selected) {
  button->Source()->FindChild("select")->SetActive(selected);
}

// Beside its rarity, tab i counts the heroines of race i - 1 in the handbook and those of them the player owns.
void IllustratedHeroListPanel::showUI() {
  ShowHeroList();
  for (int tab = 0; tab < std::ssize(tabs); ++tab) {
    int owned = 0;
    int total = 0;
    PlayerResources::Instance()->GetCardProgressByType(tab, owned, total);
    tabs[tab]->Source()->FindChild("text")->GetComponent<engine::Text>()->SetText(Format("{0}/{1}", owned, total));
  }
}

IllustratedHeroListPanel::Collected IllustratedHeroListPanel::CollectedSeries(int rarity) {
  Collected collected;
  for (const CardConfig* card : CardConfig::_()->Rows()) {
    const HeroConfig* hero = HeroConfig::_()->GetData(card->HeroId);
    if (!hero || !hero->IsOpen || card->Type != CardType::NOrdinary || card->HeroId <= 0) continue;
    // Cards can share a series. It is listed once, at the first card that passes, and that card's
    // heroine decides whether it counts as unlocked.
    if (std::ranges::find(collected.series, card->SeriesID) != collected.series.end()) continue;
    const CardSeriesDesign* row = CardSeriesDesign::_()->GetData(card->SeriesID, SkinType::Normal);
    // A series without a normal skin row has no rarity to compare, so it appears under the -1 tab
    // alone.
    if (rarity != -1 && !(row && row->maxrarity == rarity)) continue;
    collected.series.push_back(card->SeriesID);
    const std::shared_ptr<Hero> owned = PlayerResources::Instance()->GetHero(card->HeroId);
    if (owned && owned->HasUnlockSeries(card->SeriesID)) ++collected.unlocked;
  }
  return collected;
}

void IllustratedHeroListPanel::ShowHeroList() {
  Collected collected = CollectedSeries(rarity);
  // Counted before initSection pads the same vector with filler: three series still read as 3
  // after the padding.
  const int listed = static_cast<int>(collected.series.size());
  fanList->initSection(collected.series, Bind(this, &IllustratedHeroListPanel::showHeroInfo));
  // Taken again after each build of the fan, and the time scale set on it again.
  dragMoveTool = fanList->dragMoveTool;
  dragMoveTool->timeScale = kFanTimeScale;
  cardPage->SetText(Format("{0}/{1}", collected.unlocked, listed));
}

void IllustratedHeroListPanel::showHeroInfo(Handle<DragMoveObj> obj) {
  const Handle<IllustrateTransVars> slot = obj.As<IllustrateTransVars>();
  // A filler card carries 0, and an object that is no slot also gives 0; the script is called
  // either way.
  const int series = slot ? slot->skinID : 0;
  if (const LuaFunction script = VordaLua::Globals().GetInPath<LuaFunction>("util.showHeroProfile"))
    script.Call(series);
}

void IllustratedHeroListPanel::ChangeIndex(Handle<CBBridgeButton> button, int index) {
  if (isAction || button == lastSelected) return;
  Select(button, true);
  if (lastSelected) Select(lastSelected, false);
  lastSelected = button;
  isAction = true;
  rarity = index;
  // openPoke reads open and finishAction, so both are set before the call.
  fanList->open = false;
  fanList->finishAction = Bind(this, &IllustratedHeroListPanel::Reopen);
  fanList->openPoke();
}

void IllustratedHeroListPanel::Reopen() {
  ShowHeroList();
  fanList->open = true;
  // Tabs answer again only when the unfolding has ended, not when it starts.
  fanList->finishAction = Bind(this, [this] { isAction = false; });
  fanList->openPoke();
  SoundManager::Instance()->PlayUISFX(kTabSound);
}

}  // namespace vorda
