// How the stand-in runs the dojo's stays: where a card may start one, and what its end brings after how long.
#include <gmock/gmock.h>

#include <set>

#include "design/cards/card_config.h"
#include "design/home/dojo_config.h"
#include "design/profile/player_level_config.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/spa_records.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using namespace ServerCSCmdsCodes;

class StandInDojo : public StandInTest {
 protected:
  void SetUp() override { LogIn("veteran"); }

  // The heroine is compared first, so skip counts down only on cards of hers: 0 gives her first
  // card in account order, 1 her second. The reference points into the player's own card list and
  // shows later changes to that card.
  const Game::CardData& CardOfHero(int heroID, int skip = 0) {
    for (const Game::CardData& card : context.Player().Cards) {
      if (CardConfig::_()->GetData(card.CardID)->HeroId == heroID && skip-- == 0) return card;
    }
    throw std::logic_error("no such card");
  }

  Game::DojoStartData StayOf(const Game::CardData& card, int pos, int dojoID = 1) {
    return {.CardUID = card.CardUID, .Pos = pos, .DojoID = dojoID};
  }

  void Wait(int64_t seconds) { engine::Time::SetWallClock(engine::Time::WallClock() + std::chrono::seconds(seconds)); }

  // The matcher fixes both the order and the number of pushes, so an extra push fails as surely as
  // a missing one.
  Game::DojoFinishResult Finish(int cardUID) {
    Handle(DojoFinish, int32_t{cardUID});
    EXPECT_THAT(PushCodes(), testing::ElementsAre(CARD_DATA_NTF, DOJO_FINISH_RESULT_NTF, DOJO_REMOVE_NTF));
    return std::get<0>(Pushed<Game::DojoFinishResult>(DOJO_FINISH_RESULT_NTF));
  }
};

TEST_F(StandInDojo, AStayStartsAtAFreeDojoPostAndIsPushed) {
  const Game::CardData& card = context.Player().Cards.front();
  Handle(DojoStart, StayOf(card, 1402));
  const auto [slot] = Pushed<Game::DojoData>(DOJO_DATA_NTF);
  EXPECT_EQ(slot.CardUID, card.CardUID);
  EXPECT_EQ(slot.Pos, 1402);
  EXPECT_EQ(slot.DojoStartTime, kWednesdayNoon);
  ASSERT_THAT(context.Player().Dojos, testing::SizeIs(1)) << "it is in the next login's snapshot";
}

TEST_F(StandInDojo, AStartIsRefusedWhereItCannotBe) {
  // With two slots, the stays at 1401 and 1403 fill the dojo, so the last request, for a third
  // heroine at the unused post 1404, can fail only for want of a slot. The start at 1403 also
  // shows that the refusals before it took up no slot.
  context.Player().Limits.MaxDojo = 2;
  const Game::CardData& first = CardOfHero(1);
  Handle(DojoStart, StayOf(first, 1401));
  EXPECT_EQ(RefusalOf(DojoStart, StayOf(CardOfHero(2), 1401)), ErrCode::ERR_DOJO_POS_HAVE_HERO);
  // This is another card of heroine 1 at an unused post, so the rule goes by heroine and not by
  // card.
  EXPECT_EQ(RefusalOf(DojoStart, StayOf(CardOfHero(1, 1), 1403)), ErrCode::ERR_DOJO_HAVE_SAME_HERO);
  EXPECT_EQ(RefusalOf(DojoStart, StayOf(CardOfHero(2), 1201)), ErrCode::ERR_INPUT_INVALID) << "a spa post";
  EXPECT_EQ(RefusalOf(DojoStart, StayOf(CardOfHero(2), 1403, 99)), ErrCode::ERR_INPUT_INVALID) << "no such stay";
  Handle(DojoStart, StayOf(CardOfHero(2), 1403));
  EXPECT_EQ(RefusalOf(DojoStart, StayOf(CardOfHero(3), 1404)), ErrCode::ERR_INPUT_INVALID) << "the slots are full";
}

