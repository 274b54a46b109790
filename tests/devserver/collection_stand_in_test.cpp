// How the stand-in locks cards, takes their star steps, advances their skills and passes progress between them.
#include <gmock/gmock.h>

#include <vector>

#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/cards/skill_config.h"
#include "design/global_design_config.h"
#include "design/items/item.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/card_records.h"
#include "net/records/constants.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using namespace ServerCSCmdsCodes;

class StandInCollection : public StandInTest {
 protected:
  void SetUp() override { LogIn("veteran"); }

  Game::CardData& First() { return context.Player().Cards.front(); }

  /// A card with a step still to take.
  Game::CardData& Climber() {
    for (Game::CardData& card : context.Player().Cards) {
      // Being below the maximum is not enough: the card's present star also needs a row, because
      // that row holds the price of the next step. StepOf relies on this when it dereferences the
      // row without a check.
      const bool belowMax = card.CardStar < CardConfig::_()->GetData(card.CardID)->starMax;
      if (belowMax && CardStarUpgradeConfig::_()->GetData({card.CardID, card.CardStar})) return card;
    }
    // Throwing fails the test with a reason, since there is no card to return a reference to.
    throw std::logic_error("no card can take a step");
  }

  const CardStarUpgradeConfig& StepOf(const Game::CardData& card) {
    return *CardStarUpgradeConfig::_()->GetData({card.CardID, card.CardStar});
  }
};

TEST_F(StandInCollection, TheLockIsTheFirstBitOfTheState) {
  const int uid = First().CardUID;
  Handle(CARD_LOCK_CHANGE, Game::CardLockData{.CardUID = uid, .LockState = true});
  // The mask looks at the lowest bit alone, so other bits of the state may be set without
  // upsetting the test.
  EXPECT_EQ(std::get<0>(Pushed<Game::CardData>(CARD_DATA_NTF)).CardState & 1, 1);
  Handle(CARD_LOCK_CHANGE, Game::CardLockData{.CardUID = uid, .LockState = false});
  EXPECT_EQ(First().CardState & 1, 0);
  EXPECT_EQ(RefusalOf(CARD_LOCK_CHANGE, Game::CardLockData{.CardUID = 9999, .LockState = true}),
            ErrCode::ERR_CARD_NOT_EXIST);
}

TEST_F(StandInCollection, AStarStepPaysItsCostAndRefusesWhatIsShort) {
  Game::CardData& card = Climber();
  const CardStarUpgradeConfig& step = StepOf(card);
  // The level is put one below the limit and later exactly on it, which pins down that the limit
  // itself is enough.
  card.CardLevel = step.Limitlevel - 1;
  EXPECT_EQ(RefusalOf(CARD_STAR_UPGRADE, card.CardUID), ErrCode::ERR_LEVEL_NOT_ENOUGH);
  card.CardLevel = step.Limitlevel;
  const int material = step.itemList.at(0)->ItemID;
  // One piece short is refused, and the count after it shows that the price is checked in full
  // before anything is paid.
  SetItemCount(context.Player(), material, step.itemList[0]->Count - 1);
  EXPECT_EQ(RefusalOf(CARD_STAR_UPGRADE, card.CardUID), ErrCode::ERR_ITEM_NOT_ENOUGH);
  EXPECT_EQ(CountOf(context.Player(), material), step.itemList[0]->Count - 1) << "nothing is taken on a refusal";

  // The player gets exactly the price, so both counts must end at 0.
  SetItemCount(context.Player(), material, step.itemList[0]->Count);
  SetItemCount(context.Player(), Game::GOODS_ID::GOODS_ID_GOLD, step.gold->Count);
  // The star is copied first because card is a reference and will show the new star after the
  // command.
  const int before = card.CardStar;
  EXPECT_EQ(RefusalOf(CARD_STAR_UPGRADE, card.CardUID), ErrCode::SUCCESS);
  EXPECT_EQ(std::get<0>(Pushed<Game::CardData>(CARD_DATA_NTF)).CardStar, before + 1);
  EXPECT_EQ(CountOf(context.Player(), material), 0);
  EXPECT_EQ(CountOf(context.Player(), Game::GOODS_ID::GOODS_ID_GOLD), 0);
}

