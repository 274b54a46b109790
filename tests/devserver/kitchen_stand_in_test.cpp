// How the stand-in answers cooking trials, cooking and the favourite records.
#include <gmock/gmock.h>

#include <optional>

#include "design/game_design.h"
#include "devserver/handler.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/food_records.h"
#include "net/transport/command.h"
#include "support/bundles.h"

namespace vorda::devserver {
namespace {

class StandInKitchen : public testing::Test {
 protected:
  StandInKitchen() {
    test::StartBundles();
    GameDesign::Init();
    // Expected remainders count down from these stocks: a trial with two of 52003 leaves 8 of 10.
    SetCount(52003, 10);
    SetCount(52004, 6);
    SetCount(2, 1000);
  }

  // Overwrites the count of an item already held and adds a record otherwise, so that no item gets
  // two records.
  void SetCount(int itemID, int count) {
    for (Game::ItemData& item : context.Player().Items) {
      if (item.ItemID == itemID) return void(item.Count = count);
    }
    context.Player().Items.push_back({.ItemID = itemID, .Count = count});
  }

  int CountOf(int itemID) {
    for (const Game::ItemData& item : context.Player().Items) {
      if (item.ItemID == itemID) return item.Count;
    }
    return 0;
  }

  /// The payload of the last push of that code.
  template <class Record>
  Record Pushed(int16_t code) {
    std::optional<Record> found;
    for (PooledPacket& push : context.pushes) {
      // A packet may stand at its end or have been read by an earlier call, so it is rewound.
      // Reading the command then moves past the header, and Unpack starts at the payload.
      push->SetPosition(0);
      if (Command::Read(*push).Opcode() == code) found = PackUtil::Unpack<Record>(*push);
    }
    EXPECT_TRUE(found) << code;
    // A missing push fails the test above but still yields an empty record, so the caller can go
    // on.
    return found.value_or(Record{});
  }

  Game::TryMakeFoodResultData Try(std::vector<Game::TryMakeFoodMaterialData> materials) {
    // SUCCESS means that the trial was accepted. A burnt dish is accepted too; the result's
    // Success field tells the two apart.
    EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::TRY_MAKEFOOD, Game::TryMakeFoodData{materials}), ErrCode::SUCCESS);
    return Pushed<Game::TryMakeFoodResultData>(ClientCmdsCodes::TRY_MAKEFOOD_RESULT_NTF);
  }

  Context context;
};

TEST_F(StandInKitchen, ATrialThatFillsARecipeTeachesItAndOneThatDoesNotBurns) {
  const Game::TryMakeFoodResultData found = Try({{52003, 2}, {52004, 1}});
  EXPECT_TRUE(found.Success && found.Unlock);
  EXPECT_EQ(found.RecipeID, 51003);
  EXPECT_EQ(CountOf(52003), 8);
  ASSERT_EQ(context.Player().Recipes.size(), 1u);
  EXPECT_EQ(context.Player().Recipes[0].RecipeLevel, 1);

  const Game::TryMakeFoodResultData again = Try({{52003, 3}, {52004, 3}});
  EXPECT_TRUE(again.Success && again.Great && !again.Unlock) << "every slot to the top";
  EXPECT_EQ(again.FoodCount, 1) << "the one dish whose picture the result shows";

  // Five of 52003 are left after 10 - 2 - 3, so this trial fails for want of a recipe, not of
  // materials.
  const Game::TryMakeFoodResultData burnt = Try({{52003, 1}});
  EXPECT_FALSE(burnt.Success);
  const Game::FoodData* dish = nullptr;
  for (const Game::FoodData& food : context.Player().Foods) {
    if (food.FoodUID == burnt.FoodUID) dish = &food;
  }
  ASSERT_TRUE(dish);
  EXPECT_EQ(dish->FoodID, 50999);
  EXPECT_EQ(context.account.tryRecords.size(), 3u);
}

TEST_F(StandInKitchen, ATrialBeyondWhatIsOwnedIsRefusedAndTakesNothing) {
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::TRY_MAKEFOOD, Game::TryMakeFoodData{{{52003, 11}}}),
            ErrCode::ERR_ITEM_NOT_ENOUGH);
  EXPECT_EQ(CountOf(52003), 10);
  EXPECT_TRUE(context.account.tryRecords.empty());
}

TEST_F(StandInKitchen, CookingTakesTheBatchsMaterialsAndRaisesTheRecipe) {
  const Game::MakeFoodReq noodles{.RecipeID = 51003, .MakeCount = 3};
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::MAKE_FOOD, noodles), ErrCode::ERR_RECIPE_NOT_LEARN);
  context.Player().Recipes = {{.RecipeID = 51003, .RecipeLevel = 1}};
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::MAKE_FOOD, noodles), ErrCode::SUCCESS);
  const auto made = Pushed<Game::MakeFoodResult>(ClientCmdsCodes::MAKE_FOOD_RESULT);
  EXPECT_EQ(made.Foods.size(), 3u);
  EXPECT_EQ(made.AddExp, 30);
  // Three dishes at two apiece take six of the ten. Item 2 falls by 100 a dish, from 1000 to 700.
  EXPECT_EQ(CountOf(52003), 4);
  EXPECT_EQ(CountOf(2), 700);
  EXPECT_EQ(context.Player().Recipes[0].RecipeLevel, 2) << "thirty is the first level's need";
  EXPECT_EQ(context.Player().Recipes[0].RecipeExp, 0);
  // Eleven dishes would need 22 of 52003 and four are left, yet the answer is not
  // ERR_ITEM_NOT_ENOUGH: the size of the batch is judged before the stock.
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::MAKE_FOOD, Game::MakeFoodReq{.RecipeID = 51003, .MakeCount = 11}),
            ErrCode::ERR_FOOD_INVALID);
}

TEST_F(StandInKitchen, AFavouriteIsKeptOnceAndRemovedAgain) {
  const Game::TryMakeFoodRecordData record{.Materials = {{52003, 2}}, .RecipeID = 51003, .Time = 5};
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_ADD, record), ErrCode::SUCCESS);
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_ADD, record), ErrCode::ERR_FOOD_INVALID);
  EXPECT_EQ(context.account.tryFavourites.size(), 1u);
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_REMOVE, record), ErrCode::SUCCESS);
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_REMOVE, record), ErrCode::ERR_FOOD_INVALID);
}

}  // namespace
}  // namespace vorda::devserver
