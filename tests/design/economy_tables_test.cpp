// Items, dishes, levels, wishes, functions, icons and the walking trader.
#include <gmock/gmock.h>

#include <functional>

#include "core/util/collections.h"
#include "design/food/condiment_config.h"
#include "design/food/food_config.h"
#include "design/food/food_try_configs.h"
#include "design/food/recipe_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/interface/guide_config.h"
#include "design/interface/open_function_config.h"
#include "design/interface/panel_configs.h"
#include "design/items/item_config.h"
#include "design/items/reward_config.h"
#include "design/profile/icon_configs.h"
#include "design/profile/name_config.h"
#include "design/profile/player_level_config.h"
#include "design/row_ids.h"
#include "design/shop/gift_configs.h"
#include "design/shop/lottery_configs.h"
#include "design/shop/store_config.h"
#include "design/shop/store_type_configs.h"
#include "design/shop/walk_store_config.h"
#include "design/tasks/achievement_config.h"
#include "design/tasks/daily_configs.h"
#include "design/tasks/newbie_configs.h"
#include "design/weapons/gem_config.h"
#include "design/weapons/weapon_config.h"
#include "design/weapons/weapon_embryo_config.h"
#include "design/weapons/weapon_forging_config.h"
#include "design/weapons/weapon_growth_configs.h"
#include "design/weapons/weapon_trait_config.h"
#include "engine/object/random.h"
#include "engine/object/reflection.h"
#include "net/records/shop_records.h"
#include "script/binding/lua_env.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/fix64_printer.h"
#include "support/tables.h"

namespace vorda {
namespace {

using test::Each;
using test::ProvideRows;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

// The bundles must be up before any table is read, so this is done ahead of each test and not left
// to the tests.
class EconomyTables : public testing::Test {
  void SetUp() override { test::StartBundles(); }
};

TEST_F(EconomyTables, ItemsShowOnlyWhenFlaggedOneAndRewardsPadTheirCounts) {
  // The flags 2 and -1 show that the cell is compared with 1 and not merely tested for zero. The
  // qualities 0 and 7 lie outside the images, which run from 1 to 6.
  ProvideRows("Items", "id,type,quality,isshow\n1,2,0,1\n2,2,1,2\n3,20,7,-1");
  const ItemConfig* items = ItemConfig::_();
  EXPECT_THAT(Each(items->Rows(), &ItemConfig::ShowInPB), ElementsAre(true, false, false));
  // Quality 0 is raised to 1 and 7 lowered to 6, so an item always has an image that exists.
  EXPECT_THAT(Each(items->Rows(), &ItemConfig::QualityResBgg),
              ElementsAre("UIMain/Img/icon/item/Item_Q1_bgg", "UIMain/Img/icon/item/Item_Q1_bgg",
                          "UIMain/Img/icon/item/Item_Q6_bgg"));
  // The type's number itself is the key of its translated name.
  EXPECT_EQ(items->GetData(3)->ItemTypeName(), ToI18n("20"));
  EXPECT_THAT(items->GetItems(ItemType{9}), IsEmpty());

  // Three items with two counts: the third is kept with a count of 0, and the load does not fail.
  ProvideRows("Reward", "ID,ItemID,ItemCount\n1,1|2|3,5|6");
  EXPECT_THAT(Each(RewardConfig::_()->GetData(1)->itemList, &Item::Count), ElementsAre(5, 6, 0));
}

TEST_F(EconomyTables, TheFirstRecoveryRowEverReadStaysTheTablesOwnThroughAReload) {
  ProvideRows("RecoverItem", "ItemID,RecoverMax\n7,120\n8,5");
  RecoverItemConfig* first = RecoverItemConfig::_()->GetData(7);
  // The row is taken by the load itself, before anyone asks for it.
  EXPECT_EQ(RecoverItemConfig::InitOllaObjectConfig, first);
  // Item 7 is gone from the new table, so after the reload its row can be reached through the
  // static field alone.
  ProvideRows("RecoverItem", "ItemID,RecoverMax\n8,5");
  RecoverItemConfig::InitOrReset(true);
  EXPECT_EQ(RecoverItemConfig::InitOllaObjectConfig, first);
  // Reads a cell through the kept pointer, which shows that the old row still has its contents and
  // is not just an equal address.
  const std::vector<Any> read = VordaLua::DoString("return vorda.RecoverItemConfig.InitOllaObjectConfig.RecoverMax");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].As<int>(), 120) << "scripts read the row";
}

// The table-wide row is taken as the row is made, before its cells are read.
TEST_F(EconomyTables, ARecoveryLoadThatFailsOnAColumnHasAlreadyTakenItsFirstRow) {
  ProvideRows("RecoverItem", "ItemID,RecoverMax\n7,120", {"RecoverMax"});
  EXPECT_ANY_THROW(RecoverItemConfig::_());
  // Asserted before the next line reads through the pointer.
  ASSERT_TRUE(RecoverItemConfig::InitOllaObjectConfig);
  EXPECT_EQ(RecoverItemConfig::InitOllaObjectConfig->ItemID, 7);
}

// The forced flag belongs to the step that reads the touch mask, before the later columns.
TEST_F(EconomyTables, ALastTutorialStepWhoseLoadFailsAfterItsTouchMaskHasItClosed) {
  ProvideRows("GuideBigStep", "ID\n1");
  // The step is the last of its big step, as its next id is -1, and its own mask cell says 0. The
  // missing forceClick column then stops the load further on.
  ProvideRows("GuideConfig", "ID,belongBigStep,nextID,closeClickMask\n11,1,-1,0", {"forceClick"});
  EXPECT_ANY_THROW(GuideConfig::_());
  const auto& steps = GuideBigStepConfig::_()->GetData(1)->SubStepConfigs;
  // The step is already listed under its big step although the load threw, which is what lets the
  // test look at a half-read row.
  ASSERT_TRUE(steps && steps->size() == 1);
  // True in spite of the cell's 0: for a last step the flag is set at once, when the mask is read,
  // and not at the end of the load.
  EXPECT_TRUE(steps->front()->IsCloseTouchMaskImmediately);
}

TEST_F(EconomyTables, TheLargestPurchaseNumberIsFoundWhenFirstAskedFor) {
  ProvideRows("PriceChange", "ID,BuyTimes,NeedCount\n5,1,10\n5,2,20\n5,3,30\n6,1,7");
  // The value is read through a script and by its field, since calling GetPrice would work it out
  // on the way.
  const auto maxTimes = [] { return VordaLua::DoString("return vorda.PriceChangeConfig._()._MaxTimes")[0].As<int>(); };
  // Loading the table must leave the number at 0, as the next check shows.
  const PriceChangeConfig* prices = PriceChangeConfig::_();
  EXPECT_EQ(maxTimes(), 0) << "not yet asked for";
  // The largest number counts for the whole table, not for one id. For id 5 a fourth purchase is
  // lowered to 3 and finds its row. For id 6 a second purchase is below 3, stays 2 and finds none.
  EXPECT_EQ(prices->GetPrice(5, 4)->NeedCount, 30) << "the last step of the longest ladder holds";
  EXPECT_EQ(prices->GetPrice(6, 2), nullptr) << "after a shorter ladder, the base price";
  EXPECT_EQ(maxTimes(), 3);
}

