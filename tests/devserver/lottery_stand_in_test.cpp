// How the stand-in draws from the gacha and keeps its history.
#include <gmock/gmock.h>

#include <algorithm>

#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/shop/lottery_configs.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/constants.h"
#include "net/records/gacha_records.h"
#include "net/records/hero_records.h"
#include "net/records/item_records.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using namespace Game::GOODS_ID;
using testing::Each;
using testing::SizeIs;

// Draws from the gacha as the player "ada" and checks the cards, the tickets and the order of the
// pushes. A test logs in, sets the number of tickets and then draws, because a draw is paid from
// the player's items. Draw returns the pushed result, which the tests hold against the player's
// own records and against the other pushes of the same request. Draws are random, so the tests
// assert what holds for whatever comes, or a share over many draws.
constexpr int kMoonOne = 1;
constexpr int kMoonTen = 2;

class StandInLottery : public StandInTest {
 protected:
  // An item without a record counts as zero, so a ticket stock that was used up and one that never
  // existed read alike.
  int Held(int itemID) {
    const Game::ItemData* held = FindRecord(context.Player().Items, &Game::ItemData::ItemID, itemID);
    return held ? held->Count : 0;
  }

  // Reads the result from the push that a granted draw causes; draws that are to be refused go
  // through RefusalOf instead.
  Game::LotteryDataList Draw(int lotteryID) {
    Handle(ServerCSCmdsCodes::LOTTERY_DRAW, Game::LotteryDrawData{.LotteryID = lotteryID});
    return std::get<0>(Pushed<Game::LotteryDataList>(LOTTERY_DRAW_RESULT));
  }
};

TEST_F(StandInLottery, ATenDrawPaysGivesTenCardsWithTheGuaranteeAndPushesTheResultAfterThem) {
  LogIn("ada");
  // Two more than the ten that the draw costs, so that the remainder shows the exact price.
  SetItemCount(context.Player(), GOODS_ID_VOUCHERYUE, 12);
  const std::size_t cards = context.Player().Cards.size();
  const Game::LotteryDataList result = Draw(kMoonTen);

  EXPECT_EQ(Held(GOODS_ID_VOUCHERYUE), 2);
  ASSERT_THAT(result.LotteryDatas, SizeIs(10));
  EXPECT_EQ(context.Player().Cards.size(), cards + 10);
  // The guarantee is a lower bound: one card of SR or of a higher rarity among the ten is enough.
  EXPECT_TRUE(std::ranges::any_of(result.LotteryDatas, [](const Game::LotteryData& entry) {
    return CardConfig::_()->GetData(entry.ItemID)->Rarity >= CardRarity::SR;
  }));
  for (const Game::LotteryData& entry : result.LotteryDatas) {
    const Game::CardData* card = FindRecord(context.Player().Cards, &Game::CardData::CardUID, entry.ItemUID);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardID, entry.ItemID);
  }
  // The client learns of every card and her heroine before the result that names them.
  const std::vector<int16_t> codes = PushCodes();
  EXPECT_EQ(codes.front(), ITEM_CHANGE_NTF);
  const auto drawn = std::ranges::find(codes, LOTTERY_DRAW_RESULT);
  // Counts from the result to the end of the pushes. A card or heroine told after the result would
  // be found here.
  EXPECT_EQ(std::count(drawn, codes.end(), CARD_DATA_NTF) + std::count(drawn, codes.end(), HERO_DATA_NTF), 0);
  EXPECT_EQ(std::ranges::count(codes, CARD_DATA_NTF), 10);
}

TEST_F(StandInLottery, OnlyACardThatHerHeroineNeverHadIsNew) {
  LogIn("ada");
  SetItemCount(context.Player(), GOODS_ID_VOUCHERYUE, 40);
  // Her first cards have been decomposed since; she had them, all the same.
  context.Player().Cards.clear();
  std::vector<Game::LotteryData> drawn;
  // Four draws of ten use up the forty tickets and give enough cards for repeats to turn up.
  for (int i = 0; i < 4; ++i) std::ranges::copy(Draw(kMoonTen).LotteryDatas, std::back_inserter(drawn));
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const bool seenBefore = std::any_of(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(i),
                                        [&](const Game::LotteryData& e) { return e.ItemID == drawn[i].ItemID; });
    // These three are the cards she started with. Since the card list was emptied, an answer drawn
    // from that list alone would wrongly call 20011 new when it first comes.
    const bool ownedAtStart = drawn[i].ItemID == 20011 || drawn[i].ItemID == 20021 || drawn[i].ItemID == 20031;
    EXPECT_EQ(drawn[i].NewFlag, !seenBefore && !ownedAtStart) << i;
  }
}

