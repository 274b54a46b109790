// The smithy's rack, its weapon details, and the gem slot and property cells that they are made of.
#include "features/crafting/smithy/weapon_panel.h"

#include <gmock/gmock.h>

#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/items/prop_data.h"
#include "design/weapons/weapon_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/crafting/smithy/card_weapon_change.h"
#include "features/crafting/smithy/equip_enhance_panel.h"
#include "features/crafting/smithy/equip_soul_panel.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "support/fix64_printer.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/c_good_base.h"
#include "ui/displays/weapons/slot_info.h"
#include "ui/widgets/choices/button_group.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using enum Game::WeaponSlotType;

// The ids rise from hammers to swords, 40011 and 40012 below 40021 and 40022, and the sorting test
// leans on this where weapons tie on stars and level.
constexpr int kHammer = 40011;      // three stars, class 1
constexpr int kSword = 40021;       // three stars, class 2
constexpr int kFineSword = 40022;   // five stars, class 2
constexpr int kFineHammer = 40012;  // four stars, class 1

// The uid given here comes back as the weapon's InstanceID, which the tests compare. A card of 0
// means unworn, since it matches none of the cards 1 to 6 in Hold.
Game::EquipData Equip(int uid, int id, int level = 1, int card = 0) {
  return {.EquipID = id, .EquipUID = uid, .EquipLevel = level, .CardUID = card};
}

// A test calls Hold before Open: Hold logs in and sets the store, and the rack makes its first
// choice from that store as it opens.
class Rack : public testing::Test {
 protected:
  /// The veteran, holding these weapons alone. Her cards are 1 to 6.
  void Hold(std::vector<Game::EquipData> weapons) {
    // A worn weapon is linked from both sides, by its own CardUID and by the card's CardEquip. The
    // cards are emptied first so that none still names a weapon the new list lacks. Equip(5,
    // kHammer, 1, 1), for example, leaves card 1 with CardEquip {5}. A card holds one uid here, so
    // a second weapon for the same card would replace the first on the card's side.
    Game::PlayerWrap snapshot = test::SampleSnapshot("veteran");
    for (Game::CardData& card : snapshot.Cards) card.CardEquip.clear();
    for (const Game::EquipData& weapon : weapons) {
      for (Game::CardData& card : snapshot.Cards) {
        if (card.CardUID == weapon.CardUID) card.CardEquip = {weapon.EquipUID};
      }
    }
    // The move comes after the loop, which still reads the weapons to link the cards.
    snapshot.Equips = std::move(weapons);
    store = test::LogInAs(snapshot);
  }

  Handle<WeaponPanel> Open() {
    const Handle<WeaponPanel> rack = ui->OpenWindow<WeaponPanel>();
    test::StepFrames();
    return rack;
  }

  static std::vector<int> Listed(const WeaponPanel& rack) {
    std::vector<int> uids;
    for (const auto& weapon : rack.GetShowWeapon()) uids.push_back(weapon->InstanceID);
    return uids;
  }

  // This asks about the whole chain of parents, so a part that is active itself but lies under a
  // hidden one counts as not shown. Where a test means the part's own switch, it uses
  // IsActiveSelf.
  static bool Shown(Handle<Component> part) { return part->GetGameObject()->IsActiveInHierarchy(); }

  // Members are initialized in this order, so the UI is running before a test body logs in. The
  // store stays null until Hold fills it.
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store;
};

