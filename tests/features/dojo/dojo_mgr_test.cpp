// The dojo's slots as the server's records and the player's placements make them, and the time left of their stays.
#include "features/dojo/dojo_mgr.h"

#include <limits>

#include "core/events/world_event.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/home/dojo_config.h"
#include "design/home/hang_configs.h"
#include "engine/object/random.h"
#include "player/card.h"
#include "player/store_fixture.h"
#include "support/frames.h"

namespace vorda {
namespace {

using enum CardHangOP;

// Drives DojoMgr without a window and reads back the slots that result. A slot comes about in two
// ways: CacheHangData takes the server's records, and Hang places a card as HangOP_Ready until a
// record for its post starts it. The slot's own _op() and StateOf can differ, because StateOf also
// shows a stay that ran out while watched as finished. The fixture's store supplies the cards, the
// server time and the limit on placements.
class Dojo : public StoreTest {
 protected:
  // Two placements fill the dojo at this limit; the tests that need more room raise it themselves.
  void SetUp() override { store->_LimitData.MaxDojo = 2; }

  Handle<DojoMgr> dojo = DojoMgr::Instance();
  const DojoConfig& hour = *DojoConfig::_()->GetData(1);

  int CardOfHero(int heroID, int skip = 0) {
    for (const std::shared_ptr<Card>& card : store->GetAllCard()) {
      // skip is counted down only on cards of the hero asked for, because && stops before it on
      // others. A skip of 1 therefore passes over her first card and returns her second.
      if (card->config->HeroId == heroID && skip-- == 0) return card->instanceID;
    }
    throw std::logic_error("no such card");
  }

  /// A stay that the server reports, begun that many seconds before the snapshot's time.
  Game::DojoData Stay(int cardUID, int pos, int64_t secondsAgo) {
    // The time left is DojoInterval less secondsAgo: 600 leaves the interval less 600 seconds, and
    // a value equal to the interval gives a stay that is just over.
    return {.CardUID = cardUID, .Pos = pos, .DojoID = hour.ID, .DojoStartTime = store->ServerTime() - secondsAgo};
  }

