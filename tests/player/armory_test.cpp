// Heroines, cards and weapons.
#include "battle/numeric/festra_lua.h"
#include "battle/numeric/unit.h"
#include "design/cards/card_config.h"
#include "design/cards/skill_config.h"
#include "design/cards/star_levels.h"
#include "design/food/food_config.h"
#include "design/items/item.h"
#include "design/stages/stage_detail_configs.h"
#include "design/weapons/weapon_config.h"
#include "design/weapons/weapon_growth_configs.h"
#include "engine/object/reflection.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/prop_lines.h"
#include "player/store_fixture.h"
#include "player/weapon.h"
#include "script/binding/lua_table.h"
#include "script/vorda_lua.h"

namespace vorda {
namespace {

// The property id that raises attack in weapon slots, training and a weapon's first property
// alike.
constexpr int kAttackBonus = 2;

// Reads the attack from the card's unit, so whatever its weapon and heroine add is included.
double AttackOf(const Card& card) { return card.CardUnit->Lookup("atk").ToDouble(); }

// The tests change state in two ways: they edit a record and push it to the store, or they edit
// the snapshot and call Reload. After a Reload, cards and heroes have to be fetched from the store
// again.
class Armory : public StoreTest {
 protected:
  /// Akari's second card, and the sword that it wears.
  std::shared_ptr<Card> card = store->GetCardByCardID(20012);
  // Copies of the snapshot's records. Editing them changes nothing until they are passed to the
  // store.
  Game::EquipData sword = snapshot.Equips.at(0);
  Game::HeroData akari = snapshot.Heros.HeroDatas.at(0);
};

TEST_F(Armory, ACardFollowsItsWeaponAndItsHeroineWithoutARecordOfItsOwn) {
  const double armed = AttackOf(*card);
  // The same card at the same level and stars but with weapon 0, as the unarmed measure.
  EXPECT_GT(armed, AttackOf(Card(20012, card->Level, card->StarLevel, 0)));

  // The slot gives 10 raised by half, which is 15.
  sword.EquipSlot = {{.Props = {{kAttackBonus, 10}}, .PropExtra = 0.5}};
  store->UpdateEquip(sword);
  // The same record twice must replace the slot's bonus, not add to it: the attack rises by 15,
  // not 30.
  store->UpdateEquip(sword);
  EXPECT_NEAR(AttackOf(*card), armed + 15, 1e-6);

  akari.TrainProp = {{kAttackBonus, 4}};
  store->RefreshHero(akari);
  // Training adds 4 to the weapon's 15, which makes 19.
  EXPECT_NEAR(AttackOf(*card), armed + 19, 1e-6);

  // More nodes than the table has rows count as its last row.
  akari.WarriorRoad.resize(500);
  store->RefreshHero(akari);
  const double grown = AttackOf(*card);
  EXPECT_GT(grown, armed + 19);
  // A card record arriving afterwards must neither lose nor double what weapon and heroine have
  // added.
  store->RefreshCard(snapshot.Cards.at(3));
  EXPECT_EQ(AttackOf(*card), grown);
}

TEST_F(Armory, ACardShowsScriptsItsFieldsInTheirOrder) {
  std::vector<std::string_view> names;
  for (const engine::Class::Member& member : engine::GetClass("Card").fields) names.push_back(member.field->name);
  // Only the first four fields are compared, so the fields after them may change without touching
  // this test.
  names.resize(4);
  EXPECT_THAT(names, ElementsAre("isNew", "isNpc", "config", "instanceID"));
}

// A new heroine sorts by her own rule, whatever order her loading's modifier script gave her.
TEST_F(Armory, ANewHeroineSortsByDefaultAfterHerModifierScript) {
  FestraLua::Init();
  // Stands in for the script that runs while a heroine loads and gives her a constant order of 42.
  // The default rule has to win over it.
  FestraLua::modifierTools->Set(
      "load_hero_modifiers",
      VordaLua::DoString("return function(hero) hero:SetOrderFunc(function() return 42 end) end").at(0));
  const Hero hero(akari);
  EXPECT_EQ(hero.GetOrder(hero), Hero::defaultSort(hero));
  // The script tools are static and outlive this test, so they are cleared for the next one.
  FestraLua::Clean();
}

TEST_F(Armory, ACardThatPrecedesItsHeroineGetsHerBonusesOnceSheArrives) {
  snapshot.Heros = {};
  Reload();
  // With no heroine record, the card's loading creates an empty heroine under id 1, whose own
  // HeroID is still 0.
  const std::shared_ptr<Hero> placeholder = store->GetHero(1);
  EXPECT_EQ(placeholder->HeroID, 0);
  const double alone = AttackOf(*store->GetCard(1));

  akari.TrainProp = {{kAttackBonus, 4}};
  store->RefreshHero(akari);
  // The record fills the same object, so pointers taken before it arrived stay valid and the cards
  // already counted are kept.
  EXPECT_EQ(store->GetHero(1), placeholder);
  EXPECT_EQ(placeholder->CardCount, 2);
  EXPECT_NEAR(AttackOf(*store->GetCard(1)), alone + 4, 1e-6);
}

TEST_F(Armory, CardsKeepTheirOrderOfArrival) {
  // A card that is already held keeps its place when it is sent again.
  store->RefreshCard(snapshot.Cards.at(0));
  test::EventLog told({"card_data_event"});
  // 29999 has no design row. As a new card it is not kept. As a record for held card 1 it is
  // ignored whole, so level 7 is not taken over either.
  store->RefreshCard({.CardID = 29999, .CardUID = 50});
  store->RefreshCard({.CardID = 29999, .CardUID = 1, .CardLevel = 7});
  EXPECT_THAT(told.Take(), testing::SizeIs(2)) << "a card that the table lacks is told of too";
  EXPECT_FALSE(store->GetCard(50));
  EXPECT_EQ(store->GetCard(1)->config->CardId, snapshot.Cards.at(0).CardID) << "a held card keeps its row";
  EXPECT_NE(store->GetCard(1)->Level, 7);
  EXPECT_THAT(Each(store->GetCardsByHeroID(1), &Card::instanceID), ElementsAre(1, 4));
  store->DeleteCard(1);
  EXPECT_EQ(store->GetHero(1)->CardCount, 1);
  EXPECT_FALSE(store->CheckNewCard(20011));
  store->RefreshCard(snapshot.Cards.at(0));
  // Deleted and sent again, card 1 counts as a new arrival and moves behind card 4.
  EXPECT_THAT(Each(store->GetCardsByHeroID(1), &Card::instanceID), ElementsAre(4, 1));
  EXPECT_EQ(store->CardList().size(), snapshot.Cards.size());
}

TEST_F(Armory, TheHandbookCountsEachOutfitOnceAndAPlaceholderAsOwned) {
  snapshot.Heros = {};
  snapshot.Cards = {{20012, 1}, {20011, 2}, {20012, 3}, {20021, 4}};
  Reload();
  // Outfit 20012 was loaded twice but is listed once, at the place of its first copy. An unknown
  // card gives an empty list.
  EXPECT_THAT(Each(store->GetSkinByCard(20011), &CardConfig::CardId), ElementsAre(20012, 20011));
  EXPECT_THAT(store->GetSkinByCard(29999), IsEmpty());
  EXPECT_TRUE(store->CheckNewCard(20011));

  int owned = 0, total = 0;
  store->GetCardProgressByType(-1, owned, total);
  // The four cards belong to two heroines, neither with a record of her own, and both count as
  // owned.
  EXPECT_EQ(owned, 2);
  EXPECT_GT(total, owned);
}

TEST_F(Armory, CardsSortByStrengthByCopiesOrAsMaterial) {
  // Card 2 differs from card 1 only in the fourth number, 2^40. Its low 32 bits are all zero, so a
  // comparison that cut it to 32 bits would see the two as equal.
  snapshot.Cards = {{20011, 1, 5, 0, 1}, {20011, 2, 5, int64_t{1} << 40, 1}, {20012, 3, 5, 0, 1}, {20021, 4, 9, 0, 1}};
  Reload();
  const auto sorted = [&](auto comparison) {
    // A fresh list for each comparison, so that one order cannot carry over into the next.
    auto cards = store->GetAllCard();
    SortBy(cards, comparison);
    return Each(cards, &Card::instanceID);
  };
  // Card 4 leads by level 9. Of the level 5 cards, 2 leads by its large number, and 3 comes before
  // 1 by its higher card id.
  EXPECT_THAT(sorted(Card::SortAll), ElementsAre(4, 2, 3, 1));
  // 20011 is held twice, so both its cards come before the single ones, even before the level 9
  // card.
  EXPECT_THAT(sorted(Card::SortBreakHero), ElementsAre(2, 1, 4, 3));
  // As material the least developed card comes first, and the level 9 card last.
  EXPECT_THAT(sorted(Card::SortBreakMaterial), ElementsAre(3, 1, 2, 4));
}

TEST_F(Armory, ADesignCardHasTheSkillsOfItsStars) {
  // One skill more than there are stars. The special skill id stays 0 until the first star.
  for (const auto [stars, skills] : {std::pair(0, 1), {1, 2}, {2, 3}, {5, 6}}) {
    const Card made(20012, 1, stars, 0);
    EXPECT_EQ(made.SkillDataList.size(), skills);
    EXPECT_EQ(made.SpSkillID, stars > 0 ? 104 : 0);
  }
  const Card npc(*NpcGroupConfig::_()->GetData(1));
  EXPECT_EQ(npc.GetAllSkillLev(), 2);
  EXPECT_TRUE(npc.SkillAdvancePainting);
  EXPECT_NEAR(AttackOf(npc), AttackOf(Card(20061, 10, 3, 40051)) + 15, 1e-6);
  // Lists what opens above 2 stars and up to 4, so 3 and 4 but not 2. The order is left open.
  EXPECT_THAT(Each(card->GetUnlockSkillList(4, 2), &UnlockSkillInfo::star), testing::UnorderedElementsAre(3, 4));
  EXPECT_GT(std::stoi(card->GetStarUpProp(2).at(1).add), 0);
}

TEST_F(Armory, ACardWithoutAWeaponIsRedWhileAWeaponOfItsClassIsFreeOrTheGivenListHasOne) {
  EXPECT_FALSE(card->ShowWeaponRedPoint()) << "it wears one";
  // The weapon and the card each note the other, so both sides are cleared. With one left, the
  // weapon would not be free or the card would still be armed.
  store->GetWeapon(sword.EquipUID)->CardUID = 0;
  card->Weapon = nullptr;
  EXPECT_TRUE(card->ShowWeaponRedPoint());
  // An empty list is an answer of its own, meaning nothing to choose from. Only a missing list
  // falls back to the store.
  EXPECT_FALSE(card->ShowWeaponRedPoint(std::vector<std::shared_ptr<Weapon>>{}));
  // A script that gives no list asks about the store's weapons.
  VordaLua::DoString(
      "function WeaponRedOf(card) return card:ShowWeaponRedPoint(nil) and card:ShowWeaponRedPoint() end");
  EXPECT_TRUE(VordaLua::Globals().GetInPath<LuaFunction>("WeaponRedOf").Call<bool>(card));
}

TEST_F(Armory, AStarUpNeedsLevelGoldAndItemsAndIsRedOnlyAtTheCap) {
  snapshot.Cards = {{20011, 1, 5, 0, 2}};
  Reload();
  card = store->GetCard(1);
  EXPECT_TRUE(card->CanStarUp());
  // A star-up is possible at level 5, but the red mark waits until the card has reached its level
  // cap.
  EXPECT_FALSE(store->isHeroRed());
  card->Level = card->LevelMax();
  EXPECT_TRUE(store->isHeroRed());

  card->Level = 4;
  EXPECT_FALSE(card->CanStarUp());
  // Each condition is put right before the next is broken, so every refusal has one cause: level
  // 4, then 999 gold where 1000 is enough, then too few of item 10008.
  card->Level = 5;
  store->Coin = 999;
  EXPECT_FALSE(card->CanStarUp());
  store->Coin = 1000;
  store->RefreshItem(10008, 1);
  EXPECT_FALSE(card->CanStarUp());
}

TEST_F(Armory, FavorLevelUpsWaitUntilTheyAreShown) {
  Hero& hero = *store->GetHero(7);
  hero.FavorNum = 150;
  // Progress beyond the need is not cut off: 150 of 100 reads as 1.5.
  EXPECT_EQ(hero.FavorExpPercent(), 1.5f);
  EXPECT_EQ(hero.FavorExpProgress(), "150/100");
  EXPECT_FALSE(hero.IsFavorLevelup());

  // Two level-ups are stored before either is shown, from 1 to 2 and from 2 to 3.
  for (const int level : {2, 3}) {
    hero.SetPreFavorLevel(level - 1);
    hero.FavorLevel = level;
    hero.CacheFavorLevelUp();
  }
  // The earliest stored level is given, so a screen can show the whole climb from 1 to 3.
  EXPECT_EQ(hero.PreFavorLevel(), 1);
  hero.SetPreFavorLevel(0);
  EXPECT_TRUE(hero.IsFavorLevelup());
  // Asking uses up the answer, so the same level-up is not announced twice.
  EXPECT_FALSE(hero.IsFavorLevelup());

  // At or above the highest level, the progress is shown as full instead of 150/100.
  hero.FavorLevelMax = 2;
  EXPECT_EQ(hero.FavorExpProgress(), "100/100");
}

TEST_F(Armory, HeroPushesMergeIntoWhatIsKnown) {
  Hero& hero = *store->GetHero(1);
  // Fatigue arrives in hundredths and is cut towards zero: -250 becomes -2, not -3. The entry for
  // 99, a heroine who is not held, is passed over.
  store->HeroFatigue({{{1, -250}, {99, 100}}});
  EXPECT_EQ(hero.Fatigue, -2);
  store->RefreshFavorBuff({{{1, true}}});
  // An unlock is never taken back, neither by a later false nor by a heroine record that follows.
  store->RefreshFavorBuff({{{1, false}}});
  store->RefreshHero(akari);
  EXPECT_TRUE(hero.UnlockFavorBuff());
  EXPECT_THAT(Each(hero.AllLikeFood(), &FoodConfig::ItemID),
              testing::AllOf(testing::Contains(50011), testing::Not(testing::Contains(50012)),
                             testing::Not(testing::Contains(50001))));
}

TEST_F(Armory, AForgedWeaponIsHandedOverOnceAndAnUnlockCountsOnce) {
  std::vector<int> forged;
  const auto note = [&](const std::shared_ptr<Weapon>& weapon) { forged.push_back(weapon->InstanceID); };
  store->OnWeaponSynthetic = note;
  store->TriggerEquipSynthetic(sword.EquipUID);
  // The first call emptied the slot, so the second finds no callback, and the uid is noted once.
  store->TriggerEquipSynthetic(sword.EquipUID);
  store->OnWeaponSynthetic = note;
  // An unknown weapon calls nobody but still empties the slot, so the callback cannot fire later
  // for some other weapon.
  store->TriggerEquipSynthetic(9999);
  EXPECT_FALSE(store->OnWeaponSynthetic);
  EXPECT_THAT(forged, ElementsAre(sword.EquipUID));
  // The slot is emptied after the call, also of a callback that the call set.
  store->OnWeaponSynthetic = [&](const std::shared_ptr<Weapon>&) { store->OnWeaponSynthetic = note; };
  store->TriggerEquipSynthetic(sword.EquipUID);
  EXPECT_FALSE(store->OnWeaponSynthetic);

  int owned = 0, total = 0;
  store->unlockWeapon(sword.EquipID);
  store->GetWeaponProgressByType(-1, owned, total);
  // The count is taken after a first unlock, so the check holds whether or not the weapon was
  // unlocked before.
  const int before = owned;
  store->unlockWeapon(sword.EquipID);
  store->GetWeaponProgressByType(-1, owned, total);
  EXPECT_EQ(owned, before);
  EXPECT_TRUE(store->isWeaponUnlock(sword.EquipID));
  EXPECT_GE(total, owned);
}

TEST_F(Armory, HeroesSortByGuardSeriesAndIdAndRevealTheirEntries) {
  SharedVector<Hero> heroes;
  for (const auto [id, skin, guard] :
       {std::tuple(1, 90011, false), {2, 90021, false}, {3, 90011, true}, {7, 90011, false}}) {
    Game::HeroData record{.HeroID = id};
    record.ShowCardID = skin;
    record.UnlockGuard = guard;
    heroes.push_back(std::make_shared<Hero>(record));
  }
  SortNaturally(heroes);
  // The guarded heroine 3 comes first, then 2 by the series of her skin, then 7 before 1 by the
  // higher id.
  EXPECT_THAT(Each(heroes, &Hero::HeroID), ElementsAre(3, 2, 7, 1));

  using enum Game::HeroInfoType;
  using enum Game::HeroInfoState;
  Hero& hero = *heroes.back();
  hero.UpdateHeroInfo({HeroInfoType_Voices, 77});
  EXPECT_EQ(hero.GetHeroInfoState(HeroInfoType_Voices, 77), HeroInfoState_Unread);
  EXPECT_EQ(hero.GetHeroInfoState(HeroInfoType_Info, 77), HeroInfoState_Lock);
  // The first record makes the entry unread and the same record again makes it read, without a
  // second entry. A record of type None is not kept.
  hero.UpdateHeroInfo({HeroInfoType_Voices, 77});
  hero.UpdateHeroInfo({HeroInfoType_None, 78});
  EXPECT_EQ(hero.GetHeroInfoState(HeroInfoType_Voices, 77), HeroInfoState_Read);
  EXPECT_EQ(hero.Voices.size(), 1);
  EXPECT_EQ(hero.GetHeroInfo(78), nullptr);
}

TEST_F(Armory, StarCountsTurnIntoBigStars) {
  // The steps lie at 1, 3, 6, 10, 15 and 21, each one wider than the last: 14 still gives 4, and
  // 15 gives 5. Negative counts give 0, and nothing goes above 6.
  for (const auto [count, big] : {std::pair(-1, 0),
                                  {0, 0},
                                  {1, 1},
                                  {2, 1},
                                  {3, 2},
                                  {5, 2},
                                  {6, 3},
                                  {9, 3},
                                  {10, 4},
                                  {14, 4},
                                  {15, 5},
                                  {20, 5},
                                  {21, 6},
                                  {100, 6}}) {
    EXPECT_EQ(CoreUtils::GetStarLevel(count), big) << count;
  }
}

TEST_F(Armory, AWeaponGrowsByItsEnhanceRows) {
  // Enhance rows are keyed by star rank and level; this sword has rank 5.
  const auto rowAt = [](int level) { return WeaponEnhanceConfig::_()->GetData({5, level}); };
  sword.EquipExp = 31;
  sword.Property = {{2, 3}, {77, 1}};
  sword.InitProp = {kAttackBonus, 100};
  const Weapon weapon(sword);

  // The 31 points already held count towards the next level, so one point fewer than the remainder
  // stays at level 1.
  const int toNext = rowAt(1)->needExp - 31;
  EXPECT_EQ(weapon.GetLevelNext(toNext - 1), 1);
  EXPECT_EQ(weapon.GetLevelNext(toNext), 2);
  // Adding 31 to the largest int would overflow, so the sum has to be formed with care. The level
  // stops at 10.
  EXPECT_EQ(weapon.GetLevelNext(std::numeric_limits<int>::max()), 10);
  // The 31 points of the current level come back as 15, half rounded down, plus half the need of
  // the row at level 0.
  EXPECT_EQ(weapon.RecycleExp(), 15 + rowAt(0)->needExp / 2);
  EXPECT_EQ(weapon.AttackText(), "116");
  // The first property's 100 plus the 3 rolled for the same property id.
  EXPECT_EQ(weapon.BasePropertyRandomValue(), "103");
  EXPECT_EQ(weapon.attrModifier->Count(), 2);
  // A weapon without a design row still gives a text, "0".
  EXPECT_EQ(Weapon(-1, -1).AttackText(), "0");
}

// A record may bring the same weapon under a prototype of another star rank at the same level; a row kept while the
// level stayed would go on serving the old rank's.
TEST_F(Armory, AWeaponRecordOfAnotherStarRankAtTheSameLevelReadsThatRanksEnhanceRow) {
  Weapon weapon(sword);
  ASSERT_EQ(weapon.config->starsLevel, 5);
  ASSERT_EQ(weapon.expMax(), WeaponEnhanceConfig::_()->GetData({5, sword.EquipLevel})->needExp);
  sword.EquipID = 40012;
  weapon.Fresh(sword);
  EXPECT_EQ(weapon.config->starsLevel, 4);
  EXPECT_EQ(weapon.expMax(), WeaponEnhanceConfig::_()->GetData({4, sword.EquipLevel})->needExp);
}

TEST_F(Armory, WeaponsCompareByTheDifferenceOfTheirLevelsAfterSoulItems) {
  sword.EquipLevel = 7;
  const Weapon seven(sword);
  sword.EquipLevel = 3;
  const Weapon three(sword);
  const Weapon soul11(std::make_shared<Item>(11, 1));
  const Weapon soul14(std::make_shared<Item>(14, 1));
  // The result is the real difference, 7 - 3, and not just a sign. Soul items also differ by their
  // ids, but between a soul item and a weapon the result is only -1 or 1, with the soul item
  // first.
  EXPECT_EQ(seven.CompareTo(three), 4);
  EXPECT_EQ(three.CompareTo(seven), -4);
  EXPECT_EQ(three.CompareTo(three), 0);
  EXPECT_EQ(soul11.CompareTo(soul14), -3);
  EXPECT_EQ(soul11.CompareTo(seven), -1);
  EXPECT_EQ(seven.CompareTo(soul11), 1);
}

TEST_F(Armory, EnhanceMaterialsComeCheapestFirst) {
  // Weapon 1 is the target, 6 is worn by a card and 8 has no design row, so none of them is
  // offered.
  snapshot.Equips = {{40021, 1, 1}, {40022, 2, 1}, {40041, 3, 2},
                     {40021, 4, 3}, {40021, 5, 2}, {40021, 6, 1, 0, /*CardUID=*/1},
                     {40011, 7, 2}, {49999, 8, 1}};
  Reload();
  const Weapon& target = *store->GetWeapon(1);
  std::vector<int> offered;
  for (const WeaponResource& entry : store->GetEnhanceResources(target)) {
    offered.push_back(entry.isWeapon ? entry.weapon->InstanceID : entry.itemID);
  }
  // Items come before weapons. Of the two weapons of the target's own type, 5 at level 2 comes
  // before 4 at level 3.
  EXPECT_THAT(offered, ElementsAre(10001, 10002, 10003, 5, 4, 7, 3, 2));

  // A stack that a screen has run down to nothing is no material.
  store->GetItem(10002)->Count = 0;
  std::vector<int> items;
  for (const WeaponResource& entry : store->GetEnhanceResources(target)) {
    if (!entry.isWeapon) items.push_back(entry.itemID);
  }
  EXPECT_THAT(items, ElementsAre(10001, 10003));
  // Both lists hold weapons of the target's type 40021 in order of arrival, without the target.
  // Only the second includes 6, which a card is wearing.
  EXPECT_THAT(Each(store->GetSoupWeapons(target), &Weapon::InstanceID), ElementsAre(4, 5));
  EXPECT_THAT(Each(store->GetInheritanceWeapons(target), &Weapon::InstanceID), ElementsAre(4, 5, 6));
}

}  // namespace
}  // namespace vorda