TEST_F(Rack, WornWeaponsComeFirstByTheirCardThenByStarsLevelAndKind) {
  Hold({Equip(1, kHammer), Equip(2, kSword, 3), Equip(3, kSword), Equip(4, kFineSword), Equip(5, kHammer, 1, 1),
        Equip(6, kHammer, 1, 2)});
  const Handle<WeaponPanel> rack = Open();
  // Card 2's before card 1's; then five stars, a level-3 sword, and of the level-1 three-stars the sword before the
  // hammer by its larger id.
  EXPECT_THAT(Listed(*rack), ElementsAre(6, 5, 4, 2, 3, 1));
  // The class is read when GetShowWeapon is called, so no frame is stepped here. Class 1 leaves
  // the hammers 6, 5 and 1 in the order they had among all six.
  rack->showClass = 1;
  EXPECT_THAT(Listed(*rack), ElementsAre(6, 5, 1));
  // The snapshot gave the uids as 1 to 6, so the order found here is that of a sorted list, and
  // its six entries show that filtering by class takes nothing out of the store.
  std::vector<int> stored;
  for (const auto& weapon : store->WeaponList()) stored.push_back(weapon->InstanceID);
  EXPECT_THAT(stored, ElementsAre(6, 5, 4, 2, 3, 1)) << "every class is listed in the store's own list, sorted";
}

TEST_F(Rack, ItsWeaponsOpenTheirTips) {
  Hold({Equip(1, kHammer), Equip(2, kSword)});
  EXPECT_TRUE(test::IconsOpenTheirTips(Open()->gridWeapon->Source()));
}

TEST_F(Rack, ShowingChoosesTheFirstWeaponAboveOneStarAndATabWithoutWeaponsKeepsTheWeaponChosenBefore) {
  // The better sword is given second, so choosing uid 2 shows that the choice follows the sorted
  // order and not the order of the snapshot.
  Hold({Equip(1, kSword), Equip(2, kFineSword)});
  const Handle<WeaponPanel> rack = Open();
  ASSERT_TRUE(rack->selectWeapon);
  EXPECT_EQ(rack->selectWeapon->InstanceID, 2);
  EXPECT_TRUE(Shown(rack->rightCtx));
  EXPECT_FALSE(rack->noweapon->IsActiveSelf());

  // Both swords are of class 2, so this tab lists nothing. The details stay on a weapon the tab
  // does not list, and the empty notice stays hidden because a weapon is still chosen.
  rack->showgroup->SetTags(1);  // hammers: none
  test::StepFrames();
  ASSERT_TRUE(rack->selectWeapon);
  EXPECT_EQ(rack->selectWeapon->InstanceID, 2);
  EXPECT_TRUE(Shown(rack->rightCtx));
  EXPECT_FALSE(rack->noweapon->IsActiveSelf());
}

TEST_F(Rack, AWeaponThatIsGoneLeavesTheRackToChooseAnotherOrToShowItEmpty) {
  Hold({Equip(1, kSword), Equip(2, kFineSword)});
  const Handle<WeaponPanel> rack = Open();
  ASSERT_EQ(rack->selectWeapon->InstanceID, 2);
  // Removing the weapon goes through the store alone, and ReFresh is what brings the rack in line.
  // No frame is stepped after it, so the new choice and its name must be set within that call.
  store->RemoveEquip({.EquipUID = {2}});
  rack->ReFresh();
  ASSERT_TRUE(rack->selectWeapon);
  EXPECT_EQ(rack->selectWeapon->InstanceID, 1);
  EXPECT_EQ(rack->txtWeaponName->GetText(), rack->selectWeapon->config->ItemConfig()->Name());

  // With the last weapon gone there is nothing to fall back on: the choice is cleared and the
  // notice appears, unlike under a tab that is merely empty.
  store->RemoveEquip({.EquipUID = {1}});
  rack->ReFresh();
  EXPECT_FALSE(rack->selectWeapon);
  EXPECT_TRUE(rack->noweapon->IsActiveSelf());
}

