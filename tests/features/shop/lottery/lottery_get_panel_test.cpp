/*
 * Checks the screen that reveals cards, whether a single gained card or the result of a draw. A
 * result enters through ShowGetCard, Init or the UI manager's ProtocolCallback; the panel keeps
 * its entries, derives the list of cards to present, and fills the grid when FinishAnimator is
 * called. The close callbacks run when the panel closes. The list of cards to present can be
 * shorter than the grid, because the two treat cards missing from the collection differently.
 */
#include "features/shop/lottery/lottery_get_panel.h"

#include <gmock/gmock.h>

#include "design/cards/card_config.h"
#include "design/shop/lottery_configs.h"
#include "engine/object/reflection.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "player/card.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

constexpr int kShion = 20061;
constexpr int kAkari = 20011;
// The id of a draw's design, not a number of cards: this one makes the reveal a ten-draw.
constexpr int kTenDraw = 2;

class Reveal : public testing::Test {
 protected:
  // Looks up the reveal that some other call has opened, whereas OpenWindow opens one.
  Handle<LotteryGetPanel> Open() { return ui->GetPanel<LotteryGetPanel>(); }

  Handle<CBGameUIManager> ui = test::StartUi();
  // Initialised after the UI, so the login happens with the UI already started.
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(Reveal, AGainedCardIsShownOnceAndItsCallbackRunsWhenTheRevealCloses) {
  // The first callback adds 1 and the second 10, so a final 1 shows that the first ran once and
  // the second not at all.
  int closed = 0;
  LotteryGetPanel::ShowGetCard(kShion, true, false, [&] { ++closed; });
  test::StepFrames();
  const Handle<LotteryGetPanel> panel = Open();
  ASSERT_TRUE(panel);
  ASSERT_EQ(panel->_itemList.LotteryDatas.size(), 1u);
  const Game::LotteryData& entry = panel->_itemList.LotteryDatas[0];
  EXPECT_EQ(entry.ItemID, kShion);
  // A gained card belongs to no owned instance, which the entry marks with the id 0.
  EXPECT_EQ(entry.ItemUID, 0);
  EXPECT_TRUE(entry.NewFlag);
  ASSERT_EQ(panel->cardConfigList.size(), 1u);
  EXPECT_EQ(panel->cardConfigList[0]->CardId, kShion);
  EXPECT_TRUE(panel->cardList.empty()) << "the card is a design's, not an owned one";
  EXPECT_FALSE(panel->isTen);

  // A second card while the first is shown is dropped, callback and all.
  LotteryGetPanel::ShowGetCard(kAkari, false, false, [&] { closed += 10; });
  test::StepFrames();
  EXPECT_EQ(Open(), panel);
  EXPECT_EQ(panel->cardConfigList[0]->CardId, kShion);

  panel->Close();
  test::StepFrames();
  EXPECT_EQ(closed, 1);
}

TEST_F(Reveal, ADrawListsTheOwnedCardsAndRunsTheDrawScreensCallbackFirst) {
  const std::shared_ptr<Card> owned = store->CardList().front();
  // Cleared first, so that the mark found after Init can only come from the entry's NewFlag. This
  // is the store's own card, not a copy.
  owned->isNew = false;
  std::vector<std::string> order;
  const Handle<LotteryGetPanel> panel = ui->OpenWindow<LotteryGetPanel>();
  // Registered before Init hands over the draw screen's callback, yet it runs after it: the order
  // does not follow registration.
  panel->SetCloseCallback([&] { order.push_back("caller"); });
  const Game::LotteryDataList result{{
      {.ItemID = owned->config->CardId, .ItemUID = owned->instanceID, .Count = 1, .NewFlag = true},
      {.ItemID = kShion, .ItemUID = 987654, .Count = 1, .NewFlag = true},  // not in the collection yet
  }};
  panel->Init(LotteryConfig::_()->GetData(kTenDraw), result, nullptr, [&] { order.push_back("draw screen"); });
  // Two entries are still a ten-draw, because the width comes from the draw's design and not from
  // the size of the result.
  EXPECT_TRUE(panel->isTen);
  // The entry with id 987654 matches no owned card, so it is left out of the presentation. For
  // owned cards the same index in cardConfigList and cardList means the same card.
  ASSERT_EQ(panel->cardConfigList.size(), 1u);
  EXPECT_EQ(panel->cardConfigList[0]->CardId, owned->config->CardId);
  EXPECT_EQ(panel->cardList[0], owned);
  EXPECT_TRUE(owned->isNew);

  // The grid still shows every entry, a ten-draw's grid in its own place.
  panel->FinishAnimator();
  EXPECT_EQ(panel->cardViewList->GetItemList().size(), 2u);
  EXPECT_EQ(panel->cardViewList->GetRectTransform()->LocalPosition(), panel->gridPos);

  // A card presented on the same reveal keeps the result's width: only a new result sets it.
  panel->PlayNewCard(kShion, true, false);
  EXPECT_TRUE(panel->isTen);

  panel->Close();
  test::StepFrames();
  EXPECT_THAT(order, testing::ElementsAre("draw screen", "caller"));
}

TEST_F(Reveal, TheUiManagersOwnRoadShowsADrawWithoutCallbacks) {
  const std::shared_ptr<Card> owned = store->CardList().front();
  // The nested braces build the result, then its list, then each entry. NewFlag is left at its
  // default.
  ui->ProtocolCallback(kTenDraw, {{{.ItemID = owned->config->CardId, .ItemUID = owned->instanceID, .Count = 1},
                                   {.ItemID = kShion, .ItemUID = 0, .Count = 1}}});
  test::StepFrames();
  const Handle<LotteryGetPanel> panel = Open();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->_currentLotteryConfig, LotteryConfig::_()->GetData(kTenDraw));
  EXPECT_EQ(panel->_itemList.LotteryDatas.size(), 2u);
  EXPECT_TRUE(panel->isTen);
  // No callback is given on this road, so code that closes the panel cannot count on either of
  // them being set.
  EXPECT_FALSE(panel->_closeDelegate);
  EXPECT_FALSE(panel->_OnClose);
}

