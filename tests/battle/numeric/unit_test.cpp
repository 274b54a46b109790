/*
 * Follows units through the numeric model: how base row, rank and modifiers make up an attribute,
 * how health and mana react to changed limits, and how one random draw settles a hit. The tables
 * of NumericFixture supply the numbers. Modifiers are attached to a unit and read their context at
 * each look-up, so several tests change a caster or a stack and ask the same unit again. Deaths
 * are held back until a frame is stepped.
 */
#include <gmock/gmock.h>

#include "battle/numeric/festra_context.h"
#include "core/math/mersenne_twister.h"
#include "numeric_fixture.h"
#include "script/vorda_lua.h"
#include "support/frames.h"

namespace vorda {
namespace {

using Zion::EventType;

using BattleUnit = NumericFixture;
using DamageRoll = NumericFixture;

TEST_F(BattleUnit, AddsItsRankToItsLevel) {
  const Unit hero(kHero, 1, 3);
  // 1000 from the level's row plus 200 from the row for rank 3.
  EXPECT_EQ(hero.hp.CurrentHP(), Fix64(1200));
  EXPECT_EQ(hero.Lookup("rank"), Fix64(2));
  EXPECT_EQ(hero.FormatAttr("critical_chance", ZionUnit::AttrType::All), "37.5%");
  // The rank's row also has mp_max, but with 0, and an attribute that adds nothing is left out.
  EXPECT_THAT(Unit::QueryValidAdditives(kHero, 3), testing::ElementsAre("atk", "hp_max"));
  // There is no row for level 99; the unit can still be made, and its attributes read zero.
  EXPECT_EQ(Unit(kHero, 99, 0).Lookup("atk"), Fix64::Zero);
  // The monster's maximum of mana is 0, so a plain division would have no answer; the rate is 0
  // instead.
  EXPECT_EQ(Unit(kMonster, 1, 0).mp.FillRate(), 0);
}

/// A record whose own values count their look-ups, which in a battle may write to its record.
class CountingRecord : public ZionUnit {
 public:
  Fix64 LookupSpecial(std::string_view) const override {
    ++lookups;
    return Fix64(7);
  }
  void SetSpecial(const ZionContext&, std::string_view, Fix64) override {}

