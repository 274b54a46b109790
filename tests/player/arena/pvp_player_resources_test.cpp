// An arena opponent's snapshot, and the offer that holds three of them.
#include "player/arena/pvp_player_resources.h"

#include "design/weapons/weapon_config.h"
#include "engine/object/reflection.h"
#include "player/arena/pvp_model.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/store_fixture.h"
#include "player/weapon.h"

namespace vorda {
namespace {

constexpr int kAkari = 1;
// The item whose count is the opponent's score, 1040 in the record below.
constexpr int kScoreItem = 6;

/// Akari twice and Yuna, Akari's first card with a sword of the opponent's; Yuna's heroine is not sent.
Game::PlayerWrap Opponent() {
  // Some entries are there to be dropped: item 2 has a count of 0, and weapon 8 is of a type
  // without a design row. The lineup names cards by uid, not by card type.
  return {.UID = 900'001,
          .UserName = "Hazel",
          .Level = 12,
          .Heros = {{{.HeroID = kAkari}}},
          .Cards = {{.CardID = 20011, .CardUID = 1, .CardLevel = 5, .CardStar = 1, .CardEquip = {7}},
                    {.CardID = 20012, .CardUID = 2, .CardLevel = 6, .CardStar = 1},
                    {.CardID = 20021, .CardUID = 3, .CardLevel = 7, .CardStar = 1}},
          .Items = {{.ItemID = kScoreItem, .Count = 1040}, {.ItemID = 2, .Count = 0}},
          .Equips = {{.EquipID = 40021, .EquipUID = 7, .EquipLevel = 1}, {.EquipID = 1, .EquipUID = 8}},
          .Lineup = {{.CardUID = {1, 2, 3}, .LeadID = 2}},
          .IconID = 6,
          .IconBorder = 1};
}

class ArenaOpponent : public StoreTest {};

TEST_F(ArenaOpponent, HoldsTheOpponentsOwnHeroesCardsWeaponsAndItems) {
  const PVPPlayerResources opponent(Opponent());
  EXPECT_EQ(opponent.PlayerId(), 900'001);
  EXPECT_EQ(opponent.Score(), 1040);
  EXPECT_EQ(opponent.GetItemCount(2), 0) << "a count of 0 is not kept";
  // A weapon without a design row is dropped; so the opponent holds one.
  EXPECT_THAT(Each(opponent.WeaponList(), &Weapon::InstanceID), ElementsAre(7));
  ASSERT_EQ(opponent.CardList().size(), 3u);
  EXPECT_EQ(opponent.GetCard(1)->Weapon, opponent.GetWeapon(7));
  // Cards 20011 and 20012 are both Akari's, so she counts two although only one heroine record was
  // sent.
  EXPECT_EQ(opponent.GetHero(kAkari)->CardCount, 2);
  // Yuna came with her card alone, as a heroine without data.
  ASSERT_NE(opponent.GetHero(2), nullptr);
  EXPECT_EQ(opponent.GetHero(2)->CardCount, 1);
  // Team places count from 0: place 1 of {1, 2, 3} is the card with uid 2.
  EXPECT_EQ(opponent.TeamCard(1), opponent.GetCard(2));
}

TEST_F(ArenaOpponent, ACardWhoseWeaponTheOpponentLacksIsUnarmedNotGivenThePlayersOwn) {
  // The veteran's cards wear weapons; the opponent's card names the uid of one of them.
  const int local = store->WeaponList().front()->InstanceID;
  Game::PlayerWrap record = Opponent();
  // Weapon uids are looked up among the opponent's own weapons alone. A fallback to the player's
  // store would find this one and arm the card with it.
  record.Cards[1].CardEquip = {local};
  const PVPPlayerResources opponent(record);
  EXPECT_EQ(opponent.GetCard(2)->Weapon, nullptr);
}

TEST_F(ArenaOpponent, AWeaponRepeatedWithATypeWithoutARowKeepsItsFirstRecordAndTheOfferStands) {
  // The sword's uid again, now of a type that the weapon table lacks: dropped as any record of such a type.
  Game::PlayerWrap record = Opponent();
  // The later record is skipped as a whole. Neither its type nor its level 9 may reach the sword,
  // which stays 40021 at level 1.
  record.Equips.push_back({.EquipID = 1, .EquipUID = 7, .EquipLevel = 9});
  // The faulty record goes in together with a good one, to show that it costs neither opponent a
  // place in the offer.
  PVPModel::SetData({record, Opponent()});
  ASSERT_EQ(PVPModel::Targets().size(), 2u);
  const std::shared_ptr<Weapon> sword = PVPModel::GetPVPTargetIDs(0)->GetWeapon(7);
  EXPECT_EQ(sword->config, WeaponConfig::_()->GetData(40021));
  EXPECT_EQ(sword->Level, 1);
}

TEST_F(ArenaOpponent, ItsStepsAddToTheSnapshotOneEntryAtATime) {
  PVPPlayerResources opponent(Opponent());
  opponent.RefreshItem(kScoreItem, 0);
  EXPECT_EQ(opponent.Score(), 0) << "an item refreshed to nothing is dropped";
  opponent.RefreshItem({.ItemID = 2, .Count = 3});
  EXPECT_EQ(opponent.GetItemCount(2), 3);
  // The weapon goes in before the card that names it, since a card whose weapon is not held when
  // it loads is left unarmed.
  opponent.UpdateEquip({.EquipID = 40021, .EquipUID = 9, .EquipLevel = 2});
  opponent.RefreshCard({.CardID = 20021, .CardUID = 4, .CardLevel = 1, .CardStar = 1, .CardEquip = {9}});
  EXPECT_EQ(opponent.GetCard(4)->Weapon, opponent.GetWeapon(9));
  // Yuna had card 3 alone, and card 4 makes two.
  EXPECT_EQ(opponent.GetHero(2)->CardCount, 2);
  opponent.AddHero({.HeroID = 3});
  // The step adds to the count each time it is called and does not check whether the card was
  // counted before: card 4 is now counted twice, giving 3.
  EXPECT_EQ(opponent.HeroIDAddCard(*opponent.GetCard(4)), opponent.GetHero(2));
  EXPECT_EQ(opponent.GetHero(2)->CardCount, 3);
  EXPECT_NE(opponent.GetHero(3), nullptr);
}

TEST_F(ArenaOpponent, ARepeatedCardIsLoadedAgainInPlace) {
  Game::PlayerWrap record = Opponent();
  // The same uid 1 with new values. The card takes level 9, but the list stays at three and
  // Akari's count at 2, so a repeat is not counted as another copy.
  record.Cards.push_back({.CardID = 20011, .CardUID = 1, .CardLevel = 9, .CardStar = 2});
  const PVPPlayerResources opponent(record);
  EXPECT_EQ(opponent.CardList().size(), 3u);
  EXPECT_EQ(opponent.GetCard(1)->Level, 9);
  EXPECT_EQ(opponent.GetHero(kAkari)->CardCount, 2);
}

TEST_F(ArenaOpponent, AnOpponentWithoutAFullTeamShowsEmptySlots) {
  struct Case {
    const char* what;
    std::vector<Game::LineupData> lineup;
  };
  // In each case the third place has no card to show: there is no lineup, the lineup is too short,
  // or it names uid 9, which is not among the cards sent.
  const Case cases[] = {{"no team", {}},
                        {"two cards", {{.CardUID = {1, 2}, .LeadID = 1}}},
                        {"a card not sent", {{.CardUID = {1, 2, 9}, .LeadID = 1}}}};
  for (const Case& c : cases) {
    Game::PlayerWrap record = Opponent();
    record.Lineup = c.lineup;
    const PVPPlayerResources opponent(record);
    EXPECT_EQ(opponent.TeamCard(2), nullptr) << c.what;
    // A negative place is answered with null as well, so callers need no range check of their own.
    EXPECT_EQ(opponent.TeamCard(-1), nullptr) << c.what;
  }
  Game::PlayerWrap scoreless = Opponent();
  scoreless.Items.clear();
  // With no score item held, the score reads as 0.
  EXPECT_EQ(PVPPlayerResources(scoreless).Score(), 0);
}

// Scripts find the offer under the model's own name for it.
TEST(ArenaOffer, ScriptsReachTheOfferedOpponents) { EXPECT_TRUE(engine::ClassOf<PVPModel>().FindField("targets")); }

TEST_F(ArenaOpponent, AnOfferReplacesTheLastWhileAFightKeepsItsOpponent) {
  PVPModel::SetData({Opponent(), Opponent()});
  // The fight shares ownership of its opponent. A bare pointer or an index would be left without
  // its target once the next offer replaces the list.
  const std::shared_ptr<PVPPlayerResources> fought = PVPModel::GetPVPTargetIDs(1);
  ASSERT_NE(fought, nullptr);
  EXPECT_EQ(PVPModel::GetPVPTargetIDs(2), nullptr) << "an offer shorter than three";
  EXPECT_EQ(PVPModel::GetPVPTargetIDs(-1), nullptr);

  Game::PlayerWrap other = Opponent();
  other.UID = 900'002;
  PVPModel::SetData({other});
  EXPECT_EQ(PVPModel::Targets().size(), 1u);
  EXPECT_EQ(PVPModel::GetPVPTargetIDs(0)->PlayerId(), 900'002);
  // The old snapshot still answers with its own id and cards after the offer has moved on to
  // 900'002.
  EXPECT_EQ(fought->PlayerId(), 900'001);
  EXPECT_NE(fought->GetCard(1), nullptr);
}

}  // namespace
}  // namespace vorda