TEST_F(Reveal, ASingleResultStandsInItsOwnPlaceWithItsNewMark) {
  const Handle<LotteryGetPanel> panel = ui->OpenWindow<LotteryGetPanel>();
  panel->Init(LotteryConfig::_()->GetData(1), {{{.ItemID = kShion, .ItemUID = 0, .Count = 1, .NewFlag = true}}},
              nullptr, nullptr);
  panel->FinishAnimator();
  // A single draw does not use gridPos, the place of a ten-draw's grid.
  EXPECT_EQ(panel->cardViewList->GetRectTransform()->LocalPosition(), Vector3(-156, -18, 0)) << "beside her detail";
  const std::vector<Handle<LotteryDataItem>> cells = panel->cardViewList->GetItemList();
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->card->CardId, kShion);
  // The mark follows the entry's NewFlag, even for a card with no owned instance.
  EXPECT_TRUE(cells[0]->imgNew->GetGameObject()->IsActiveSelf());
}

TEST_F(Reveal, AnEmptyResultKeepsTheRevealsWidth) {
  const Handle<LotteryGetPanel> panel = ui->OpenWindow<LotteryGetPanel>();
  panel->isTen = true;
  // With no entries there is no first card to read, so Init has to cope with an empty list and
  // present nothing.
  panel->Init(LotteryConfig::_()->GetData(kTenDraw), {}, nullptr, nullptr);
  EXPECT_TRUE(panel->isTen);
  EXPECT_TRUE(panel->cardConfigList.empty());
}

TEST_F(Reveal, PresentingACardLeavesTheCardThatTheRevealWasOpenedFor) {
  LotteryGetPanel::ShowGetCard(kShion, true, false);
  test::StepFrames();
  const Handle<LotteryGetPanel> panel = Open();
  ASSERT_TRUE(panel);
  // Presents another card on the open reveal: the name on show changes to hers, while the panel's
  // own card stays the first one.
  panel->LoadCard(CardConfig::_()->GetData(kAkari));
  const engine::Instance self = engine::InstanceOf(*panel);
  // The field is found by its name at run time, so renaming it breaks this check and not the
  // build.
  const engine::Class::Member* field = self.type->FindField("card");
  ASSERT_TRUE(field);
  // AddressIn gives the address of the field, which itself holds a pointer, hence the double
  // pointer. The cast is unchecked and relies on the field being a CardConfig*.
  EXPECT_EQ((*static_cast<CardConfig**>(field->AddressIn(self)))->CardId, kShion);
  EXPECT_EQ(panel->txtDlgname->GetText(), CardConfig::_()->GetData(kAkari)->HeroName());
}

