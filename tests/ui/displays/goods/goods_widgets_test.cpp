/*
 * Checks the item widgets that UtilGame::CreateItem builds for materials, gems, cards and weapons,
 * and the tip that describes an item. Most widget tests build one through Make and read its texts,
 * flags and colours; some then call Load on the same widget to see that nothing of the former item
 * stays. The tip tests open CGoodItemTip, fetch the panel from the UI manager and call Refresh on
 * it, since a tip that is kept open carries its state from one item to the next. The expected
 * values come from the design tables and from the sample player in the store.
 */
#include <gmock/gmock.h>

#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/weapons/weapon_config.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/displays/goods/c_good_card.h"
#include "ui/displays/goods/c_good_gem.h"
#include "ui/displays/goods/c_good_item_object.h"
#include "ui/displays/goods/c_good_item_tip.h"
#include "ui/displays/goods/c_good_weapon.h"
#include "ui/displays/item_widgets.h"

namespace vorda {
namespace {

constexpr int kDiamond = 1;
constexpr int kEmber = 10008;
// This id finds a row in ItemConfig as well as in WeaponConfig, and the trait test needs both.
constexpr int kHammer = 40011;
constexpr int kGem = 60001;
constexpr int kCard = 20011;

class GoodsWidgets : public testing::Test {
 protected:
  // Puts a new 100 by 100 root under the UI, lets CreateItem fill it, and returns the widget of
  // type T found there. The item id decides which widget is built, so T has to match it or there
  // is nothing to return. What the extra objects mean depends on the widget: an owned count for a
  // material, a level first for a card, a weapon for a weapon icon.
  template <class T>
  Handle<T> Make(int itemId, int count, std::vector<Any> objects = {}) {
    const auto root = GameObject::Create<RectTransform>("root", ui->Root()->GetTransform());
    root->GetComponent<RectTransform>()->SetSizeDelta({100, 100});
    UtilGame::CreateItem(root->GetComponent<RectTransform>(), itemId, count, std::move(objects));
    return root->GetComponentInChildren<T>();
  }

