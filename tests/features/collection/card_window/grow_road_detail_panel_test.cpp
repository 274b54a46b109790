/*
 * Drives the card window over a sample player's filtered cards and checks which card, tab and
 * portrait it ends up with. Nearly every test first hands the window a list, an index and an
 * optional close action through Fresh, then pages, swipes, taps, redraws or closes it, and reads
 * the result back from the window or from the managers it works with. The cards are shared
 * pointers, so a change made through the fixture's list is seen by the window too. The portrait
 * tests also rely on PaintingMgr, whose state outlives a single call and therefore has to be set
 * or read in a fixed order.
 */
#include "features/collection/card_window/grow_road_detail_panel.h"

#include <gmock/gmock.h>

#include "design/interface/open_function_config.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "features/collection/card_window/hero_property.h"
#include "features/collection/hero_list_panel.h"
#include "features/growth/grow_road_mgr.h"
#include "features/portrait/painting/painting_mgr.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/widgets/choices/button_group.h"

namespace vorda {
namespace {

// Opens the window without giving it any card; a test chooses the list and index itself. The
// filters are initialised before FilteredCards is asked for the list, and indices in the tests
// refer to that filtered order.
class CardWindow : public testing::Test {
 protected:
  CardWindow() {
    CardFilter::InitFilters(HeroListPanel::_saveFilter);
    cards = HeroListPanel::FilteredCards();
    window = ui->OpenWindow<GrowRoadDetailPanel>();
    test::StepFrames();
  }

  // Gives 0 when the window has no card, so a comparison with a card's id fails plainly instead of
  // dereferencing null.
  int Shown() const { return window->card() ? window->card()->instanceID : 0; }
  int UidAt(int index) const { return cards.at(index)->instanceID; }

