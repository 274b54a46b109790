/*
 * Loads the heroines, orders them by the player's progress and builds the bathrobe shop's list.
 * Loading draws on the card series and profile tables, while the life skill is looked up through
 * the growth road on demand. Both orders compare tuples made from the player's state at that
 * moment, so a list sorted earlier does not follow later changes.
 */
#include "design/heroes/hero_config.h"

#include <tuple>

#include "core/text/text.h"
#include "core/util/ordering.h"
#include "design/cards/card_series_design.h"
#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "design/growth/warrior_road_configs.h"
#include "design/heroes/hero_profile_configs.h"
#include "design/ports.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

constexpr char ImageArtNameTemplate[] = "UIMain/Txt/char_artname/{0}_artname";

/// Her bathrobe heads the shop's list.
constexpr int kFeaturedBathrobeHero = 22;

/// A heroine the player lacks goes after those she owns of the same openness: taken by id against them alone, the order
/// would run in circles (a lacked 2 before an owned 3 that her favor puts before an owned 1 that goes before the 2) and
/// no sort could follow it. The player's own tree is equal to itself.
auto SortKey(const HeroConfig& config) {
  const std::optional<OwnedHero> hero = engine::Global<PlayerStatePort>().hero(config.HeroID);
  // False sorts before true, so each test puts those it names first. Favor is negated to fall:
  // level 5 gives -5 and precedes level 3 with -3. Heroines the player lacks all get 0 for favor
  // and so go by id.
  return std::tuple(config.HeroID != HeroConfig::PlayerTreeHeroID, !(hero && hero->openHonjin), !hero,
                    hero ? -hero->favorLevel : 0, hero ? -hero->favorNum : 0, config.HeroID);
}

auto SortKey(const HeroBathrobe& robe) {
  // Status counts before the featured heroine: once hers is owned (3), it goes after those that
  // can still be bought (1).
  return std::tuple(robe.status, robe.config->HeroID != kFeaturedBathrobeHero, robe.config->HeroID);
}

}  // namespace

HeroBathrobe::HeroBathrobe(const HeroConfig* config)
    : config(config), costItem(std::make_shared<Item>(config->costItemID, config->costItemCount)) {}

void HeroBathrobe::Refresh() { status = engine::Global<PlayerStatePort>().heroBathrobe(config->HeroID); }

int HeroBathrobe::CompareTo(const HeroBathrobe* other) const {
  return config == other->config ? 0 : Compare(SortKey(*this), SortKey(*other));
}

void HeroConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("HeroDesign")) {
    // Must come before the next line, which replaces the name word: "abc" gives the path ending in
    // "abc_artname", then the text key "abc-name".
    row->ArtNameImage = Format(ImageArtNameTemplate, row->HeroName);
    row->HeroName = ToI18n(row->HeroName + "-name");
    Localise(row->Desc, row->CVName);
    row->seriesConfig = CardSeriesDesign::_()->GetData(row->origingshowcard, SkinType::Normal);
    TryAddItem(row->HeroID, row);
    row->TakeRaceFromProfile();
    row->ReadLastColumns(cells);
  }
}

void HeroConfig::ReadLastColumns(const RowCells& cells) {
  HeroRace = cells.Int("heroRace");
  FavorLevelInit = cells.Int("FavorLevelInit");
  bathrobeRes = cells.String("bathrobeRes");
  costItemID = cells.Int("bathrobeItemID");
  costItemCount = cells.Int("bathrobeCost");
}

void HeroConfig::TakeRaceFromProfile() {
  const HeroInfoConfig* entry = HeroInfoConfig::_()->GetType(HeroID);
  if (!entry) return;
  // The profile counts races from 1 and the enum from 0, so "3" becomes 2, Monster. Without a
  // number, the race column's value stays.
  if (const auto number = TryParse<int>(entry->infoDesc)) Race = static_cast<vorda::Race>(*number - 1);
}

bool HeroConfig::hasDefaultCard() const { return _defaultCard != nullptr; }

int HeroConfig::LifeSkillType() const {
  const WarriorRoadConfig* road = WarriorRoadConfig::_();
  const auto grids = road->GetGridIdsByAwardType(HeroID, Game::WarriorRoadAwardType::WarriorRoadAwardType_LifeSkill);
  // Of several life-skill nodes, the first in the table decides.
  const WarriorRoadConfig* node = grids.empty() ? nullptr : road->GetItemByGridid(grids.front(), HeroID);
  if (!node || node->awardParam.empty()) return 0;
  const LifeAbilityConfig* skill = LifeAbilityConfig::_()->GetData(ExtentionBase::ToInt(node->awardParam.front()));
  return skill ? skill->LifeType : 0;
}

int HeroConfig::CompareTo(const HeroConfig* other) const { return Compare(SortKey(*this), SortKey(*other)); }

std::vector<HeroConfig*> HeroConfig::GetAllItem() const { return GetDataList(); }

const std::vector<HeroConfig*>& HeroConfig::GetHeroListByIllustrate() const {
  // An empty result is not remembered; the rows are filtered again at the next call.
  if (illustrateList.empty()) illustrateList = detail::RowsWhere(Rows(), &HeroConfig::Type, HeroType::Normal);
  return illustrateList;
}

const std::vector<std::shared_ptr<HeroBathrobe>>& HeroConfig::BathrobeList() const {
  if (!bathrobeList) {
    bathrobeList.emplace();
    for (const HeroConfig* hero : Rows()) {
      // IsOpen is set while WarriorRoadConfig loads, so that table must be loaded before the first
      // call here; a heroine opened later stays out.
      if (hero->IsOpen && !hero->bathrobeRes.empty()) bathrobeList->push_back(std::make_shared<HeroBathrobe>(hero));
    }
  }
  // Refreshed before sorting, because status leads the sort key.
  for (const auto& robe : *bathrobeList) robe->Refresh();
  SortSafely(*bathrobeList, [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
  return *bathrobeList;
}

}  // namespace vorda