// A weapon of one star is refused every work: its four buttons are grey but answer a tap with the refusal.
TEST_F(Rack, AOneStarWeaponGreysEveryButtonAndEachTapSaysWhy) {
  Hold({Equip(1, kSword)});
  // The row is copied so that the shared table keeps its three stars for other tests. The weapon
  // holds only a pointer to the copy, which must live for as long as the checks read it.
  WeaponConfig oneStar = *WeaponConfig::_()->GetData(kSword);
  oneStar.starsLevel = 1;
  // The swap comes before Open, because the rack chooses its weapon and greys its buttons from the
  // config it finds while showing.
  store->GetWeapon(1)->config = &oneStar;
  const Handle<WeaponPanel> rack = Open();
  ASSERT_EQ(rack->selectWeapon->InstanceID, 1) << "with none above one star, the first is chosen";

  // Collects the texts of all tips present at the moment, or none if the tips panel was never
  // opened. A tip from an earlier button may still be among them, so the check below uses
  // Contains.
  const auto floating = [this] {
    std::vector<std::string> texts;
    const Handle<PopTipsPanel> tips = ui->GetPanel<PopTipsPanel>();
    if (!tips) return texts;
    for (const Handle<PopTipsPanelMono> tip : tips->Source()->GetComponentsInChildren<PopTipsPanelMono>()) {
      texts.push_back(tip->txtContent->GetText());
    }
    return texts;
  };
  // std::pair turns each literal into a const char*, so the four pairs share one type, as a braced
  // list in a range-for needs.
  for (const auto& [button, refusal] :
       {std::pair{rack->btnEnhance, "cannotEnhance"}, std::pair{rack->btnSoul, "cannotSoul"},
        std::pair{rack->btnInlay, "cannotInlay"}, std::pair{rack->btninherit, "cannotInheritance"}}) {
    const Handle<engine::Image> look = button->Source()->GetComponentInChildren<engine::Image>(true);
    EXPECT_EQ(look->GetMaterial(), store->Gray()) << refusal;
    test::TapOn(button->Source()->GetTransform());
    test::StepFrames();
    EXPECT_THAT(floating(), testing::Contains(ExtentionNorra::ToI18n(refusal)));
  }
  // The refused taps must also open nothing. The gem screen is looked up by name, as no header for
  // its class is included here.
  EXPECT_FALSE(ui->GetPanel<EquipEnhancePanel>());
  EXPECT_FALSE(ui->GetPanel<EquipSoulPanel>());
  EXPECT_FALSE(ui->GetPanel("GemPanel"));
}

// The enhancement and the soul merge open as a panel of their class opens by default, closing another of their layer.
TEST_F(Rack, TheScreensOfTheChosenWeaponCloseTheOtherOfTheirLayer) {
  Hold({Equip(1, kFineSword)});
  const Handle<WeaponPanel> rack = Open();
  // The two screens are opened in both orders, soul, enhancement, then soul again, so that each is
  // seen closing the other.
  rack->OnSoul();
  test::StepFrames();
  ASSERT_TRUE(ui->GetPanel<EquipSoulPanel>());
  rack->OnEnhance();
  test::StepFrames();
  EXPECT_TRUE(ui->GetPanel<EquipEnhancePanel>());
  EXPECT_FALSE(ui->GetPanel<EquipSoulPanel>());
  rack->OnSoul();
  test::StepFrames();
  EXPECT_TRUE(ui->GetPanel<EquipSoulPanel>());
  EXPECT_FALSE(ui->GetPanel<EquipEnhancePanel>());
  EXPECT_TRUE(ui->GetPanel<WeaponPanel>()) << "the rack is of another layer";
}

TEST_F(Rack, TheWearerShowsWhileTheStoreHoldsHerCard) {
  Hold({Equip(1, kFineSword, 1, 1), Equip(2, kSword)});
  const Handle<WeaponPanel> rack = Open();
  ASSERT_EQ(rack->selectWeapon->InstanceID, 1);
  EXPECT_TRUE(rack->owner->GetGameObject()->IsActiveSelf());
  EXPECT_GT(rack->imgRarity->GetTransform()->ChildCount(), 0);
  const Handle<CGoodBase> wearer = rack->imgRarity->GetComponentInChildren<CGoodBase>(true);
  ASSERT_TRUE(wearer);
  EXPECT_TRUE(wearer->canClick) << "a tap on the wearer opens her tip";

  // A wearer that is gone shows no card, rather than the one shown before.
  store->GetWeapon(1)->CardUID = 999;
  // Only the weapon's side has changed: it still names a wearer, but card 999 is not among the
  // veteran's 1 to 6, so the lookup finds nobody.
  rack->ReFresh();
  EXPECT_FALSE(rack->owner->GetGameObject()->IsActiveSelf());
  // Weapon 2 has CardUID 0, the other way to have no wearer: nobody is named at all.
  rack->ShowOnwer(*store->GetWeapon(2));
  EXPECT_FALSE(rack->owner->GetGameObject()->IsActiveSelf());
}