  // Both helpers dereference what SlotAt returns, which is null for an empty post, so ask them
  // only about a post that has a slot.
  CardHangOP StateAt(int pos) { return dojo->StateOf(*dojo->SlotAt(pos)); }
  float LastAt(int pos) { return dojo->GetLastDuring(hour.ID, *dojo->SlotAt(pos)); }
};

TEST_F(Dojo, TheSnapshotsStaysRunOrAreOverByTheServersTime) {
  dojo->CacheHangData({Stay(CardOfHero(1), 1401, 600), Stay(CardOfHero(2), 1402, hour.DojoInterval)});
  EXPECT_EQ(dojo->SlotAt(1401)->_op(), HangOP_Start);
  EXPECT_FLOAT_EQ(LastAt(1401), static_cast<float>(hour.DojoInterval - 600));
  EXPECT_EQ(dojo->SlotAt(1402)->_op(), HangOP_Finish);
  // A stay that was over when its record came reports -1, whereas one that runs out while watched
  // stops at 0.
  EXPECT_EQ(LastAt(1402), -1);
  EXPECT_EQ(dojo->UsedSlots(), 2);
}

TEST_F(Dojo, AStayThatRunsOutWhileWatchedIsOverAndAPushDoesNotMakeItRunAgain) {
  dojo->CacheHangData(Stay(CardOfHero(1), 1401, 0));
  // The first frame ends one second before the stay does, and the next one of 2 seconds carries it
  // one second past the end.
  test::StepFrames(1, hour.DojoInterval - 1);
  EXPECT_EQ(StateAt(1401), HangOP_Start);
  EXPECT_GT(LastAt(1401), 0);
  test::StepFrames(1, 2);
  EXPECT_EQ(LastAt(1401), 0) << "never below 0";
  EXPECT_EQ(StateAt(1401), HangOP_Finish) << "its billboard, once refreshed, shows it over";
  EXPECT_EQ(dojo->SlotAt(1401)->_op(), HangOP_Start) << "its slot runs on, and a tap on her asks to break it off";
  dojo->CacheHangData(Stay(CardOfHero(1), 1401, 0));
  EXPECT_EQ(StateAt(1401), HangOP_Finish) << "the same stay pushed again is still over";
}

TEST_F(Dojo, RecordsWithoutACardEmptyOrClearTheirSlot) {
  dojo->CacheHangData({Stay(CardOfHero(1), 1401, 0), Stay(CardOfHero(2), 1402, 0)});
  // A CardUID of 0 removes the slot, while a negative one keeps the slot and sets it to
  // HangOP_None.
  dojo->CacheHangData(Stay(0, 1401, 0));
  EXPECT_EQ(dojo->SlotAt(1401), nullptr);
  dojo->CacheHangData(Stay(-5, 1402, 0));
  EXPECT_EQ(dojo->SlotAt(1402)->_op(), HangOP_None);
  // With no stay running the time left is the largest float, so it cannot be taken for a stay that
  // has run out.
  EXPECT_EQ(dojo->GetLastDuring(hour.ID, *dojo->SlotAt(1402)), std::numeric_limits<float>::max());
  dojo->CacheHangData(Stay(0, 1403, 0));
  dojo->CacheHangData(Stay(CardOfHero(3), 1401, 0));
  EXPECT_EQ(dojo->SlotAt(1403), nullptr) << "the empty record moved, and left nothing at its new place";
  EXPECT_EQ(StateAt(1401), HangOP_Start);
}

TEST_F(Dojo, APlacedCardWaitsReadyUntilTheServerStartsIt) {
  const int card = CardOfHero(1);
  dojo->Hang(card, hour.ID, HangOP_Ready, 0);
  const DojoHangData* slot = dojo->SlotOfCard(card);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->_op(), HangOP_Ready);
  EXPECT_EQ(dojo->GetLastDuring(hour.ID, *slot), std::numeric_limits<float>::max());
  const int pos = slot->_hd->Pos;
  // A post's number begins with its group: 1401 / 100 is 14.
  EXPECT_EQ(pos / 100, 14);
  dojo->CacheHangData(Stay(card, pos, 0));
  EXPECT_EQ(dojo->SlotAt(pos)->_op(), HangOP_Start) << "the push starts it";
  dojo->Hang(CardOfHero(2), hour.ID, HangOP_Finish, 0);
  dojo->Hang(CardOfHero(2), hour.ID, HangOP_None, 0);
  EXPECT_EQ(dojo->UsedSlots(), 1) << "only Ready places a card";
}

TEST_F(Dojo, AHeroineTrainsInOneSlotAtATime) {
  dojo->Hang(CardOfHero(1), hour.ID, HangOP_Ready, 0);
  std::string hint = "unchanged";
  EXPECT_FALSE(dojo->IsRepeatHeroid(2, hint));
  EXPECT_EQ(hint, "unchanged");
  EXPECT_TRUE(dojo->IsRepeatHeroid(1, hint));
  EXPECT_EQ(hint, ToI18n("Dojo_Had"));
  // Her second card has another instance ID but the same HeroId, so it is the heroine that is
  // refused and not the card.
  dojo->Hang(CardOfHero(1, 1), hour.ID, HangOP_Ready, 0);
  EXPECT_EQ(dojo->UsedSlots(), 1) << "her second card stays out";
}

TEST_F(Dojo, AFullDojoTakesNoOne) {
  dojo->Hang(CardOfHero(1), hour.ID, HangOP_Ready, 0);
  dojo->Hang(CardOfHero(2), hour.ID, HangOP_Ready, 0);
  EXPECT_EQ(dojo->GetFreePos(), -1) << "the limit is reached";
  dojo->Hang(CardOfHero(3), hour.ID, HangOP_Ready, 0);
  EXPECT_EQ(dojo->UsedSlots(), 2);
  // With the limit at 10 it is the posts that run out: the fourth placement takes the last one.
  store->_LimitData.MaxDojo = 10;
  dojo->Hang(CardOfHero(3), hour.ID, HangOP_Ready, 0);
  dojo->Hang(CardOfHero(5), hour.ID, HangOP_Ready, 0);
  EXPECT_EQ(dojo->GetFreePos(), -1) << "every post is taken";
  EXPECT_EQ(dojo->UsedSlots(), 4);
}

TEST_F(Dojo, AFreePostIsDrawnAmongAllThePostsAgainWhileTheDrawnOneIsTaken) {
  store->_LimitData.MaxDojo = 10;
  dojo->CacheHangData({Stay(CardOfHero(1), 1401, 0), Stay(CardOfHero(2), 1403, 0)});
  std::vector<int> posts;
  for (const HangConfig* row : HangConfig::_()->GetItems(14)) posts.push_back(row->HonjinPost);
  // Two posts are taken below, so without a third the drawing loop would never end.
  ASSERT_GT(posts.size(), 2u);
  // The loop repeats the draws expected of GetFreePos: one among all the posts, and another
  // whenever 1401 or 1403 comes up. A draw from a list of free posts only would give other posts
  // for some seeds.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    engine::Random::Seed(seed);
    int drawn = 0;
    do {
      drawn = posts[engine::Random::Range(0, static_cast<int>(posts.size()))];
    } while (drawn == 1401 || drawn == 1403);
    // Seeding again rewinds the generator, so GetFreePos starts from the same numbers as the loop
    // did.
    engine::Random::Seed(seed);
    EXPECT_EQ(dojo->GetFreePos(), drawn) << "seed " << seed;
  }
}

TEST_F(Dojo, ARemovedCardLeavesItsSlotAndTheCache) {
  const int card = CardOfHero(1);
  dojo->CacheHangData(Stay(card, 1401, 0));
  dojo->RemoveHangData(card);
  EXPECT_EQ(dojo->SlotAt(1401), nullptr);
  dojo->CacheHangData(Stay(CardOfHero(2), 1401, 0));
  EXPECT_EQ(dojo->SlotAt(1401)->_hd->CardUID, CardOfHero(2)) << "no old record comes back to the post";
}

TEST_F(Dojo, ATapOnASlotAsksForTheWindowOfItsState) {
  EXPECT_FALSE(dojo->EnterPainting(1401)) << "an empty slot";
  dojo->Hang(CardOfHero(1), hour.ID, HangOP_Ready, 0);
  EXPECT_FALSE(dojo->EnterPainting(dojo->SlotOfCard(CardOfHero(1))->_hd->Pos)) << "a card that waits to start";
  dojo->CacheHangData(Stay(CardOfHero(2), 1403, 0));
  EXPECT_TRUE(dojo->EnterPainting(1403));
}

TEST_F(Dojo, ItsSlotsChangeWithoutAWordOnTheEventBus) {
  int heard = 0;
  const EventCallBack overhear = [&heard](const CBEvent&) { ++heard; };
  WorldEvent::RegisterEvent("dojo_slots", overhear);
  dojo->Hang(CardOfHero(1), hour.ID, HangOP_Ready, 0);
  dojo->CacheHangData(Stay(CardOfHero(2), 1403, 0));
  dojo->RemoveHangData(CardOfHero(2));
  // The callback refers to the local counter, so it must be off the bus before the test returns.
  WorldEvent::UnRegisterEvent("dojo_slots", overhear);
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace vorda