// Each step's award is the heroine's once the card takes it: a head icon, her robe for the spa, a new outfit.
TEST_F(StandInCollection, AStarStepGivesTheAwardOfItsRow) {
  Game::CardData& card = Climber();
  Game::PlayerWrap& player = context.Player();
  Game::HeroData& hero = HeroOf(player, CardConfig::_()->GetData(card.CardID)->HeroId);
  hero.UnlockBathrobe = false;
  int awards = 0;
  // The loop climbs one star per round until no row or no star is left. It moves on because the
  // successful command raises CardStar on the card that the reference names.
  while (const CardStarUpgradeConfig* step = CardStarUpgradeConfig::_()->GetData({card.CardID, card.CardStar})) {
    if (card.CardStar >= CardConfig::_()->GetData(card.CardID)->starMax) break;
    // Price and award lie on different rows: the step from star 2 to 3 is paid by the row of star
    // 2 and rewarded by the row of star 3.
    const CardStarUpgradeConfig* reached = CardStarUpgradeConfig::_()->GetData({card.CardID, card.CardStar + 1});
    ASSERT_NE(reached, nullptr);
    // An icon or outfit that she may already have is taken away first, so finding it afterwards
    // proves that this step gave it.
    if (reached->AwardType == StarAwardType::HeadIcon) std::erase(player.UnlockIcon, reached->AwardParam);
    if (reached->AwardType == StarAwardType::Skin) SetItemCount(player, reached->AwardParam, 0);
    card.CardLevel = step->Limitlevel;
    for (const auto& cost : step->itemList) SetItemCount(player, cost->ItemID, cost->Count);
    // A step may cost no gold, in which case the pointer is null.
    if (step->gold) SetItemCount(player, Game::GOODS_ID::GOODS_ID_GOLD, step->gold->Count);
    ASSERT_EQ(RefusalOf(CARD_STAR_UPGRADE, card.CardUID), ErrCode::SUCCESS) << "step " << card.CardStar;
    switch (reached->AwardType) {
      case StarAwardType::HeadIcon:
        EXPECT_THAT(player.UnlockIcon, testing::Contains(reached->AwardParam)) << "step " << card.CardStar;
        break;
      case StarAwardType::Spa: EXPECT_TRUE(hero.UnlockBathrobe) << "step " << card.CardStar; break;
      case StarAwardType::Skin: EXPECT_EQ(CountOf(player, reached->AwardParam), 1) << "step " << card.CardStar; break;
      // Inside the switch, continue goes on with the while loop and so skips the count of awards.
      case StarAwardType::None: continue;
    }
    ++awards;
  }
  // Without this count the test would pass on a card whose steps give nothing.
  EXPECT_GT(awards, 0) << "the card's steps give awards";
}

TEST_F(StandInCollection, ASkillAdvanceRaisesTheBlockAndSpecialSkillsAndTellsTheirLevelsBefore) {
  Game::CardData& card = First();
  const CardConfig& row = *CardConfig::_()->GetData(card.CardID);
  // An unknown skill counts as level 0, so the comparisons below also work for a skill that the
  // advance would add.
  const auto levelOf = [&](int skillID) {
    const auto found = std::ranges::find(card.CardSkill, skillID, &Game::SkillData::SkillID);
    return found == card.CardSkill.end() ? 0 : found->SkillLevel;
  };
  const int square = levelOf(row.squareskillid);
  const int special = levelOf(row.defaultSpSkillid);
  // A special skill that the card lacks would read as 0, so its presence is settled before the
  // advance.
  ASSERT_GT(special, 0) << "she knows her special skill";
  EXPECT_EQ(RefusalOf(SKILL_ADVANCE, Game::SkillAdvance{.CardUID = card.CardUID}), ErrCode::SUCCESS);
  EXPECT_EQ(levelOf(row.squareskillid), square + 1);
  EXPECT_EQ(levelOf(row.defaultSpSkillid), special + 1);
  const auto [before] = Pushed<Game::SkillAdvanceResultList>(SKILL_ADVANCE_RESULT_NTF);
  // The result tells the levels from before the advance, whereas the card already holds them
  // raised by one. The order of the two entries is left open.
  EXPECT_THAT(before.Data,
              testing::UnorderedElementsAre(testing::Field(&Game::SkillAdvanceResult::SkillAdvanceLevel, square),
                                            testing::Field(&Game::SkillAdvanceResult::SkillAdvanceLevel, special)));

  // With every skill at the maximum of its own row, nothing is left to raise and the advance is
  // refused.
  for (Game::SkillData& skill : card.CardSkill) skill.SkillLevel = SkillConfig::_()->GetData(skill.SkillID)->maxlevel;
  EXPECT_EQ(RefusalOf(SKILL_ADVANCE, Game::SkillAdvance{.CardUID = card.CardUID}), ErrCode::ERR_SKILL_MAX_NOT_ADVANCE);
}