  /// A finger that went down at x and up at x - travel.
  void Swipe(float travel) {
    // Travel is the press position minus the release position, so a positive one is a finger
    // moving left: 51 goes from 600 to 549 and asks for the next card. The handler is called
    // directly with just these two positions filled in.
    UiPointerEvent up;
    up.pressPosition = {600, 300};
    up.position = {600 - travel, 300};
    window->onDragEnd(window->btnBody->Source(), up);
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  std::vector<std::shared_ptr<Card>> cards;
  Handle<GrowRoadDetailPanel> window;
};

TEST_F(CardWindow, ComingBackOnTopDoesNotAnnounceTheWindowAsOpened) {
  EXPECT_EQ(test::OpeningsAnnouncedOnBackShow(window), 0);
}

TEST_F(CardWindow, PagingWrapsAtBothEndsAndAOneCardListStays) {
  // With only two cards, a step to the left and a step to the right would land on the same card,
  // and a mixed-up direction would pass.
  ASSERT_GE(cards.size(), 3u);
  const int last = static_cast<int>(cards.size()) - 1;
  window->Fresh(cards, last, nullptr);
  window->FreshRight();
  EXPECT_EQ(Shown(), UidAt(0));
  window->FreshLeft();
  EXPECT_EQ(Shown(), UidAt(last));
  // The list now has one entry, at index 0, although the card is number 1 of the fixture's list;
  // paging wraps from it to itself.
  window->Fresh({cards[1]}, 0, nullptr);
  window->FreshRight();
  EXPECT_EQ(Shown(), UidAt(1));
}

TEST_F(CardWindow, AnIndexOutsideTheListChangesNothing) {
  window->Fresh(cards, 1, nullptr);
  // These are the nearest indices outside the range on either side, -1 and size(). Neither call
  // may move the index or swap the card.
  window->Fresh(cards, -1, nullptr);
  window->Fresh(cards, static_cast<int>(cards.size()), nullptr);
  EXPECT_EQ(window->Index(), 1);
  EXPECT_EQ(Shown(), UidAt(1));
}

TEST_F(CardWindow, ASwipeMustTravelFurtherThanFiftyUnits) {
  window->Fresh(cards, 1, nullptr);
  // The swipes build on each other, starting from index 1: exactly 50 either way is too short, 51
  // moves to 2, and two swipes of -51 go back to 1 and then 0.
  const std::pair<float, int> cases[] = {{50, 1}, {-50, 1}, {0, 1}, {51, 2}, {-51, 1}, {-51, 0}};
  for (const auto& [travel, index] : cases) {
    Swipe(travel);
    EXPECT_EQ(window->Index(), index) << "after " << travel;
  }
}

TEST_F(CardWindow, TheArrowsAnswerOnceInHalfASecondAndNotAtOnce) {
  window->Fresh(cards, 1, nullptr);
  // Comes with no time stepped since Fresh, so the arrow is still waiting and the index stays.
  test::TapOn(window->btnRight->Source()->GetTransform());
  EXPECT_EQ(window->Index(), 1) << "right after opening";
  test::StepSeconds(0.6);
  test::TapOn(window->btnRight->Source()->GetTransform());
  EXPECT_EQ(window->Index(), 2);
  test::StepSeconds(0.4);
  test::TapOn(window->btnLeft->Source()->GetTransform());
  EXPECT_EQ(window->Index(), 2) << "0.4 s later";
  // Brings the time since the last accepted tap to 0.6 s, but only 0.2 s since the refused one.
  // The tap that follows is answered, so a refused tap doesn't start the wait again.
  test::StepSeconds(0.2);
  test::TapOn(window->btnLeft->Source()->GetTransform());
  EXPECT_EQ(window->Index(), 1);
}

TEST_F(CardWindow, TheFirstCloseActionStaysAndRunsOnClose) {
  int closed = 0;
  window->Fresh(cards, 0, [&] { ++closed; });
  // A later Fresh, here with a null action, must not replace the action kept from the first one,
  // or the caller that opened the window would never hear of its closing.
  window->Fresh(cards, 1, nullptr);
  window->onCloseClick({});
  test::StepFrames();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ui->GetPanel<GrowRoadDetailPanel>());
}

TEST_F(CardWindow, RedrawingKeepsTheIndexInsideAShortenedList) {
  window->Fresh(cards, 2, nullptr);
  // The list shrinks under the window, as a decomposition does.
  std::vector<std::shared_ptr<Card>> shorter(cards.begin(), cards.begin() + 2);
  // Two cards have only the indices 0 and 1, so the short list is shown at 1 before the full list
  // returns at 2.
  window->Fresh(shorter, 1, nullptr);
  window->Fresh(cards, 2, nullptr);
  // False redraws from the list that the window already has, while true gathers the list anew from
  // the owned cards; the same card must be on show after both.
  GrowRoadDetailPanel::FreshPanel(false);
  EXPECT_EQ(Shown(), UidAt(2));
  // Rebuilt from the owned cards, the shown card keeps its place.
  GrowRoadDetailPanel::FreshPanel(true);
  EXPECT_EQ(Shown(), UidAt(2));
}

TEST_F(CardWindow, TheLockedStarUpTabIsRefusedAndThePreviousTabStays) {
  window->Fresh(cards, 0, nullptr);
  window->ShowProperty(0);
  ASSERT_EQ(window->PropertyPanel->TabIndex(), 0);
  // Replaces the player's entry for this function with a locked one, which has to be in place
  // before the tap that asks for it.
  store->openFuncDic[FunctionID::FunctionID_Upgrade] = std::make_shared<OpenFunction>(
      OpenFunctionConfig::_()->GetData(FunctionID::FunctionID_Upgrade), FunctionStatus::Locked);
  test::TapOn(window->PropertyPanel->btnGroup->Item(HeroProperty::kStarUpTab)->GetTransform());
  EXPECT_EQ(window->PropertyPanel->TabIndex(), 0);
  // The button bar keeps a selection of its own, apart from the panel's tab index, so both have to
  // return to 0.
  EXPECT_EQ(window->PropertyPanel->btnGroup->selected, 0) << "the bar goes back to the first tab";
  EXPECT_TRUE(ui->GetPanel("TipsToolPanel")) << "the lock's tip";
}

TEST_F(CardWindow, ACardDrawnByHandShowsItsOwnLock) {
  ASSERT_GE(cards.size(), 2u);
  window->Fresh(cards, 0, nullptr);
  // The two cards get opposite locks: were the button drawn from the card at the window's index,
  // it would show the unlocked state of card 0.
  cards[0]->IsLock = false;
  cards[1]->IsLock = true;
  window->FreshCard(cards[1]);
  const Handle<engine::Image> lock = window->btnLock->Source()->GetComponent<engine::Image>();
  ASSERT_TRUE(lock->GetSprite());
  EXPECT_THAT(lock->GetSprite()->Name(), testing::EndsWith("common_btn_lock"));
}

TEST_F(CardWindow, TheWindowHangsTheSmallBubbleUnderThePortraitAndGivesItBack) {
  const Handle<PaintingMgr> portraits = PaintingMgr::Instance();
  window->Fresh(cards, 0, nullptr);
  // Drawn again while shown, as the star-up does: the place to give it back to is still its own.
  GrowRoadDetailPanel::FreshPanel(false);
  // Looked up after the redraw. Had that second draw noted the bubble's place afresh, it would
  // have noted the window's own body and (358, -40), and closing would leave the bubble there.
  const Handle<RectTransform> bubble = portraits->dialogTrans().As<RectTransform>();
  ASSERT_TRUE(bubble);
  const Handle<Transform> body = window->btnBody->Source()->GetTransform();
  EXPECT_EQ(bubble->Parent(), body);
  EXPECT_EQ(bubble->AnchoredPosition(), Vector2(358, -40));
  window->onCloseClick({});
  test::StepFrames();
  EXPECT_NE(bubble->Parent(), body);
  EXPECT_NE(bubble->AnchoredPosition(), Vector2(358, -40));
}

TEST_F(CardWindow, AGrowthRoadStoryOverTheWindowEndsWithHerFarPortraitLeftOfTheTabsAndNoLine) {
  const Handle<PaintingMgr> portraits = PaintingMgr::Instance();
  window->Fresh(cards, 0, nullptr);
  // Hides the line and opens the touch areas first, so that the closed areas checked below are the
  // work of the story's end.
  portraits->HideDialog(false, false);
  portraits->SetTouchArea(PaintingMgr::kShownAreas);
  // A story that cannot be made ends at once, as one that was read ends.
  GrowRoadMgr::Instance()->StartStory("no/such/story");
  EXPECT_FALSE(portraits->IsShowDialog());
  ASSERT_TRUE(portraits->currentPainting());
  EXPECT_EQ(portraits->currentPainting()->id, cards[0]->PaintingID());
  EXPECT_FLOAT_EQ(portraits->bodyWrapTrans->LocalPosition().x, -2.81f);
  EXPECT_EQ(portraits->GetTouchArea(), PaintingMgr::AllClose);
  EXPECT_EQ(window->card(), cards[0]);
  // The height has to be read before the card is drawn again, because that call moves the
  // portrait. The one left by the story stands 0.5 higher than the same card drawn with the Normal
  // scene type.
  const float raised = portraits->GetCharaterPositionY();
  portraits->ShowCardPainting(cards[0], SceneType::Normal, -1);
  EXPECT_NEAR(raised - portraits->GetCharaterPositionY(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace vorda
