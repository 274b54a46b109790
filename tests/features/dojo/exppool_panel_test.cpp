// The experience pool's screen: a card picked in the chooser shows only once it is confirmed, a list without the pick
// drops it and leaves the confirmed card to the model, and a training's result is where the card's bar starts once,
// and only for the card that it trained.
#include "features/dojo/exppool_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "core/objects/search.h"
#include "core/text/format.h"
#include "design/cards/card_config.h"
#include "design/home/hang_configs.h"
#include "design/home/hon_jin_config.h"
#include "design/items/item_config.h"
#include "engine/object/reflection.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/dojo/exp_pool.h"
#include "features/dojo/exp_pool_time_line.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/tables.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// Opens the experience pool's screen for the veteran, calls its handlers directly and reads back
// its labels, bars and stage figures. A choice takes two steps: Pick sets the screen's
// targetselect, and DOnbe confirms it, which gives the card to the ExpPool model and redraws. The
// screen and the tests share that one model, so a training result or a pool amount set on it shows
// at the next redraw. Bars and figures change over time, which is why many checks step frames or
// seconds first. The last test needs no screen and reads the stage's static tables by reflection.
class ExpPoolScreen : public testing::Test {
 protected:
  void SetUp() override {
    panel = ui->OpenWindow("ExppoolPanel").As<ExppoolPanel>();
    test::StepFrames(30);
    ASSERT_TRUE(panel);
    // Cards at their cap are left out, as they have no next level to train towards.
    for (const std::shared_ptr<Card>& card : store->GetAllCard()) {
      if (card->Level < card->LevelMax()) below.push_back(card);
    }
    // Several tests set one card against another, so a single one would not do.
    ASSERT_GE(below.size(), 2u);
  }

  std::string Text(std::string_view path) const {
    return panel->charator->Find(path)->GetGameObject()->GetComponent<engine::Text>()->GetText();
  }

  // The fill is a share from 0 to 1 and is read as it stands at that moment, possibly in the
  // middle of its run.
  float Bar() const {
    return panel->charator->Find("levelbg/processcur")->GetGameObject()->GetComponent<engine::Image>()->FillAmount();
  }

  void Pick(const std::shared_ptr<Card>& card) {
    // Only the screen's pick is written; the model keeps its card until DOnbe runs.
    panel->targetselect = std::make_shared<ExppoolHeroFan>(ExppoolHeroFan{card->config, card, true});
  }

  /// Halfway through her level.
  static void HalfWay(Card& card) { card.Exp = card.ExpMax() / 2; }

  // Members are built in the order of their declaration, so the UI starts before the login, and
  // both are done when SetUp opens the window. Keep that order when adding a member.
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  Handle<ExppoolPanel> panel;
  std::vector<std::shared_ptr<Card>> below;
};

TEST_F(ExpPoolScreen, APickedCardShowsOnlyOnceItIsConfirmed) {
  const std::shared_ptr<Card> card = below.front();
  Pick(card);
  // Closing the chooser and redrawing do not count as a confirmation: the level stays blank and
  // the price stays at 0.
  panel->onTrainitemClose();
  panel->RefreshAll();
  EXPECT_EQ(Text("levelbg/levelcur"), "");
  EXPECT_EQ(Text("coin/txtCoinCount"), std::to_string(store->Coin) + "/0");
  EXPECT_FALSE(panel->templateshow->GetGameObject()->IsActiveSelf());

  panel->DOnbe();
  EXPECT_EQ(Text("levelbg/levelcur"), std::to_string(card->Level) + "/" + std::to_string(card->LevelMax()));
  EXPECT_TRUE(panel->templateshow->GetGameObject()->IsActiveSelf());
}

