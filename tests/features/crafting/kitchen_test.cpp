/*
 * Checks the trial pot, its result window and records, the recipe book, and the cooking screen
 * with its condiments. Materials go into the pot one press at a time, which fills selectDic and
 * slotDataList; matching, hints and counts follow from those. Changing an owned count in the store
 * does not by itself settle an open panel, so tests call ShowMaterialSlot or Refresh afterwards.
 * Some windows take their input from static members, such as FoodTryDisplay::result and
 * RecipeMakePanel::recipe, which have to be set before the window opens. Tests that alter shared
 * design data or a recipe's level put the old value back.
 */
#include <gmock/gmock.h>

#include "design/food/food_config.h"
#include "design/food/food_try_configs.h"
#include "design/food/recipe_config.h"
#include "design/global_design_config.h"
#include "design/items/item_config.h"
#include "engine/object/reflection.h"
#include "engine/ui/text/text.h"
#include "features/crafting/kitchen/food_try_panel.h"
#include "features/crafting/kitchen/recipe_list_panel.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "net/requests/food_protocols.h"
#include "player/kitchen/ingredients.h"
#include "player/kitchen/recipe.h"
#include "player/player_resources.h"
#include "script/binding/lua_env.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/choices/button_group.h"

namespace vorda {
namespace {

// Honey is 52005. The player owns none of it, so it is written out where a record or a direct
// match needs it.
constexpr int kRice = 52001, kFish = 52002, kFlour = 52003, kMeat = 52004, kChili = 52006;

class Kitchen : public testing::Test {
 protected:
  Handle<FoodTryPanel> OpenTrial() {
    const Handle<FoodTryPanel> trial = ui->OpenWindow<FoodTryPanel>();
    test::StepFrames(2);
    return trial;
  }

  // Presses plus once per unit. Presses beyond the stock, the slot's cap or the free slots have no
  // effect, so times is an upper bound: five presses of chili with four owned leave four.
  void Put(Handle<FoodTryPanel> trial, int material, int times) {
    for (int i = 0; i < times; ++i) trial->OnPlus(store->GetItem(material));
  }