  static bool Shown(Handle<Component> part) { return part->GetGameObject()->IsActiveSelf(); }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(GoodsWidgets, AMaterialShowsWhatIsOwnedOfWhatIsNeeded) {
  // The count passed to Make is the need, 5, and the object is what is owned. Owning 3 gives a red
  // 3 before "/5", owning 5 gives a plain "5/5", and with no owned value the need stands alone.
  const struct {
    std::vector<Any> objects;
    const char* text;
  } cases[] = {{{3}, "<color=red>3</color>/5"}, {{5}, "5/5"}, {{}, "5"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Make<CGoodItemObject>(kEmber, 5, c.objects)->txtNum->GetText(), c.text);
  }
}

TEST_F(GoodsWidgets, AReloadedIconShowsTheCountOfItsNewItem) {
  const auto icon = Make<CGoodItemObject>(kEmber, 1);
  // A count of 1 is not written on the icon. Loading 4 into the same widget has to turn on both
  // the number and its background.
  EXPECT_FALSE(Shown(icon->txtNum));
  icon->Load(ItemConfig::_()->GetData(kEmber), 4, {});
  EXPECT_TRUE(Shown(icon->txtNum));
  EXPECT_TRUE(icon->numbg->IsActiveSelf());
}

TEST_F(GoodsWidgets, AGemShowsItsCountByTheCountRules) {
  // A count of 1 is hidden, while -1 shows a "1" without the background. Zero and other negative
  // counts such as -5 stay hidden, and 3 appears with its background.
  const struct {
    int count;
    bool shown, background;
    const char* text;
  } cases[] = {{1, false, false, "1"},
               {-1, true, false, "1"},
               {0, false, false, "0"},
               {-5, false, false, "-5"},
               {3, true, true, "3"}};
  for (const auto& c : cases) {
    const auto gem = Make<CGoodGem>(kGem, c.count);
    EXPECT_EQ(Shown(gem->txtNum), c.shown) << c.count;
    EXPECT_EQ(gem->numbg->IsActiveSelf(), c.background) << c.count;
    // The text is compared only where it can be seen, so the texts given for hidden rows serve as
    // notes.
    if (c.shown) EXPECT_EQ(gem->txtNum->GetText(), c.text);
  }
}

TEST_F(GoodsWidgets, ACardShowsTheEquipMarkOnlyForAFourthValueThatIsNoCard) {
  auto card = Make<CGoodCard>(kCard, 1);
  EXPECT_EQ(card->txtLevel->GetText(), "1");
  EXPECT_FALSE(card->rtfmEquip->IsActiveSelf());
  // The first value is the level, so the text changes from the default "1" to "12". Three values
  // leave the equip mark off; adding true as the fourth turns it on.
  card = Make<CGoodCard>(kCard, 1, {12, 3, 6});
  EXPECT_EQ(card->txtLevel->GetText(), "12");
  EXPECT_FALSE(card->rtfmEquip->IsActiveSelf());
  card = Make<CGoodCard>(kCard, 1, {12, 3, 6, true});
  EXPECT_TRUE(card->rtfmEquip->IsActiveSelf());
}

TEST_F(GoodsWidgets, AnEmptyWeaponSlotIsFaintAndTheNextWeaponIsNot) {
  const auto weapon = std::make_shared<Weapon>(kHammer, -1);
  weapon->Level = 12;
  const auto icon = Make<CGoodWeapon>(kHammer, 1, {weapon});
  EXPECT_EQ(icon->txtStrong->GetText(), "+12");
  // A null weapon stands for an empty slot, and the number after it becomes the icon's alpha. The
  // "+12" of the weapon loaded before must go too.
  icon->Load(ItemConfig::_()->GetData(kHammer), 1, {nullptr, 0.5f});
  EXPECT_FLOAT_EQ(icon->Item->GetColor().a, 0.5f);
  EXPECT_EQ(icon->txtStrong->GetText(), "");
  // The same widget gets a weapon again, so the alpha of 0.5 must not stay behind.
  icon->Load(ItemConfig::_()->GetData(kHammer), 1, {weapon});
  EXPECT_FLOAT_EQ(icon->Item->GetColor().a, 1);
  // The handbook's tint is a whole colour: it takes the place of the alpha given before it.
  icon->Load(ItemConfig::_()->GetData(kHammer), 1, {nullptr, 0.5f, true});
  EXPECT_EQ(icon->Item->GetColor(), Color::kWhite);
  // The third value picks the tint: true gave white above, false gives black.
  icon->Load(ItemConfig::_()->GetData(kHammer), 1, {nullptr, 0.5f, false});
  EXPECT_EQ(icon->Item->GetColor(), Color::kBlack);
}

TEST_F(GoodsWidgets, ATapOnAnIconOpensTheTipOfItsItem) {
  const auto icon = Make<CGoodItemObject>(kEmber, 3);
  test::StepFrames();
  test::TapOn(icon->GetComponent<RectTransform>());
  const auto tip = ui->GetPanel<CGoodItemTip>();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->txtName->GetText(), ItemConfig::_()->GetData(kEmber)->Name());
  // The tip tells how many the player holds, not the 3 that the icon was made with.
  EXPECT_EQ(tip->txtHoldCount->GetText(), _ToI18nFormate("HoldItemCount", store->GetItemCount(kEmber)));
}

// What the tip leaves to its override script is there for the script to fill: a book's group, hidden, and its parts.
TEST_F(GoodsWidgets, ATipHoldsThePartsThatOnlyItsScriptFills) {
  CGoodItemTip::Open(ItemConfig::_()->GetData(kEmber), {});
  const Handle<CGoodItemTip> tip = ui->GetPanel<CGoodItemTip>();
  ASSERT_TRUE(tip);
  // A Lua global is how the chunk below reaches this tip.
  VordaLua::Globals().Set("tip", tip);
  // The chunk writes a text and then joins three answers: the Book group is inactive, "false", and
  // both property icons exist, "true" twice. That makes "falsetruetrue".
  EXPECT_EQ(VordaLua::DoString("tip.txtTrainingValue:SetText('12')\n"
                               "return tostring(tip.Book:IsActiveSelf()) .. tostring(tip.Icon_property_1 ~= nil) ..\n"
                               "  tostring(tip.Icon_property_2 ~= nil)")
                .front()
                .As<std::string>(),
            "falsetruetrue");
  // Reading the text back from C++ shows that the script wrote to the tip's own field.
  EXPECT_EQ(tip->txtTrainingValue->GetText(), "12");
}

TEST_F(GoodsWidgets, AKeptTipShowsOnlyTheSectionsOfItsNewItem) {
  // A known amount makes the held count of the diamond tip predictable: it must say 70.
  store->Diamond = 70;
  CGoodItemTip::Open(ItemConfig::_()->GetData(kHammer), {});
  const auto tip = ui->GetPanel<CGoodItemTip>();
  ASSERT_TRUE(tip);
  EXPECT_TRUE(tip->TWeapon->IsActiveSelf());
  EXPECT_FALSE(tip->txtHoldCount->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(tip->TWeapon->FindChild("item2")->IsActiveSelf()) << "no base property without an owned weapon";
  test::StepFrames(20);
  test::Picture("item_tip_weapon");

  // Refresh works on the tip that is already open, so the weapon section has to be switched off
  // and the held count switched on again.
  tip->Refresh(ItemConfig::_()->GetData(kDiamond), {});
  EXPECT_FALSE(tip->TWeapon->IsActiveSelf());
  EXPECT_TRUE(tip->txtHoldCount->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(tip->txtHoldCount->GetText(), _ToI18nFormate("HoldItemCount", 70));
  EXPECT_EQ(tip->txtType->GetText(), ToI18n("GOODS_TYPE_CUSTOM_1"));
  test::StepFrames();
  test::Picture("item_tip_diamond");
}

// The widget of a weapon, a gem or a card stands on the quality frame of the header, which only the other goods set.
TEST_F(GoodsWidgets, OnlyATipWithoutAnIconWidgetSetsItsQualityFrame) {
  CGoodItemTip::Open(ItemConfig::_()->GetData(kDiamond), {});
  const auto tip = ui->GetPanel<CGoodItemTip>();
  ASSERT_TRUE(tip);
  ASSERT_TRUE(tip->Item_bgg->GetSprite());
  const std::string diamondFrame = tip->Item_bgg->GetSprite()->Name();
  for (const int itemId : {kHammer, kGem, kCard}) {
    // If the two qualities shared a frame, an unchanged sprite name below would prove nothing.
    ASSERT_NE(ItemConfig::_()->GetData(itemId)->QualityResBgg(), ItemConfig::_()->GetData(kDiamond)->QualityResBgg());
    tip->Refresh(ItemConfig::_()->GetData(itemId), {});
    EXPECT_EQ(tip->Item_bgg->GetSprite()->Name(), diamondFrame) << itemId;
  }
}

// A weapon whose trait has no row leaves the trait row as an earlier tip left it.
TEST_F(GoodsWidgets, AWeaponWithoutATraitLeavesTheTraitRowAsItWas) {
  WeaponConfig* design = WeaponConfig::_()->GetData(kHammer);
  ASSERT_TRUE(design->CanSoul());
  // The design row is changed in place and the tip reads the same row, so the real id is kept to
  // be put back at the end.
  const int skill = design->SkillID;
  design->SkillID = 987654;
  CGoodItemTip::Open(ItemConfig::_()->GetData(kHammer), {});
  const auto tip = ui->GetPanel<CGoodItemTip>();
  ASSERT_TRUE(tip);
  const Handle<GameObject> row = tip->TWeapon->FindChild("item3");
  EXPECT_TRUE(row->IsActiveSelf());
  // A marker text: had Refresh written to the trait row, "earlier" would be gone.
  row->FindChild("txtName")->GetComponent<engine::Text>()->SetText("earlier");
  tip->Refresh(ItemConfig::_()->GetData(kHammer), {});
  EXPECT_TRUE(row->IsActiveSelf());
  EXPECT_EQ(row->FindChild("txtName")->GetComponent<engine::Text>()->GetText(), "earlier");
  design->SkillID = skill;
}

// A weapon without gem slots empties the slots' row, and with an owned weapon's slots a fresh tip shows one picture a
// slot. A tip that has emptied the row shows no slots of a later weapon in it, and goes on.
TEST_F(GoodsWidgets, AWeaponWithoutGemSlotsEmptiesTheSlotsRow) {
  const auto weapon = std::make_shared<Weapon>(kHammer, 1);
  weapon->slotDatas.push_back({.SlotType = Game::WeaponSlotType::WeaponSlotType_A});
  CGoodItemTip::Open(ItemConfig::_()->GetData(kHammer), {Any(weapon)});
  const auto tip = ui->GetPanel<CGoodItemTip>();
  ASSERT_TRUE(tip);
  const Handle<GameObject> row = tip->TWeapon->FindChild("item4");
  // Counts the direct children of gemInfo that are switched on. It looks gemInfo up at each call,
  // so it works only until the row is emptied; after that the test counts the row's own children.
  const auto shownSlots = [&] {
    int shown = 0;
    for (const Handle<Transform> slot : row->FindChild("gemInfo")->GetTransform()->Children()) {
      shown += slot->GetGameObject()->IsActiveSelf();
    }
    return shown;
  };
  EXPECT_EQ(shownSlots(), 1);
  EXPECT_EQ(row->FindChild("txtTitle")->GetComponent<engine::Text>()->GetText(), ToI18n("tips_demcount"));

  // No owned weapon and an owned weapon without slots must end the same way. The second pass also
  // refreshes a row that is already empty.
  for (const std::vector<Any>& objects :
       {std::vector<Any>{}, std::vector<Any>{Any(std::make_shared<Weapon>(kHammer, 2))}}) {
    tip->Refresh(ItemConfig::_()->GetData(kHammer), objects);
    test::StepFrames();
    EXPECT_TRUE(row->IsActiveSelf());
    EXPECT_EQ(row->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(row->GetComponent<RectTransform>()->GetRect().height, 0) << "an emptied row takes no room";
  }
  // This weapon gave one picture when the tip was fresh, but the row has no children left to show
  // it in.
  tip->Refresh(ItemConfig::_()->GetData(kHammer), {Any(weapon)});
  EXPECT_EQ(row->GetTransform()->ChildCount(), 0);
}

// The slots' pictures are the pictures of the slots' own objects, one a slot in order; a picture inside one is its own.
TEST_F(GoodsWidgets, EachGemSlotShowsOnTheSlotOfItsPlace) {
  const auto weapon = std::make_shared<Weapon>(kHammer, 1);
  weapon->slotDatas = {{.SlotType = Game::WeaponSlotType::WeaponSlotType_A},
                       {.SlotType = Game::WeaponSlotType::WeaponSlotType_D}};
  CGoodItemTip::Open(ItemConfig::_()->GetData(kHammer), {});
  const auto tip = ui->GetPanel<CGoodItemTip>();
  ASSERT_TRUE(tip);
  const Handle<Transform> slots = tip->TWeapon->FindChild("item4")->FindChild("gemInfo")->GetTransform();
  // Two slots are for the two gems, and the third is there to prove that a spare one is hidden.
  ASSERT_GE(slots->ChildCount(), 3);
  // Places a picture inside the first slot. If it counted as a slot, the order would be first
  // slot, shine, second slot, and the second gem would go to shine and leave the second slot
  // hidden.
  const auto inner = GameObject::Create<RectTransform>("shine", slots->Child(0));
  inner->AddComponent<engine::Image>();
  tip->Refresh(ItemConfig::_()->GetData(kHammer), {Any(weapon)});
  EXPECT_TRUE(slots->Child(1)->GetGameObject()->IsActiveSelf()) << "the second slot holds the second gem";
  EXPECT_FALSE(slots->Child(2)->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(inner->IsActiveSelf()) << "a picture inside a slot is no slot";
}

}  // namespace
}  // namespace vorda
