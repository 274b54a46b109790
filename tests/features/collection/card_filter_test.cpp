#include "ui/dialogs/card_filter.h"

#include <gmock/gmock.h>

#include "engine/object/reflection.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "features/collection/card_filter_illustrated.h"
#include "features/collection/card_filter_travel.h"
#include "player/card.h"
#include "player/hero.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/widgets/choices/toggle_groups.h"

namespace vorda {
namespace {

using Filter = CardFilter::Filter;

class CardFilters : public testing::Test {
 protected:
  /// The veteran's card of that instance id: 4 is a three-step SSR tachi of the human race.
  const Card& CardOf(int uid) const { return *store->GetCard(uid); }

  static Filter Narrowed(int category, std::vector<int> values) {
    Filter filter;
    CardFilter::InitFilters(filter);
    filter[category] = std::move(values);
    return filter;
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(CardFilters, EachCategoryMatchesAllOrTheCardsValue) {
  Filter tooShort{{5}};
  EXPECT_TRUE(CardFilter::FilterCard(CardOf(4), tooShort)) << "fewer than eight categories let every card through";

  struct Case {
    int category;
    std::vector<int> values;
    bool passes;
  };
  const Case cases[] = {
      {0, {2}, true},      // battle function 11 is the second group of ten
      {0, {1}, false},     //
      {1, {3, 4}, true},   // any of the values in a category
      {2, {2}, true},      // three star steps make two stars
      {3, {2}, true},      // a tachi
      {3, {1, 3}, false},  //
      {5, {1}, true},      // her race
      {7, {0}, true},      // all
  };
  for (const Case& c : cases) {
    Filter filter = Narrowed(c.category, c.values);
    EXPECT_EQ(CardFilter::FilterCard(CardOf(4), filter), c.passes) << "category " << c.category;
  }
}

TEST_F(CardFilters, AnEmptiedCategoryMatchesEverythingAndIsRepaired) {
  Filter filter = Narrowed(4, {});
  EXPECT_TRUE(CardFilter::FilterCard(CardOf(4), filter));
  EXPECT_THAT(filter[4], testing::ElementsAre(0));
}

TEST_F(CardFilters, TheTogglesEditTheCallersFilterAndOkHandsOverTheCards) {
  Filter saved;
  CardFilter::InitFilters(saved);
  std::vector<int> passed;
  bool openAtCallback = false;
  const auto open = [&] {
    CardFilter::Show(
        [&](const std::vector<std::shared_ptr<Card>>& cards) {
          for (const auto& card : cards) passed.push_back(card->instanceID);
          openAtCallback = static_cast<bool>(ui->GetPanel<CardFilter>());
        },
        &saved);
    // Until it has popped up.
    test::StepFrames(30);
    return ui->GetPanel<CardFilter>();
  };
  const auto tapChip = [](Handle<CardFilter> window, const char* chip) {
    test::TapOn(window->Source()->FindInTree(chip)->GetComponent<engine::Toggle>());
    test::StepFrames();
  };

  // The healer's chip, then away without OK: the toggle has edited the caller's filter, but nobody is called.
  Handle<CardFilter> window = open();
  ASSERT_TRUE(window);
  tapChip(window, "weapontype6");
  EXPECT_THAT(saved[3], testing::ElementsAre(6)) << "while the window is open";
  test::TapOn(window->btnClose->GetButton());
  test::StepFrames(3);
  EXPECT_THAT(saved[3], testing::ElementsAre(6));
  EXPECT_THAT(passed, testing::IsEmpty());

  // Reset puts the caller's filter back to all at once.
  window = open();
  test::TapOn(window->btnReset->GetButton());
  test::StepFrames();
  EXPECT_THAT(saved[3], testing::ElementsAre(0));

  // The healers again, with OK: the caller hears of them.
  tapChip(window, "weapontype6");
  test::TapOn(window->btnOk->GetButton());
  test::StepFrames(3);
  EXPECT_THAT(saved[3], testing::ElementsAre(6));
  EXPECT_THAT(passed, testing::ElementsAre(3, 6));
  EXPECT_TRUE(openAtCallback) << "the caller hears before the window closes";
  EXPECT_FALSE(ui->GetPanel<CardFilter>());

  // Six stars, which no card of hers has: OK only says so, and the window stays; the toggle is in the filter.
  passed.clear();
  window = open();
  tapChip(window, "star6");
  test::TapOn(window->btnOk->GetButton());
  test::StepFrames(3);
  ASSERT_TRUE(ui->GetPanel<TipsToolPanel>());
  EXPECT_TRUE(ui->GetPanel<CardFilter>());
  EXPECT_THAT(saved[2], testing::ElementsAre(6));
  EXPECT_THAT(passed, testing::IsEmpty());
}

// The window that is already open takes the new caller's callback, and only that caller hears of the cards.
TEST_F(CardFilters, ShowingTheOpenWindowAgainHandsTheCardsToTheNewCaller) {
  std::vector<std::string> heard;
  const auto caller = [&heard](std::string name) {
    return [&heard, name](const std::vector<std::shared_ptr<Card>>&) { heard.push_back(name); };
  };
  CardFilter::Show(caller("first"), nullptr);
  test::StepFrames(30);
  const Handle<CardFilter> window = ui->GetPanel<CardFilter>();
  ASSERT_TRUE(window);
  CardFilter::Show(caller("second"), nullptr);
  test::StepFrames(3);
  ASSERT_EQ(ui->GetPanel<CardFilter>(), window);

  test::TapOn(window->btnOk->GetButton());
  test::StepFrames(3);
  EXPECT_THAT(heard, testing::ElementsAre("second"));
}

TEST_F(CardFilters, TheWeaponWindowKeepsItsChoiceOnlyOnOkAndRefusesAnEmptyResult) {
  CardFilterIllustrated::ResetFilters();
  int closed = 0;
  const auto open = [&] {
    CardFilterIllustrated::Show([&closed] { ++closed; });
    test::StepFrames(30);
    return ui->GetPanel<CardFilterIllustrated>();
  };
  // Six stars and a healer's class: the sample has no such weapon, so nothing is kept and the window says so.
  Handle<CardFilterIllustrated> window = open();
  ASSERT_TRUE(window);
  window->filterRarity->ReInit({6});
  window->filterType->ReInit({6});
  test::TapOn(window->btnOk->GetButton());
  test::StepFrames(3);
  EXPECT_FALSE(ui->GetPanel<CardFilterIllustrated>());
  EXPECT_TRUE(ui->GetPanel<TipsToolPanel>());
  EXPECT_THAT(CardFilterIllustrated::_filterRarity, testing::ElementsAre(0));
  EXPECT_EQ(closed, 1);
  ui->CloseWindow<TipsToolPanel>();
  test::StepFrames();

  // Three stars are kept.
  window = open();
  window->filterRarity->ReInit({3});
  test::TapOn(window->btnOk->GetButton());
  test::StepFrames(3);
  EXPECT_THAT(CardFilterIllustrated::_filterRarity, testing::ElementsAre(3));
  EXPECT_EQ(closed, 2);
}

TEST_F(CardFilters, TheWeaponWindowKeepsAnEditWhileItStaysActive) {
  CardFilterIllustrated::ResetFilters();
  CardFilterIllustrated::Show(nullptr);
  test::StepFrames(30);
  const Handle<CBBridgePanelBase> window = ui->GetPanel<CardFilterIllustrated>();
  ASSERT_TRUE(window);
  window.As<CardFilterIllustrated>()->filterRarity->ReInit({3});
  window->Active();
  EXPECT_THAT(window.As<CardFilterIllustrated>()->filterRarity->Selected(), testing::ElementsAre(3))
      << "asked to activate while active, it keeps what the player chose";
  window->UnActive();
  window->Active();
  EXPECT_THAT(window.As<CardFilterIllustrated>()->filterRarity->Selected(), testing::ElementsAre(0))
      << "activated anew, it shows the saved choice";
}

TEST(CardFilterMembers, EachWindowKeepsItsCallersCloseCallbackAsAFieldOfItsOwn) {
  for (const engine::Class* window : {&engine::ClassOf<CardFilter>(), &engine::ClassOf<CardFilterIllustrated>(),
                                      &engine::ClassOf<CardFilterTravel>()}) {
    EXPECT_TRUE(window->FindField("_Close")) << window->Name();
  }
}

TEST_F(CardFilters, ScriptsOpenTheHeroineWindowWithACardListsFilter) {
  VordaLua::DoString("vorda.CardFilterTravel.Show(function(heroes) end, {{0}, {0}})");
  test::StepFrames(30);
  EXPECT_TRUE(ui->GetPanel<CardFilterTravel>());
}

TEST_F(CardFilters, HeroinesAreFilteredBySexRaceAndTheirFirstCardsClass) {
  const std::shared_ptr<Hero> akari = store->GetHero(1);
  ASSERT_TRUE(akari);
  std::vector<int> all{0}, female{1}, male{2}, tachi{2}, healer{6};
  EXPECT_TRUE(CardFilterTravel::FilterHero(*akari, female, all, tachi));
  EXPECT_FALSE(CardFilterTravel::FilterHero(*akari, male, all, all));
  EXPECT_FALSE(CardFilterTravel::FilterHero(*akari, all, all, healer));
}

}  // namespace
}  // namespace vorda