TEST_F(Reveal, TheGridStartsAtTheTopOfItsScrollWithItsContentAtItsOrigin) {
  const Handle<LotteryGetPanel> panel = ui->OpenWindow<LotteryGetPanel>();
  Game::LotteryDataList result;
  for (int i = 0; i < 10; ++i) result.LotteryDatas.push_back({.ItemID = kShion, .ItemUID = 0, .Count = 1});
  panel->Init(LotteryConfig::_()->GetData(kTenDraw), result, nullptr, nullptr);
  const Handle<engine::ScrollView> scroll = panel->cardViewList->Source()->GetComponent<engine::ScrollView>();
  // Scrolls the content away first, so that finding it at the origin shows that FinishAnimator put
  // it back.
  scroll->content->SetLocalPosition({0, 300, 0});
  panel->FinishAnimator();
  test::StepFrames();
  EXPECT_EQ(scroll->content->LocalPosition(), Vector3(0));
  // Corners are compared in world space, since the cell and the viewport have different parents.
  // Corner 1 is the top left one.
  const auto view = scroll->viewport->WorldCorners();
  const auto first = panel->cardViewList->GetItemList().front()->GetRectTransform()->WorldCorners();
  EXPECT_NEAR(first[1].x, view[1].x, 1e-3f) << "the first card stands at the view's left";
  EXPECT_NEAR(first[1].y, view[1].y, 1e-3f) << "and at its top";
}

TEST_F(Reveal, ACardsLightStandsAtItsCellsOriginAndShinesBehindTheMiddleOfTheCard) {
  const Handle<LotteryGetPanel> panel = ui->OpenWindow<LotteryGetPanel>();
  panel->Init(LotteryConfig::_()->GetData(1), {{{.ItemID = kShion, .ItemUID = 0, .Count = 1, .NewFlag = false}}},
              nullptr, nullptr);
  panel->FinishAnimator();
  const std::vector<Handle<LotteryDataItem>> cells = panel->cardViewList->GetItemList();
  ASSERT_EQ(cells.size(), 1u);
  Handle<Transform> light;
  for (const Handle<Transform> child : cells[0]->Source()->GetTransform()->Children()) {
    // Matched by the start of the name, so whatever follows the prefix does not matter.
    if (child->GetGameObject()->Name().starts_with("uieffect_bigcard")) light = child;
  }
  ASSERT_TRUE(light);
  // The light itself sits at the cell's origin, which need not be the card's middle; its "glow"
  // child is what has to be centred.
  EXPECT_EQ(light->LocalPosition(), Vector3(0));
  EXPECT_EQ(light->LocalScale(), panel->itemEffScale1);

  const auto corners = cells[0]->GetRectTransform()->WorldCorners();
  // Half the sum of two opposite corners is the centre wherever the pivot lies: (0, 0) and (2, 4)
  // give (1, 2).
  const Vector3 middle = (corners[0] + corners[2]) / 2.0f;
  const Vector3 glow = light->Find("glow")->Position();
  EXPECT_NEAR(glow.x, middle.x, 1e-3f);
  EXPECT_NEAR(glow.y, middle.y, 1e-3f);
}

TEST_F(Reveal, TheScriptShowsHerPortraitOnARawImage) {
  // The script is loaded before the reveal opens, so that it is there to put her portrait on the
  // panel.
  VordaLua::DoFileString("main");
  LotteryGetPanel::ShowGetCard(kShion, true, false);
  test::StepFrames();
  const Handle<LotteryGetPanel> panel = Open();
  ASSERT_TRUE(panel);
  // Looked up after the frames have passed, on the same object that carries lihui.
  const Handle<engine::RawImage> portrait = panel->lihui->GetGameObject()->GetComponent<engine::RawImage>();
  ASSERT_TRUE(portrait) << "her portrait is a raw image";
  EXPECT_TRUE(portrait->MainTexture()) << "the reveal's script shows her on it";
}

}  // namespace
}  // namespace vorda
