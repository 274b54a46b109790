// The card window's weapon tab: the attribute numbers that it reads off the card's battle unit for the scripts.
#include "features/collection/card_window/card_weapon.h"

#include <gmock/gmock.h>

#include <cmath>

#include "design/framework/locale/to_i18n.h"
#include "design/weapons/weapon_config.h"
#include "engine/object/reflection.h"
#include "features/collection/card_window/grow_road_detail_panel.h"
#include "features/collection/card_window/hero_property.h"
#include "features/crafting/smithy/card_weapon_change.h"
#include "features/crafting/smithy/equip_enhance_panel.h"
#include "features/crafting/smithy/equip_soul_panel.h"
#include "features/crafting/smithy/gem_panel.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"

namespace vorda {
namespace {

// Puts the window on a one-card list holding card 20012 and turns it to the weapon tab, so every
// test of the fixture starts from that card's weapon view. Fresh must come before ShowProperty,
// since the tab draws the card that the window was given.
class WeaponTab : public testing::Test {
 protected:
  WeaponTab() {
    window = ui->OpenWindow<GrowRoadDetailPanel>();
    test::StepFrames();
    const std::shared_ptr<Card> card = store->GetCardByCardID(20012);
    window->Fresh({card}, 0, nullptr);
    window->ShowProperty(HeroProperty::kWeaponTab);
    test::StepFrames();
    tab = window->PropertyPanel->weaponInfo();
  }

  // Members are initialised in declaration order before the constructor body runs: the UI starts,
  // then the player logs in, and only then can the body open the window and look up the card.
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  Handle<GrowRoadDetailPanel> window;
  Handle<CardWeapon> tab;
};

TEST_F(WeaponTab, AnAttributeReadsAsTheNumberThatTheCardShowsWithoutItsPercentSign) {
  ASSERT_TRUE(tab);
  // Both readings start from the same stored value: a plain attribute comes back rounded to a
  // whole number, a chance as its fraction times 100.
  EXPECT_EQ(tab->GetDicValueWithStr("atk"), std::round(tab->GetDicValue("atk").ToDouble()));
  const double chance = tab->GetDicValue("critical_chance").ToDouble();
  // A chance of zero would satisfy the next check even if nothing were multiplied by 100.
  ASSERT_GT(chance, 0);
  // The tolerance leaves room for rounding to one decimal: 0.1234 is 12.34 percent, and 12.3 is
  // off by 0.04.
  EXPECT_NEAR(tab->GetDicValueWithStr("critical_chance"), chance * 100, 0.051) << "shown as a percentage";
}

TEST_F(WeaponTab, AttributesTurnIntoOneLineEachOfNameAndValue) {
  // The map keeps insertion order, which is what fixes hit_rate as the first line of the expected
  // text.
  tsl::ordered_map<std::string, float> values;
  values["hit_rate"] = 1.5f;
  values["atk"] = 12;
  // A whole float prints without decimals, 12 and not 12.0, and the last line ends in a newline
  // too.
  EXPECT_EQ(CardWeapon::TransStr(values),
            ExtentionNorra::ToI18n("hit_rate") + "1.5\n" + ExtentionNorra::ToI18n("atk") + "12\n");
  EXPECT_EQ(CardWeapon::TransStr({}), "");
}

TEST_F(WeaponTab, ItsWaysOpenTheSmithysScreensOnHerWeaponAndRefreshTheTabAsTheyClose) {
  // The last two fields point at the static members of each panel class, so the loop reads what
  // they hold after the way was opened, not a copy from when the table was built.
  const struct {
    void (CardWeapon::*open)();
    const char* panel;
    std::shared_ptr<Weapon>* weapon;
    Action<>* onClose;
  } ways[] = {
      {&CardWeapon::OnEnhance, "EquipEnhancePanel", &EquipEnhancePanel::weapon, &EquipEnhancePanel::CloseAction},
      {&CardWeapon::OnSoul, "EquipSoulPanel", &EquipSoulPanel::weapon, &EquipSoulPanel::CloseAction},
      {&CardWeapon::OnInlay, "GemPanel", &GemPanel::curWeapon, &GemPanel::CloseAction},
  };
  const std::shared_ptr<Weapon> held = store->GetCardByCardID(20012)->Weapon;
  ASSERT_TRUE(held && held->config->CanInlay()) << "her weapon takes every way";
  for (const auto& way : ways) {
    ((*tab).*way.open)();
    test::StepFrames();
    EXPECT_TRUE(ui->GetPanel(way.panel)) << way.panel;
    EXPECT_EQ(*way.weapon, held) << way.panel;
    tab->weaponDetail->SetActive(false);
    (*way.onClose)();
    // The detail was switched off just before the close action ran, so finding it active again can
    // only come from that action.
    EXPECT_TRUE(tab->weaponDetail->IsActiveSelf()) << way.panel << " refreshes the tab as it closes";
    // Each pass closes its panel, so the next way doesn't start with the previous screen still
    // open.
    ui->CloseWindow(way.panel);
    test::StepFrames();
  }
}

// The enhancement and the soul merge open as a panel of their class opens by default, closing another of their layer.
TEST_F(WeaponTab, TheSmithysScreensOfHerWeaponCloseTheOtherOfTheirLayer) {
  tab->OnSoul();
  test::StepFrames();
  ASSERT_TRUE(ui->GetPanel("EquipSoulPanel"));
  tab->OnEnhance();
  test::StepFrames();
  EXPECT_TRUE(ui->GetPanel("EquipEnhancePanel"));
  EXPECT_FALSE(ui->GetPanel("EquipSoulPanel"));
  EXPECT_TRUE(ui->GetPanel<GrowRoadDetailPanel>()) << "the card window is of another layer";
}

TEST_F(WeaponTab, TheWeaponsOfTheListOpenTheirTips) {
  EXPECT_TRUE(test::IconsOpenTheirTips(tab->gridWeapon->Source()));
}

TEST_F(WeaponTab, AnotherWeaponOfTheListIsTakenUpOnlyOnceTheDialogIsAnswered) {
  const std::shared_ptr<Card> card = store->GetCardByCardID(20012);
  // Entry 0 of the grid is the one that takes the weapon off, with InstanceID -1, so the first
  // real weapon is at 1.
  const std::shared_ptr<Weapon> other = tab->gridWeapon->GetItem(1)->Data();
  ASSERT_TRUE(other && other != card->Weapon);
  tab->onClick(other);
  test::StepFrames();
  const Handle<CardWeaponChange> dialog = ui->GetPanel<CardWeaponChange>();
  ASSERT_TRUE(dialog);
  EXPECT_NE(card->Weapon, other) << "not before the answer";
  dialog->okCallBack();
  // No frame is stepped after the callback: the card must hold the new weapon as soon as the
  // callback returns.
  EXPECT_EQ(card->Weapon, other);
}

TEST(WeaponTabCell, DrawsItsWeaponInItsOwnDataHookThatAHotFixReplaces) {
  const engine::Class::Overloads own = engine::ClassOf<CardWeapon::WeaponView>().FindMethods("OnData");
  // Finding the method isn't enough, as an inherited one could be found as well; the owner tells
  // that WeaponView itself declares it.
  EXPECT_FALSE(own.methods.empty());
  EXPECT_EQ(own.owner, &engine::ClassOf<CardWeapon::WeaponView>());
}

}  // namespace
}  // namespace vorda