// The window sends the card it shows as the one consumed; both cards stay, with their progress swapped.
TEST_F(StandInCollection, AnInheritanceSwapsLevelsAndStarsAndKeepsBothCards) {
  Game::PlayerWrap& player = context.Player();
  // The lambda returns a copy, so fresh and trained keep the values from before the swap, while
  // later calls show the current ones.
  const auto ofSeries = [&](int cardID) { return *std::ranges::find(player.Cards, cardID, &Game::CardData::CardID); };
  const Game::CardData fresh = ofSeries(20011);
  const Game::CardData trained = ofSeries(20012);
  const size_t cards = player.Cards.size();
  const int held = CountOf(player, GlobalDesignConfig::CardInheritItemID);
  Handle(CARD_INHERIT, Game::CardInheritReq{.CardUID = fresh.CardUID, .ConsumeUID = trained.CardUID});
  EXPECT_EQ(player.Cards.size(), cards);
  EXPECT_EQ(ofSeries(20011).CardLevel, trained.CardLevel);
  EXPECT_EQ(ofSeries(20011).CardStar, trained.CardStar);
  EXPECT_EQ(ofSeries(20012).CardLevel, fresh.CardLevel);
  EXPECT_EQ(ofSeries(20012).CardStar, fresh.CardStar);
  // The price is one fixed amount of a single item, whatever the levels and stars of the two
  // cards.
  EXPECT_EQ(CountOf(player, GlobalDesignConfig::CardInheritItemID), held - GlobalDesignConfig::CardInheritItemCount);

  const int other = ofSeries(20021).CardUID;
  EXPECT_EQ(RefusalOf(CARD_INHERIT, Game::CardInheritReq{.CardUID = fresh.CardUID, .ConsumeUID = other}),
            ErrCode::ERR_CARD_INVALID)
      << "another series";
  // Both cards still exist after the swap, so the same pair can be sent again and being one item
  // short is the reason for the refusal.
  SetItemCount(player, GlobalDesignConfig::CardInheritItemID, GlobalDesignConfig::CardInheritItemCount - 1);
  EXPECT_EQ(RefusalOf(CARD_INHERIT, Game::CardInheritReq{.CardUID = fresh.CardUID, .ConsumeUID = trained.CardUID}),
            ErrCode::ERR_ITEM_NOT_ENOUGH);
}

