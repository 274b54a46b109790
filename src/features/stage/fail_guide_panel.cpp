/*
 * Lists the growth guides after a lost battle and sends the player to the screen of the one
 * tapped. ShowAfterDefeat consumes the defeat mark in the player's state and opens the window;
 * OnReady hides the main city, OnShow filters the config rows and fills the grid, and a tap
 * travels from the cell to onItemClick. The hidden city has to be shown again on the way out:
 * onBack does so in the main city, and OnShow does when no guide is left to list.
 */
#include "features/stage/fail_guide_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "battle/stage/team_prefs.h"
#include "core/text/text.h"
#include "design/cards/card_config.h"
#include "design/interface/open_function_config.h"
#include "design/stages/stage_result_configs.h"
#include "design/weapons/weapon_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/portrait/painting/painting_mgr.h"
#include "home/main_city/main_city.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "ui/displays/scene_flags.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr char kHome[] = "HonJinPanel";

// The guides, by id, that a team can outgrow.
enum Guide { kLevel = 1, kStar, kForge, kEquip, kTemper, kSpecialSkill, kDojo, kMeal, kCooking, kGuideEnd };

constexpr int kTopStar = 6;
constexpr int kForgedStars = 4;
constexpr int kTemperedStars = 5;
// Inclusive: a heroine at favor level 59 still has room to grow, one at 60 has none.
constexpr int kFondestFavor = 59;

/// For each guide, whether some card of the current team has room to grow that way.
std::array<bool, kGuideEnd> TeamNeeds() {
  // All start false and are only ever or-ed, so one card with room to grow is enough to keep a
  // guide, whatever the rest of the team looks like. Ids start at 1, which leaves slot 0 unused.
  std::array<bool, kGuideEnd> needs{};
  // Depends on no card, so it is set before the early return: without a current team it is the one
  // need reported.
  needs[kDojo] = true;
  const std::shared_ptr<TeamPrefs> team = TeamPrefs::_()->curTeam();
  if (!team) return needs;
  const PlayerResources& player = *PlayerResources::Instance();
  const bool ownsFood = !player.GetAllFoods().empty();
  for (const std::shared_ptr<Card>& card : team->heroList) {
    if (!card) continue;
    const WeaponConfig* weapon = card->Weapon ? card->Weapon->config : nullptr;
    needs[kLevel] |= card->Level < Card::GetTopLevel(card->instanceID, card->StarLevel);
    needs[kStar] |= card->StarLevel < kTopStar;
    needs[kForge] |= weapon && weapon->starsLevel < kForgedStars;
    // A card without a weapon counts here alone; the forge and temper tests need a weapon row and
    // stay false for it.
    needs[kEquip] |= !card->Weapon;
    needs[kTemper] |= weapon && weapon->starsLevel > kTemperedStars;
    needs[kSpecialSkill] |= card->SpSkillID == 0 && card->StarLevel > 1;
    // A heroine who is not the player's, as a lent card's, cannot be fed.
    const std::shared_ptr<Hero> hero = card->config ? player.GetHero(card->config->HeroId) : nullptr;
    const bool fonderToGrow = hero && hero->FavorLevel <= kFondestFavor;
    // The same fondness leads to one of two guides: a player who owns food is sent to feed it, one
    // who owns none is sent to cook first.
    needs[kMeal] |= fonderToGrow && ownsFood;
    needs[kCooking] |= fonderToGrow && !ownsFood;
  }
  return needs;
}

void SetMainCityVisible(bool visible) {
  if (const Handle<MainCity> city = MainCity::Instance()) city->GetGameObject()->SetActive(visible);
}

}  // namespace

bool FailGuidePanel::ShowAfterDefeat() {
  PlayerResources& player = *PlayerResources::Instance();
  // The exchange clears the mark before the window opens, so one defeat leads here at most once,
  // even if opening fails.
  if (!std::exchange(player._LastFail, false)) return false;
  return CBGameUIManager::Instance()->OpenWindow("FailGuidePanel", kHome, true, true) != nullptr;
}

void FailGuidePanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBack->AddClickEvent(Bind(this, &FailGuidePanel::onBack));
  CleanMainCity();
}

void FailGuidePanel::CleanMainCity() {
  if (PaintingMgr::HasInstance()) PaintingMgr::Instance()->SetVisible(false);
  CBGameUIManager::Instance()->CloseWindow("PaintingPanel");
  SetMainCityVisible(false);
}

void FailGuidePanel::FunctionFilter(std::vector<const FailGuideConfig*>& list) {
  const PlayerResources& player = *PlayerResources::Instance();
  std::erase_if(list, [&](const FailGuideConfig* row) {
    return OpenFunctionConfig::_()->GetData(row->functionID) && player.IsFunctionLocked(row->functionID, false);
  });
}

void FailGuidePanel::ListFilter(std::vector<const FailGuideConfig*>& list) {
  const std::array<bool, kGuideEnd> needs = TeamNeeds();
  for (int guide = kLevel; guide < kGuideEnd; ++guide) {
    if (needs[guide]) continue;
    const auto first = std::ranges::find(list, guide, &FailGuideConfig::id);
    if (first != list.end()) list.erase(first);
  }
}

void FailGuidePanel::OnShow() {
  CBBridgePanelBase::OnShow();
  std::vector<const FailGuideConfig*> list;
  for (const FailGuideConfig* row : FailGuideConfig::_()->GetDataList()) list.push_back(row);
  FunctionFilter(list);
  // The grid gets the list even when it is empty, before the panel gives way to the home base
  // below.
  gridGuide->SetData(list, 0);
  if (!list.empty()) return;
  SetMainCityVisible(true);
  CBGameUIManager::Instance()->OpenWindow(kHome);
}

void FailGuidePanel::onItemClick(FailGuideItem& item) {
  const FailGuideConfig* row = item.Data();
  if (!row) return;
  // The screen takes a sub-index; a model name that holds none, as every row's does, is 0.
  PlayerResources::Instance()->_FailGuideSubInded = TryParse<int>(row->modelName).value_or(0);
  CBGameUIManager::Instance()->OpenWindow(row->panelName, kHome, true, true);
}

void FailGuidePanel::onBack() {
  if (UtilGame::IsMainCity()) {
    SetMainCityVisible(true);
  } else {
    CBGameUIManager::Instance()->CloseWindow(PanelName());
  }
  CBGameUIManager::Instance()->OpenWindow(kHome);
}

void FailGuidePanel::FailGuideItem::OnReady() {
  GridViewItem::OnReady();
  // Bound once: the grid hands the cell one row after another as it recycles it.
  btn->AddClickEvent(Bind(this, [this] {
    // Passes the cell rather than a row, so onItemClick reads whichever row the cell holds at the
    // time of the tap.
    if (parentPanel) parentPanel->onItemClick(*this);
  }));
}

void FailGuidePanel::FailGuideItem::OnData(const FailGuideConfig* const& row) {
  GridViewItem::OnData(row);
  if (!row) return;
  UtilGame::ShowImage(imgItemBg, row->iconPath);
  txtTips->SetText("");
}

}  // namespace vorda