// Scripts know a gift pack's display template by a name that C++ keeps for itself.
TEST_F(EconomyTables, AGiftPacksTemplateIsReadFromItsColumnAndKnownToScriptsAsTemplate) {
  ProvideRows("ShopGiftPack", "GiftID,Template\n1,3");
  // Compares the cell's value, while the next line asks for the same member by its script name.
  // "template" is a C++ keyword and cannot be a member's name there.
  EXPECT_EQ(GiftPackConfig::_()->GetData(1)->Template, 3);
  EXPECT_TRUE(engine::ClassOf<GiftPackConfig>().FindField("template"));
}

TEST_F(EconomyTables, AGemKeepsItsFirstAttributeAndTheHighestQualitiesShareOneImage) {
  ProvideRows("Items", "id,quality\n1,3\n2,5\n3,7");
  // Gem 1 names two attributes and keeps 2 with 50.5. Gem 2 names none and keeps zeros. Gem 4 has
  // no item row, so it has no quality to choose an image by.
  ProvideRows("Gem", "gemID,PropID,MinValue\n1,2|4,50.5|10\n2,nil,nil\n3,1,1\n4,1,1");
  const GemConfig* gems = GemConfig::_();
  // Qualities 5 and 7 give the same image, and a gem without an item gives an empty path.
  EXPECT_THAT(Each(gems->Rows(), &GemConfig::QualityImg),
              ElementsAre("UIMain/Common/weapon_sr", "UIMain/Common/weapon_ur", "UIMain/Common/weapon_ur", ""));
  EXPECT_THAT(Each(gems->Rows(), &GemConfig::propKey), ElementsAre(2, 0, 1, 1));
  EXPECT_THAT(Each(gems->Rows(), &GemConfig::propValue), ElementsAre(50.5f, 0, 1, 1));
  EXPECT_EQ(GemConfig::GetBg(3), "UIMain/Common/GemBg_3");
  // Scripts fill in the {0} themselves, so the placeholder's form must stay as it is.
  EXPECT_EQ(GemConfig::BgTemplate, "UIMain/Common/GemBg_{0}");
}

TEST_F(EconomyTables, AWeaponKeepsTheRowsAndTraitTextsThatItFirstFound) {
  const WeaponConfig* weapon = WeaponConfig::_()->GetData(40011);
  // These first calls matter: each looks something up, and the weapon keeps what it finds. Without
  // them the checks after the reload would find the new rows.
  const ItemConfig* item = weapon->ItemConfig();
  const WeaponStarConfig* star = weapon->StarInfo();
  const std::string traitName = weapon->TraitLockName();
  const std::string traitDes = weapon->TraitLockDes();
  // The later comparisons mean something only if there was something to find the first time.
  ASSERT_TRUE(item && star && !traitName.empty());

  // New tables for everything that the weapon has looked up, with the trait renamed so that a
  // fresh lookup would give another text.
  ProvideRows("Items", "id\n40011");
  ProvideRows("WeaponStar", "StarID\n3");
  ProvideRows("WeaponTrait", "id,level,name\n2,1,trait_other");
  ItemConfig::InitOrReset(true);
  WeaponStarConfig::InitOrReset(true);
  WeaponTraitConfig::InitOrReset(true);
  // Confirms that the reload replaced the star's row, so that the equal pointer below can only be
  // the kept one.
  ASSERT_NE(WeaponStarConfig::_()->GetData(3), star);

  EXPECT_EQ(weapon->ItemConfig(), item);
  LuaEnv lua;
  lua.Global().Set("weapon", const_cast<WeaponConfig*>(weapon));
  lua.DoString("assert(weapon:ItemConfig().ItemID == 40011, 'scripts read the item of a weapon')", "test");
  EXPECT_EQ(weapon->StarInfo(), star);
  EXPECT_EQ(weapon->TraitLockName(), traitName);
  EXPECT_EQ(weapon->TraitLockDes(), traitDes);
}

TEST_F(EconomyTables, AStarLevelOfOneSlotBoundHasNoSlotRangeText) {
  // The single 2 is the lower bound, and the missing upper bound becomes -1, which marks a level
  // that has no range to describe.
  ProvideRows("WeaponStar", "StarID,Slot\n1,2\n2,2|4");
  const WeaponStarConfig* one = WeaponStarConfig::_()->GetData(1);
  EXPECT_EQ(std::tuple(one->minslot, one->maxslot), std::tuple(2, -1));
  // No text at all, not an empty one, so that a script receives nil.
  EXPECT_EQ(one->SlotRandomDes(), std::nullopt);
  EXPECT_EQ(WeaponStarConfig::_()->GetData(2)->SlotRandomDes(), _ToI18nFormate("SlotRandomDes", 2, 4));
  LuaEnv lua;
  lua.Global().Set("star", const_cast<WeaponStarConfig*>(one));
  lua.DoString("assert(star:SlotRandomDes() == nil, 'scripts see no text')", "test");
  EXPECT_EQ(WeaponStarConfig::_()->GetWeaponStarByStarLev(1), one);
  EXPECT_TRUE(engine::ClassOf<WeaponStarConfig>().FindField("maxLevel")) << "the table's own index of its star levels";
}

TEST_F(EconomyTables, ASoulMergeAddsUpTheStepsOfTheLevelsPassed) {
  // The counts stand in the order of the two items: 5 and 1 for level 3, 7 and 2 for level 4, 9
  // and 3 for level 5. The second row for level 4 has conspicuous counts, so that adding it in
  // would show.
  ProvideRows("WeaponSoul", "Star,Level,NeedItem,NeedCount\n3,3,1|2,5|1\n3,4,1|2,7|2\n3,4,1|2,100|100\n3,5,1|2,9|3");
  const WeaponSoulConfig* souls = WeaponSoulConfig::_();
  // The argument is the level to start from, and the row asked is the level to reach. From 2 to 4
  // the levels 3 and 4 are added, 5 + 7 = 12 and 1 + 2 = 3, and level 5 is left out.
  EXPECT_THAT(souls->GetData(3, 4)->GetNeedCounts(2), ElementsAre(12, 3)) << "a second row of a level is not counted";
  // Starting from the level already reached costs nothing, but still gives one zero for each item.
  EXPECT_THAT(souls->GetData(3, 4)->GetNeedCounts(4), ElementsAre(0, 0));
}