  // Mutable because LookupSpecial is const and still has to count.
  mutable int lookups = 0;
};

TEST_F(BattleUnit, FormatsAnAttributeByItsDisplayTextBeforeLookingItUp) {
  CountingRecord record;
  EXPECT_EQ(record.FormatAttr("hp_max", ZionUnit::AttrType::Basic), "7");
  EXPECT_EQ(record.lookups, 1);
  // The display table has no row for "shield", so the format is missed and the exception thrown
  // before any look-up could have a side effect.
  EXPECT_THROW(record.FormatAttr("shield", ZionUnit::AttrType::All), std::out_of_range);
  EXPECT_EQ(record.lookups, 1) << "an attribute without display text is not looked up";
  EXPECT_EQ(record.FormatAttr("hp_max", ZionUnit::AttrType{3}), "0");
  EXPECT_EQ(record.lookups, 1);
}

TEST_F(BattleUnit, UnitsOfARowShareItsNumbersUntilTheTablesAreLoadedAgain) {
  const Unit first(kHero, 1, 3);
  const CSVInfo& units = *Zion::units().content;
  // The Unit table holds plain numbers, so two requests for a row give the same shared object. The
  // hits' table holds a formula and gives a new one each time.
  EXPECT_EQ(ZionUnit::RowAttributes(units, 0), ZionUnit::RowAttributes(units, 0));
  const CSVInfo& hits = *Zion::hits().content;
  EXPECT_NE(ZionUnit::RowAttributes(hits, 0), ZionUnit::RowAttributes(hits, 0))
      << "a formula keeps the values of its names, so each record has its own";

  // With her rank's 200 the new row stays under the first tier's limit of 1500.
  tables["Unit"].replace(tables["Unit"].find("1,1,1000"), 8, "1,1,1100");
  Load();
  EXPECT_EQ(Unit(kHero, 1, 3).hp.Max(), Fix64(1300)) << "the new table's row";
  EXPECT_EQ(first.hp.Max(), Fix64(1200)) << "a unit keeps the row it was made of";
}

TEST_F(BattleUnit, TiersApplyInOrderWithTheirLimitsAndTheHpFollows) {
  const auto hero = std::make_shared<Unit>(kHero, 1, 0);
  // Half of 1000. The share of one half is kept through the changes of the maximum below: 900 of
  // 1800, then 1250 of 2500.
  hero->SetWithContext({}, "hp", Fix64(500));
  const auto vigour = Apply("vigour", *hero, *hero, 2);
  EXPECT_EQ(hero->hp.Max(), Fix64(1800));  // (1000 + 2 * 100) * (1 + 2 * 0.25)
  EXPECT_EQ(Fix64::Round(hero->hp.CurrentHP()), Fix64(900));
  // The basic part ends with tier 0, 1000 + 2 * 100. The bonus is what the percentage adds to it,
  // 1200 * 0.5 = 600.
  EXPECT_EQ(hero->LookupBasic("hp_max"), Fix64(1200));
  EXPECT_EQ(hero->FormatAttr("hp_max", ZionUnit::AttrType::Bonus), "600");

  vigour->SetWithContext({}, "mod_stack", Fix64(9));  // Five at most: 1500 * 2.25, above the limit.
  EXPECT_EQ(hero->hp.Max(), Fix64(2500));
  // The bonus is 1500 * 1.25 and ignores the limit, so the basic part and the bonus may add up to
  // more than the maximum of 2500.
  EXPECT_EQ(hero->LookupBonus("hp_max"), Fix64(1875));
  EXPECT_EQ(Fix64::Round(hero->hp.CurrentHP()), Fix64(1250));

  EXPECT_TRUE(hero->RemoveModifier(vigour->modifierUnit));
  // A modifier that is no longer there is reported with false and does no harm.
  EXPECT_FALSE(hero->RemoveModifier(vigour->modifierUnit));
  EXPECT_EQ(hero->hp.CurrentHP(), Fix64(1000));  // Clamped, not scaled.
}

TEST_F(BattleUnit, ScriptsPassTheTiersAndTheLimitersAsArgumentsOfTheirOwn) {
  // The first tier limits hp_max to 1500 and the last to 2500; with no modifiers each tier keeps the value.
  const std::vector<Any> accumulated = VordaLua::DoString(
      "local function of(tierMin, tierMax, noLimiter)\n"
      "  return vorda.ModifierUnit.AccumulateFor({}, 'hp_max', nil, 3000, tierMin, tierMax, noLimiter, true)\n"
      "end\n"
      "return of(-1, 2147483647, false), of(-1, 2147483647, true), of(0, 2147483647, true), of(-1, -1, false)");
  // In order: both limits apply and the lower one, 1500, wins; without limiters 3000 stays; from
  // tier 0 on the starting value is left out and no modifier has added anything; and with a range
  // that ends at -1 no limit is reached either.
  ASSERT_EQ(accumulated.size(), 4u);
  EXPECT_EQ(accumulated[0].As<Fix64>(), Fix64(1500));
  EXPECT_EQ(accumulated[1].As<Fix64>(), Fix64(3000));
  EXPECT_EQ(accumulated[2].As<Fix64>(), Fix64::Zero);
  EXPECT_EQ(accumulated[3].As<Fix64>(), Fix64(3000)) << "no tier applies";
}

TEST(ModifierUnitScripts, ReadTheListOfAUnitTheyBuilt) {
  const std::vector<Any> read = VordaLua::DoString(
      "local bonus = vorda.ModifierUnit()\n"
      "bonus:AddModAttr(3, 5)\n"
      "bonus:AddModAttr(4, 6)\n"
      "local attrs = bonus:attrs()\n"
      "return #attrs, attrs[2].id, bonus:Count()");
  // The list has two entries, and the script's index 2 is the second of them, since Lua counts
  // from 1.
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].As<int>(), 2);
  EXPECT_EQ(read[1].As<int>(), 4);
  EXPECT_EQ(read[2].As<int>(), 2);
}

