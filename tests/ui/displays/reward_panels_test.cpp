/*
 * Covers the popup that shows gained items and the panel on which a player picks one. Item lists
 * are compared as text, while the order of callbacks is followed through labels that Note collects
 * in a shared list. Popups are mostly driven by calling their handlers directly, with frames
 * stepped where a delay has to run out. The last test looks only at the reflected methods and
 * needs neither UI nor player.
 */
#include "ui/displays/reward_panels.h"

#include <gmock/gmock.h>

#include <limits>

#include "core/text/format.h"
#include "design/items/item.h"
#include "engine/object/reflection.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/widgets/button.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using testing::ElementsAre;

constexpr int kEmber = 10008;
constexpr int kWisdom = 10009;
constexpr int kHammer = 40011;

// Writes each item as its ID, an x and its count, followed by a space, in list order. The expected
// strings therefore end in a space too.
std::string Describe(const ItemList& items) {
  std::string text;
  for (const auto& item : items) text += Format("{0}x{1} ", item->ItemID, item->Count);
  return text;
}

class Rewards : public testing::Test {
 protected:
  Rewards() { test::LogInAs(test::SampleSnapshot("veteran")); }

  Handle<RewardPanel> Popup() const { return ui->GetPanel<RewardPanel>(); }

  Handle<CBGameUIManager> ui = test::StartUi();
  std::vector<std::string> heard;
  // Makes a callback that records its label and checks, at the moment it runs, that no popup is
  // showing. With a second reward waiting, this also means that the first callback has to run
  // before the next popup is shown. It captures the fixture by pointer, so it must not run after
  // the test has ended.
  Action<> Note(std::string what) {
    return [this, what] {
      heard.push_back(what);
      EXPECT_FALSE(Popup() && Popup()->HasShow()) << "the popup closes first";
    };
  }
};

TEST_F(Rewards, WeaponsComeFirstAndOtherItemsAreSummedInCopies) {
  const ItemList given = {std::make_shared<Item>(kEmber, 2), std::make_shared<Item>(kHammer, 1),
                          std::make_shared<Item>(kWisdom, 1), std::make_shared<Item>(kEmber, 3),
                          std::make_shared<Item>(kHammer, 1)};
  // The two ember stacks become 2 + 3 = 5 at the place of the first one, while the hammers move to
  // the front and stay two entries of one.
  EXPECT_EQ(Describe(RewardPanel::Merge(given)), "40011x1 40011x1 10008x5 10009x1 ");
  // The sum goes into a new item: the caller's first ember stack still holds 2, not 5.
  EXPECT_EQ(given[0]->Count, 2);
  EXPECT_EQ(Describe(RewardPanel::Merge({given[1], given[4]})), "40011x1 40011x1 ");
  // Two of the server's stacks whose sum passes the largest number show that number, where they wrapped below zero.
  const int most = std::numeric_limits<int>::max();
  EXPECT_EQ(Describe(RewardPanel::Merge({std::make_shared<Item>(kEmber, most), std::make_shared<Item>(kEmber, 5)})),
            Format("10008x{0} ", most));
  const ItemList raised =
      UtilGame::CombineItem({std::make_shared<Item>(kEmber, most)}, {std::make_shared<Item>(kEmber, 1)});
  EXPECT_EQ(Describe(raised), Format("10008x{0} ", most));
}

TEST_F(Rewards, ThePopupCallsBackAfterItHasClosedAndIgnoresAHurriedTap) {
  const Handle<RewardPanel> popup = RewardPanel::ShowReward({std::make_shared<Item>(kEmber, 2)}, Note("closed"));
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->btnBlank->GetButton()->Interactable());
  // The background button starts locked, so that a tap meant for the screen below does not close
  // the popup unseen. The lock has to be gone within 0.6 seconds.
  test::StepSeconds(0.6);
  EXPECT_TRUE(popup->btnBlank->GetButton()->Interactable());
  EXPECT_TRUE(popup->imgReward->GetGameObject()->IsActiveSelf());
  test::TapOn(popup->btnOk->GetButton());
  test::StepFrames();
  EXPECT_THAT(heard, ElementsAre("closed"));
  EXPECT_FALSE(Popup());
}

// Destroys the background while its unlocking is still pending, then steps past that moment.
// Nothing is expected explicitly after that; the step itself has to get through with the button
// gone.
TEST_F(Rewards, ABackgroundTakenDownBeforeItUnlocksIsLeftAlone) {
  const Handle<RewardPanel> popup = RewardPanel::ShowReward({std::make_shared<Item>(kEmber, 2)}, Note("closed"));
  ASSERT_TRUE(popup);
  engine::Destroy(popup->btnBlank->Source());
  test::StepSeconds(0.6);
}