TEST_F(EconomyTables, AWeaponsExtraAttributeIsReadOnlyWhereItsAttributeIsNamed) {
  ProvideRows("WeaponEnhance", "StarID,EnhanceLevel,AtkRatio\n2,0,0");
  // The first attribute has the value 9 but the key 0, which names nothing. The second has a key
  // and a value, and the third has neither.
  ProvideRows("WeaponPrototype", "wpid,attack,attr1,value1,attr2,value2,attr3,value3,star\n7,100,0,9,2,12.5,0,0,2");
  const WeaponConfig* weapon = WeaponConfig::_()->GetData(7);
  EXPECT_FALSE(weapon->attr1.valid);
  // The 9 must not show through here, or code that reads the value without looking at "valid"
  // would count it.
  EXPECT_EQ(weapon->attr1.value, Fix64()) << "the value of an unnamed attribute is not read";
  EXPECT_EQ(weapon->attr1.desc(), std::nullopt);
  EXPECT_TRUE(weapon->attr2.valid);
  EXPECT_EQ(weapon->attr2.key, 2);
  // Compared as a fixed-point number made from the same float, since the cell is kept in that
  // form.
  EXPECT_EQ(weapon->attr2.value, Fix64::FromFloat(12.5f));
  EXPECT_FALSE(weapon->attr3.valid);
  EXPECT_EQ(engine::ClassOf<WeaponConfig>().FindMethods("import").methods.size(), 1u) << "hot-fixes reach the step";
}

TEST_F(EconomyTables, ForgingsCompareByTheDifferenceOfTheirActivitiesFirst) {
  ProvideRows("WeaponForging", "Id,Star,Class,OperationID\n1,3,0,0\n2,3,0,7\n3,3,2,0");
  const WeaponForgingConfig* forgings = WeaponForgingConfig::_();
  // The other's activity less its own, 7 - 0, so a forging that belongs to an activity sorts ahead
  // of one that does not.
  EXPECT_EQ(forgings->GetData(1)->CompareTo(forgings->GetData(2)), 7);
  EXPECT_EQ(forgings->GetData(2)->CompareTo(forgings->GetData(1)), -7);
  // Activity and star are equal here, so the class decides and 0 comes before 2. Just the sign is
  // checked, as the size of the result is not promised.
  EXPECT_LT(forgings->GetData(1)->CompareTo(forgings->GetData(3)), 0);
}

TEST_F(EconomyTables, DishesListFavorAndFatigueBeforeTheirBonusesAndRecipesAddUpTheirSteps) {
  // Fatigue is kept in hundredths: 300 becomes 3 points, and 50 would be less than one. Dishes 2,
  // 3 and 4 serve below as the three levels of one recipe.
  ProvideRows("Food",
              "id,faverPoint,AddFatigue,propID,propValue\n1,10,300,2,50\n2,0,50,2,10\n3,0,0,2,30\n4,0,0,2|1,30|100");
  const auto types = [](int id) { return Each(FoodConfig::_()->GetData(id)->PropList, &PropData::type); };
  // Favor and fatigue lead the list whatever the order of the columns, and the next line relies on
  // fatigue being second.
  EXPECT_THAT(types(1), ElementsAre(PropType::Favor, PropType::Fatigue, PropType::Attack));
  EXPECT_EQ(FoodConfig::_()->GetData(1)->PropList[1].value, Fix64(3));
  EXPECT_THAT(types(2), ElementsAre(PropType::Attack)) << "half a point of fatigue is none";
  EXPECT_EQ(engine::ClassOf<FoodConfig>().FindMethods("ParsePropData").methods.size(), 1u) << "hot-fixes reach it";
  EXPECT_EQ(engine::ClassOf<CondimentConfig>().FindMethods("ParsePropData").methods.size(), 1u);

  // Item 2 among the materials is the gold and is taken out with its 100. The foods 2|3|4 are the
  // dish at levels 1, 2 and 3.
  ProvideRows("Recipe", "recipeID,materialID,materialCount,foodID\n1,2|52001,100|2,2|3|4\n2,52001,1,2");
  const RecipeConfig* recipe = RecipeConfig::_()->GetData(1);
  EXPECT_EQ(recipe->gold->needCount, 100);
  // Each step lists what a level adds to the one below. From dish 2 to 3 attribute 2 rises from 10
  // to 30, which gives 20 at level 2. From dish 3 to 4 it stays at 30 and is left out, while
  // attribute 1 appears with 100 at level 3.
  EXPECT_THAT(Each(recipe->propAddList, &PropAdd::level), ElementsAre(2, 3));
  EXPECT_THAT(Each(recipe->propAddList, &PropAdd::value), ElementsAre(Fix64(20), Fix64(100)));
  EXPECT_FALSE(RecipeConfig::_()->GetData(2)->gold);
  // One dish means one level, so there is no step to list.
  EXPECT_THAT(RecipeConfig::_()->GetData(2)->propAddList, IsEmpty());
  // The same step from dish 3 to dish 4, asked for directly, gives the one entry for the new
  // attribute.
  const std::vector<Any> steps = VordaLua::DoString(
      "local dishes = vorda.FoodConfig._() "
      "return #vorda.RecipeConfig._():GetData(1):ParsePropAdd(3, dishes:GetData(3), dishes:GetData(4))");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].As<int>(), 1) << "a recipe's own step, as scripts ask for it";

  ProvideRows("RecipeLevel", "recipeLevel,Critical\n1,0.125");
  // An eighth shows that two decimals are written, even where the last is a zero.
  EXPECT_EQ(RecipeLevelConfig::_()->GetData(1)->Prob(), "12.50%");
}

TEST_F(EconomyTables, ACondimentsPrefixAndDescriptionFollowItsEffects) {
  // The rows cover both kinds of effect, alone and together: 1 has an attribute and satiety, 2
  // just the attribute, 3 and 5 just the type 2, 4 just satiety, and 6 nothing.
  ProvideRows("Condiment",
              "condimentID,propID,propValue,type,value\n1,2,5,1,0.5\n2,2,5,nil,nil\n3,nil,nil,2,0.5\n4,nil,nil,1,0."
              "25\n5,nil,nil,2,0.15\n6,nil,nil,nil,nil");
  const auto condiment = [](int id) { return CondimentConfig::_()->GetData(id); };
  // Satiety wins over the attribute that this condiment has as well.
  EXPECT_EQ(condiment(1)->PrefixName(), ToI18n("prefix_satiety"));
  EXPECT_EQ(condiment(2)->PrefixName(), ToI18n("prefix_prop"));
  // An effect on the big success gives no prefix. This first call also fixes the empty prefix for
  // the check at the end.
  EXPECT_EQ(condiment(3)->PrefixName(), "");
  EXPECT_EQ(condiment(3)->Description(), ToI18n("big_success_prob") + " +50%");
  EXPECT_EQ(condiment(6)->Description(), std::nullopt) << "nothing to describe";
  EXPECT_EQ(condiment(5)->effectList[0].ValueDes(), "15%");
  // The value picks the wording: 0.25 is still described as none, and 0.5 as half.
  EXPECT_EQ(condiment(4)->effectList[0].TypeDes(), ToI18n("satiety_none"));
  EXPECT_EQ(condiment(1)->effectList[0].TypeDes(), ToI18n("satiety_half"));

  // Given an attribute now, condiment 3 would be named like condiment 2 if its prefix were made
  // again. An empty prefix must therefore count as made, and may not be taken as a sign that the
  // work is still to do.
  condiment(3)->propList.emplace_back(PropType::Attack, Fix64(1));
  EXPECT_EQ(condiment(3)->PrefixName(), "") << "the prefix first made is kept, the empty one too";
}