// The card shown rises to the stars of the one chosen, and brings the awards of the steps it passes: the window
// promised them as it asked.
TEST_F(StandInCollection, AnInheritanceGivesTheAwardsOfTheStepsTheRisingCardPasses) {
  Game::PlayerWrap& player = context.Player();
  // Unlike in the test before, this one returns a reference, so shown and chosen follow the swap.
  const auto ofSeries = [&](int cardID) -> Game::CardData& {
    return *std::ranges::find(player.Cards, cardID, &Game::CardData::CardID);
  };
  Game::CardData& shown = ofSeries(20021);
  const Game::CardData& chosen = ofSeries(20022);
  // With equal stars the loop below would pass no step and the test would have nothing to look
  // for.
  ASSERT_LT(shown.CardStar, chosen.CardStar);
  Game::HeroData& hero = HeroOf(player, CardConfig::_()->GetData(shown.CardID)->HeroId);
  hero.UnlockBathrobe = false;
  std::vector<int> icons;
  // The steps passed run from the star above the present one up to and including the star of the
  // chosen card. They are gathered before the command, since the swap changes both ends of the
  // range.
  for (int star = shown.CardStar + 1; star <= chosen.CardStar; ++star) {
    const CardStarUpgradeConfig& step = *CardStarUpgradeConfig::_()->GetData({shown.CardID, star});
    if (step.AwardType == StarAwardType::HeadIcon) icons.push_back(step.AwardParam);
  }
  ASSERT_FALSE(icons.empty()) << "a head icon on the way";
  for (const int icon : icons) std::erase(player.UnlockIcon, icon);

  // The rising card goes in as the consumed one, and its partner as CardUID.
  Handle(CARD_INHERIT, Game::CardInheritReq{.CardUID = chosen.CardUID, .ConsumeUID = shown.CardUID});
  for (const int icon : icons) EXPECT_THAT(player.UnlockIcon, testing::Contains(icon));
  EXPECT_TRUE(hero.UnlockBathrobe) << "the spa of the third step";
  EXPECT_TRUE(std::get<0>(Pushed<Game::HeroData>(HERO_DATA_NTF)).UnlockBathrobe);
}

TEST_F(StandInCollection, ACommentBoardTakesPostsWhileTheDaysAllowanceLastsAndLikesOnce) {
  constexpr int32_t kSeries = 101;
  Handle(GET_CARD_COMMENTS, kSeries);
  auto [board] = Pushed<Game::CardCommentList>(CARDCOMMENTS_NTF);
  ASSERT_FALSE(board.RecentComment.empty());
  EXPECT_LE(board.TopComment.size(), 3u);
  // TodayCount is the number of posts left and falls to 0 in the loop, after which a further post
  // is refused.
  const int32_t allowance = board.TodayCount;
  for (int32_t post = 0; post < allowance; ++post) {
    Handle(POST_CARD_COMMENT, Game::PostCardCommentReq{.CardID = kSeries, .Comment = "Hello"});
  }
  // A board is a snapshot taken from a push, so it has to be fetched again before the effect of
  // the posts can be seen.
  std::tie(board) = Pushed<Game::CardCommentList>(CARDCOMMENTS_NTF);
  EXPECT_EQ(board.TodayCount, 0);
  // New comments are added at the end of the recent list.
  EXPECT_EQ(board.RecentComment.back().Comment, "Hello");
  EXPECT_EQ(RefusalOf(POST_CARD_COMMENT, Game::PostCardCommentReq{.CardID = kSeries, .Comment = "Again"}),
            ErrCode::ERR_INPUT_INVALID);
  EXPECT_EQ(RefusalOf(POST_CARD_COMMENT, Game::PostCardCommentReq{.CardID = kSeries, .Comment = ""}),
            ErrCode::ERR_INPUT_INVALID);

  const Game::CardCommentReq like{.CardID = kSeries, .CommentID = board.RecentComment.front().CommentID};
  // A like counts once until it is taken back. Comments and the card itself keep separate likes,
  // so the card's stays when the comment's is withdrawn.
  EXPECT_EQ(RefusalOf(LIKE_CARD_COMMENT, like), ErrCode::SUCCESS);
  EXPECT_EQ(RefusalOf(LIKE_CARD_COMMENT, like), ErrCode::ERR_INPUT_INVALID) << "once";
  EXPECT_EQ(RefusalOf(CANCEL_LIKE_CARD_COMMENT, like), ErrCode::SUCCESS);
  EXPECT_EQ(RefusalOf(LIKE_CARD, kSeries), ErrCode::SUCCESS);
  EXPECT_EQ(RefusalOf(LIKE_CARD, kSeries), ErrCode::ERR_INPUT_INVALID);
  // The board is asked for again because the one in hand dates from before the likes.
  Handle(GET_CARD_COMMENTS, kSeries);
  std::tie(board) = Pushed<Game::CardCommentList>(CARDCOMMENTS_NTF);
  EXPECT_TRUE(board.SelfLike);
  EXPECT_TRUE(board.SelfLikeComment.empty());
}

}  // namespace
}  // namespace vorda::devserver
