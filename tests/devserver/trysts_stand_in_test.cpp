// How the stand-in answers an invitation to a tryst.
#include <gmock/gmock.h>

#include "core/util/queries.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/hero_records.h"
#include "net/records/side_story_records.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using testing::ElementsAre;
using testing::Field;
using testing::UnorderedElementsAre;

constexpr int kAkari = 1;
constexpr int kYuna = 2;
constexpr int kKaede = 5;
constexpr int kRin = 7;
constexpr int kRinsCard = 20071;

class StandInTrysts : public StandInTest {
 protected:
  // Each test starts as the veteran; one that needs another player logs in again in its own body.
  void SetUp() override { LogIn("veteran"); }

  Game::HeroData& Heroine(int heroID) {
    return *FindRecord(context.Player().Heros.HeroDatas, &Game::HeroData::HeroID, heroID);
  }
};

TEST_F(StandInTrysts, AnInvitedHeroineSpendsFatigueAndATrystAndHerNextTrystOpens) {
  Game::HeroData& yuna = Heroine(kYuna);
  ASSERT_THAT(yuna.Trysts, ElementsAre(Field(&Game::HonjinTryst::TrystID, 201)));
  // Copied before the invitation, since yuna is a reference and shows the spent value afterwards.
  const int fatigue = yuna.Fatigue;
  // Her favor has to be raised before the invitation, because tryst 210 is expected to open along
  // with the end of 201.
  yuna.FavorLevel = 4;

  Handle(ServerCSCmdsCodes::HONJIN_TRYST, int32_t{kYuna});
  // The meeting starts on the chosen tryst, so it is told before anything that it changes.
  const std::vector<int16_t> codes = PushCodes();
  // Stops the test here when nothing was pushed, as front() of an empty vector is undefined.
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.front(), HONJIN_TRYST_RESULT_NTF);
  const auto [chosen] = Pushed<int32_t>(HONJIN_TRYST_RESULT_NTF);
  EXPECT_EQ(chosen, 201);
  // A cost of 2000 hundredths is twenty whole points.
  EXPECT_EQ(yuna.Fatigue, fatigue - 20'00);
  const auto [fatigues] = Pushed<Game::HeroFatigueDataList>(HERO_FATIGUE_NTF);
  EXPECT_THAT(fatigues.Fatigues, ElementsAre(Field(&Game::HeroFatigueData::Fatigue, yuna.Fatigue)));
  const auto [brief] = Pushed<Game::HeroShortData>(HERO_SHORT_DATA_NTF);
  EXPECT_EQ(brief.TrystCount, 1);
  EXPECT_EQ(brief.TrystMax, 3);
  const auto [records] = Pushed<Game::HonjinTrystList>(HONJIN_TRYST_NTF);
  EXPECT_THAT(records.Trysts,
              UnorderedElementsAre(Field(&Game::HonjinTryst::TrystID, 201), Field(&Game::HonjinTryst::TrystID, 210)));
  EXPECT_EQ(FindRecord(yuna.Trysts, &Game::HonjinTryst::TrystID, 201)->State, 1) << "done";
  EXPECT_EQ(FindRecord(yuna.Trysts, &Game::HonjinTryst::TrystID, 210)->State, 0) << "opened by her favor";
  const auto [activity] = Pushed<Game::ActivityChange>(ACTIVITYCHANGENTF);
  // Its three points, up to the day's cap.
  EXPECT_THAT(activity.ChangeValue, testing::AllOf(testing::Gt(0), testing::Le(3)));
  // The journal entry names the tryst by kind and id, and the id has to be the one announced at
  // the start, 201.
  const auto [journal] = Pushed<Game::HonjinFinishedDate>(HONJIN_FINISHED_NTF);
  EXPECT_EQ(journal.Type, Game::HonjinFinishedType::HonjinFinishedType_Tryst);
  EXPECT_EQ(journal.ID, 201);
}

TEST_F(StandInTrysts, AHeroineWithoutTrystsOrFatigueIsRefused) {
  // Kaede is refused for her state, not as unknown: a heroine who is not held gives
  // ERR_HERO_INVALID, as 99 does below.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJIN_TRYST, int32_t{kKaede}), ErrCode::ERR_HERO_ACTION_INVALID)
      << "no tryst left";
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJIN_TRYST, int32_t{kAkari}), ErrCode::ERR_HERO_ACTION_INVALID)
      << "no fatigue";
  // Exactly the cost is enough; a point less is not.
  Heroine(kAkari).Fatigue = 20'00;
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJIN_TRYST, int32_t{kAkari}), ErrCode::SUCCESS);
  // The quote is a digit separator: 19'99 is 1999, one unit under the cost of 2000, while Akari's
  // 20'00 just covers it.
  Heroine(kYuna).Fatigue = 19'99;
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJIN_TRYST, int32_t{kYuna}), ErrCode::ERR_HERO_ACTION_INVALID);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJIN_TRYST, int32_t{99}), ErrCode::ERR_HERO_INVALID);
}

TEST_F(StandInTrysts, AHeroineGainedLaterHasHerTrystsTold) {
  // Replaces the veteran of SetUp, whose heroines would not do: Rin must be missing at first.
  LogIn("newcomer");
  ASSERT_EQ(FindRecord(context.Player().Heros.HeroDatas, &Game::HeroData::HeroID, kRin), nullptr);
  AddCard(context.Player(), kRinsCard);
  // The card went straight into the holdings without a request, so a beat has to run before the
  // pushes are looked for.
  Beat();
  const auto [brief] = Pushed<Game::HeroShortData>(HERO_SHORT_DATA_NTF);
  EXPECT_EQ(brief.HeroID, kRin);
  EXPECT_EQ(brief.TrystMax, 3);
  const auto [records] = Pushed<Game::HonjinTrystList>(HONJIN_TRYST_NTF);
  EXPECT_THAT(records.Trysts, ElementsAre(Field(&Game::HonjinTryst::TrystID, 701)));
  // Filled to exactly the cost, so that fatigue cannot be the reason for a refusal.
  Heroine(kRin).Fatigue = 20'00;
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJIN_TRYST, int32_t{kRin}), ErrCode::SUCCESS);

  // Told once; one gained while away has hers in the snapshot of the next login.
  Beat();
  EXPECT_THAT(PushCodes(), testing::IsEmpty());
  // Takes back what the beat gave her, which leaves her like a heroine gained while the player was
  // away. The login then has to fill in both the limit and tryst 701.
  Heroine(kRin).TrystMax = 0;
  Heroine(kRin).Trysts.clear();
  ComeBack();
  EXPECT_EQ(Heroine(kRin).TrystMax, 3);
  EXPECT_THAT(Heroine(kRin).Trysts, ElementsAre(Field(&Game::HonjinTryst::TrystID, 701)));
}

}  // namespace
}  // namespace vorda::devserver
