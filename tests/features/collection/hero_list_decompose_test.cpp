// What decompose mode lets the player pick, and when it asks again.
#include <gmock/gmock.h>

#include "design/cards/card_config.h"
#include "engine/ui/rect_transform.h"
#include "features/collection/hero_list_panel.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "support/panels.h"
#include "support/player.h"

namespace vorda {
namespace {

using testing::UnorderedElementsAre;

// The picked cards live in a static list that outlasts a test, so it is emptied afterwards and the
// next test starts with nothing picked.
class Decompose : public testing::Test {
 protected:
  void TearDown() override { HeroListPanel::selectedCardList.clear(); }

  // Finds the first card by its config ID, not by its instance ID. It throws rather than returning
  // null, because the tests dereference the result at once.
  std::shared_ptr<Card> CardOf(int cardID) const {
    for (const std::shared_ptr<Card>& card : store->CardList()) {
      if (card->config->CardId == cardID) return card;
    }
    throw std::logic_error("the veteran has no such card");
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  // Akari, Yuna and Mio have two cards each; Kaede, Shion and Rin one.
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(Decompose, TheLastCardOfEachLineStaysUnpicked) {
  // Fills lastCardList, which the lines below read, so it has to run first.
  HeroListPanel::GetLastCardList();
  std::vector<int> lonely;
  for (const std::shared_ptr<Card>& card : HeroListPanel::lastCardList) lonely.push_back(card->config->CardId);
  EXPECT_THAT(lonely, UnorderedElementsAre(20051, 20061, 20071));

  EXPECT_FALSE(HeroListPanel::CanDecompose(*CardOf(20051)));
  EXPECT_TRUE(HeroListPanel::CanDecompose(*CardOf(20011)));
  EXPECT_TRUE(HeroListPanel::CanDecompose(*CardOf(20012)));
  // With 20011 picked, 20012 is the last of Akari's two cards and is refused. Yuna's 20021 still
  // has a partner that is not picked.
  HeroListPanel::selectedCardList.push_back(CardOf(20011));
  EXPECT_FALSE(HeroListPanel::CanDecompose(*CardOf(20012))) << "either of two, not both";
  EXPECT_TRUE(HeroListPanel::CanDecompose(*CardOf(20021)));
}

TEST_F(Decompose, AnSrCardOrOneOfMoreThanTwoStarStepsIsAskedAbout) {
  const std::shared_ptr<Card> plain = CardOf(20011);
  // Both limits are checked first so that the plain card gives no reason to ask. Each later
  // question then has a single cause: the added card or the third star step.
  ASSERT_LE(static_cast<int>(plain->config->Rarity), 2);
  ASSERT_LE(plain->StarLevel, 2);
  HeroListPanel::selectedCardList = {plain};
  EXPECT_FALSE(HeroListPanel::NeedConfirm());
  HeroListPanel::selectedCardList = {plain, CardOf(20022)};
  EXPECT_TRUE(HeroListPanel::NeedConfirm()) << "an SR card";
  plain->StarLevel = 3;
  HeroListPanel::selectedCardList = {plain};
  EXPECT_TRUE(HeroListPanel::NeedConfirm()) << "three star steps";
}

TEST_F(Decompose, EachModesListHangsFromThePanelsLeftMiddleBesideTheTabs) {
  const Handle<HeroListPanel> panel = ui->OpenWindow<HeroListPanel>();
  ASSERT_TRUE(panel);
  struct Case {
    Handle<CBView> grid;
    Vector2 place;
  };
  for (const Case& c : {Case{panel->gridCardDecompose(), {190, 287}}, Case{panel->gridChip(), {182, 294}}}) {
    // Equal anchors at (0, 0.5) pin the grid to the left middle, so the anchored position is an
    // offset from that point.
    const Handle<RectTransform> rect = RectTransform::Require(c.grid->Source());
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0.5f)) << c.place.x;
    EXPECT_EQ(rect->AnchorMax(), Vector2(0, 0.5f)) << c.place.x;
    EXPECT_EQ(rect->AnchoredPosition(), c.place) << c.place.x;
  }
}

}  // namespace
}  // namespace vorda