TEST_F(Rewards, NothingToShowCallsBackAtOnce) {
  // An empty list gives no panel, and the callback runs within the call, without a frame being
  // stepped.
  EXPECT_FALSE(RewardPanel::ShowReward(ItemList(), Note("at once")));
  EXPECT_THAT(heard, ElementsAre("at once"));
}

TEST_F(Rewards, ASecondRewardWaitsForTheFirst) {
  RewardPanel::ShowReward({std::make_shared<Item>(kEmber, 2)}, Note("first"));
  RewardPanel::ShowReward({std::make_shared<Item>(kWisdom, 4)}, Note("second"), true);
  // Calling the handler directly goes round the background's lock, so no time has to pass here.
  // Closing the first popup brings up the waiting one, whose third argument selects the gift
  // picture.
  Popup()->OnClick();
  EXPECT_THAT(heard, ElementsAre("first"));
  ASSERT_TRUE(Popup());
  EXPECT_TRUE(Popup()->imgGift->GetGameObject()->IsActiveSelf());
  Popup()->StartAuto(2.5);
  // The automatic close is set to 2.5 seconds: after 2.4 the popup still stands, and after 2.6 it
  // is closed and has called back.
  test::StepSeconds(2.4);
  EXPECT_TRUE(Popup());
  test::StepSeconds(0.2);
  EXPECT_THAT(heard, ElementsAre("first", "second"));
  EXPECT_FALSE(Popup());
}

TEST_F(Rewards, AChoiceMustBeMadeBeforeItIsSent) {
  SelectRewardItemPanel::OpenSelectRewardItemPanel(11901);
  const auto panel = ui->GetPanel<SelectRewardItemPanel>();
  ASSERT_TRUE(panel);
  // Confirming with nothing chosen shows a tip and leaves the panel open, so the player can still
  // choose.
  panel->OnConfim();
  EXPECT_TRUE(ui->GetPanel<TipsToolPanel>());
  EXPECT_TRUE(panel->HasShow());
}

TEST_F(Rewards, TheGiftToListIsAStaticFieldOfTheChoicePanelThatScriptsFindByName) {
  const engine::Class::Member* field = engine::ClassOf<SelectRewardItemPanel>().FindField("m_choiceAwardId");
  ASSERT_TRUE(field);
  ASSERT_TRUE(field->field->staticAddress);
  SelectRewardItemPanel::OpenSelectRewardItemPanel(11901);
  EXPECT_EQ(*static_cast<const int*>(field->field->staticAddress), 11901);
}

TEST_F(Rewards, AShortRewardSitsInTheMiddle) {
  // Going back to one item after three checks that rows left over from the longer list do not
  // shift the shorter one.
  for (const int count : {1, 3, 1}) {
    ItemList items;
    for (int i = 0; i < count; ++i) items.push_back(std::make_shared<Item>(kEmber + i, 1));
    const auto popup = RewardPanel::ShowReward(items);
    test::StepFrames(30);
    // The list keeps its width, and centres its rows, each followed by its gap.
    const engine::Rect strip = test::ScreenRectOf(popup->girdItem->GetRectTransform());
    EXPECT_NEAR(strip.width, 860, 1) << count;
    // The bounds start inside out, left at the right edge and right at the left edge, so that the
    // first visible row sets both.
    float left = strip.x + strip.width;
    float right = strip.x;
    for (const Handle<Transform> row :
         popup->girdItem->Source()->FindChild("Viewport/Content")->GetTransform()->Children()) {
      // Unused rows and the template are not seen by the player and would falsify the measured
      // width.
      if (!row->GetGameObject()->IsActiveSelf() || row->Name() == "template") continue;
      const engine::Rect shown = test::ScreenRectOf(row.As<RectTransform>());
      left = std::min(left, shown.x);
      right = std::max(right, shown.x + shown.width);
    }
    EXPECT_NEAR((left + right) / 2, 667, 8) << count;
    // Closes the popup so that the next reward is shown at once instead of waiting behind this
    // one.
    popup->OnClick();
  }
}

TEST(RewardPanelMembers, ScriptsCanShowTheRewardsOfTheServersItems) {
  for (const char* name : {"ShowReward", "ShowExtraReward"}) {
    const auto methods = engine::ClassOf<RewardPanel>().FindMethods(name).methods;
    // all_of is true for an empty list, so a method missing from reflection has to be caught here
    // first.
    ASSERT_FALSE(methods.empty()) << name;
    EXPECT_TRUE(std::ranges::all_of(methods, [](const engine::Method* m) { return m->calling; })) << name;
  }
}

}  // namespace
}  // namespace vorda