// A script makes an effect as the table's reader does, from the type's number and the value.
TEST(CondimentEffects, ScriptsMakeOneFromItsTypesNumberAndItsValue) {
  LuaEnv lua;
  // 0.25 has an exact binary form, so the script can compare for equality whatever the width of
  // the float that holds it.
  lua.DoString(R"(
    local effect = vorda.CondimentEffect(2, 0.25)
    assert(effect.type == vorda.CondimentType.BigSuccess and effect.value == 0.25)
  )",
               "test");
}

TEST_F(EconomyTables, DishesRecipesAndMaterialsKeepTheItemRowsThatTheyFirstFound) {
  const FoodConfig* dish = FoodConfig::_()->Rows()[0];
  const RecipeConfig* recipe = RecipeConfig::_()->Rows()[0];
  const FoodMaterialConfig* material = FoodMaterialConfig::_()->Rows()[0];
  // The first call on each row finds its item, and the row keeps it from then on.
  const ItemConfig* dishItem = dish->ItemConfig();
  const ItemConfig* recipeItem = recipe->ItemConfig();
  const ItemConfig* materialItem = material->ItemConfig();
  ASSERT_TRUE(dishItem && recipeItem && materialItem);
  // Only the items are read again. The dish, recipe and material are the same objects as before,
  // so they still have what they found.
  ItemConfig::InitOrReset(true);
  // Proves that the items really were replaced, as otherwise a lookup and a kept pointer would
  // look the same.
  ASSERT_NE(ItemConfig::_()->GetData(dish->ItemID), dishItem);
  EXPECT_EQ(dish->ItemConfig(), dishItem);
  EXPECT_EQ(recipe->ItemConfig(), recipeItem);
  EXPECT_EQ(material->ItemConfig(), materialItem);
  LuaEnv lua;
  lua.Global().Set("dish", const_cast<FoodConfig*>(dish));
  lua.Global().Set("recipe", const_cast<RecipeConfig*>(recipe));
  lua.Global().Set("material", const_cast<FoodMaterialConfig*>(material));
  lua.DoString(R"(
    assert(dish:ItemConfig().ItemID == dish.ItemID, 'scripts read the item of a dish')
    assert(recipe:ItemConfig().ItemID == recipe.id, 'and of a recipe')
    assert(material:ItemConfig().ItemID == material.id, 'and of a material')
  )",
               "test");
}

TEST_F(EconomyTables, ADailyGoalOfNoneIsRaisedToOneForGoodAndATaskClassKeepsTheTasksThatItFound) {
  ProvideRows("DailyTask", "ID,Goal\n1,0");
  const DailyTaskConfig* daily = DailyTaskConfig::_()->GetData(1);
  EXPECT_EQ(daily->Goal(), 1);
  // The raised goal is stored in the row and not merely returned, so code that reads the field
  // gets 1 too.
  EXPECT_EQ(daily->goal, 1);

  ProvideRows("NewbieTask", "Id\n1\n2");
  // Class 1 names task 3, which has no row. Class 2 names no tasks, and class 3 names nothing but
  // a task without a row.
  ProvideRows("TaskType", "ID,Tasks\n1,1|2|3\n2,nil\n3,7");
  NewbieTaskConfig::_();
  const NewbieClassConfig* tasks = NewbieClassConfig::_()->GetData(1);
  // Copied out before the reload, so that the pointers can be compared afterwards.
  const std::vector<NewbieTaskConfig*> found = tasks->NewbieTaskList().value();
  ASSERT_EQ(found.size(), 2);
  NewbieTaskConfig::InitOrReset(true);
  EXPECT_EQ(tasks->NewbieTaskList(), found) << "the rows first found are kept";
  // The two empty cases differ: a class that names no tasks has no list, whereas one whose tasks
  // are all unknown has an empty list.
  EXPECT_EQ(NewbieClassConfig::_()->GetData(2)->NewbieTaskList(), std::nullopt) << "no tasks: no list";
  EXPECT_THAT(NewbieClassConfig::_()->GetData(3)->NewbieTaskList(), Optional(IsEmpty())) << "tasks without rows";
}

TEST_F(EconomyTables, PlayerLevelsAddUpTheExperienceBelowThem) {
  // Levels 9 and 8 stand out of order and after a gap, to show how the sums treat a table that is
  // not a plain count upwards.
  ProvideRows("PlayerLevel", "level,Exp,StaminaMax\n1,100,60\n2,200,70\n3,300,80\n9,1,1\n8,1,1");
  const PlayerLevelConfig* levels = PlayerLevelConfig::_();
  // Level 9 gets 100 + 200 + 300 from the rows before it, while level 8, which follows a higher
  // level, stays at 0.
  EXPECT_THAT(Each(levels->Rows(), &PlayerLevelConfig::ExpTotal), ElementsAre(0, 100, 300, 600, 0));
  struct Case {
    int startLevel, startExp, endLevel, endExp, gained;
  };
  // The first case is (300 + 20) - (0 + 50) = 270. The next two go backwards and are held at 0. In
  // the last, level 5 has no row, so it counts as the 600 of the levels with rows and its 40 is
  // ignored: 600 - 100 = 500.
  for (const Case c : {Case{1, 50, 3, 20, 270}, {2, 150, 2, 100, 0}, {3, 0, 1, 0, 0}, {2, 0, 5, 40, 500}}) {
    EXPECT_EQ(levels->CalExp(c.startLevel, c.startExp, c.endLevel, c.endExp), c.gained) << c.startLevel << c.endLevel;
  }
  // A level without a row has no stamina, and asking for it is no error.
  EXPECT_EQ(levels->GetMaxStamina(4), 0);
}

