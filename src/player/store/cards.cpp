/*
 * Keeps the player's cards twice, as a list for searches and as a map by uid for lookups, and
 * counts them on their heroines. RefreshCard and DeleteCard change the list, the map and the count
 * together, so the three agree. Searches read each card's table row, and return shared pointers to
 * the held cards.
 */
#include "core/events/world_event.h"
#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/heroes/hero_config.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/hero_modifier_proxy.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

constexpr int kAnyRace = -1;

/// A test for cards whose row has that value in that column.
auto With(int CardConfig::*column, int value) {
  // The row is read without a test for null, which holds because RefreshCard takes in no card that
  // lacks one.
  return [=](const Card& card) { return card.config->*column == value; };
}

}  // namespace

void PlayerResources::RefreshCard(const Game::CardData& data) {
  // Every query of a card reads its row: the record of a card that the table lacks is not taken, and a held card
  // keeps what it was. The change is told all the same.
  const CardConfig* row = CardConfig::_()->GetData(data.CardID);
  const std::shared_ptr<Card> held = GetCard(data.CardUID);
  if (row && held) {
    // Loaded in place: whoever holds the card sees the new data, and the heroine's CardCount is
    // not raised a second time.
    held->LoadData(data, nullptr, nullptr);
  } else if (row) {
    const auto card = std::make_shared<Card>();
    // Through her entry, a heroine whose record comes after her card's lends it her modifiers from then on.
    card->LoadData(data, nullptr, std::make_shared<HeroModifierProxy>(HeroEntry(row->HeroId)));
    // Counting reads card.config, so it has to come after LoadData.
    HeroIDAddCard(*card);
    cardList.push_back(card);
    Cards[data.CardUID] = card;
  }
  WorldEvent::Dispatcher(EventConfig::CARD_DATA_EVENT);
}

// Makes a blank heroine when none is stored. An entry in _Heros can therefore exist before the
// heroine's own record has come, and RefreshHero then fills that same object.
std::shared_ptr<Hero> PlayerResources::HeroEntry(int heroID) {
  std::shared_ptr<Hero>& hero = _Heros[heroID];
  if (!hero) hero = std::make_shared<Hero>();
  return hero;
}

void PlayerResources::HeroIDAddCard(const Card& card) { ++HeroEntry(card.config->HeroId)->CardCount; }

// The local pointer keeps the card alive through both removals. The heroine stays in _Heros even
// when her count falls to 0.
void PlayerResources::DeleteCard(int uid) {
  const std::shared_ptr<Card> card = GetCard(uid);
  if (!card) return;
  if (const std::shared_ptr<Hero> hero = GetHero(card->config->HeroId)) --hero->CardCount;
  std::erase(cardList, card);
  Cards.erase(uid);
}

std::shared_ptr<Card> PlayerResources::GetCard(int uid) const { return _Get(Cards, uid); }

const SharedVector<Card>& PlayerResources::CardList() const { return cardList; }

// A copy of the list, which stays as it is when cards are added or deleted later; CardList gives
// the live one.
SharedVector<Card> PlayerResources::GetAllCard() const { return cardList; }

SharedVector<Card> PlayerResources::GetCardBySeriesID(int seriesID) const {
  return Select(cardList, With(&CardConfig::SeriesID, seriesID));
}

std::shared_ptr<Card> PlayerResources::GetCardByCardID(int cardID) const {
  return FirstOf(cardList, With(&CardConfig::CardId, cardID));
}

std::shared_ptr<Card> PlayerResources::GetCardByHeroID(int heroID) const {
  return FirstOf(cardList, With(&CardConfig::HeroId, heroID));
}

SharedVector<Card> PlayerResources::GetCardsByHeroID(int heroID) const {
  return Select(cardList, With(&CardConfig::HeroId, heroID));
}

int PlayerResources::GetCardsCount(int cardID) const { return CountOf(cardList, With(&CardConfig::CardId, cardID)); }

// A card counts as new until its heroine's CardHistorys names it. An id without a row, or a
// heroine not stored, counts as new too.
bool PlayerResources::CheckNewCard(int cardID) const {
  const CardConfig* row = CardConfig::_()->GetData(cardID);
  const std::shared_ptr<Hero> hero = row ? GetHero(row->HeroId) : nullptr;
  return !hero || !Contains(hero->CardHistorys, cardID);
}

// One row for each different card held of the same heroine: two copies of one card and a single
// copy of another give two rows.
std::vector<const CardConfig*> PlayerResources::GetSkinByCard(int cardID) const {
  std::vector<const CardConfig*> rows;
  const CardConfig* given = CardConfig::_()->GetData(cardID);
  if (!given) return rows;
  for (const std::shared_ptr<Card>& card : GetCardsByHeroID(given->HeroId)) {
    if (!Contains(rows, card->config)) rows.push_back(card->config);
  }
  return rows;
}

void PlayerResources::GetCardProgressByType(int race, int& owned, int& total) const {
  owned = total = 0;
  for (const CardConfig* row : CardConfig::_()->GetCardListByIllustrate()) {
    const HeroConfig* hero = row->HeroId > 0 ? row->HeroConf() : nullptr;
    if (!hero || !hero->IsOpen || (race != kAnyRace && hero->Race != static_cast<Race>(race))) continue;
    ++total;
    // Adds 1 or 0. Ownership goes by the heroine, not by the card: of three rows that pass, two
    // with a stored heroine give 2 out of 3.
    owned += _Heros.contains(row->HeroId);
  }
}

}  // namespace vorda