TEST_F(StandInDojo, HerLevelGivesAsManyPlacesAsTheSpas) {
  const int places = PlayerLevelConfig::_()->GetItemByLevel(context.Player().Level)->HangMax;
  ASSERT_GT(places, 2) << "the veteran's level opens more than the first two";
  EXPECT_EQ(context.Player().Limits.MaxDojo, places);
  const std::vector<int> posts{1401, 1402, 1403, 1404};
  std::set<int> heroes;
  for (const Game::CardData& card : context.Player().Cards) {
    const int hero = CardConfig::_()->GetData(card.CardID)->HeroId;
    // The size is tested before the insert, so no heroine is added once the places are full, and a
    // second card of one already in the set is passed over. The first insert makes the size 1,
    // which picks index 0, post 1401.
    if (std::ssize(heroes) < places && heroes.insert(hero).second) {
      Handle(DojoStart, StayOf(card, posts.at(heroes.size() - 1)));
    }
  }
  EXPECT_THAT(context.Player().Dojos, testing::SizeIs(places));
}

TEST_F(StandInDojo, AStayGivesItsExperienceByHowLongItRan) {
  const DojoConfig& hour = *DojoConfig::_()->GetData(1);
  struct Case {
    int64_t seconds;
    int experience;
  };
  // A stay one second short of MinTime gives nothing, half an interval gives half the experience
  // cut again by Reduce, and a full interval gives it all. With an AddExp of 100 and a Reduce of
  // 0.5, the middle case would be 100 * 0.5 * 0.5 = 25.
  for (const Case& stay :
       {Case{hour.MinTime - 1, 0}, Case{hour.DojoInterval / 2, static_cast<int>(hour.AddExp * 0.5 * hour.Reduce)},
        Case{hour.DojoInterval, hour.AddExp}}) {
    const Game::CardData& card = CardOfHero(2);
    // This is a copy, because card refers to the live record and the finish may change the skill
    // before OldExp is compared.
    const Game::SkillData before = card.CardSkill.front();
    Handle(DojoStart, StayOf(card, 1402));
    Wait(stay.seconds);
    const Game::DojoFinishResult result = Finish(card.CardUID);
    EXPECT_EQ(result.AddExp, stay.experience) << stay.seconds;
    EXPECT_EQ(result.SkillID, before.SkillID);
    EXPECT_EQ(result.OldExp, before.SkillExp);
    EXPECT_FALSE(result.Critical) << "the first full stay is a plain one";
    // The slot must be free again here, or the next round could not start the same card at the
    // same post.
    EXPECT_THAT(context.Player().Dojos, testing::IsEmpty());
  }
}

TEST_F(StandInDojo, GreatSuccessesComeAtTheirRatioAndGiveMore) {
  const DojoConfig& hour = *DojoConfig::_()->GetData(1);
  const Game::CardData& card = CardOfHero(3);
  int critical = 0;
  const int stays = 10;
  for (int i = 0; i < stays; ++i) {
    Handle(DojoStart, StayOf(card, 1401));
    Wait(hour.DojoInterval);
    const Game::DojoFinishResult result = Finish(card.CardUID);
    if (result.Critical) {
      ++critical;
      EXPECT_EQ(result.AddExp, static_cast<int>(hour.AddExp * (1 + hour.CriticalAdd)));
    }
  }
  // The count must match exactly, not just on average: a ratio of 0.25 would mean 2 of the 10
  // stays, the fraction dropped. Independent random draws would fail this now and then.
  EXPECT_EQ(critical, static_cast<int>(stays * hour.CriticalRatio));
}

TEST_F(StandInDojo, TheEndOfAStayThatIsNotThereIsRefused) {
  // The card itself is in the account; the code answers for the stay that was never started.
  EXPECT_EQ(RefusalOf(DojoFinish, int32_t{context.Player().Cards.front().CardUID}), ErrCode::ERR_CARD_NOT_EXIST);
}

}  // namespace
}  // namespace vorda::devserver