TEST_F(EconomyTables, RefusesPlayerLevelsWhoseExperienceNoNumberHolds) {
  // The first pair fits row by row, but its sum of four thousand million is too large for an int.
  // The second has a negative need. Both must stop the load, before a wrong sum can reach a level.
  for (const std::string rows : {"1,2000000000,1\n2,2000000000,1", "1,100,1\n2,-5,1"}) {
    ProvideRows("PlayerLevel", "level,Exp,StaminaMax\n" + rows);
    // The read is forced in both rounds, since the table was already tried in the first.
    EXPECT_THROW(PlayerLevelConfig::InitOrReset(true), TableError) << rows;
  }
}

TEST_F(EconomyTables, AWishIsDrawnByItsWeightOrNotAtAll) {
  // The weights are parts of 100 and need not fill it. Here 30 and 50 leave 20, for which no wish
  // is drawn.
  ProvideRows("DailyGiftWish", "HeroID,Wish,Weight\n1,a|b,30|50");
  // A fixed seed makes the draws the same in each run, so the test cannot fail by chance.
  engine::Random::Seed(3);
  std::map<std::string, int> drawn;
  for (int i = 0; i < 2000; ++i) ++drawn[DailyGiftWishConfig::_()->GetData(1)->GetWish()];
  // 30% of 2000 is 600. The margin of 80 is more than three times the usual spread of such a
  // count, about 22 at most, yet far smaller than the gaps between the three expected numbers.
  EXPECT_NEAR(drawn["a"], 600, 80);
  EXPECT_NEAR(drawn["b"], 1000, 80);
  EXPECT_NEAR(drawn[""], 400, 80);
}

TEST_F(EconomyTables, TutorialStepsLinkOnlyWithinTheirBigStep) {
  // Big step 3 is named by no sub-step and serves for the empty case at the end.
  ProvideRows("GuideBigStep", "ID\n1\n2\n3");
  ProvideRows(
      "GuideConfig",
      "ID,belongBigStep,nextID,triggerType,triggerParam\n11,1,12,1|2,a\n12,1,99,1,a|b\n21,2,-1,nil,nil\n22,2,0");
  const auto step = [](int id) { return GuideConfig::_()->GetData(id); };
  // The step before is the preceding row of the same big step, not the one whose next id points
  // here: 22 follows 21 although 21 has the next id -1. Step 21 has none, since 12 belongs to
  // another big step.
  EXPECT_THAT(Each(std::vector{11, 12, 21, 22}, [&](int id) { return step(id)->PreID; }), ElementsAre(0, 11, 0, 21));
  // Step 11 has two trigger types but one parameter, and the list is filled up to the number of
  // types.
  EXPECT_THAT(step(11)->TriggerParam, ElementsAre("a", std::nullopt)) << "no text past the parameters";
  // The type 1 and the texts a|b in the cells of step 12 do not come through: it has the single
  // type 0 without a text.
  EXPECT_THAT(step(12)->TriggerType, ElementsAre(GuideEnums::TriggerType{0}));
  EXPECT_THAT(step(12)->TriggerParam, ElementsAre(std::nullopt));
  LuaEnv lua;
  lua.Global().Set("step", const_cast<GuideConfig*>(step(11)));
  lua.DoString("assert(step.TriggerParam[1] == 'a' and step.TriggerParam[2] == nil, 'scripts see no text')", "test");
  // The next id -1 marks a last step, and this closes its mask although the table gives no cell
  // for it here.
  EXPECT_TRUE(step(21)->IsCloseTouchMaskImmediately);
  const GuideBigStepConfig* empty = GuideBigStepConfig::_()->GetData(3);
  EXPECT_EQ(empty->SubStepConfigs, std::nullopt) << "no list while no sub-step names it";
  // Without a list these must still answer, with no step and with -1, and not read through the
  // missing list.
  EXPECT_FALSE(empty->FirstSubStepConf());
  EXPECT_EQ(empty->GetSubStepIndex(11), -1);
  // The last sub-step is the last row, 22, and not step 21, whose next id says that it ends there.
  EXPECT_EQ(GuideBigStepConfig::_()->GetData(2)->LastSubStepConf(), step(22));
}

TEST_F(EconomyTables, FunctionsAreFoundByPanelAndLevelOnceEvenAfterAReload) {
  // Two functions share a panel, two share a level, and one names no panel at all.
  ProvideRows("OpenFunction",
              "functionId,panelName,level,unlockTips\n1,StorePanel,0,nil\n2,StorePanel,5,tip\n3,nil,5,nil");
  // Asking the class does not load the table by itself, so before the first load each panel gives
  // 0.
  EXPECT_EQ(OpenFunctionConfig::GetPanelFunctionID("StorePanel"), 0) << "the class's index is filled by a load";
  OpenFunctionConfig::_();
  // The later of two functions with the same panel replaces the earlier in the index.
  EXPECT_EQ(OpenFunctionConfig::GetPanelFunctionID("StorePanel"), 2);
  EXPECT_EQ(OpenFunctionConfig::GetPanelFunctionID(""), 0);
  OpenFunctionConfig::InitOrReset(true);
  // The index belongs to the class and outlives a load, so a reload that only added to it would
  // list both functions twice.
  EXPECT_THAT(Each(*OpenFunctionConfig::GetConfigsByLevel(5), &OpenFunctionConfig::id), ElementsAre(2, 3));
  // Compares pointers: the index must give the very row that the table gives now.
  EXPECT_THAT(*OpenFunctionConfig::GetConfigsByLevel(0), ElementsAre(OpenFunctionConfig::_()->GetData(1)));
  // A level that no function has gives none, not an empty list, also to a script.
  EXPECT_EQ(OpenFunctionConfig::GetConfigsByLevel(7), std::nullopt);
  LuaEnv lua;
  lua.DoString("assert(vorda.OpenFunctionConfig.GetConfigsByLevel(7) == nil, 'no list for a level without functions')",
               "test");
  EXPECT_EQ(OpenFunctionConfig::_()->GetData(1)->UnlockTips(), "1");
  // The same LuaEnv is used again after the reload, and the panel still leads to function 2.
  lua.DoString("assert(vorda.OpenFunctionConfig._panelNameIDMap.StorePanel == 2, 'scripts read the class index')",
               "test");
}

TEST_F(EconomyTables, AnUnknownHeadIconIsTheFallBackOne) {
  // Equal pointers: an unknown id gives the row of id 0 itself, not a copy of it.
  EXPECT_EQ(IconConfig::_()->GetData(4242), IconConfig::_()->GetData(0));
  // Needed beside the line above, which would also hold if both lookups gave null.
  EXPECT_TRUE(IconConfig::_()->GetData(0));
  EXPECT_EQ(IconBorderConfig::_()->GetData(4242), IconBorderConfig::_()->GetData(0));
}