// A heroine new to the player comes with her first outfit, told right after her, whom the client must know to dress.
TEST_F(StandInLottery, AHeroineNewToThePlayerComesWithHerFirstOutfitToldAfterHer) {
  LogIn("ada");
  SetItemCount(context.Player(), GOODS_ID_VOUCHERYUE, 40);
  // The heroines are noted before the first draw, because a draw adds newcomers to the very list
  // that is read here.
  std::vector<int> had;
  for (const Game::HeroData& hero : context.Player().Heros.HeroDatas) had.push_back(hero.HeroID);
  int newcomers = 0;
  for (int i = 0; i < 4; ++i) {
    Draw(kMoonTen);
    const std::vector<int16_t> codes = PushCodes();
    const auto heroines = AllPushed<Game::HeroData>(HERO_DATA_NTF);
    const auto changes = AllPushed<Game::ItemDataList>(ITEM_CHANGE_NTF);
    // Both counters pair a code with its payload: the payloads of one code are listed in push
    // order, so the n-th occurrence of the code belongs to the n-th payload.
    std::size_t heroine = 0;
    std::size_t change = 0;
    for (std::size_t at = 0; at < codes.size(); ++at) {
      // Counts the item changes passed so far, so changes[change] is the next one. With the pushes
      // item, card, heroine, item, the count is 1 at the heroine, and changes[1] is the item push
      // right after her.
      if (codes[at] == ITEM_CHANGE_NTF) ++change;
      if (codes[at] != HERO_DATA_NTF) continue;
      const Game::HeroData& hero = std::get<0>(heroines[heroine++]);
      if (std::ranges::find(had, hero.HeroID) != had.end()) continue;
      // Noted at once, so that a later push about the same heroine is not taken for a second
      // arrival.
      had.push_back(hero.HeroID);
      ++newcomers;
      ASSERT_LT(at + 1, codes.size());
      ASSERT_EQ(codes[at + 1], ITEM_CHANGE_NTF) << "heroine " << hero.HeroID;
      EXPECT_THAT(std::get<0>(changes[change]).ItemDatas,
                  testing::ElementsAre(testing::Field(&Game::ItemData::ItemID, hero.ShowCardID)))
          << "heroine " << hero.HeroID;
    }
  }
  EXPECT_GT(newcomers, 0) << "forty draws brought no new heroine";
}

// A featured guest's rate on the rates screen is her line's and her raise together, and so is the rate she is drawn
// at. The festival's guest is given a raise of 20% here, which lifts her from 2.5 in 98 to 22.5 in 118.
TEST_F(StandInLottery, AFeaturedGuestIsDrawnAtHerRateWithItsRaise) {
  constexpr int kFestivalOne = 11;
  constexpr int kFestivalPage = 2;
  constexpr int kFeatured = 20061;
  constexpr int kDraws = 1000;
  // The raise is given in ten-thousandths, 2000 for 20%. It must be in the table before the draws
  // that are to follow it.
  LotteryGroup::_()->GetData(kFestivalPage)->CardAmend = {2000};
  LogIn("ada");
  SetItemCount(context.Player(), GOODS_ID_VOUCHERHONG, kDraws);
  int featured = 0;
  // The comparison is made before the addition and adds 1 for the featured card, 0 for another.
  for (int i = 0; i < kDraws; ++i) featured += Draw(kFestivalOne).LotteryDatas.front().ItemID == kFeatured;
  // 22.5 / 118 is about 0.191, so between 161 and 220 of the 1000 draws may bring her. Without the
  // raise her share would be 2.5 / 98, about 0.026, far outside.
  EXPECT_NEAR(static_cast<double>(featured) / kDraws, 22.5 / 118, 0.03);
}

TEST_F(StandInLottery, RefusesWhatItCannotDrawAndTakesNothing) {
  LogIn("ada");
  // One ticket short of the ten that the draw costs.
  SetItemCount(context.Player(), GOODS_ID_VOUCHERYUE, 9);
  const std::size_t cards = context.Player().Cards.size();
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::LOTTERY_DRAW, Game::LotteryDrawData{.LotteryID = kMoonTen}),
            ErrCode::ERR_ITEM_NOT_ENOUGH);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::LOTTERY_DRAW, Game::LotteryDrawData{.LotteryID = 999}),
            ErrCode::ERR_INPUT_INVALID);
  // Nine tickets would pay for this single draw, so the refusal shows that a free draw which is
  // not granted is not turned into a paid one.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::LOTTERY_DRAW, Game::LotteryDrawData{.LotteryID = kMoonOne, .Free = true}),
            ErrCode::ERR_INPUT_INVALID);
  EXPECT_EQ(Held(GOODS_ID_VOUCHERYUE), 9);
  EXPECT_EQ(context.Player().Cards.size(), cards);
}

TEST_F(StandInLottery, TheHistoryHoldsThePlayersDraws) {
  LogIn("ada");
  context.Player().UserName = "Ada";
  SetItemCount(context.Player(), GOODS_ID_VOUCHERYUE, 1);
  const Game::LotteryDataList drawn = Draw(kMoonOne);
  Handle(ServerCSCmdsCodes::LOTTERY_RECORD_LIST, int32_t{1});
  const auto [history] = Pushed<Game::LotteryRecordListData>(LOTTERY_RECORD_LIST_NTF);
  EXPECT_EQ(history.Id, 1);
  // The list holds three records after a single draw, so it is not made of her draw alone; hers
  // comes last.
  ASSERT_THAT(history.Records, SizeIs(3));
  EXPECT_EQ(history.Records.back().UserName, "Ada");
  EXPECT_EQ(history.Records.back().ItemID, drawn.LotteryDatas.front().ItemID);
}

}  // namespace
}  // namespace vorda::devserver
