/*
 * Supplies the numeric tests with a small set of tables and helpers that put modifiers on units.
 * SetUp starts the bundles, hands each table over as CSV text and has Zion load them; a test that
 * edits the map calls Load again for the edit to count. Units and hits look their rows up when
 * they are made, so they are created after the loading.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "battle/numeric/hit_damage.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/record/core_events.h"
#include "support/bundles.h"
#include "support/fix64_printer.h"
#include "support/tables.h"

namespace vorda {

/// A small numeric model whose numbers are all exact in binary.
class NumericFixture : public testing::Test {
 protected:
  static constexpr int kHero = 1;
  static constexpr int kMonster = 2;

  // Rows of ModAttr.
  static constexpr int kFlatHp = 1;
  // These constants are ids in the ModAttr table below and must change together with it. This row
  // uses tier 1, target*(1 + p), so a value of 1 doubles the maximum.
  static constexpr int kPercentHp = 2;
  static constexpr int kFlatAtk = 3;
  // Counts for the caster's side and only during ON_DAMAGE.
  static constexpr int kPowerDealt = 4;
  // Counts for the receiver's side, whatever the event.
  static constexpr int kPowerTaken = 5;
  // Counts for whichever side carries it, but only with the move that the modifier names.
  static constexpr int kPowerOfMove = 6;

  // A derived fixture that needs other tables changes the map first and then calls this.
  void SetUp() override {
    test::StartBundles();
    Load();
  }

  // May be called repeatedly: all tables are provided again before Zion reads them, so that none
  // is loaded beside an outdated one.
  void Load() {
    for (const auto& [name, csv] : tables) test::ProvideTable(name, csv);
    Zion::LoadTables();
  }

  // Takes data rows only, since the header is added here. They replace the two default rules, so a
  // test that still needs those has to repeat them.
  void LoadRules(const std::string& rows) {
    tables["Rules"] = "KN,S,S,E\nid,event,attribute,value\n" + rows;
    Load();
  }

  static std::shared_ptr<ModifierUnit> Bonus(int attr, int value) {
    auto bonus = std::make_shared<ModifierUnit>();
    bonus->AddModAttr(attr, Fix64(value));
    return bonus;
  }

  /// Applies the rows of Modifiers that `key` names, as an actor does.
  static std::shared_ptr<ModifierZion> Apply(const std::string& key, Unit& caster, Unit& receiver, int stack = 1) {
    // Five is the highest stack the record accepts. The stack is set before the modifier's unit is
    // created, and the receiver then shares that unit, so the bonus goes on working when the
    // caller drops the record.
    auto record = std::make_shared<ModifierZion>("guid", 5);
    record->stack = Fix64(stack);
    ModifierUnit::CreateNewUnitForModifier(key, &caster, nullptr, &receiver, *record);
    receiver.AddModifier(record->modifierUnit);
    return record;
  }

  // In each text the first line gives the columns' types, the second their names, and data
  // follows. The numbers are tied to the expectations: one stack of vigour on the hero gives (1000
  // + 100) * (1 + 0.25) = 1375. One test finds a row of Unit by its text, so even a change of
  // spelling there matters.
  std::map<std::string, std::string> tables = {
      {"Vocabulary",
       "KS,S,S\nkey,scope,header\ncaster_atk,caster,yes\ncaster_hp,caster,yes\nreceiver_hp,receiver,yes\n"
       "self_mp,self,yes\nself_atk,self,yes\ncaster_in_stun,caster,yes\ncaster_unmarked,caster,no\natk,caster,yes\n"
       "caster_ext_,caster,no\ncaster_ext_long_,caster,no\ndamage,hit,no\npower,hit,no\nmod_level,modifier,no\n"},
      {"VocabularyDisplay", "KS,S\nkey,display\nhp_max,{0:0}\ncritical_chance,{0:0.#%}\n"},
      {"Unit",
       "KN,KD,N,N,N,D,D,D,D,F,S\n"
       "cmid,lvl,hp_max,mp_max,atk,critical_chance,critical_resistance,critical_damage,evasion,hit_rate,note\n"
       "1,1,1000,100,100,0.375,0,1.5,0,0.125,hero\n2,1,400,0,40,0,0.125,2,0.375,0,monster\n"},
      {"Ranking", "KN,KD,N,N,N\ncmid,rank,atk,mp_max,hp_max\n1,3,20,0,200\n"},
      {"MoveZion", "KS,S[]\nuuid,tags\nslash,heavy\nthrust,nil\n"},
      {"HitDamage",
       "KS,S[],E,N,N\nuuid,tags,power,evasion_disable,crit_disable\n"
       "cut,heavy|unknown,caster_atk/2,0,0\nsure,nil,1,1,0\nplain,nil,1,1,1\n"},
      {"UnitsDesc", "KS\nuuid\n"},
      {"HitTags", "S\ntags\ncritical\nmiss\nshield\nimmune_physic\nimmune_magic\ninvincible\nheavy\n"},
      {"CardDesign", "KN,N\ncid,SeriesID\n1,101\n7,102\n"},
      {"CardSeriesDesign", "KN,KN,S\nid,kind,uuid\n101,2,festive\n101,1,everyday\n102,2,festive\n"},
      {"MonId", "KN,S\nmonid,uuid\n2,slime\n"},
      {"UnitExt", "N,S,D\ncmid,key,value\n1,long_reach,3\n1,long_reach,4\n"},
      {"MoveExt", "S,S,D\nuuid,key,value\n"},
      {"HealthBarNum", "N,N,N\ncmid,lv,health_bar_num\n7,3,2\n"},
      {"Formulas", "S,E\nkey,rule\nsum,p1 + p2\ntwice,\"sum(p1, p1)\"\n"},
      {"ModTiers", "N,E\ntier,prototype\n0,target + p\n1,target*(1 + p)\n3,0\n2,0\n"},
      {"ModAttr",
       "N,S,S,S,N,S,S\nid,event,as,scope,tier,override,display\n1,CONSTANT,both,global,0,hp_max,{0:0}\n"
       "2,CONSTANT,both,global,1,hp_max,{0:0%}\n3,CONSTANT,both,global,0,atk,{0:0}\n"
       "4,ON_DAMAGE,caster,global,0,power,nil\n5,CONSTANT,receiver,global,0,power,nil\n"
       "6,CONSTANT,both,move,0,power,nil\n"},
      {"Modifiers",
       "S,N,E\nname,attr,value\nvigour,2,0.25*mod_level\nvigour,1,100\nborrowed,3,caster_atk\nloop,3,self_atk\n"},
      {"AttrLimit", "N,S,D,D\ntier,attr,lb,ub\n0,hp_max,1,1500\n1,hp_max,1,2500\n"},
      {"Rules",
       "KN,S,S,E\nid,event,attribute,value\n1,ON_DAMAGE,damage,power\n"
       "2,ON_DAMAGE_APPLY,receiver_hp,receiver_hp - damage\n"},
  };
};

}  // namespace vorda