TEST_F(ExpPoolScreen, AListWithoutThePickDropsItAndLeavesTheConfirmedCardToTheModel) {
  const std::shared_ptr<Card> card = below.front();
  Pick(card);
  panel->DOnbe();
  // The new list holds only the second card, so the confirmed pick is missing from it.
  panel->freshlist({below[1]});
  EXPECT_EQ(panel->targetselect, nullptr);
  EXPECT_EQ(Text("levelbg/levelcur"), "") << "the screen redraws with no card";
  EXPECT_FALSE(panel->templateshow->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(ExpPool::Instance()->_C, card) << "only a confirmation changes the model's card";
}

TEST_F(ExpPoolScreen, APickIsOfTheCardItselfNotOfAnotherObjectWithItsId) {
  const std::shared_ptr<Card> card = below.front();
  Pick(card);
  panel->freshlist({card});
  // The same object is listed here, so this call shows that a list does not drop the pick merely
  // by being set.
  ASSERT_NE(panel->targetselect, nullptr) << "the picked card is listed, and stays picked";
  // As a login brings her cards anew: the same instance id, another object.
  panel->freshlist({std::make_shared<Card>(*card)});
  EXPECT_EQ(panel->targetselect, nullptr);
}

TEST_F(ExpPoolScreen, ACardExperienceItemLeavesTheTrainingItemsSignsAsTheyAre) {
  panel->onAddEquipClick();
  test::StepFrames(2);
  const Handle<equipView> cell = panel->gridequip->GetItem(0);
  ASSERT_TRUE(cell) << "the veteran holds card-experience items";
  // The handler is called with the cell itself. Of the three signs only imgSelected may come on;
  // cancel and had belong to the training items.
  panel->onEquipSelectClick(cell);
  EXPECT_TRUE(cell->imgSelected->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(cell->cancel->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(cell->had->GetGameObject()->IsActiveSelf());
  // Its entry is found under its own name as well as under the training item's.
  EXPECT_EQ(engine::FindClass("equipData"), &engine::ClassOf<gcardData>());
  EXPECT_EQ(engine::FindClass("vorda::equipData"), &engine::ClassOf<gcardData>());
}

TEST_F(ExpPoolScreen, TheCardExperienceItemsAreSortedByTheirEntriesComparison) {
  // Makes sure of two kinds of item in the bag, because a single entry could not show an order.
  for (const int itemID : {11101, 11102}) store->RefreshItem(itemID, 3);
  std::vector<int> bag;
  for (const std::shared_ptr<Item>& item : store->GetItems(ItemType::GOODS_TYPE_CARDEXP)) bag.push_back(item->ItemID);
  ASSERT_GE(bag.size(), 2u);
  // A comparison that turns the bag's order round, which only a sort shows.
  const bool descending = std::ranges::is_sorted(bag);
  // The factor put in for {0} turns the order round. For an ascending bag it is 1, and 11102
  // compared with 11101 gives 11101 - 11102 = -1, so the larger ID comes first. For a descending
  // bag it is -1 and the smaller ID comes first.
  VordaLua::DoString(Format(R"(hotfix(vorda.gcardData, "CompareTo", function(self, other)
    return (other.item.ItemID - self.item.ItemID) * {0}
  end))",
                            descending ? 1 : -1));
  panel->onAddEquipClick();
  // The replacement acts on the class and not just on this panel, so it is taken off as soon as
  // the list is built.
  VordaLua::DoString(R"(hotfix(vorda.gcardData, "CompareTo", nil))");
  std::vector<int> shown;
  const SharedList<std::shared_ptr<equipData>>& entries = panel->gridequip->dataList;
  for (int i = 0; i < entries.Count(); ++i) shown.push_back((*entries.At(i))->item->ItemID);
  EXPECT_EQ(shown, std::vector<int>(bag.rbegin(), bag.rend()));
}

TEST_F(ExpPoolScreen, ACardStandsOnTheStageOfHerClassAndBothStagesStay) {
  const auto ofClass = [&](bool melee) -> std::shared_ptr<Card> {
    for (const std::shared_ptr<Card>& card : store->GetAllCard()) {
      // The order of the CardClass values matters here: those up to and including Naginata belong
      // to the wood stage and the later ones to the arrow stage.
      if ((card->config->Class <= CardClass::Naginata) == melee) return card;
    }
    return nullptr;
  };
  const Handle<ExpPoolTimeLine> stage = panel->_ExpPoolTimeLine;
  ASSERT_TRUE(stage);
  for (const bool melee : {true, false}) {
    const std::shared_ptr<Card> card = ofClass(melee);
    ASSERT_TRUE(card);
    Pick(card);
    panel->DOnbe();
    test::StepFrames(3);
    // Both classes are tried in turn on the same open screen, so the second round also covers the
    // change from one stage to the other.
    const Handle<Transform> place = (melee ? stage->_wood_parent : stage->_arrow_parent)->Find("attachcard");
    EXPECT_EQ(place->ChildCount(), 1) << "her figure on the stage of her class";
    EXPECT_TRUE(stage->_wood_parent->GetGameObject()->IsActiveSelf() &&
                stage->_arrow_parent->GetGameObject()->IsActiveSelf());
  }
}

TEST_F(ExpPoolScreen, ACardOfAClassWithoutAStageLeavesTheStageAndTakesNoPartner) {
  const Handle<ExpPoolTimeLine> stage = panel->_ExpPoolTimeLine;
  ASSERT_TRUE(stage);
  const std::shared_ptr<Card> card = below.front();
  stage->SetCard(card);
  test::StepFrames(3);
  // The class is changed on a copy, so the table's row, which other cards may share, keeps its
  // own.
  CardConfig odd = *card->config;
  odd.Class = static_cast<CardClass>(7);
  auto stranger = std::make_shared<Card>(*card);
  stranger->config = &odd;
  stage->SetCard(stranger);
  // The partner is set after the stranger. It must not fall back on the stage of the earlier card,
  // whose figure still stands there.
  stage->SetTrain(TrainConfig::_()->GetData(11701));
  test::StepFrames(3);
  for (const Handle<Transform>& place : {stage->_wood_parent, stage->_arrow_parent}) {
    EXPECT_EQ(place->Find("attachequip")->ChildCount(), 0) << "a partner on a stage of another class";
  }
  const Handle<Transform> own = card->config->Class <= CardClass::Naginata ? stage->_wood_parent : stage->_arrow_parent;
  EXPECT_EQ(own->Find("attachcard")->ChildCount(), 1) << "her figure stays as it was";
  // The stranger's config points at a local of this test, so the stage gets back a card whose
  // config outlives it.
  stage->SetCard(card);
}

TEST_F(ExpPoolScreen, ATrainingsResultStartsTheBarOnEveryRedrawUntilTheScreenHides) {
  const std::shared_ptr<Card> trained = below[0];
  const std::shared_ptr<Card> other = below[1];
  HalfWay(*trained);
  HalfWay(*other);
  const Handle<ExpPool> pool = ExpPool::Instance();
  // An old experience of 0 at her present level puts the start of the bar at 0, while HalfWay puts
  // its end at about 0.5, so the two cannot be confused.
  const Game::TrainCardResult fromEmpty{.CardUID = trained->instanceID, .OldLevel = trained->Level, .OldExp = 0};

  Pick(trained);
  panel->DOnbe();
  pool->TrainData(fromEmpty);
  panel->RefreshAll();
  // No frame passes between the redraw and this check, as the bar leaves its start once time runs.
  EXPECT_FLOAT_EQ(Bar(), 0) << "the bar starts from her experience before the training";
  // A second is enough for the bar to reach her present experience. ExpMax() / 2 may round down,
  // hence the tolerance of 0.01.
  test::StepSeconds(1);
  EXPECT_NEAR(Bar(), 0.5f, 0.01f);
  panel->RefreshAll();
  EXPECT_FLOAT_EQ(Bar(), 0) << "a later redraw starts from the result again";
  EXPECT_TRUE(pool->_TrainCardResult) << "the model keeps the result";

  Pick(other);
  panel->DOnbe();
  EXPECT_FLOAT_EQ(Bar(), 0) << "another card's bar starts from the result too";
  test::StepSeconds(1);
  EXPECT_NEAR(Bar(), 0.5f, 0.01f);
}

// The pool's bars are its experience over its cap: experience over a cap of 0 fills them, none of none leaves them
// empty.
TEST_F(ExpPoolScreen, ThePoolsBarsAreItsExperienceOverItsCapAlsoOfACapOf0) {
  const Handle<ExpPool> pool = ExpPool::Instance();
  const auto fill = [this](std::string_view path) {
    return panel->traindata->Find(path)->GetGameObject()->GetComponent<engine::Image>()->FillAmount();
  };
  // The first case is the plain quotient, 300 / 1200 = 0.25. The other two have nothing to divide
  // by, so the experience alone decides between a full bar and an empty one.
  for (const auto& [exp, cap, shown] : {std::tuple{300, 1200, 0.25f}, {300, 0, 1.0f}, {0, 0, 0.0f}}) {
    pool->SetOnwerExp(exp);
    pool->SetOnwerExpMax(cap);
    panel->Showtraindata();
    EXPECT_FLOAT_EQ(fill("left/processcur"), shown) << exp << " of " << cap;
    EXPECT_FLOAT_EQ(fill("left/processend"), shown) << exp << " of " << cap;
  }
}

// The display starts the card's bar at her experience before the training over what her level then needed; over a
// level that needs none, as of a level without a row, any experience fills it.
TEST_F(ExpPoolScreen, TheDisplayStartsTheBarAtTheOldExperienceOverTheOldNeed) {
  const std::shared_ptr<Card> trained = below[0];
  Pick(trained);
  panel->DOnbe();
  // Lets the run that DOnbe started come to its end, so that the fill read below comes from Dis.
  test::StepSeconds(1);
  const Handle<ExpPool> pool = ExpPool::Instance();
  constexpr int kNoRow = 9999;
  pool->TrainData({.CardUID = trained->instanceID, .OldLevel = kNoRow, .OldExp = 10});
  panel->Dis();
  // A single frame, because the starting value is wanted before the bar has run on to her present
  // experience.
  test::StepFrames(1);
  EXPECT_FLOAT_EQ(Bar(), 1);
}

// A sparring partner's portrait in the training-item frame is her own painting, numbered as she is, at the placing of
// that number.
TEST_F(ExpPoolScreen, APartnersPortraitIsTheHeroinesOwnAtHerOwnPlacing) {
  test::StartBundles();
  // The scale tells which number was looked up: 0.5 belongs to the heroine's number 1, and 1 would
  // mean that number 101 was used.
  test::ProvideRows("HonjinAss", "PaintingID,Common_Scale,ScreenRatio\n1,0.5,0.96\n101,1,0.96");
  // Reloads the table, so that the screen places the portrait by the rows just provided.
  HonjinAssConfig::InitOrReset(true);
  panel->onAddequipitemClick();
  Handle<gcardView> partner;
  for (const auto& [object, cell] : panel->gridgcard->itemDic) {
    // HasData is asked first, so Data() is never followed on a cell without an entry.
    if (cell->HasData() && cell->Data()->item->ItemID == 11701) partner = cell;
  }
  ASSERT_TRUE(partner) << "the veteran holds the partner of hero 1";
  panel->onTrainItemClick(partner);
  const Handle<Transform> lihui = ExtentionNorra::FindTransform(panel->goodsframe->GetGameObject(), "lihui");
  ASSERT_TRUE(lihui);
  Handle<engine::SkeletonGraphic> portrait;
  // The portrait need not be the first child of lihui, so the search goes on until a child has a
  // SkeletonGraphic.
  for (int i = 0; i < lihui->ChildCount() && !portrait; ++i) {
    portrait = lihui->Child(i)->GetComponent<engine::SkeletonGraphic>();
  }
  ASSERT_TRUE(portrait);
  EXPECT_FLOAT_EQ(portrait->GetTransform()->LocalScale().x, 0.5f);
}

// Scripts read the stage's tables of backgrounds, poses and bubbles on the class.
TEST(ExpPoolStageTables, TheBackgroundsPosesAndBubblesAreTheClasssOwnTables) {
  const engine::Class& stage = engine::ClassOf<ExpPoolTimeLine>();
  for (const char* name : {"BgRes", "relationcarddo", "relationtrainqp", "relationtcardqp"}) {
    const engine::Class::Member* member = stage.FindField(name);
    // An unknown name gives no member, and a field of each object has no static address; either
    // one fails under the name printed.
    EXPECT_TRUE(member && member->field->staticAddress) << name;
  }
  EXPECT_EQ(ExpPoolTimeLine::BgRes[3], "UIMain/Img/Bg/exppool/Exppool_bg_01");
  // The table is indexed by the number of the Relation value, so the enum and the table have to
  // change together.
  EXPECT_EQ(ExpPoolTimeLine::relationcarddo[static_cast<int>(Relation::Hate)], "B_recline01");
}

}  // namespace
}  // namespace vorda
