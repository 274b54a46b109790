/*
 * Checks the bag screen, the plain holdings listing and the chip gain window against a sample
 * player's store. A test changes owned counts through the store, rebuilds the open panel with
 * UpdateBackPack or turns a tab's toggle on, and then reads the panel's public members. The store
 * also remembers one choice per tab: GetBottegaIndex plants an id when given one and hands the
 * remembered id back when asked with -1. Because of that, the order of planting, rebuilding and
 * changing tabs decides what a test sees.
 */
#include <gmock/gmock.h>

#include "design/cards/card_config.h"
#include "design/weapons/weapon_config.h"
#include "engine/object/reflection.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_bar.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "features/crafting/bag/back_pack_panel.h"
#include "features/crafting/bag/bag_panel.h"
#include "features/crafting/bag/chip_marriage_panel.h"
#include "player/bag/bp_data.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using testing::ElementsAre;

// Both gifts are owned in the sample snapshot. 11401 sorts before 11901, so the parcel is the
// entry chosen when nothing is remembered.
constexpr int kParcel = 11401;
constexpr int kChoiceGift = 11901;
// The snapshot owns 12 of these, and the gain window counts them towards 20.
constexpr int kAkariChip = 30011;

// GoogleTest builds a new fixture for each test, so StartUi and LogInAs run again before the next
// body.
class Bag : public testing::Test {
 protected:
  // The tests read the chosen entry right after this returns, so the two frames are stepped here
  // and not in each body.
  Handle<BackPackPanel> Open() {
    const Handle<BackPackPanel> bag = ui->OpenWindow<BackPackPanel>();
    test::StepFrames(2);
    return bag;
  }

  /// The item ids of the owned entries, in their order.
  static std::vector<int> Ids(const std::vector<BackPackPanel::ActData>& entries) {
    // Entries without an item are skipped, so the result can be shorter than the tab: two ids for
    // a gifts tab padded to kMinEntries.
    std::vector<int> ids;
    for (const BackPackPanel::ActData& entry : entries) {
      if (entry.ic) ids.push_back(entry.ic->ItemID);
    }
    return ids;
  }

  // The name must exist in the panel's tree, since the found node is used without a check.
  static Handle<engine::Toggle> TabToggle(Handle<BackPackPanel> bag, const char* name) {
    return bag->Source()->FindInTree(name)->GetComponent<engine::Toggle>();
  }