TEST_F(BattleUnit, AModifierReadsItsCasterAsSheIsNow) {
  auto hero = std::make_shared<Unit>(kHero, 1, 0);
  const auto monster = std::make_shared<Unit>(kMonster, 1, 0);
  Apply("borrowed", *hero, *monster);
  hero->AddModifier(Bonus(kFlatAtk, 5));
  // 40 + 105: the caster's attack is read at the look-up, with the 5 she gained after the modifier
  // was applied.
  EXPECT_EQ(monster->Lookup("atk"), Fix64(145));
  hero.reset();
  // The modifier does not keep its caster alive. Once she is gone it adds nothing, and no error is
  // raised.
  EXPECT_EQ(monster->Lookup("atk"), Fix64(40));

  Apply("loop", *monster, *monster);
  // The monster's attack asks for the monster's attack, and the circle ends in an exception
  // instead of endless recursion.
  EXPECT_THROW(monster->Lookup("atk"), std::runtime_error);
}

TEST_F(BattleUnit, AModifiersContextCanBeSetAnewAndItsValuesAreReadThere) {
  const auto hero = std::make_shared<Unit>(kHero, 1, 0);
  const auto monster = std::make_shared<Unit>(kMonster, 1, 0);
  const auto borrowed = Apply("borrowed", *hero, *monster);
  EXPECT_EQ(monster->Lookup("atk"), Fix64(140));
  const auto other = std::make_shared<Unit>(kMonster, 1, 0);
  borrowed->modifierUnit->SetCreationContext(
      {.evnt = EventType::ON_DAMAGE, .caster = other.get(), .receiver = monster.get(), .target = hero.get()});
  // 40 + 40: the second monster has taken the hero's place as caster, so its attack is what is
  // borrowed.
  EXPECT_EQ(monster->Lookup("atk"), Fix64(80));
  const ZionContext held = borrowed->modifierUnit->CreationContext();
  EXPECT_EQ(held.evnt, EventType::ON_DAMAGE);
  EXPECT_EQ(held.target, hero.get());
  // The new context replaces the old one as a whole, so a member that was not given is null.
  EXPECT_EQ(held.self, nullptr);
}

TEST_F(BattleUnit, AHitTakesModifiersBySideEventAndMove) {
  // The hit's own power is 1 and the bonuses are different powers of two, so each sum shows which
  // of them counted. The 8 never appears, because the monster does not strike in any case.
  Unit hero(kHero, 1, 0, std::make_shared<Unit::MockProxy>(ModifierUnits{Bonus(kPowerDealt, 2)}));
  Unit monster(kMonster, 1, 0);
  hero.AddModifier(Bonus(kPowerTaken, 4));
  monster.AddModifier(Bonus(kPowerDealt, 8));
  monster.AddModifier(Bonus(kPowerTaken, 16));
  hero.AddModifier(Bonus(kPowerOfMove, 32));
  // Names the move on the modifier that was added last, so this line has to follow its AddModifier
  // directly.
  hero.localModifiers.back()->moveEntityId = "slash";
  MoveZion slash("slash");
  MoveZion thrust("thrust");

  const auto power = [&](EventType event, MoveZion* move, Unit* receiver) {
    const ZionContext context{.evnt = event, .caster = &hero, .receiver = receiver, .move = move};
    return HitDamage("sure").LookupWithContext(context, "power").GetIntValue();
  };
  EXPECT_EQ(power(EventType::CONSTANT, nullptr, &monster), 1 + 16);
  EXPECT_EQ(power(EventType::ON_DAMAGE, &thrust, &monster), 1 + 2 + 16);
  EXPECT_EQ(power(EventType::ON_DAMAGE, &slash, &monster), 1 + 2 + 16 + 32);
  // The hero is caster and receiver, so her 32 counts once for each side and her 4 as the
  // receiver's. The 2 is missing because the event is not ON_DAMAGE.
  EXPECT_EQ(power(EventType::CONSTANT, &slash, &hero), 1 + 4 + 32 + 32);  // On both sides at once.
}