  // Declared before the store so that the UI is up when the login runs.
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

// The trial recipes take rice with fish, meat with chili, flour with meat, and rice or flour with honey, 2 to 6 in all.
TEST_F(Kitchen, TryLightsOnlyForACombinationThatSomeRecipeTakes) {
  const Handle<FoodTryPanel> trial = OpenTrial();
  EXPECT_FALSE(trial->HasMatch()) << "an empty pot";
  Put(trial, kRice, 1);
  EXPECT_FALSE(trial->HasMatch()) << "one material alone";
  Put(trial, kFish, 1);
  EXPECT_TRUE(trial->HasMatch());
  trial->OnClear();
  Put(trial, kFish, 1);
  Put(trial, kRice, 1);
  EXPECT_TRUE(trial->HasMatch()) << "the order of the slots does not count";
  // The pot now holds four fish and one rice. Five in all is still within the recipe's 2 to 6, so
  // it is the limit on fish alone that refuses it.
  Put(trial, kFish, 3);
  EXPECT_FALSE(trial->HasMatch()) << "four fish are beyond the material's limit of three";
  trial->OnClear();
  Put(trial, kRice, 1);
  Put(trial, kMeat, 1);
  EXPECT_FALSE(trial->HasMatch());
  // The hints are picked by child index: 2 is the failure hint, and 1 is the one that suggests
  // adding more.
  EXPECT_TRUE(trial->rtfmState->GetTransform()->Child(2)->GetGameObject()->IsActiveSelf()) << "two that make nothing";
}

TEST_F(Kitchen, ScriptsReadTheHintsThatShowTheTextOfTheirOwnNames) {
  const Handle<FoodTryPanel> trial = OpenTrial();
  // The panel is handed to the script as a global, so the fields are resolved by their reflected
  // names, underscore included.
  VordaLua::Globals().Set("trial", trial);
  const auto read =
      VordaLua::DoString("return trial._txt_FoodTryStateAdd:GetText(), trial._txt_FoodTryStateFailure:GetText()");
  EXPECT_EQ(read.at(0).As<std::string>(), "These might make something!");
  EXPECT_EQ(read.at(1).As<std::string>(), "Nothing is made of these.");
  // Reading a text must not bring its node into view.
  EXPECT_FALSE(trial->rtfmState->GetTransform()->Child(1)->GetGameObject()->IsActiveSelf()) << "the hint stays hidden";
}

// Scripts list the trial screen's fields in their order.
TEST(FoodTryPanelMembers, TheFieldsStandInTheirOrder) {
  const engine::Class& trial = engine::ClassOf<FoodTryPanel>();
  std::vector<std::string> names;
  for (const engine::Class::Member& member : trial.fields) {
    // The class's list can hold members owned by another class, so only those that FoodTryPanel
    // itself declares are compared.
    if (member.owner == &trial) names.emplace_back(member.field->name);
  }
  // These two are taken out before the comparison, so their places are not checked. std::erase
  // does nothing if a name is absent.
  std::erase(names, "kSlotMax");
  std::erase(names, "btnBack");
  // ElementsAre demands the same length as well as the same order, so a new field in the panel
  // needs its name at the same place here.
  EXPECT_THAT(names, testing::ElementsAre(
                         "btnGroup", "gridMaterial", "btnTry", "listSlot", "collectNode", "spinePot", "groupSlot",
                         "groupMaterial", "groupEffect", "imgSlider", "btnLid", "btnFire", "btnClear", "rtfmState",
                         "rtfmVapor", "rtfmFire", "_txt_FoodTryStateAdd", "_txt_FoodTryStateFailure", "btnGroupRecord",
                         "gridRecord", "btnUnfold", "btnFold", "animatorEvent", "rtfmEmpty", "txtOwnFavor", "rtfmTop",
                         "slotDataList", "selectDic", "result", "isHighFood", "vapor1", "vapor2", "vapor3", "fireRes1",
                         "fireRes2", "fireRes3", "glowRes", "rfmVapor1", "rfmVapor2", "rfmVapor3", "rfmFire1",
                         "rfmFire2", "rfmFire3", "rfmGlow", "isClickLid", "isClickFire", "isFold", "ownFavorCount"));
}

TEST_F(Kitchen, AMaterialWithoutItsIconSaysSoInTheLog) {
  // A reference into the shared configuration: the change reaches the panel because it reads the
  // same row, and it has to be undone at the end.
  ItemConfig& rice = *ItemConfig::_()->GetData(kRice);
  const std::string icon = rice.Icon;
  rice.Icon = "icon/item/nothing";
  // The expected message is registered before the panel opens, since the missing icon is reported
  // while the panel is being built.
  test::ExpectError(std::to_string(kRice) + "资源缺失icon = icon/item/nothing");
  OpenTrial();
  rice.Icon = icon;
}

// A slot with groups {rice or flour} and {honey}: flour first tried against the first group must still leave the
// search free to pair the rest.
TEST_F(Kitchen, TheMatcherPairsMaterialsWithGroupsWhateverTheirOrder) {
  const FoodTryRecipeConfig* dango = FoodTryRecipeConfig::_()->GetData(51004);
  ASSERT_TRUE(dango);
  // Honey is listed first although its group comes second; the matcher has to pair by fit and not
  // by position.
  EXPECT_TRUE(dango->Match({{52005, 1}, {kFlour, 1}}));
  EXPECT_FALSE(dango->Match({{kFlour, 1}, {kRice, 1}})) << "two for one group";
  // An empty selection makes nothing, in line with HasMatch on an empty pot.
  EXPECT_FALSE(dango->Match({}));
}

TEST_F(Kitchen, ASlotKeepsToWhatIsOwnedAndToNine) {
  const Handle<FoodTryPanel> trial = OpenTrial();
  Put(trial, kChili, 5);
  EXPECT_EQ(trial->selectDic.at(kChili)->select.Num, 4) << "she owns four";
  // Twelve presses stop at the slot's cap of nine, which also means that the snapshot owns at
  // least nine rice.
  Put(trial, kRice, 12);
  EXPECT_EQ(trial->selectDic.at(kRice)->select.Num, FoodTryPanel::kSlotMax);
  // Chili and rice hold two slots and fish takes the third, so the meat that follows finds none
  // free.
  Put(trial, kFish, 1);
  Put(trial, kMeat, 1);
  EXPECT_FALSE(trial->selectDic.contains(kMeat)) << "three slots, three materials";
  // Taking the last unit out empties the slot, and another material takes it.
  for (int i = 0; i < 4; ++i) trial->selectDic.at(kChili)->OnMinus();
  EXPECT_FALSE(trial->selectDic.contains(kChili));
  Put(trial, kMeat, 1);
  EXPECT_TRUE(trial->selectDic.contains(kMeat));
}

// The pushes of a trial change the counts of the very items that the slots hold.
TEST_F(Kitchen, AfterATrialTheSlotsKeepToWhatIsLeft) {
  const Handle<FoodTryPanel> trial = OpenTrial();
  Put(trial, kChili, 4);
  Put(trial, kRice, 3);
  store->RefreshItem(kChili, 0);
  store->RefreshItem(kRice, 1);
  // Brings the slots in line with the new stock: chili goes from 4 to 0 and leaves its slot, rice
  // goes from 3 to 1 and stays.
  trial->ShowMaterialSlot();
  EXPECT_FALSE(trial->selectDic.contains(kChili)) << "used up";
  // The freed first slot stays empty; rice does not move up into it.
  EXPECT_FALSE(trial->slotDataList[0]->item);
  EXPECT_EQ(trial->selectDic.at(kRice)->select.Num, 1);
  EXPECT_EQ(trial->selectDic.at(kRice)->view->txtCount->GetText(), "1");
  EXPECT_FALSE(trial->btnLid->Source()->IsActiveSelf());
}

// Which of the three faces the result shows, and what goes with it.
TEST_F(Kitchen, TheResultShowsTheOutcomesFace) {
  // The first three flags are what the server's answer would say; face is the child index expected
  // to show, and the last three are the parts expected beside it.
  struct Case {
    bool success, great, unlock;
    int face;
    bool unlocked, tips, title;
  };
  // In order: a plain success shows face 0 with the tips, a great one face 1 without them, a great
  // one that unlocks adds the unlock image, and a failure shows face 2 with none of the three.
  for (const Case& each :
       {Case{true, false, false, 0, false, true, true}, Case{true, true, false, 1, false, false, true},
        Case{true, true, true, 1, true, false, true}, Case{false, false, false, 2, false, false, false}}) {
    // The window takes its outcome from this static member, so it is filled before the window
    // opens. Any owned dish serves as the FoodUID.
    FoodTryDisplay::result = {.Success = each.success,
                              .Great = each.great,
                              .Unlock = each.unlock,
                              .RecipeID = 51001,
                              .FoodUID = store->GetAllFoods().begin()->first};
    const Handle<FoodTryDisplay> shown = ui->OpenWindow<FoodTryDisplay>();
    test::StepFrames(2);
    shown->ShowUI();
    // Walks all three children, so a face left on from another outcome fails as well as a missing
    // one.
    for (int face = 0; face < 3; ++face) {
      EXPECT_EQ(shown->stateInfo->GetTransform()->Child(face)->GetGameObject()->IsActiveSelf(), face == each.face)
          << "face " << face << " of " << each.face;
    }
    EXPECT_EQ(shown->imgUnlock->GetGameObject()->IsActiveSelf(), each.unlocked) << each.face;
    EXPECT_EQ(shown->_txt_FoodTryCritTips->GetGameObject()->IsActiveSelf(), each.tips) << each.face;
    EXPECT_EQ(shown->txtName->GetTransform()->Parent()->GetGameObject()->IsActiveSelf(), each.title) << each.face;
    // The experience line is hidden after every success, and left as it is laid out after a failure.
    EXPECT_EQ(shown->sliExp->GetTransform()->Parent()->GetGameObject()->IsActiveInHierarchy(), !each.success)
        << each.face;
    // Closed and stepped so that the next case opens a window that reads the new result.
    ui->CloseWindow<FoodTryDisplay>();
    test::StepFrames(1);
  }
  // Scripts find the outcome and the hint by these names.
  for (const char* field : {"result", "_txt_RecipeExp", "sliExp", "txtExp", "_txt_FoodTryCritTips", "imgUnlock"}) {
    EXPECT_TRUE(engine::ClassOf<FoodTryDisplay>().FindField(field)) << field;
  }
  for (const char* path : {"vapor1", "vapor2", "vapor3", "fireRes1", "fireRes2", "fireRes3", "glowRes"}) {
    EXPECT_TRUE(engine::ClassOf<FoodTryPanel>().FindField(path)) << path;
  }
}

// The lid answers a tap at its rate in ten thousand, a fine dish more brightly and for longer, and not while it
// answers.
TEST_F(Kitchen, TheLidAnswersATapAtItsRateAndNotWhileItAnswers) {
  const Handle<FoodTryPanel> trial = OpenTrial();
  // Restores the rate in its destructor, which also runs when a failed ASSERT leaves the test
  // early.
  struct KeptRate {
    int rate = GlobalDesignConfig::FoodClickLidRate;
    ~KeptRate() { GlobalDesignConfig::FoodClickLidRate = rate; }
  } kept;
  // At a rate of 0 none of the twenty taps may answer, and the puff's object is not even created.
  GlobalDesignConfig::FoodClickLidRate = 0;
  for (int i = 0; i < 20; ++i) trial->OnLid();
  EXPECT_FALSE(trial->isClickLid);
  EXPECT_FALSE(trial->rfmVapor2);

  // 10000 in ten thousand is certain, so one tap is enough from here on.
  GlobalDesignConfig::FoodClickLidRate = 10000;
  trial->OnLid();
  ASSERT_TRUE(trial->rfmVapor2);
  EXPECT_TRUE(trial->rfmVapor2->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(trial->spinePot->GetCurrentAnimation(1), "clickCover");
  // The dish turns fine while the first puff is still running; if the tap below were answered, it
  // would create rfmVapor3.
  trial->isHighFood = true;
  trial->OnLid();
  EXPECT_FALSE(trial->rfmVapor3) << "a tap during the puff draws nothing";
  // Long enough for the ordinary puff to end, yet short of the shine's second; the same step is
  // used below to tell the two apart.
  test::StepSeconds(0.6);
  EXPECT_FALSE(trial->isClickLid);
  // The effect is hidden and kept, not destroyed, so its object can still be read.
  EXPECT_FALSE(trial->rfmVapor2->GetGameObject()->IsActiveSelf());

  trial->OnLid();
  ASSERT_TRUE(trial->rfmVapor3);
  EXPECT_EQ(trial->spinePot->GetCurrentAnimation(1), "clickCoverShine");
  test::StepSeconds(0.6);
  EXPECT_TRUE(trial->isClickLid) << "the shine lasts a second";
  // 0.6 and 0.5 make 1.1 seconds, just past the shine's length.
  test::StepSeconds(0.5);
  EXPECT_FALSE(trial->isClickLid);
  EXPECT_FALSE(trial->rfmVapor3->GetGameObject()->IsActiveSelf());
}

// The favourites counter follows each answer here, and the last favourite gone leaves the favourites' empty hint.
TEST_F(Kitchen, TheLastFavouriteGoneShowsItsTabsEmptyHint) {
  const Handle<FoodTryPanel> trial = OpenTrial();
  const std::string max = std::to_string(GlobalDesignConfig::FoodTryFavorMax);
  // The second argument is the tab: 2 is the favourites, and the same number picks the empty hint
  // further down.
  trial->ShowRecord({TryRecord::Parse(Game::TryMakeFoodRecordData{.Materials = {{kChili, 1}}})}, 2);
  EXPECT_TRUE(trial->gridRecord->Source()->IsActiveSelf());
  // Sets a known start, so that one added favourite reads 1 and its removal reads 0 again.
  trial->ownFavorCount = 0;
  trial->AddFavor();
  EXPECT_EQ(trial->txtOwnFavor->GetText(), "1/" + max);

  trial->RemoveFavor(0);
  EXPECT_EQ(trial->txtOwnFavor->GetText(), "0/" + max);
  EXPECT_FALSE(trial->gridRecord->Source()->IsActiveSelf());
  ASSERT_TRUE(trial->rtfmEmpty->GetGameObject()->IsActiveSelf());
  // Exactly one hint may show, the one whose child index equals the tab.
  for (int i = 0; i < trial->rtfmEmpty->ChildCount(); ++i) {
    EXPECT_EQ(trial->rtfmEmpty->Child(i)->GetGameObject()->IsActiveSelf(), i == 2) << i;
  }
}

TEST_F(Kitchen, CopyingARecordTakesWhatIsOwnedAndEmptiesTheRest) {
  const Handle<FoodTryPanel> trial = OpenTrial();
  store->RefreshItem(kChili, 1);
  // The record asks for three chili and one honey against a stock of one and none, so the copy
  // takes the smaller number of each and gives honey no slot.
  const TryRecord record = TryRecord::Parse(Game::TryMakeFoodRecordData{.Materials = {{kChili, 3}, {52005, 1}}});
  trial->CopyRecord(record.itemList);
  EXPECT_EQ(trial->selectDic.at(kChili)->select.Num, 1) << "one owned of three";
  EXPECT_FALSE(trial->selectDic.contains(52005)) << "no honey";
  EXPECT_FALSE(trial->slotDataList[1]->item);
  EXPECT_FALSE(trial->slotDataList[2]->item);
}

TEST(TryRecords, TheNewestComeFirstAndTiesGoByRecipe) {
  const auto record = [](int64_t time, int recipe) {
    return TryRecord::Parse(Game::TryMakeFoodRecordData{.RecipeID = recipe, .Time = time});
  };
  // A negative result puts the left record first. Time outweighs the recipe: 51002 at time 20
  // comes before 51001 at time 10.
  EXPECT_LT(record(20, 51002).CompareTo(record(10, 51001)), 0);
  EXPECT_LT(record(10, 51001).CompareTo(record(10, 51002)), 0);
  // A shared record carries its sender's name and starts out as no favourite.
  const TryRecord shared = TryRecord::Parse(Game::TryMakeFoodRecordShareData{.UserName = "Hana"});
  EXPECT_EQ(shared.playerName, "Hana");
  EXPECT_FALSE(shared.isFavor);
}

TEST(RecipeMakeDisplay, ScriptsReadTheCookingsResultByName) {
  // The result is static, so a script can read it without any window being open.
  RecipeMakeDisplay::result = {.RecipeID = 51001, .AddExp = 30};
  LuaEnv lua;
  lua.DoString(R"(
    local made = vorda.RecipeMakeDisplay.result
    assert(made.RecipeID == 51001 and made.AddExp == 30)
  )",
               "test");
}

TEST_F(Kitchen, AFailedTrialsRecordShowsTheBurntDish) {
  // One argument takes three kinds of id: 0 for a failed trial, a recipe's id, or a dish's own id.
  EXPECT_EQ(FoodTryPanel::RecordView::GetFood(0)->ItemID, GlobalDesignConfig::TryMakeFoodFailedFoodUID);
  EXPECT_EQ(FoodTryPanel::RecordView::GetFood(51001)->ItemID, 50001) << "a recipe's first dish";
  EXPECT_EQ(FoodTryPanel::RecordView::GetFood(50012)->ItemID, 50012) << "a dish by its own id";
}

// The tabs are named by the book's own template; showing the book again leaves their names as they are.
TEST_F(Kitchen, TheRecipeTabsKeepTheNamesOfTheirTemplate) {
  const Handle<RecipeListPanel> book = ui->OpenWindow<RecipeListPanel>();
  test::StepFrames(2);
  const Handle<engine::Text> label = book->btnGroup->Item(1)->GetGameObject()->GetComponentInChildren<engine::Text>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->GetText(), "Rice");
  // Replaces the template's name by hand; if showing the book wrote the names again, this text
  // would be lost.
  label->SetText("Rice bowls");
  book->Hide();
  book->Show();
  EXPECT_EQ(label->GetText(), "Rice bowls");
}

class Cooking : public Kitchen {
 protected:
  // The recipe is handed over through the static member before the window opens. The id has to be
  // in recipeDic, as at() looks up a recipe that is already there.
  Handle<RecipeMakePanel> Open(int recipeID) {
    RecipeMakePanel::recipe = store->recipeDic.at(recipeID);
    const Handle<RecipeMakePanel> cooking = ui->OpenWindow<RecipeMakePanel>();
    test::StepFrames(2);
    return cooking;
  }
};

TEST_F(Cooking, ScriptsReadTheRecipeAndItsCondimentsByName) {
  const Handle<RecipeMakePanel> cooking = Open(51001);
  // Opening the condiments is what fills needHS, which the script reads below.
  cooking->OnAddCondiment();
  test::StepFrames(2);
  LuaEnv lua;
  const std::vector<Any> read =
      lua.DoString("return vorda.RecipeMakePanel.recipe.config.id, #vorda.RecipeAddCondiment.needHS", "test");
  EXPECT_EQ(read.at(0).As<int64_t>(), 51001);
  // The length seen by the script has to equal the size of the recipe's own set; ssize gives a
  // signed number to compare with int64_t.
  EXPECT_EQ(read.at(1).As<int64_t>(), std::ssize(store->recipeDic.at(51001)->config->condimentHS));
  cooking->Close();
  // The recipe is cleared on disposal, which may come a frame after Close, so frames are stepped
  // before the check.
  test::StepFrames(2);
  EXPECT_FALSE(RecipeMakePanel::recipe) << "cleared when the screen is disposed";
}

TEST_F(Cooking, TheCountStaysWithinOneAndTen) {
  const Handle<RecipeMakePanel> cooking = Open(51001);
  cooking->OnMinus();
  EXPECT_EQ(cooking->count, 1);
  // Starting from 1, twelve presses would reach 13; the count stops at 10.
  for (int i = 0; i < 12; ++i) cooking->OnPlus();
  EXPECT_EQ(cooking->count, RecipeMakePanel::kMostAtOnce);
  EXPECT_EQ(cooking->txtMakeCount->GetText(), "10");
  // A refresh starts the order over: the count goes back to one and no condiment is chosen.
  cooking->Refresh();
  EXPECT_EQ(cooking->count, 1);
  EXPECT_FALSE(cooking->condiment);
}

// The salmon roll takes two rice and a fish a dish: three dishes need six rice, and four owned fall short.
TEST_F(Cooking, WhatFallsShortIsRedAndSendsNothing) {
  store->RefreshItem(kRice, 4);
  const Handle<RecipeMakePanel> cooking = Open(51001);
  cooking->OnPlus();
  cooking->OnPlus();
  // The owned count is wrapped in red because 4 is below the 6 needed; the needed count stays
  // plain.
  EXPECT_EQ(cooking->itemList->Item(0)->txtCount->GetText(), "<color=#FF0000>4</color>/6");
  cooking->OnMake();
  // Sending a request would leave a callback registered, so its absence shows that OnMake stopped
  // before sending.
  EXPECT_FALSE(FoodMakeProtocol::HasCallback());
}

// A gain's level label and text go with its lock or its check, so a row that a level-up opens shows its lock's no more.
TEST_F(Cooking, AGainThatALevelOpensShowsOnlyItsUnlockedLook) {
  const std::shared_ptr<Recipe> recipe = store->recipeDic.at(51001);
  // The recipe is shared with the store, so its old level is kept here and put back on the last
  // line.
  const int level = std::exchange(recipe->level, 1);
  const Handle<RecipeMakePanel> cooking = Open(51001);
  // The checks below use IsActiveInHierarchy, which is false for anything under an inactive
  // parent, so the block has to be on first.
  cooking->upgradeInfo->SetActive(true);
  int locked = -1;
  for (int i = 0; i < cooking->gridUpgrade->dataList.Count() && locked < 0; ++i) {
    const PropAdd gain = *cooking->gridUpgrade->dataList.At(i);
    // Takes the first row that is still closed and marked isFirst, since the test reads the row's
    // level label too.
    if (!gain.isOpen && gain.isFirst) locked = i;
  }
  ASSERT_GE(locked, 0) << "a gain above the first level";
  const auto cell = cooking->gridUpgrade->GetItem(locked);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->txtLevelLock->GetGameObject()->IsActiveInHierarchy());
  // The same cell is read before and after, so a look left over from its former state would show
  // up.
  recipe->level = 99;
  cooking->Refresh();
  EXPECT_TRUE(cell->txtLevelUnlock->GetGameObject()->IsActiveInHierarchy());
  EXPECT_FALSE(cell->txtLevelLock->GetGameObject()->IsActiveInHierarchy());
  EXPECT_FALSE(cell->txtAddLock->GetGameObject()->IsActiveInHierarchy());
  recipe->level = 1;
  cooking->Refresh();
  EXPECT_FALSE(cell->txtLevelUnlock->GetGameObject()->IsActiveInHierarchy()) << "and back";
  EXPECT_FALSE(cell->txtAddUnlock->GetGameObject()->IsActiveInHierarchy());
  recipe->level = level;
}

// With no condiment left, the condiments confirm none and take away the one chosen before.
TEST_F(Cooking, WithNoCondimentOwnedTheConfirmGivesNone) {
  const Handle<RecipeMakePanel> cooking = Open(51001);
  cooking->OnAddCondiment();
  test::StepFrames(2);
  // Not const, because the window is opened a second time and looked up again.
  Handle<RecipeAddCondiment> condiments = ui->GetPanel<RecipeAddCondiment>();
  ASSERT_TRUE(condiments);
  condiments->Click(condiments->gridCondiment->GetItem(0));
  test::TapOn(condiments->btnOk->GetRectTransform());
  test::StepFrames(2);
  ASSERT_TRUE(cooking->condiment) << "the first is one that the recipe takes";
  // The stock is emptied after a condiment was confirmed, so the cooking screen still holds one;
  // that is the choice the second confirm has to take away.
  for (const auto& owned : store->GetFoodCondiment({})) store->RefreshItem(owned->item->ItemID, 0);
  cooking->OnAddCondiment();
  test::StepFrames(2);
  condiments = ui->GetPanel<RecipeAddCondiment>();
  ASSERT_TRUE(condiments);
  ASSERT_TRUE(condiments->comNone->IsActiveSelf());
  test::TapOn(condiments->btnOk->GetRectTransform());
  EXPECT_FALSE(cooking->condiment);
}

}  // namespace
}  // namespace vorda
