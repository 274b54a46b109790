// Where the home base's view goes after a battle, by what the trip's record says.
#include "home/hub/where_togo.h"

#include <gmock/gmock.h>

#include "support/bundles.h"
#include "support/tables.h"

namespace vorda {
namespace {

// A row names only what differs from a record that nothing was written to. Stage -1 matches
// neither row of the stage table, and a `lookAt` of 0 expects that the position set up below was
// not carried over.
struct Case {
  const char* what;
  int stage = -1;
  int battleresult = 0;
  bool emergency = false;
  bool emergencyclick = false;
  bool feet = false;
  bool storybattle = false;
  bool maincityui = false;
  HonJinTopology expected{};
  float lookAt = 0;
};

TEST(HomeBattleBack, TheRulesPickTheContextByTheTripsRecord) {
  test::StartBundles();
  test::ProvideRows("StageConfig", "id,backHonjin\n7,1\n8,0");
  const Case cases[] = {
      {.what = "nothing recorded", .expected = HonJinTopology::away},
      {.what = "a stage that returns home", .stage = 7, .expected = HonJinTopology::honjin},
      {.what = "a stage that does not", .stage = 8, .expected = HonJinTopology::away},
      {.what = "lost", .stage = 7, .battleresult = -1, .feet = true, .expected = HonJinTopology::away},
      {.what = "an emergency chosen",
       .battleresult = 1,
       .emergency = true,
       .emergencyclick = true,
       .feet = true,
       .expected = HonJinTopology::away},
      {.what = "an emergency alone",
       .battleresult = 1,
       .emergency = true,
       .feet = true,
       .expected = HonJinTopology::honjin},
      {.what = "a won task battle keeps the home context",
       .battleresult = 1,
       .feet = true,
       .storybattle = true,
       .expected = HonJinTopology::honjin2,
       .lookAt = 4},
      {.what = "a panel waits in the main city",
       .battleresult = 1,
       .storybattle = true,
       .maincityui = true,
       .expected = HonJinTopology::away,
       .lookAt = 4},
  };
  for (const Case& c : cases) {
    auto cfg = std::make_shared<WhereGotoCfg>();
    // Every case starts from honjin2 at position 4, so the outcome shows what was kept. In the
    // main city case the topology changes to away while the 4 survives; in the lost case both are
    // replaced.
    cfg->_last = std::make_shared<HonJinGod::ArchContext>(HonJinTopology::honjin2, 4);
    cfg->_StageID = c.stage;
    cfg->battleresult = c.battleresult;
    cfg->emergency = c.emergency;
    cfg->emergencyclick = c.emergencyclick;
    cfg->feet = c.feet;
    cfg->storybattle = c.storybattle;
    cfg->maincityui = c.maincityui;
    JumpTogo jump(cfg);
    NormalJT normal(jump);
    BattleJT battle(jump);
    // Both rule sets work on the same `jump` and run before its own Modify, so a case checks their
    // combined outcome in this order.
    normal.Modify();
    battle.Modify();
    jump.Modify();
    EXPECT_EQ(jump._ArchContext->_hjt, c.expected) << c.what;
    EXPECT_EQ(jump._ArchContext->_LookAtPos, c.lookAt) << c.what;
    // Compares the pointers, not the contents. With a shared context, a later change to the jump
    // would also rewrite the record.
    EXPECT_NE(jump._ArchContext, cfg->_last) << "a copy, not the record's own";
  }
}

}  // namespace
}  // namespace vorda