TEST_F(EconomyTables, TheTradersGoodsFollowTheServersOrderAndPriceInSortedCurrencies) {
  // Goods 3 and 8 share the currency 5, good 7 costs the currency 1, and the purchase limit of
  // good 3 is one.
  ProvideRows("WalkShop",
              "WalkID,ShopID,ItemID,NeedItemID,NeedCount,BuyCount\n2,3,10,5,1,1\n2,7,11,1,2,0\n2,8,12,5,3,1");
  std::vector<int> currencies;
  // Each entry of the server names the trader, the good and how many were bought. Good 99 has no
  // row and is skipped, and the others keep the server's order 7, 3, 8, which is not that of the
  // table.
  const auto offers = WalkStoreConfig::_()->GetItems({{2, 7, 0}, {2, 3, 1}, {2, 99, 0}, {2, 8, 0}}, currencies);
  EXPECT_THAT(Each(offers, [](const auto& offer) { return offer->id; }), ElementsAre(7, 3, 8));
  // Each currency is listed once and in rising order, though 5 is needed by two of the goods.
  EXPECT_THAT(currencies, ElementsAre(1, 5));
  // Offer 1 is good 3, bought once with a limit of one.
  EXPECT_TRUE(offers[1]->SoldOut(offers[1].get()));
  EXPECT_EQ(offers[1]->strLimit(), _ToI18nFormate("TimeRefresh_None", 1));

  // Writes the server's new count into the offer that is already held, so a screen showing it need
  // not ask for the list again.
  WalkStoreConfig::_()->RefreshConfig({{2, 3, 0}}, offers[1].get());
  EXPECT_EQ(offers[1]->boughtCount, 0);
}

TEST_F(EconomyTables, ASuggestedNameJoinsAWordOfEachListKeptInRowOrder) {
  // The table is given whole, with its line of types first. Its last row has an empty first name,
  // which must stay in the list and not be dropped.
  test::ProvideTable("AccountNames", "S,S\nname1,name2\nHana,ko\n,mi");
  NameConfig::Init(true);
  EXPECT_TRUE(NameConfig::_init);
  EXPECT_THAT(NameConfig::_name1List, ElementsAre("Hana", ""));
  EXPECT_THAT(NameConfig::_name2List, ElementsAre("ko", "mi"));
  // Lua counts from 1, so this is the first name.
  const std::vector<Any> read = VordaLua::DoString("return vorda.NameConfig._name1List[1], vorda.NameConfig._init");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].As<std::string>(), "Hana") << "scripts read the lists";
  EXPECT_TRUE(read[1].As<bool>());
  // With the empty first name drawn, the second stands alone, so "ko" and "mi" are full results.
  EXPECT_THAT(NameConfig::GetRandomName(), testing::AnyOf("Hanako", "Hanami", "ko", "mi"));
}

TEST_F(EconomyTables, ASuggestedNameDrawsForEachListEvenOfOneWord) {
  test::ProvideTable("AccountNames", "S,S\nname1,name2\nHana,ko");
  NameConfig::Init(true);
  // A copy of the shared generator at its present state. Moving the copy on does not touch the
  // real one.
  MersenneTwister expected = ExtentionBase::Random;
  // Two draws, one for each list, although each list has one word and there is nothing to choose.
  expected.NextUInt32();
  expected.NextUInt32();
  EXPECT_EQ(NameConfig::GetRandomName(), "Hanako");
  // Both generators must now stand at the same place. If a list of one word were taken without a
  // draw, later numbers from the shared generator would shift.
  EXPECT_EQ(ExtentionBase::Random.NextUInt32(), expected.NextUInt32()) << "one draw for each word";
}

TEST_F(EconomyTables, AnEnhanceLevelKeepsWhatRecyclingReturnsOfTheLevelsBelow) {
  test::ProvideTable(
      "WeaponEnhance",
      "N,N,N,F,D\nStarID,EnhanceLevel,NeedExp,RecycleRatio,AtkRatio\n2,0,10,0.5,0\n2,1,20,0.5,0\n2,2,30,0.5,0");
  const WeaponEnhanceConfig& table = *WeaponEnhanceConfig::InitOrReset(true);
  const auto rowAt = [&](int level) { return table.GetData({2, level}); };
  // -1 marks a value not yet worked out, so loading the table alone computes nothing here.
  EXPECT_EQ(rowAt(1)->recycleExp, -1);
  // Half of what the levels below have cost: (10 + 20) * 0.5 = 15, without the 30 of level 2
  // itself.
  EXPECT_EQ(rowAt(2)->RecycleExp(), 15);
  EXPECT_EQ(rowAt(0)->recycleExp, 0);
  // Level 1 was never asked, but level 2 builds on it and leaves its value behind: 10 * 0.5 = 5.
  EXPECT_EQ(rowAt(1)->recycleExp, 5) << "worked out on the way";
  // A value that no calculation would give, so the next line can tell a kept value from a new sum.
  rowAt(2)->recycleExp = 40;
  EXPECT_EQ(rowAt(2)->RecycleExp(), 40) << "as it was kept";
}

TEST_F(EconomyTables, TheSpecialSignInDayReadsItsIconsWhateverCardsItHas) {
  // Day 1 has the flag 0 and loads without the icons column. Day 7 has the flag -1, which counts
  // as special just as 1 does, and is the one that needs it.
  test::ProvideTable(
      "Checkin", "N,N,N[],N[],N[],N[]\nID,Flag,RewardID,RewardCnt,NeedItem,NeedCnt\n1,0,2,5,nil,nil\n7,-1,nil,nil,3,1");
  EXPECT_EQ(test::FirstMissingColumn([] { WeeklySignConfig::InitOrReset(true); }), "icons");
  // The special day is set before its icons are read, so it is there although the load failed.
  ASSERT_TRUE(WeeklySignConfig::_()->SSRConfig);
  EXPECT_EQ(WeeklySignConfig::_()->SSRConfig->id, 7);
  EXPECT_FALSE(WeeklySignConfig::_()->GetData(7)) << "the read stopped before the day was added";

  // Now the reward columns are missing too, and the reader stops earlier than before.
  test::ProvideTable("Checkin", "N,N\nID,Flag\n7,1");
  EXPECT_EQ(test::FirstMissingColumn([] { WeeklySignConfig::InitOrReset(true); }), "RewardID");
  // Being empty also shows that the forced read has let go of the day 7 kept by the first half of
  // the test.
  EXPECT_FALSE(WeeklySignConfig::_()->SSRConfig) << "the rewards are read before the day is taken as the special one";
}