TEST_F(Rack, StarLevelsOpenTheGemSlotsThePropertiesAndTheTrait) {
  Game::EquipData fine = Equip(1, kFineHammer);
  fine.EquipSlot = {{.SlotType = WeaponSlotType_D}, {.SlotType = WeaponSlotType_None}};
  fine.Property = {{.SubPID = 1, .Level = 2}};
  Hold({fine, Equip(2, kSword)});
  const Handle<WeaponPanel> rack = Open();
  // Four stars beat three before the kind is compared, so the hammer leads although the sword has
  // the larger id, 40021 against 40012.
  ASSERT_EQ(rack->selectWeapon->InstanceID, 1);

  // Four stars: one slot of type D, and nothing in the cells past it, a slot of type None among them.
  EXPECT_TRUE(rack->gemInfo->Source()->IsActiveSelf());
  // The slot was given a type but no gem, so the cell shows its frame, the empty text and an add
  // sign in the colour of type D.
  const Handle<SlotInfo> slot = rack->gemInfo->At(0);
  EXPECT_TRUE(slot->slotBg->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(slot->_txt_Empty->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(slot->imgAdd->GetColor(), *Color::FromHex("#8DF1FFFF"));
  // The loop runs over the cells, not the weapon's slots: cell 1 has a slot of type None, later
  // ones have no slot, and both must look the same.
  for (int i = 1; i < rack->gemInfo->Count(); ++i) {
    EXPECT_FALSE(rack->gemInfo->At(i)->slotBg->GetGameObject()->IsActiveSelf()) << i;
    EXPECT_FALSE(rack->gemInfo->At(i)->_txt_Empty->GetGameObject()->IsActiveSelf()) << i;
  }
  // Four property slots, the first filled and the rest locked; the fifth cell is hidden.
  EXPECT_TRUE(rack->rtfmExtraProp->GetGameObject()->IsActiveSelf());
  EXPECT_NE(rack->propList->At(0)->txtPropName->GetText(), "");
  EXPECT_FALSE(rack->propList->At(0)->rtfmLock->IsActiveSelf());
  EXPECT_TRUE(rack->propList->At(3)->rtfmLock->IsActiveSelf());
  EXPECT_FALSE(rack->propList->At(4)->Source()->IsActiveSelf());
  // No soul merge yet: the trait to unlock.
  EXPECT_TRUE(rack->rtfmTraitLock->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(rack->rtfmTrait->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(rack->txtTraitNameLock->GetText(), WeaponConfig::_()->GetData(kFineHammer)->TraitLockName());

  // Three stars take no gems, and a weapon without properties shows none.
  rack->Fresh(store->GetWeapon(2));
  // Fresh binds the sword over the hammer just shown, so both parts have to be switched off, not
  // merely left alone.
  EXPECT_FALSE(rack->gemInfo->Source()->IsActiveSelf());
  EXPECT_FALSE(rack->rtfmExtraProp->GetGameObject()->IsActiveSelf());
}

TEST_F(Rack, AGemShowsItsFirstPropertyAndTheBonusOfAnUpgradedSlot) {
  Game::EquipData fine = Equip(1, kFineSword);
  // Both slots carry the same gem and property, so PropExtra alone makes the difference between
  // the two cells.
  fine.EquipSlot = {{.SlotType = WeaponSlotType_A, .GemID = 60001, .Props = {{2, 100}}, .PropExtra = 0.2f},
                    {.SlotType = WeaponSlotType_A, .GemID = 60001, .Props = {{2, 100}}}};
  Hold({fine});
  const Handle<WeaponPanel> rack = Open();
  const Handle<SlotInfo> upgraded = rack->gemInfo->At(0);
  EXPECT_TRUE(upgraded->upgrade->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(upgraded->icon->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(upgraded->_txt_Empty->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(upgraded->txtAtt->GetText(), "+" + PropData::GetValueDes(2, Fix64(100)));
  // The bonus is a share of the gem's own value, 100 × 0.2 = 20, and stands in its own text while
  // the first still reads 100.
  EXPECT_EQ(upgraded->txtAttAdd->GetText(), "+" + PropData::GetValueDes(2, Fix64(20)));
  const Handle<SlotInfo> plain = rack->gemInfo->At(1);
  EXPECT_FALSE(plain->upgrade->GetGameObject()->IsActiveSelf());
  // Without a bonus the text is empty rather than a plus sign with a zero.
  EXPECT_EQ(plain->txtAttAdd->GetText(), "");
}

TEST_F(Rack, APropertyCellWithoutAPropertyShowsTheHintOrTheLock) {
  Hold({Equip(1, kFineSword)});
  const Handle<WeaponPanel> rack = Open();
  const Handle<PropertieInfo> cell = rack->propList->At(0);
  // The cell is driven by hand: SetTemplate hands over the property or its absence, then Refresh
  // draws it. Without a property the flag picks between the hint, for true, and the lock, for
  // false.
  cell->SetTemplate(std::nullopt);
  cell->Refresh(true);
  EXPECT_TRUE(cell->randomTips->IsActiveSelf());
  EXPECT_FALSE(cell->rtfmLock->IsActiveSelf());
  cell->Refresh(false);
  EXPECT_FALSE(cell->randomTips->IsActiveSelf());
  EXPECT_TRUE(cell->rtfmLock->IsActiveSelf());
  // A property overrides the flag: the same true that brought up the hint now shows neither hint
  // nor lock.
  cell->SetTemplate(Game::EquipProperty{.SubPID = 1, .Level = 1});
  cell->Refresh(true);
  EXPECT_FALSE(cell->randomTips->IsActiveSelf());
  EXPECT_FALSE(cell->rtfmLock->IsActiveSelf());
}

TEST_F(Rack, TheChangeDialogShowsThePropertiesAndTheLocksWithoutTheHintOfEnhancement) {
  Game::EquipData sword = Equip(1, kSword);
  sword.Property = {{.SubPID = 1, .Level = 2}};
  Hold({sword});
  CardWeaponChange::Open(store->GetWeapon(1), nullptr, true);
  test::StepFrames();
  const Handle<CardWeaponChange> dialog = ui->GetPanel<CardWeaponChange>();
  ASSERT_TRUE(dialog);
  EXPECT_NE(dialog->propList->At(0)->txtPropName->GetText(), "");
  // Cell 0 has a property and cells 1 and 2 have none, so the hint must stay away in both cases.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(dialog->propList->At(i)->randomTips->IsActiveSelf()) << "over the text of cell " << i;
  }
  EXPECT_TRUE(dialog->propList->At(1)->rtfmLock->IsActiveSelf());
}

TEST_F(Rack, TheChangeDialogShowsTheWearerAsAnIconThatOpensHerTip) {
  Hold({Equip(1, kSword, 1, 1)});
  CardWeaponChange::Open(store->GetWeapon(1), nullptr, true);
  test::StepFrames();
  const Handle<CardWeaponChange> dialog = ui->GetPanel<CardWeaponChange>();
  ASSERT_TRUE(dialog);
  // The icon is looked for beneath this part, so the part is required to be active before its
  // children are searched.
  ASSERT_TRUE(dialog->rtfmOwner->GetGameObject()->IsActiveSelf());
  const Handle<CGoodBase> wearer = dialog->rtfmOwner->GetComponentInChildren<CGoodBase>(true);
  ASSERT_TRUE(wearer);
  EXPECT_TRUE(wearer->canClick);
}

}  // namespace
}  // namespace vorda