  // Members are initialised in the order they are declared, so the UI is started before the login;
  // swapping these two lines would swap the calls.
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(Bag, ATabIsSortedByItemThenInstanceAndFilledUpWithEmptyEntries) {
  const std::vector<BackPackPanel::ActData> gifts = BackPackPanel::Entries(PBType::PBType_6);
  EXPECT_THAT(Ids(gifts), ElementsAre(kParcel, kChoiceGift));
  // Two gifts are fewer than the minimum, so the padded size is exactly kMinEntries and back() is
  // padding.
  ASSERT_EQ(gifts.size(), BackPackPanel::kMinEntries);
  EXPECT_EQ(gifts.back().GetOrder(), 1) << "an empty entry";

  // Two spare swords of one kind follow their instance ids.
  std::vector<int> swords;
  for (const BackPackPanel::ActData& entry : BackPackPanel::Entries(PBType::PBType_2)) {
    // Padding has no ed, so that test has to come before the config is read.
    if (entry.ed && entry.ed->config->ItemConfig()->ItemID == 40021) swords.push_back(entry.GetOrder());
  }
  // An assertion that stops the test, because the next line indexes both elements.
  ASSERT_EQ(swords.size(), 2);
  EXPECT_LT(swords[0], swords[1]);
}

TEST_F(Bag, StacksOfGemsAndDishesShowNoCountForOne) {
  // The count is overwritten on the entry itself, so the result does not depend on how many dishes
  // the snapshot owns.
  BackPackPanel::ActData dish(store->GetAllFoods().begin()->second);
  dish.count = 1;
  EXPECT_EQ(dish.ItemShowCount(), -1);
  dish.count = 4;
  EXPECT_EQ(dish.ItemShowCount(), 4);
  BackPackPanel::ActData gift(store->GetItem(kParcel));
  gift.count = 1;
  EXPECT_EQ(gift.ItemShowCount(), 1);
  // An entry that holds nothing answers -100, which keeps it apart from the -1 of a single dish.
  EXPECT_EQ(BackPackPanel::ActData().ItemShowCount(), -100);
}

// A script's entry on a tab of weapons has no weapon: its own id orders it and remembers it.
TEST_F(Bag, AScriptEntryOnTheWeaponTabGoesByItsOwnId) {
  // UID and ID differ on purpose: an order taken from the item id would give 40021 instead of 77.
  const BpData entry{.UID = 77, .ID = 40021, .t = "relic", .count = 1};
  const BackPackPanel::ActData data(std::make_shared<BpData>(entry));
  EXPECT_EQ(data.GetOrder(), 77);
  EXPECT_EQ(data.GetInstance(), 77);
}

TEST_F(Bag, ARebuildChoosesTheEntryLastUsedAndATabChangeForgetsIt) {
  const Handle<BackPackPanel> bag = Open();
  EXPECT_EQ(bag->selectActData->ic->ItemID, kParcel) << "the first entry";
  // Plants the second gift as the remembered choice; the rebuild below then prefers it to the
  // first entry.
  store->GetBottegaIndex(PBType::PBType_6, kChoiceGift);
  bag->UpdateBackPack(CBEvent());
  EXPECT_EQ(bag->selectActData->ic->ItemID, kChoiceGift);

  // Used up: the first entry is chosen instead.
  store->RefreshItem(kChoiceGift, 0);
  bag->UpdateBackPack(CBEvent());
  EXPECT_EQ(bag->selectActData->ic->ItemID, kParcel);

  // A choice is planted again so that the -1 read after the tab change can only come from
  // forgetting it.
  store->GetBottegaIndex(PBType::PBType_6, kParcel);
  TabToggle(bag, "Toggle2")->SetIsOn(true);
  EXPECT_EQ(store->GetBottegaIndex(PBType::PBType_6, -1), -1);
  EXPECT_TRUE(bag->wuqi->IsActiveSelf());
  EXPECT_FALSE(bag->daoju->IsActiveSelf());
}

TEST_F(Bag, AToggleOfAnotherNameShowsNoTab) {
  const Handle<BackPackPanel> bag = Open();
  const Handle<engine::Toggle> other = TabToggle(bag, "Toggle2");
  // The tab is worked out from the toggle's name when it turns on, so renaming it beforehand is
  // enough to make it match none.
  other->GetGameObject()->SetName("ToggleExtra");
  store->GetBottegaIndex(PBType::PBType_6, kParcel);
  other->SetIsOn(true);
  ASSERT_TRUE(bag->selectActData->ic) << "the gifts stay listed and chosen";
  EXPECT_EQ(bag->selectActData->ic->ItemID, kParcel);
  EXPECT_TRUE(bag->daoju->IsActiveSelf());
  EXPECT_EQ(store->GetBottegaIndex(PBType::PBType_6, -1), -1) << "turning it on still forgets the choices";
}

TEST_F(Bag, ABatchTakesAtMostTheRowsLimit) {
  const Handle<BackPackPanel> bag = Open();
  store->RefreshItem(kParcel, 30);
  bag->UpdateBackPack(CBEvent());
  EXPECT_TRUE(bag->btnBatchUse->Source()->IsActiveSelf());
  // Thirty are owned and the row allows ten at once, so the batch is the smaller number, 10, and
  // the button's text repeats it.
  EXPECT_EQ(bag->selectActData->batchUseCount, 10);
  EXPECT_EQ(bag->txtBatchUseItem->GetText(), "Use 10");

  store->RefreshItem(kParcel, 1);
  bag->UpdateBackPack(CBEvent());
  EXPECT_FALSE(bag->btnBatchUse->Source()->IsActiveSelf());
}

TEST_F(Bag, AnEmptyTabClearsTheDetailsAndHidesTheButtons) {
  // The gifts are emptied before the panel opens, so its very first build meets a tab with nothing
  // in it.
  store->RefreshItem(kParcel, 0);
  store->RefreshItem(kChoiceGift, 0);
  const Handle<BackPackPanel> bag = Open();
  // The selection still points to an entry here; it is the entry's item that is missing.
  EXPECT_FALSE(bag->selectActData->ic);
  EXPECT_FALSE(bag->BtnUseGrid->IsActiveSelf());
  EXPECT_FALSE(bag->daoju->IsActiveSelf());
  EXPECT_FALSE(bag->arrow->IsActiveSelf());
}

TEST_F(Bag, TheArrowFollowsTheBarWhereverItStands) {
  const Handle<BackPackPanel> bag = Open();
  ASSERT_FALSE(bag->arrow->IsActiveSelf()) << "a short tab does not scroll";
  bag->_Scrollbar->SetValue(0.5f);
  EXPECT_TRUE(bag->arrow->IsActiveSelf()) << "the bar above its last twentieth shows the arrow";
  // Exactly 0.05 already counts as the end of the list, so the arrow needs a value strictly above
  // it.
  bag->_Scrollbar->SetValue(0.05f);
  EXPECT_FALSE(bag->arrow->IsActiveSelf());
}

// A tap on an empty cell leaves the choice and its details as they were: the use buttons still use what they show.
TEST_F(Bag, AnEmptyCellTappedLeavesTheChoiceAndItsDetails) {
  const Handle<BackPackPanel> bag = Open();
  const Handle<BackPackPanel::ActView> chosen = bag->targetselect;
  ASSERT_TRUE(bag->selectActData && bag->selectActData->ic);
  const int gift = bag->selectActData->ic->ItemID;
  // The two gifts fill cells 0 and 1, which makes cell 2 the first padded one.
  const Handle<BackPackPanel::ActView> emptyCell = bag->gridWeapon->GetItem(2);
  ASSERT_TRUE(emptyCell);
  ASSERT_FALSE(emptyCell->Data().ic);
  bag->onClick(emptyCell);
  EXPECT_EQ(bag->targetselect, chosen);
  ASSERT_TRUE(bag->selectActData->ic);
  EXPECT_EQ(bag->selectActData->ic->ItemID, gift);
  bag->onUseClick();
  EXPECT_EQ(store->GetBottegaIndex(PBType::PBType_6, -1), gift) << "the gift still chosen was used";
}

TEST_F(Bag, AnUseOutsideTheGiftsSendsNothing) {
  const Handle<BackPackPanel> bag = Open();
  TabToggle(bag, "Toggle6")->SetIsOn(true);
  bag->onUseClick();
  // Using a gift leaves its id remembered, so -1 is read here as the sign that the call stopped
  // early.
  EXPECT_EQ(store->GetBottegaIndex(PBType::PBType_1, -1), -1) << "nothing was remembered, so nothing was sent";
}

TEST_F(Bag, TheHoldingsListIdsAndCountsByGroup) {
  // A line is the id, a colon, two spaces and the count, closed by a line break.
  EXPECT_EQ(BagPanel::Listing(7), "30011:  12\n30021:  24\n");
  EXPECT_EQ(BagPanel::Listing(5), "11801:  1\n") << "the blueprint";
  EXPECT_EQ(BagPanel::Listing(4), "50002:  1\n50011:  1\n") << "dishes by id, a stack each";
  // No value is different from an empty text: it tells the caller to leave the old listing in
  // place.
  EXPECT_EQ(BagPanel::Listing(8), std::nullopt) << "past the groups the listing stays";
  // Cards are counted by id, the first to come first.
  const int firstID = store->CardList().front()->config->CardId;
  // The same CardID under a new CardUID is a second copy, so the first line goes from 1 to 2.
  store->RefreshCard({.CardID = firstID, .CardUID = 9001});
  const std::string cards = *BagPanel::Listing(2);
  const std::string first = std::to_string(firstID);
  EXPECT_THAT(cards, testing::StartsWith(first + ":  2\n"));
}

class ChipGain : public Bag {
 protected:
  // The panel reads the owned count when ShowFragment runs, so a test sets the store before
  // calling this. The callback counts closings in the fixture.
  Handle<ChipMarriagePanel> Show(int chip, int gain) {
    const Handle<ChipMarriagePanel> panel = ui->OpenWindow<ChipMarriagePanel>();
    test::StepFrames();
    panel->ShowFragment(chip, gain, [this] { ++closed; });
    return panel;
  }

