/*
 * Stores the heroines by id and applies the records that arrive for them: whole heroines, fatigue,
 * trysts and favour effects. RefreshHero is the way in for a record that may or may not be known,
 * and falls back on AddHero for a new id. Lookups share the stored objects, so a change to a
 * heroine is seen by all who hold her. The represented heroine and the sort choice are kept here
 * too.
 */
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/util/preferences.h"
#include "core/util/queries.h"
#include "design/cards/skin_config.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "player/wire_units.h"

namespace vorda {

void PlayerResources::AddHero(const Game::HeroData& data) {
  // A blank entry made for a card counts as stored as well, so a record for it has to go through
  // RefreshHero.
  if (_Heros.contains(data.HeroID)) throw std::invalid_argument(Format("Hero {0} is stored already.", data.HeroID));
  _Heros.emplace(data.HeroID, std::make_shared<Hero>(data));
}

void PlayerResources::RefreshHero(const Game::HeroData& data) {
  if (const std::shared_ptr<Hero> hero = GetHero(data.HeroID)) return hero->LoadData(data);
  AddHero(data);
}

void PlayerResources::DeleteHero(int heroID) {
  // Destroy comes before the erase because others may still share the object, which then outlives
  // its entry.
  if (const std::shared_ptr<Hero> hero = GetHero(heroID)) hero->Destroy();
  _Heros.erase(heroID);
}

std::shared_ptr<Hero> PlayerResources::GetHero(int heroID) const { return _Get(_Heros, heroID); }

const Holdings<Hero>& PlayerResources::Heros() const { return _Heros; }

SharedVector<Hero> PlayerResources::GetAllHero() const { return Values(_Heros); }

// A new map that shares the heroines: adding or removing entries in it leaves the store alone.
Holdings<Hero> PlayerResources::HonjinHeros() const {
  Holdings<Hero> residents;
  for (const auto& [id, hero] : _Heros) {
    if (hero->OpenHonjin) residents[id] = hero;
  }
  return residents;
}

void PlayerResources::HeroFatigue(const Game::HeroFatigueDataList& data) {
  for (const Game::HeroFatigueData& entry : data.Fatigues) {
    // The record counts in hundredths, so 1250 becomes 12.5. Heroines not stored are skipped.
    if (const std::shared_ptr<Hero> hero = GetHero(entry.HeroID)) hero->Fatigue = FromHundredths(entry.Fatigue);
  }
}

void PlayerResources::UpdateHeroDataTrystNtf(const Game::HonjinTrystList& data) {
  Game::HeroData* record = engine::Global<PlayerPorts>().growthRoadOf(data.HeroID);
  if (!record) return;
  for (const Game::HonjinTryst& tryst : data.Trysts) PutRecord(record->Trysts, &Game::HonjinTryst::TrystID, tryst);
}

void PlayerResources::RefreshFavorBuff(const Game::FollowEffectDataList& data) {
  for (const std::shared_ptr<Hero>& hero : GetAllHero()) {
    const auto* effect = FindRecord(data.EffectData, &Game::FollowEffectData::HeroID, hero->HeroID);
    // The buff is only ever switched on here; a heroine without a valid effect keeps what she had.
    if (effect && effect->Valid) hero->SetUnlockFavorBuff(true);
  }
  WorldEvent::Dispatcher(EventConfig::FAN_EVENT);
}

int PlayerResources::RepresentHero() const { return representHero; }

void PlayerResources::SetRepresentHero(int heroID) {
  // Stored before the event, so that listeners read the new heroine.
  representHero = heroID;
  WorldEvent::Dispatcher(CHANGE_REPRESENT_EVENT);
}

bool PlayerResources::IsHeroSkinDynamic(int heroID) const {
  const std::shared_ptr<Hero> hero = GetHero(heroID);
  const SkinConfig* skin = hero ? SkinConfig::_()->GetData(hero->CurrentSkinID()) : nullptr;
  return skin && skin->ActionType == SkinActionType::Dynamic;
}

int PlayerResources::GetHeroBathrobe(int heroID) const {
  const std::shared_ptr<Hero> hero = GetHero(heroID);
  // 2 covers both a heroine not stored and one whose OpenHonjin is false. For the others UnlockSpa
  // decides between 3 and 1.
  if (!hero || !hero->OpenHonjin) return 2;
  return hero->UnlockSpa() ? 3 : 1;
}

void PlayerResources::ReadHeroSortType() { lastSortHeroType = UtilNorra::ReadPlayerPrefs<int>(helpSortTip); }

// Written to memory and to the preferences together, so ReadHeroSortType brings back the last
// choice.
void PlayerResources::ChangeHeroSortType(int sortType) {
  lastSortHeroType = sortType;
  UtilNorra::WritePlayerPrefs(helpSortTip, sortType);
}

}  // namespace vorda
