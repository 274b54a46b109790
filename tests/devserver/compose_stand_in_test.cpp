// How the stand-in makes cards of their chips and trades cards in.
#include <gmock/gmock.h>

#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/card_records.h"
#include "net/records/constants.h"
#include "net/records/item_records.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using namespace ServerCSCmdsCodes;
using Game::GOODS_ID::GOODS_ID_SHININGSTONE1;

// Yuna's first card, of which the veteran holds 24 chips out of 20, and Akari's, of which she holds 12.
constexpr int kYunaChip = 30021;
constexpr int kAkariChip = 30011;
constexpr int kYunaCard = 20021;

// Each test starts logged in as the veteran, so the chip counts given above are the starting
// stock, and the cards a test changes through context are the ones that the next request works on.
class StandInCompose : public StandInTest {
 protected:
  void SetUp() override { LogIn("veteran"); }

  // Keeps the order of the player's card list. The tests rely on that to tell one copy from the
  // other by its place.
  std::vector<int32_t> UidsOf(int cardID) {
    std::vector<int32_t> uids;
    for (const Game::CardData& card : context.Player().Cards) {
      if (card.CardID == cardID) uids.push_back(card.CardUID);
    }
    return uids;
  }
};

TEST_F(StandInCompose, ChipsMakeTheirCardAndAreSpentByItsNeed) {
  EXPECT_EQ(RefusalOf(CARDCHIPCOMPOSE, kAkariChip), ErrCode::ERR_ITEM_NOT_ENOUGH);
  const size_t cards = context.Player().Cards.size();
  EXPECT_EQ(RefusalOf(CARDCHIPCOMPOSE, kYunaChip), ErrCode::SUCCESS);
  ASSERT_EQ(context.Player().Cards.size(), cards + 1);
  // The notice carries only the new card's uid, so the card itself is looked up among the player's
  // cards.
  const int32_t uid = std::get<0>(Pushed<int32_t>(CARDCHIP_COMPOSE_NTF));
  EXPECT_EQ(CardOf(context.Player(), uid).CardID, kYunaCard);
  // The need is taken off and the rest stays: 24 - 20 = 4.
  EXPECT_EQ(CountOf(context.Player(), kYunaChip), 4);
  EXPECT_EQ(RefusalOf(CARDCHIPCOMPOSE, kYunaChip), ErrCode::ERR_ITEM_NOT_ENOUGH) << "4 chips are not enough";
}

TEST_F(StandInCompose, APreviewYieldsWhatTheTradeGivesAndTheLastCardOfALineStays) {
  // The veteran already has one such card. Composing a second lets one be traded while the other
  // keeps the line.
  ASSERT_EQ(RefusalOf(CARDCHIPCOMPOSE, kYunaChip), ErrCode::SUCCESS);
  const std::vector<int32_t> yunas = UidsOf(kYunaCard);
  ASSERT_EQ(yunas.size(), 2u);
  // Level 3 is two steps above 1, and the extra of 20 stones expected below comes from these
  // steps.
  CardOf(context.Player(), yunas[0]).CardSkill = {{.SkillID = 101, .SkillLevel = 3}};
  const Game::CarduidList picks{{yunas[0]}};

  // The preview has to come before the trade, because the trade removes the card that it
  // describes.
  ASSERT_EQ(RefusalOf(ServerCSCmdsCodes::CARD_DECOMPOSE_PREVIEW, picks), ErrCode::SUCCESS);
  const auto [preview] = Pushed<Game::DecomposePreviewData>(ClientCmdsCodes::CARD_DECOMPOSE_PREVIEW);
  // Counted after the preview and before the trade, so the sum checked below holds the trade's
  // gain alone.
  const int stones = CountOf(context.Player(), GOODS_ID_SHININGSTONE1);
  EXPECT_EQ(RefusalOf(CARD_DECOMPOSE, picks), ErrCode::SUCCESS);
  const auto [result] = Pushed<Game::ItemDataList>(CARD_DECOMPOSE_ITEM_RESULT);
  const int base = FindRecord(preview.ItemDatas, &Game::ItemData::ItemID, GOODS_ID_SHININGSTONE1)->Count;
  const int extra = FindRecord(preview.ExItemDatas, &Game::ItemData::ItemID, GOODS_ID_SHININGSTONE1)->Count;
  EXPECT_EQ(extra, 20) << "two raised skill levels";
  EXPECT_EQ(FindRecord(result.ItemDatas, &Game::ItemData::ItemID, GOODS_ID_SHININGSTONE1)->Count, base + extra);
  EXPECT_EQ(CountOf(context.Player(), GOODS_ID_SHININGSTONE1), stones + base + extra);
  EXPECT_EQ(std::get<0>(Pushed<int32_t>(CARD_DELETE_NTF)), yunas[0]);
  EXPECT_THAT(UidsOf(kYunaCard), testing::ElementsAre(yunas[1]));
}

TEST_F(StandInCompose, ATradeOfALockedCardOrOfEveryCardOfALineIsRefusedWhole) {
  ASSERT_EQ(RefusalOf(CARDCHIPCOMPOSE, kYunaChip), ErrCode::SUCCESS);
  const std::vector<int32_t> yunas = UidsOf(kYunaCard);
  // The line is gathered by hero and not by card id, so other cards of hero 2 are added to both
  // copies.
  std::vector<int32_t> everyYuna = yunas;
  for (const Game::CardData& card : context.Player().Cards) {
    if (card.CardID != kYunaCard && CardConfig::_()->GetData(card.CardID)->HeroId == 2)
      everyYuna.push_back(card.CardUID);
  }
  const size_t cards = context.Player().Cards.size();
  EXPECT_EQ(RefusalOf(CARD_DECOMPOSE, Game::CarduidList{everyYuna}), ErrCode::ERR_CARD_DECOMPOSE_MIN);
  // Set only after the trade of the whole line, so that refusal cannot come from the lock.
  CardOf(context.Player(), yunas[0]).CardState = 1;
  EXPECT_EQ(RefusalOf(CARD_DECOMPOSE, Game::CarduidList{{yunas[0]}}), ErrCode::ERR_CARD_NOT_DECOMPOSE);
  // This card is not locked, so naming it twice is what gets the trade refused.
  EXPECT_EQ(RefusalOf(CARD_DECOMPOSE, Game::CarduidList{{yunas[1], yunas[1]}}), ErrCode::ERR_CARD_NOT_DECOMPOSE);
  // Compared after all three refusals: none of them may have removed even a part of its picks.
  EXPECT_EQ(context.Player().Cards.size(), cards);
}

}  // namespace
}  // namespace vorda::devserver
