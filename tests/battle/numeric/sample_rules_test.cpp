// The combat formulas of the sample content, against cases worked out by hand.
#include <gmock/gmock.h>

#include "battle/numeric/modifier_attr.h"
#include "numeric_fixture.h"

namespace vorda {
namespace {

using Zion::EventType;

constexpr int kAkari = 20011;    // At level 1: 1000 health, 100 attack.
constexpr int kStoneOni = 2001;  // 4800 health, 80 defence, 40 magic defence.

// Keeps the helpers of NumericFixture but trades most of its small tables for the sample content,
// so the formulas under test are the content's own.
class SampleRules : public NumericFixture {
 protected:
  void SetUp() override {
    // Has to happen before the base's SetUp, which would hand the small tables over. Only the Card
    // tables and MonId stay; moves and hits are then written anew for these cases.
    std::erase_if(tables, [](const auto& table) { return !table.first.starts_with("Card") && table.first != "MonId"; });
    tables["MoveZion"] = "KS,S[],E\nuuid,tags,move_skill_level\nnovice,nil,0\nmaster,nil,5\n";
    tables["HitDamage"] =
        "KS,S[],E,E,E\nuuid,tags,hit_physic,hit_magic,hit_heal\ncut,nil,caster_atk*1.4,0,0\n"
        "blaze,nil,caster_atk*0.7,caster_atk*1.2,0\ngraze,nil,0.1,0,0\nmend,nil,0,0,caster_atk*0.8\n";
    NumericFixture::SetUp();
    // Made after the loading, because a unit takes its row when it is constructed.
    akari = std::make_shared<Unit>(kAkari, 1, 1);
    oni = std::make_shared<Unit>(kStoneOni, 1, 0);
  }

  /// The change of the oni's health.
  int Strike(const std::string& moveId, const std::string& hitId) {
    MoveZion move(moveId);
    HitDamage hit(hitId);
    const Fix64 before = oni->hp.CurrentHP();
    for (const EventType event : {EventType::ON_DAMAGE, EventType::ON_DAMAGE_APPLY}) {
      Zion::ApplyRule({.evnt = event, .caster = akari.get(), .receiver = oni.get(), .move = &move, .hit = &hit});
    }
    return (oni->hp.CurrentHP() - before).GetIntValue();
  }

  std::shared_ptr<Unit> akari;
  std::shared_ptr<Unit> oni;
};

TEST_F(SampleRules, DefenceAndSkillLevelScaleAHit) {
  EXPECT_EQ(Strike("novice", "cut"), -100);    // 140 * 200 / 280
  EXPECT_EQ(Strike("master", "cut"), -150);    // Half as much again.
  EXPECT_EQ(Strike("novice", "blaze"), -150);  // 70 * 200 / 280 + 120 * 200 / 240
  // 0.1 * 200 / 280 is far below one, yet the hit costs a whole point.
  EXPECT_EQ(Strike("novice", "graze"), -1);
  // 80 healing, half as much again through the skill level. The strikes before have taken 401
  // health, so there is room for all 120.
  EXPECT_EQ(Strike("master", "mend"), 120);

  // Defence falls from 80 to 64, hence the divisor of 200 + 64. The magic defence plays no part in
  // this hit.
  const auto weakness = Apply("defence_down", *akari, *oni);
  EXPECT_EQ(Strike("novice", "cut"), -106);  // 140 * 200 / 264
}

TEST_F(SampleRules, AWeaponAddsAttackAndSetsThePace) {
  const auto weapon = Bonus(ModifierAttr::Reserved::WEAPON_ATK, 40);
  weapon->AddModAttr(ModifierAttr::Reserved::WEAPON_ATK_SPEED, Fix64::Parse("0.75"));
  akari->AddModifier(weapon);
  const auto blessing = Apply("attack_up", *akari, *akari);
  // The weapon and the blessing together add 47 to the base attack of 100.
  EXPECT_EQ(akari->FormatAttr("atk", ZionUnit::AttrType::All), "147");
  EXPECT_EQ(akari->FormatAttr("atk_speed", ZionUnit::AttrType::All), "0.75");
  EXPECT_EQ(ModifierAttr::FormatDesc(11, Fix64::Parse("0.05")), "Critical Rate +5%");
  // The weapon has no bonus for this row, which formats as zero and does not throw.
  EXPECT_EQ(weapon->FormatAttrById(11), "0");
}

TEST_F(SampleRules, AShieldTakesWhatItCan) {
  HitDamage hit("cut");
  hit.damage = Fix64(100);
  ModifierZion shield("guid", 1);
  // Setting the maximum is enough to give the shield 130 to absorb with.
  shield.SetWithContext({}, "mod_shield_max", Fix64(130));
  const ZionContext context{.evnt = EventType::ON_SHIELD_ABSORB, .hit = &hit, .mzion = &shield};

  Zion::ApplyRule(context);
  EXPECT_EQ(hit.damage, Fix64::Zero);
  // Only the hit is filled up again. The shield has 130 - 100 = 30 left, so 70 of the second 100
  // come through.
  hit.damage = Fix64(100);
  Zion::ApplyRule(context);
  EXPECT_EQ(hit.damage, Fix64(70));
  EXPECT_EQ(shield.shieldValue, Fix64::Zero);
}

}  // namespace
}  // namespace vorda