  int closed = 0;
};

TEST_F(ChipGain, TheBarFillsFromTheCountBeforeAndOnlyThenCanItClose) {
  // The owned count already contains the gain: 12 owned with 5 gained starts the bar at 7, or 7/20
  // = 0.35, and ends it at 12/20 = 0.6.
  store->RefreshItem(kAkariChip, 12);
  const Handle<ChipMarriagePanel> panel = Show(kAkariChip, 5);
  EXPECT_EQ(panel->fragmentValue->GetText(), "7/20");
  EXPECT_FLOAT_EQ(panel->fragmentSlider->Value(), 0.35f);
  // The blank area is what closes the panel on a tap, so it stays hidden until the bar has filled.
  EXPECT_FALSE(panel->blank->Source()->IsActiveSelf());
  test::StepSeconds(2);
  EXPECT_FLOAT_EQ(panel->fragmentSlider->Value(), 0.6f);
  EXPECT_THAT(panel->fragmentValue->GetText(), testing::EndsWith(">12</color>/20"));
  ASSERT_TRUE(panel->blank->Source()->IsActiveSelf());
  test::TapOn(panel->blank->GetRectTransform());
  test::StepFrames();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ui->GetPanel("ChipMarriagePanel"));
}

// Arguments that name no card's chips must not leave the panel up without a way out.
TEST_F(ChipGain, NothingToShowClosesAtOnceAndRunsTheCallback) {
  // The cases are a gain of zero, no chip id, an item that is not a chip, and an id far from the
  // others used here.
  for (const auto [chip, gain] : {std::pair{kAkariChip, 0}, {0, 5}, {kParcel, 1}, {999999, 1}}) {
    // All the cases share one fixture, so the counter starts again for each.
    closed = 0;
    Show(chip, gain);
    test::StepFrames();
    EXPECT_EQ(closed, 1) << chip << " " << gain;
    EXPECT_FALSE(ui->GetPanel("ChipMarriagePanel")) << chip << " " << gain;
  }
}

TEST(BagMembers, TheDetailsTakeAScriptsPayloadAlong) {
  for (const auto& [name, count] : {std::pair{"ShowItem", 4u}, {"showitem_", 3u}, {"showitem_equip", 3u}}) {
    // Looks the methods up by name as scripts do and accepts any overload with exactly this many
    // parameters, so losing the payload parameter fails here.
    const auto details = engine::ClassOf<BackPackPanel>().FindMethods(name).methods;
    EXPECT_TRUE(std::ranges::any_of(details, [&](const engine::Method* m) { return m->Parameters().size() == count; }))
        << name;
  }
}

}  // namespace
}  // namespace vorda