TEST_F(BattleUnit, CopiesHaveTheirOwnModifiersAndTheDeadStayDead) {
  Unit card(kHero, 1, 0);
  const auto weapon = Bonus(kFlatHp, 100);
  card.AddModifier(weapon);
  const auto actor = card.InstantiateForZaku({});
  actor->AddModifier(Bonus(kFlatHp, 50));
  // 1000 + 100 + 50: the copy starts with the weapon's bonus. What is added to it later does not
  // reach the card, and the weapon still names the card as its owner.
  EXPECT_EQ(actor->hp.Max(), Fix64(1150));
  EXPECT_EQ(card.Lookup("hp_max"), Fix64(1100));
  EXPECT_EQ(weapon->Owner(), &card);

  actor->SetWithContext({}, "hp", Fix64(-5));
  // Health that has reached zero does not rise again through a later write.
  actor->SetWithContext({}, "hp", Fix64(10));
  // This would double the maximum to 2300, but a dead unit's maximum stays where it was.
  actor->AddModifier(Bonus(kPercentHp, 1));
  EXPECT_EQ(actor->hp.CurrentHP(), Fix64::Zero);
  EXPECT_EQ(actor->hp.Max(), Fix64(1150));
}

TEST_F(BattleUnit, ADeathIsToldOnceAtTheEndOfItsFrame) {
  const auto hero = std::make_shared<Unit>(kHero, 1, 0);
  int deaths = 0;
  hero->hp.OnUnitDie.Add([&](const FestraContext& context) {
    ++deaths;
    EXPECT_EQ(context.GetDesc(), LorkeContextDesc::Projectile);  // A unit without an actor.
  });
  hero->SetWithContext({.caster = hero.get()}, "hp", Fix64(-5));
  // A second deadly write in the same frame, which must not lead to a second notice.
  hero->hp.SetWithContext({}, Fix64::Zero);
  EXPECT_EQ(hero->hp.CurrentHP(), Fix64::Zero);
  EXPECT_EQ(deaths, 0);
  test::StepFrames();
  EXPECT_EQ(deaths, 1);
  // The listeners are dropped after the notice, so a listener that should hear of another death
  // has to be added again.
  EXPECT_TRUE(hero->hp.OnUnitDie.Empty());
}

TEST_F(BattleUnit, TheMaximumOfHpIsStoredAsItIsWhereTheChangeOfMaximumClampsAndSpares) {
  HP hp;
  hp.Init(Fix64(100));
  // With one argument the value is stored as it is: a negative maximum is accepted and the health
  // may lie above it.
  hp.SetMax(Fix64(-5));
  EXPECT_EQ(hp.Max(), Fix64(-5));
  EXPECT_EQ(hp.CurrentHP(), Fix64(100));
  hp.SetMax(Fix64(80));
  // With the second argument the health follows the new maximum, here from 100 down to 40.
  hp.SetMax(Fix64(40), false);
  EXPECT_EQ(hp.CurrentHP(), Fix64(40));
  hp.SetWithContext({}, Fix64::Zero);
  hp.SetMax(Fix64(70));
  hp.SetMax(Fix64(90), true);
  EXPECT_EQ(hp.Max(), Fix64(70));  // The dead's maximum changes only when it is stored as it is.
}