TEST_F(EconomyTables, TheSpecialSignInDayGivesEachCardTheIconAtItsPlaceIfThereIsOne) {
  // Three cards with two icons. The third card must get no icon, not an empty text and not a read
  // past the end of the list.
  test::ProvideTable(
      "Checkin", "N,N,N[],S[],N[],N[],N[]\nID,Flag,RewardID,icons,NeedItem,NeedCnt,RewardCnt\n7,1,1|2|3,a|b,3,1,nil");
  WeeklySignConfig::InitOrReset(true);
  EXPECT_THAT(Each(WeeklySignConfig::_()->cardList, &SSRCard::icon), ElementsAre("a", "b", std::nullopt));
}

TEST_F(EconomyTables, ScriptsMakeACardOfTheSpecialDayFromItsCardAndIcon) {
  // The card itself may be nil, and the config is then nil again when the script reads it back.
  const auto made = VordaLua::DoString("local c = vorda.SSRCard(nil, 'icon_a') return c.icon, c.config == nil");
  EXPECT_EQ(made.at(0).As<std::string>(), "icon_a");
  EXPECT_TRUE(made.at(1).As<bool>());
}

TEST_F(EconomyTables, ATableLackingSeveralColumnsNamesTheFirstThatItsRowsRead) {
  struct Case {
    std::string table;
    std::string csv;
    std::string firstMissing;
    std::function<void()> read;
  };
  // ProvideTable gives the sheet just as written, so every column that is not written here is
  // missing. The trader's goods lack NeedItemID and BuyCount, for example, and the first of them
  // is to be named.
  const std::vector<Case> cases = {
      {"WalkShop", "N,N,N,N,N,S,S\nWalkID,ShopID,ItemID,OrinNeedCount,NeedCount,MarkPath,ItemDesc\n2,3,1,1,1,a,b",
       "NeedItemID", [] { WalkStoreConfig::InitOrReset(true); }},
      {"SubShopType", "N,N,N[],N,N\nShopType,OrderNum,TopItem,ConsumptionTips,Level\n1,1,nil,0,0", "ShopName",
       [] { StoreSubTypeConfig::InitOrReset(true); }},
  };
  for (const Case& each : cases) {
    test::ProvideTable(each.table, each.csv);
    EXPECT_EQ(test::FirstMissingColumn(each.read), each.firstMissing) << each.table;
  }
}

}  // namespace
// Of two columns read side by side, a table lacking both names the one that comes first among its columns.
TEST_F(EconomyTables, ATableLackingTwoListsReadSideBySideNamesTheFirstOfThem) {
  // The sign-in table appears twice because the flag decides what is read: an ordinary day gets to
  // its rewards first, and the special day goes on to what it needs. Cells given beside the id are
  // there to get the reader as far as the two lists in question.
  test::ExpectFirstMissingColumns({
      {"Reward", "ID\n1", {"ItemID", "ItemCount"}, "ItemID", [] { RewardConfig::InitOrReset(true); }},
      {"Achievement", "ID\n1", {"ItemID", "ItemCount"}, "ItemID", [] { AchievementConfig::InitOrReset(true); }},
      {"NewbieTask", "Id\n1", {"ItemID", "ItemCnt"}, "ItemID", [] { NewbieTaskConfig::InitOrReset(true); }},
      {"NewbieTaskAward", "ID\n1", {"ItemID", "ItemCnt"}, "ItemID", [] { NewbieTaskAwardConfig::InitOrReset(true); }},
      {"DailyTask", "ID\n1", {"ItemID", "ItemCnt"}, "ItemID", [] { DailyTaskConfig::InitOrReset(true); }},
      {"Checkin", "ID,Flag\n1,0", {"RewardID", "RewardCnt"}, "RewardID", [] { WeeklySignConfig::InitOrReset(true); }},
      {"Checkin", "ID,Flag\n1,1", {"NeedItem", "NeedCnt"}, "NeedItem", [] { WeeklySignConfig::InitOrReset(true); }},
      {"WeaponDesign", "id\n1", {"NeedItem", "NeedCount"}, "NeedItem", [] { WeaponEmbryoConfig::InitOrReset(true); }},
      {"WeaponForging", "Id\n1", {"CostId", "CostNum"}, "CostId", [] { WeaponForgingConfig::InitOrReset(true); }},
      {"Food", "id\n1", {"propID", "propValue"}, "propID", [] { FoodConfig::InitOrReset(true); }},
      {"Condiment", "condimentID\n1", {"propID", "propValue"}, "propID", [] { CondimentConfig::InitOrReset(true); }},
      {"Condiment", "condimentID\n1", {"type", "value"}, "type", [] { CondimentConfig::InitOrReset(true); }},
      {"Recipe", "recipeID\n1", {"materialID", "materialCount"}, "materialID", [] { RecipeConfig::InitOrReset(true); }},
      {"GuideBigStep",
       "ID\n1",
       {"startCondition", "startParam"},
       "startCondition",
       [] { GuideBigStepConfig::InitOrReset(true); }},
      {"GuideBigStep",
       "ID\n1",
       {"endCondition", "endParam"},
       "endCondition",
       [] { GuideBigStepConfig::InitOrReset(true); }},
      {"GuideBigStep",
       "ID\n1",
       {"closeFunction", "closeTips"},
       "closeFunction",
       [] { GuideBigStepConfig::InitOrReset(true); }},
      {"GuideConfig",
       "ID,belongBigStep\n1,1",
       {"tipsPosX", "tipsPosY"},
       "tipsPosX",
       [] {
         // The big steps must be read first, because the sub-step in this case names big step 1
         // and is attached to it as it is read.
         GuideBigStepConfig::InitOrReset(true);
         GuideConfig::InitOrReset(true);
       }},
      {"DeviceConf",
       "deviceModel\nx",
       {"notchWidth", "notchHeight"},
       "notchWidth",
       [] { DeviceConfig::InitOrReset(true); }},
  });
}

