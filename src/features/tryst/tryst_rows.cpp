/*
 * Joins the player's heroines, their growth records and the tryst table into the rows of the two
 * lists. Heroines filters by race and type, settles who can go and sorts; TrystsOf gathers one
 * heroine's trysts and reads each state from her record. Figures such as fatigue and state are
 * copied during the call, so a later change shows only after another call. The CompareTo methods
 * hold the order that both builders sort by.
 */
#include "features/tryst/tryst_rows.h"

#include <algorithm>

#include "core/util/ordering.h"
#include "core/util/values.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/home/tryst_configs.h"
#include "design/stories/side_story_configs.h"
#include "net/records/hero_records.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "player/ports.h"

namespace vorda {
namespace {

constexpr uint32_t kGreen = 0x7EC72CFF;
constexpr uint32_t kYellow = 0xFFAE00FF;
constexpr uint32_t kRed = 0xEC2121FF;
/// How many draws the leading pictures get at most.
constexpr int kPictureDraws = 11;

}  // namespace

int ActData::HeroID() const { return cell ? cell->HeroID : 0; }

int ActData::GetOrder() const { return HeroID() + 1; }

// Without a growth record nothing is left, so Heroines marks her as unable to go.
int ActData::TrystsLeft() const { return heroData ? heroData->TrystMax - heroData->TrystCount : 0; }

int ActData::CompareTo(const ActData& other) const {
  // Each key decides only when the ones before it are equal: a heroine who can go with fatigue 20
  // stands before one who cannot with fatigue 90.
  if (isCanYaoYue != other.isCanYaoYue) return isCanYaoYue ? -1 : 1;
  if (fatigue != other.fatigue) return fatigue > other.fatigue ? -1 : 1;
  return GetOrder() < other.GetOrder() ? -1 : GetOrder() > other.GetOrder() ? 1 : 0;
}

int ActDataYaoYue::CompareTo(const ActDataYaoYue& other) const {
  return state > other.state ? -1 : state < other.state ? 1 : 0;
}

namespace TrystRows {

bool RaceMatches(const HeroConfig& hero, int heroRace) {
  // Option 0 is tested first because it would otherwise ask for race -1; option 3 takes race 2.
  return heroRace == 0 || static_cast<int>(hero.Race) == heroRace - 1;
}

int FatigueCostOf(int heroID, const std::vector<TrystConfig*>& trysts) {
  const auto first = std::ranges::find(trysts, heroID, &TrystConfig::HeroID);
  // The table holds hundredths of a point and the division drops the remainder, so 1250 costs 12.
  return first != trysts.end() ? (*first)->FatigueCost / 100 : 0;
}

std::vector<ActData> Heroines(int heroRace, const std::vector<TrystConfig*>& trysts) {
  std::vector<ActData> rows;
  for (const auto& [id, hero] : PlayerResources::Instance()->Heros()) {
    const HeroConfig* hc = HeroConfig::_()->GetData(hero->HeroID);
    // The null test on hc must stand before RaceMatches, which dereferences it.
    if (hero->HeroID < 1 || !hc || !RaceMatches(*hc, heroRace) || hc->Type != HeroType::Normal) continue;
    ActData row{.cell = hero,
                .heroData = engine::Global<PlayerPorts>().growthRoadOf(hero->HeroID),
                .hc = hc,
                .fatigue = hero->Fatigue,
                .fauigueCost = FatigueCostOf(hero->HeroID, trysts)};
    row.isTrystCount = row.TrystsLeft() > 0;
    // A heroine without trysts has cost 0, so her fatigue rarely matters and the count of trysts
    // left decides.
    row.isfauigueCost = row.fatigue >= row.fauigueCost;
    row.isCanYaoYue = row.isTrystCount && row.isfauigueCost;
    rows.push_back(std::move(row));
  }
  SortSafely(rows, [](const ActData& a, const ActData& b) { return a.CompareTo(b) < 0; });
  return rows;
}

std::vector<ActDataYaoYue> TrystsOf(int heroID, const std::vector<TrystConfig*>& trysts) {
  std::vector<ActDataYaoYue> rows;
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(heroID);
  const Game::HeroData* heroData = engine::Global<PlayerPorts>().growthRoadOf(heroID);
  for (const TrystConfig* tryst : trysts) {
    if (tryst->HeroID != heroID || tryst->IsShow == 0 || !hero) continue;
    const HeroStoryConfig* story = HeroStoryConfig::_()->GetData(tryst->StroyID);
    if (!story) continue;
    // Stays locked unless her record lists this tryst; a missing record locks them all.
    int state = -1;
    if (heroData) {
      const auto record = std::ranges::find(heroData->Trysts, tryst->ID, &Game::HonjinTryst::TrystID);
      if (record != heroData->Trysts.end()) state = record->State;
    }
    // FatigueCost is carried over undivided here, in hundredths, unlike the whole points in
    // ActData.
    rows.push_back({.ID = tryst->ID,
                    .cell = hero,
                    .hc = hero->Config,
                    .state = state,
                    .UnlockParam = tryst->UnlockParam,
                    .FatigueCost = tryst->FatigueCost,
                    .ActivityAdd = tryst->ActivityAdd,
                    .FavorAdd = tryst->FavorAdd,
                    .rewardList = tryst->rewardList,
                    .BackGroundIcon = tryst->BackGroundIcon,
                    .Description = tryst->Description,
                    .storyName = ToI18n(state == -1 ? tryst->Description : story->Title),
                    .heroData = heroData});
  }
  // Only the states are ordered; the screen promises nothing among equals.
  SortSafely(rows, [](const ActDataYaoYue& a, const ActDataYaoYue& b) { return a.CompareTo(b) < 0; });
  return rows;
}

Color FatigueColor(float ratio) {
  // Both bounds belong to the outer colours: 0.6 is green, 0.29 is red and 0.3 is yellow.
  if (ratio >= 0.6f) return ExtentionNorra::ToColor(kGreen);
  if (ratio <= 0.29f) return ExtentionNorra::ToColor(kRed);
  return ExtentionNorra::ToColor(kYellow);
}

std::vector<std::string> LeadingPictures(const std::vector<TrystBackGroundIconConfig*>& rows,
                                         const std::function<int(int)>& draw) {
  std::vector<std::string> held;
  // The last row is never drawn, but for a table of one row, whose empty range still gives its first.
  if (rows.empty()) return held;
  // With five rows this is 4, so the draws give index 0 to 3.
  const int drawable = static_cast<int>(rows.size()) - 1;
  for (int i = 0; i < kPictureDraws && held.size() < 2; ++i) {
    const int index = draw(drawable);
    const std::string& path = rows[index]->BgIcon;
    // Pictures are compared by path, not by row, so two rows sharing a sprite count as one. The
    // limit on draws ends the loop then, and the result may hold a single picture.
    if (std::ranges::find(held, path) == held.end()) held.push_back(path);
  }
  return held;
}

}  // namespace TrystRows
}  // namespace vorda
