// The card window's weapon tab: the attribute numbers that it reads off the card's battle unit for the scripts.
#include "features/crafting/smithy/card_weapon.h"

#include <gmock/gmock.h>

#include <cmath>

#include "design/framework/locale/to_i18n.h"
#include "features/collection/card_window/grow_road_detail_panel.h"
#include "features/collection/card_window/hero_property.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"

namespace vorda {
namespace {

// The members are initialised before the constructor's body runs, so the UI and the login are
// ready when it opens the window.
class WeaponTab : public testing::Test {
 protected:
  // The order counts: the window gets its card from Fresh, then switches to the weapon tab, and
  // the tab's handle is taken last.
  WeaponTab() {
    window = ui->OpenWindow<GrowRoadDetailPanel>();
    test::StepFrames();
    const std::shared_ptr<Card> card = store->GetCardByCardID(20012);
    window->Fresh({card}, 0, nullptr);
    window->ShowProperty(HeroProperty::kWeaponTab);
    test::StepFrames();
    tab = window->PropertyPanel->weaponInfo();
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  Handle<GrowRoadDetailPanel> window;
  Handle<CardWeapon> tab;
};

TEST_F(WeaponTab, AnAttributeReadsAsTheNumberThatTheCardShowsWithoutItsPercentSign) {
  ASSERT_TRUE(tab);
  EXPECT_EQ(tab->GetDicValueWithStr("atk"), std::round(tab->GetDicValue("atk").ToDouble()));
  const double chance = tab->GetDicValue("critical_chance").ToDouble();
  // A chance of zero would satisfy the next check whatever the scaling, so it is ruled out first.
  ASSERT_GT(chance, 0);
  // The shown number is rounded to a tenth, which can be off by 0.05: 12.34 shows as 12.3. The
  // tolerance sits just above that.
  EXPECT_NEAR(tab->GetDicValueWithStr("critical_chance"), chance * 100, 0.051) << "shown as a percentage";
}

TEST_F(WeaponTab, AttributesTurnIntoOneLineEachOfNameAndValue) {
  // An ordered map keeps the order of insertion, so hit_rate stays ahead of atk in the text.
  tsl::ordered_map<std::string, float> values;
  values["hit_rate"] = 1.5f;
  values["atk"] = 12;
  EXPECT_EQ(CardWeapon::TransStr(values),
            ExtentionNorra::ToI18n("hit_rate") + "1.5\n" + ExtentionNorra::ToI18n("atk") + "12\n");
  // No attributes give an empty text, without a stray line break.
  EXPECT_EQ(CardWeapon::TransStr({}), "");
}

}  // namespace
}  // namespace vorda