TEST_F(BattleUnit, AListenerHearsRealChangesOfMpAndMayOverwriteThem) {
  MP mp;
  mp.Init(Fix64(100), Fix64(30));
  int changes = 0;
  // The value comes by reference, so the listener decides what is stored. It steps in only when
  // mana falls.
  mp.OnMpChanged.Add([&](Fix64& value, Fix64 previous) {
    ++changes;
    if (value < previous) value = Fix64(1);
  });
  mp.SetMP(Fix64(130));
  // Cut to 100 again, which is no change, so nobody is told. A maximum of zero on the next line
  // leaves the mana at 100 and is silent too.
  mp.SetMP(Fix64(130));
  mp.SetMax(Fix64::Zero);
  EXPECT_EQ(mp.CurrentMp(), Fix64(100));
  mp.SetMax(Fix64(50));
  // The lower maximum would cut 100 to 50; the listener sees a fall and puts 1 in its place.
  EXPECT_EQ(mp.CurrentMp(), Fix64(1));
  EXPECT_EQ(changes, 2);
}

// The hero against the monster: a quarter of the rolls miss (the monster's evasion of 37.5% less the hero's hit rate
// of 12.5%), and the next quarter are critical (her critical chance of 37.5% less its resistance of 12.5%).
TEST_F(DamageRoll, OneDrawDecidesBetweenMissCriticalAndPlain) {
  struct Case {
    std::string hit;
    // The damage expected for each quarter of the draw, from the lowest up. Where a hit cannot be
    // evaded, the quarter of the misses turns critical, not plain; critical means 10 * 1.5 = 15.
    std::array<int, 4> damageByQuarter;
  };
  Unit hero(kHero, 1, 0);
  Unit monster(kMonster, 1, 0);
  for (const auto& [name, damageByQuarter] :
       {Case{"cut", {0, 15, 10, 10}}, Case{"sure", {15, 15, 10, 10}}, Case{"plain", {10, 10, 10, 10}}}) {
    const FestraCoreContext core(1000);
    // Starts from the same seed as the battle's generator and is drawn once a strike. The two stay
    // in step only if each strike takes exactly one number, even for a hit that can neither miss
    // nor be critical.
    MersenneTwister twin(1000);
    for (int strike = 0; strike < 40; ++strike) {
      HitDamage hit(name);
      hit.damage = Fix64(10);
      Unit::CalculateRealDamage(core, {.caster = &hero, .receiver = &monster, .hit = &hit});

      // The first division brings the draw down to about 16 bits, and 16384 is a quarter of that
      // range. A draw of 2,000,000,000 gives 30518 and then 1, the critical quarter of "cut".
      const int expected = damageByQuarter.at(twin.NextUInt32() / 65535 / 16384);
      EXPECT_EQ(hit.damage, Fix64(expected)) << name;
      EXPECT_EQ(hit.currentHitTags, Zion::HitTagSystem().Convert(expected == 0    ? "miss"
                                                                 : expected == 15 ? "critical"
                                                                                  : ""));
    }
  }
}

TEST_F(DamageRoll, HealsAndHitsWithoutBothSidesDrawNothing) {
  const FestraCoreContext core(7);
  Unit hero(kHero, 1, 0);
  HitDamage hit("cut");
  // No caster, so there is nothing to roll for.
  Unit::CalculateRealDamage(core, {.receiver = &hero, .hit = &hit});
  // The same hit with both sides present, but now it heals, which alone must keep the generator
  // untouched.
  hit.heal = Fix64(5);
  Unit::CalculateRealDamage(core, {.caster = &hero, .receiver = &hero, .hit = &hit});
  // The battle's next number equals the first of a fresh generator with the same seed, so neither
  // call has drawn one. A needless draw would shift all later rolls of the battle.
  EXPECT_EQ(core.BattleMersenneTwister->NextUInt32(), MersenneTwister(7).NextUInt32());
}

}  // namespace
}  // namespace vorda