// These tables read their columns in the order of their tables.
TEST_F(EconomyTables, ATableLackingTwoColumnsNamesTheOneItsTableListsFirst) {
  // Shared by the weapon cases below, which differ in their cells and missing columns and not in
  // how they load.
  const auto weapons = [] { WeaponConfig::InitOrReset(true); };
  // In each case the expected column comes earlier in its table than the other one left out. The
  // second weapon case also fills attr1, because value1 is read just for an attribute that is
  // named. Without that cell the reader would go on to a later column.
  test::ExpectFirstMissingColumns({
      {"WeaponPrototype", "wpid\n1", {"star", "attack"}, "attack", weapons},
      {"WeaponPrototype", "wpid,attr1\n1,1", {"sdRes", "value1"}, "value1", weapons},
      {"WeaponPrototype", "wpid\n1", {"bigIcon", "attr1"}, "attr1", weapons},
      {"WeaponStar", "StarID\n1", {"EnhanceGoldRatio", "Slot"}, "Slot", [] { WeaponStarConfig::InitOrReset(true); }},
      {"WeaponTrait", "id,level\n1,1", {"name", "dataLV"}, "dataLV", [] { WeaponTraitConfig::InitOrReset(true); }},
      {"OpenFunction",
       "functionId\n1",
       {"btnName", "lockType"},
       "lockType",
       [] { OpenFunctionConfig::InitOrReset(true); }},
      {"OpenFunction",
       "functionId\n1",
       {"lockTips", "unlockdisplaytype"},
       "unlockdisplaytype",
       [] { OpenFunctionConfig::InitOrReset(true); }},
      {"IconBorder", "BorderID\n1", {"Name", "UnlockDesc"}, "UnlockDesc", [] { IconBorderConfig::InitOrReset(true); }},
      {"Items", "id\n1", {"type", "name"}, "name", [] { ItemConfig::InitOrReset(true); }},
      {"Items", "id\n1", {"limitnum", "isshow"}, "isshow", [] { ItemConfig::InitOrReset(true); }},
      {"Items", "id\n1", {"limitnum", "gainType"}, "gainType", [] { ItemConfig::InitOrReset(true); }},
      {"Recipe", "recipeID\n1", {"type", "exp"}, "exp", [] { RecipeConfig::InitOrReset(true); }},
      {"WeaponSubProperty",
       "ID,Level\n1,1",
       {"AttrID", "Value"},
       "Value",
       [] { WeaponSubPropertyConfig::InitOrReset(true); }},
      {"ShopGiftPack",
       "GiftID\n1",
       {"ImmediatelyItemID", "TotalDays"},
       "TotalDays",
       [] { GiftPackConfig::InitOrReset(true); }},
      {"ShopGiftPack", "GiftID\n1", {"Icon", "DatePos"}, "DatePos", [] { GiftPackConfig::InitOrReset(true); }},
      {"Icon", "IconID\n1", {"Name", "UnlockDesc"}, "UnlockDesc", [] { IconConfig::InitOrReset(true); }},
      {"TaskType", "ID\n1", {"TypeFeature", "Tasks"}, "Tasks", [] { NewbieClassConfig::InitOrReset(true); }},
      {"NewbieTask", "Id\n1", {"ShowOrder", "Goal"}, "Goal", [] { NewbieTaskConfig::InitOrReset(true); }},
      {"NewbieTask", "Id\n1", {"Param", "ItemID"}, "ItemID", [] { NewbieTaskConfig::InitOrReset(true); }},
      {"NewbieTask", "Id\n1", {"UnlockTips", "ItemCnt"}, "ItemCnt", [] { NewbieTaskConfig::InitOrReset(true); }},
      {"WeaponDesign", "id\n1", {"Class", "NeedItem"}, "NeedItem", [] { WeaponEmbryoConfig::InitOrReset(true); }},
      {"WeaponDesign", "id\n1", {"StarMax", "Ratio"}, "Ratio", [] { WeaponEmbryoConfig::InitOrReset(true); }},
      {"Achievement", "ID\n1", {"Sort", "ImgIcon"}, "ImgIcon", [] { AchievementConfig::InitOrReset(true); }},
      {"Achievement", "ID\n1", {"JumpID", "ItemID"}, "ItemID", [] { AchievementConfig::InitOrReset(true); }},
      {"Achievement", "ID\n1", {"SpecialDes", "ItemCount"}, "ItemCount", [] { AchievementConfig::InitOrReset(true); }},
      {"OperationTask", "ID\n1", {"OperationID", "Goal"}, "Goal", [] { ActivityTaskConfig::InitOrReset(true); }},
      {"OperationTask", "ID\n1", {"FinishType", "RewardID"}, "RewardID", [] { ActivityTaskConfig::InitOrReset(true); }},
      {"Food", "id\n1", {"baseId", "fullPoint"}, "fullPoint", [] { FoodConfig::InitOrReset(true); }},
      {"Food", "id\n1", {"tag", "AddFatigue"}, "AddFatigue", [] { FoodConfig::InitOrReset(true); }},
      {"Food", "id\n1", {"eatType", "propValue"}, "propValue", [] { FoodConfig::InitOrReset(true); }},
      {"Lottery", "id\n1", {"Type", "num"}, "num", [] { LotteryConfig::InitOrReset(true); }},
      {"Lottery", "id\n1", {"dropid", "needitem"}, "needitem", [] { LotteryConfig::InitOrReset(true); }},
      {"Lottery", "id\n1", {"RecordId", "OperationID"}, "OperationID", [] { LotteryConfig::InitOrReset(true); }},
      {"LotteryOpen", "id\n1", {"order", "image"}, "image", [] { LotteryOpen::InitOrReset(true); }},
      {"LotteryOpen", "id\n1", {"EffectPos", "ShowEffect"}, "ShowEffect", [] { LotteryOpen::InitOrReset(true); }},
      {"TryMaterial",
       "id\n1",
       {"limitMin", "materialIds"},
       "materialIds",
       [] { FoodTryMaterialConfig::InitOrReset(true); }},
      {"DailyTask", "ID\n1", {"sort", "name"}, "name", [] { DailyTaskConfig::InitOrReset(true); }},
      {"DailyTask", "ID\n1", {"OperationID", "ItemID"}, "ItemID", [] { DailyTaskConfig::InitOrReset(true); }},
      {"WeaponForging", "Id\n1", {"BaseForging", "CostId"}, "CostId", [] { WeaponForgingConfig::InitOrReset(true); }},
      {"WeaponForging",
       "Id\n1",
       {"ClassName", "WeaponClassIcon"},
       "WeaponClassIcon",
       [] { WeaponForgingConfig::InitOrReset(true); }},
      {"WeaponForging",
       "Id\n1",
       {"UpClass", "ForgingName"},
       "ForgingName",
       [] { WeaponForgingConfig::InitOrReset(true); }},
      {"GuideBigStep",
       "ID\n1",
       {"honjinNight", "startCondition"},
       "startCondition",
       [] { GuideBigStepConfig::InitOrReset(true); }},
      {"GuideConfig",
       "ID,belongBigStep\n1,1",
       {"opType", "objPath"},
       "objPath",
       [] {
         // As in the test above, the big steps go first, so that the sub-step finds the one it
         // belongs to.
         GuideBigStepConfig::InitOrReset(true);
         GuideConfig::InitOrReset(true);
       }},
      {"GuideConfig",
       "ID,belongBigStep\n1,1",
       {"camera", "highLightOffset"},
       "highLightOffset",
       [] {
         // Both tables are read afresh here too, since each case sets up its own and must not
         // depend on what the one before it left.
         GuideBigStepConfig::InitOrReset(true);
         GuideConfig::InitOrReset(true);
       }},
      {"LotteryExplain", "id\n1", {"name", "probability"}, "probability", [] { LotteryExplain::InitOrReset(true); }},
  });
}

}  // namespace vorda
