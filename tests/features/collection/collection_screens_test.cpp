// The collection's smaller screens: the second question, the card book, the follower choice and the chips' progress.
#include <gmock/gmock.h>

#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/items/item.h"
#include "engine/object/reflection.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "features/collection/book/hero_card_book_panel.h"
#include "features/collection/card_window/card_inherit.h"
#include "features/collection/compose/compose_display.h"
#include "features/collection/compose/compose_panel.h"
#include "features/collection/confirm_again_panel.h"
#include "features/collection/follow/fans_panel.h"
#include "features/collection/follow/follow_panel.h"
#include "features/collection/hero_list_panel.h"
#include "features/collection/relations/hero_relation_panel.h"
#include "features/portrait/favor/fans_mgr.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/tables.h"
#include "support/ui.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using testing::ElementsAre;

// Members are built in the order they are declared, so the UI is up before the veteran logs in,
// and both are ready before a test body runs. Each test gets a new fixture and so its own log-in.
class CollectionScreens : public testing::Test {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(CollectionScreens, TheSecondQuestionSitsByItsWarningAndOnlyOkActs) {
  // Both dialogs below count into this one variable, so the final value of 1 shows that OK acted
  // once and that Cancel had added nothing.
  int asked = 0;
  ConfirmAgainPanel::Show([&] { ++asked; }, "Pass her progress on?", "");
  test::StepFrames(60);
  Handle<ConfirmAgainPanel> dialog = ui->GetPanel("ConfirmAgainPanel").As<ConfirmAgainPanel>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->txt1->GetTransform()->LocalPosition().y, 60);
  test::TapOn(dialog->btnCancel->GetButton());
  test::StepFrames();
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(ui->GetPanel("ConfirmAgainPanel"));

  ConfirmAgainPanel::Show([&] { ++asked; }, "Pass her progress on?", "Her weapon stays behind.");
  test::StepFrames(60);
  // The first dialog has closed by now, so its handle is of no use and the new one has to be
  // looked up again.
  dialog = ui->GetPanel("ConfirmAgainPanel").As<ConfirmAgainPanel>();
  // The question stands 28 units higher than in the first dialog, at 88 instead of 60, although
  // the two calls differ only in their last argument.
  EXPECT_EQ(dialog->txt1->GetTransform()->LocalPosition().y, 88);
  EXPECT_EQ(dialog->txt2->GetText(), "Her weapon stays behind.");
  test::TapOn(dialog->btnOk->GetButton());
  test::StepFrames();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(ui->GetPanel("ConfirmAgainPanel"));
}

// Akari has a battle card, a restrain card and a flash card, of rarities 2, 3 and 4; Yuna has one card.
constexpr char kBookCards[] =
    "cid,hid,rarity,CardRarityType,type,SeriesID,headIcon,attScore,hpScore,phyDefScore,magDefScore,GetWay\n"
    "901,1,4,2,1,101,1,A,A,A,A,nil\n"
    "902,1,2,0,1,101,1,A,A,A,A,card_from_gacha\n"
    "903,1,3,1,1,101,1,A,A,A,A,card_from_gacha\n"
    "801,2,2,0,1,102,1,A,A,A,A,card_from_start";

// The position is measured from the item's anchors, so values can be compared only between items
// that share them, as the book's cards do.
float XOf(Handle<HeroCardItem> item) { return item->GetComponent<RectTransform>()->AnchoredPosition().x; }

// Looks at each slot's own active flag, so a hidden parent does not change the answer. Slots are
// numbered from 1 while the result starts at 0. The found child is used without a check, so the
// item must have unlock1 to unlock4 under UnlockRoot.
std::vector<bool> UnlockSlots(Handle<HeroCardItem> item) {
  std::vector<bool> shown;
  for (int slot = 1; slot <= 4; ++slot) {
    shown.push_back(item->GetGameObject()->FindChild("UnlockRoot/unlock" + std::to_string(slot))->IsActiveSelf());
  }
  return shown;
}

/// The card rows are the book's own, given before anything reads them.
class CardBook : public testing::Test {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
  // The comma expression runs the call and then stores true. The member exists only to place that
  // call in the order of construction, after the UI starts and before a test opens the book.
  bool provided = (test::ProvideRows("CardDesign", kBookCards), true);
};

TEST_F(CardBook, ItLaysOutAHeroinesCardsByRarityWithWhatEachUnlocks) {
  const Handle<HeroCardBookPanel> book = ui->OpenWindow<HeroCardBookPanel>();
  test::StepFrames();
  // Written before the data is set, so that finding it unchanged later proves that the third
  // card's text was not touched.
  book->card3->GetFromText->SetText("earlier");
  book->SetData(1);
  // The rows come as 901, 902, 903 with rarities 4, 2 and 3, so the expected order 902, 903, 901
  // can only come from sorting by rarity, lowest first.
  EXPECT_EQ(book->card1->m_cardConfig->CardId, 902);
  EXPECT_EQ(book->card2->m_cardConfig->CardId, 903);
  EXPECT_EQ(book->card3->m_cardConfig->CardId, 901);
  // Three cards stand 444 apart around the middle place at -104: -104 - 444 = -548 and -104 + 444
  // = 340.
  EXPECT_THAT((std::vector{XOf(book->card1), XOf(book->card2), XOf(book->card3)}), ElementsAre(-548, -104, 340));
  // The first card, a battle card, unlocks its battle row; a later restrain card its three rows; a flash card three.
  EXPECT_THAT(UnlockSlots(book->card1), ElementsAre(true, false, false, false));
  EXPECT_THAT(UnlockSlots(book->card2), ElementsAre(true, true, true, false));
  EXPECT_THAT(UnlockSlots(book->card3), ElementsAre(true, true, true, false));
  EXPECT_FALSE(book->card3->GetFromRootObj->IsActiveSelf()) << "a card without a way to get it";
  EXPECT_EQ(book->card3->GetFromText->GetText(), "earlier") << "its hidden box keeps its text";
  EXPECT_TRUE(book->card1->GetFromRootObj->IsActiveSelf());

  book->SetData(2);
  // A single card takes the middle place, where the second of three stood, so the first card's
  // object has moved from -548 to -104.
  EXPECT_EQ(XOf(book->card1), -104);
  EXPECT_FALSE(book->card2->GetGameObject()->IsActiveSelf());
  // The same heroine again does not fill the book again.
  book->card1->GetFromText->SetText("kept");
  book->SetData(2);
  EXPECT_EQ(book->card1->GetFromText->GetText(), "kept");
}

TEST_F(CardBook, AHeadIconAwardTakesItsSizeAndScaleEvenWithoutItsIconRow) {
  test::ProvideRows("Icon", "IconID,Res\n5,UIMain/Img/Head/moss_slime_head");  // no row 0 to fall back on
  // The item is put together by hand, so its picture and both texts have to be assigned before
  // SetData runs.
  const Handle<HeroCardFlowerItem> flower =
      GameObject::Create<engine::RectTransform>("Flower")->AddComponent<HeroCardFlowerItem>();
  flower->IconImg = GameObject::Create<engine::RectTransform>("Icon")->AddComponent<engine::Image>();
  flower->FlowerTitle = GameObject::Create<engine::RectTransform>("Title")->AddComponent<engine::Text>();
  flower->FlowerName = GameObject::Create<engine::RectTransform>("Name")->AddComponent<engine::Text>();
  CardStarUpgradeConfig award;
  award.AwardType = StarAwardType::HeadIcon;
  // No icon has this number and there is no row 0 either, so the award ends up without any icon
  // row. Scale and name must still be set.
  award.AwardParam = -1;
  award.starLevel = 2;
  flower->SetData(&award);
  EXPECT_EQ(flower->IconImg->GetTransform()->LocalScale(), Vector3(0.74f));
  EXPECT_EQ(flower->FlowerName->GetText(), ExtentionNorra::ToI18n("herohead"));
}

TEST_F(CollectionScreens, TheFollowerChoiceLocksPositionsPastTheLimitAndAnswersItsChoice) {
  // Set before the window opens. With a limit of 2, the third position is the first one past it.
  store->_LimitData.MaxHonjinFollow = 2;
  const Handle<FansPanel> choice = ui->OpenWindow<FansPanel>();
  test::StepFrames();
  choice->Heros = {1, 2};
  std::vector<int> answers;
  choice->NewHero(2, [&](int hero) { answers.push_back(hero); });
  // The indices start at 0, so toggles[1] is the second position and stands for the second entry
  // of Heros, heroine 2. The third position's object is not named by its number alone.
  std::vector<Handle<engine::Toggle>> toggles;
  for (const char* name : {"1", "2", "position3"})
    toggles.push_back(test::Find<engine::Toggle>(choice->Source(), "dialog/_ToggleGroup/" + std::string(name)));
  EXPECT_FALSE(toggles[2]->Interactable());
  EXPECT_TRUE(toggles[2]->GetGameObject()->FindChild("Background/lock")->IsActiveSelf());
  EXPECT_FALSE(choice->btnOk->Source()->IsActiveSelf()) << "nothing chosen yet";
  toggles[1]->SetIsOn(true);
  EXPECT_EQ(choice->selHero, 2);
  EXPECT_TRUE(choice->btnOk->Source()->IsActiveSelf());
  // Both answers go through the same callback, which is still kept after OK: first the chosen
  // heroine, 2, then -1 for a cancelled choice.
  choice->ChangeOK();
  choice->ChangeCancel();
  EXPECT_THAT(answers, ElementsAre(2, -1));
}

// A slot that the list does not reach keeps its locked look; one that is emptied shows nobody's picture.
TEST_F(CollectionScreens, AnEmptiedFollowSlotShowsNoHeroineAndOnePastTheListStaysLocked) {
  const Handle<FollowPanel> slots = ui->OpenWindow<FollowPanel>();
  test::StepFrames();
  // Taken from the store so that she is surely owned; a heroine who is not owned leaves a slot as
  // it was, as the next test shows.
  const int heroine = store->GetAllHero().front()->HeroID;
  // The slots are read right after this call with no frame in between, so the open panel has to
  // redraw within the notification itself.
  FansMgr::_().HeroFollowListNtf(std::vector<Game::FollowData>{{.EffectHeroID = heroine, .HeroID = heroine}});
  const auto shown = [](Handle<GameObject> slot, const char* part) { return slot->FindChild(part)->IsActiveSelf(); };
  ASSERT_TRUE(shown(slots->t1, "showbg/show"));
  ASSERT_TRUE(shown(slots->t1, "headbg/head"));
  // The list still has one entry, only with heroine 0. The first slot is therefore reached and
  // emptied, while the second and third lie past the end and stay locked.
  FansMgr::_().HeroFollowListNtf(std::vector<Game::FollowData>{{.EffectHeroID = 0, .HeroID = 0}});
  EXPECT_FALSE(shown(slots->t1, "showbg/show")) << "the heroine who left";
  EXPECT_FALSE(shown(slots->t1, "headbg/head"));
  EXPECT_TRUE(shown(slots->t1, "select"));
  EXPECT_FALSE(shown(slots->t1, "unlock"));
  EXPECT_TRUE(shown(slots->t2, "unlock")) << "past the list";
  EXPECT_TRUE(shown(slots->t3, "unlock"));
}

TEST_F(CollectionScreens, AFollowSlotOfAHeroineNotOwnedKeepsWhatItShowed) {
  const Handle<FollowPanel> slots = ui->OpenWindow<FollowPanel>();
  test::StepFrames();
  const int heroine = store->GetAllHero().front()->HeroID;
  FansMgr::_().HeroFollowListNtf(std::vector<Game::FollowData>{{.EffectHeroID = heroine, .HeroID = heroine}});
  const int notOwned = 999'999;
  // Guards the premise: if the veteran did own this number, the checks below would say nothing
  // about a missing heroine.
  ASSERT_FALSE(store->GetHero(notOwned));
  FansMgr::_().HeroFollowListNtf(std::vector<Game::FollowData>{{.EffectHeroID = notOwned, .HeroID = notOwned}});
  // The pictures are still those of the first list, because the second names a heroine the store
  // cannot find. The slot counts as filled all the same, so its select mark stays off.
  EXPECT_TRUE(slots->t1->FindChild("showbg/show")->IsActiveSelf());
  EXPECT_TRUE(slots->t1->FindChild("headbg/head")->IsActiveSelf());
  EXPECT_FALSE(slots->t1->FindChild("select")->IsActiveSelf()) << "the slot is filled";
}

TEST_F(CollectionScreens, AStackOfChipsGoesByItsNeed) {
  const CardConfig* card = CardConfig::_()->GetData(20011);
  ASSERT_EQ(card->chipNeed, 20);
  // Of gives an empty result for an item that names no card, so this dereference is right only for
  // chip items such as 30011, the chips of card 20011.
  const auto chip = [&](int count) { return *CardChip::Of(std::make_shared<Item>(30011, count)); };
  EXPECT_FALSE(chip(12).CanCompose());
  // 12 of 20 chips give 12 / 20 = 0.6.
  EXPECT_FLOAT_EQ(chip(12).Progress(), 0.6f);
  EXPECT_EQ(chip(12).ProgressDes(), "12/20");
  EXPECT_TRUE(chip(20).CanCompose());
  // 45 / 20 would be 2.25, but progress stops at 1, so a bar drawn from it never overruns.
  EXPECT_FLOAT_EQ(chip(45).Progress(), 1);
  EXPECT_FALSE(CardChip::Of(std::make_shared<Item>(2, 5))) << "gold names no card";
  // Rarity first, then the larger stack.
  EXPECT_TRUE(CardChip::SortAll(*CardChip::Of(std::make_shared<Item>(30012, 1)), chip(30)));
  // Count decides only within the same rarity: 30 chips go before 12 of the same card, yet the
  // single chip of 30012 above goes before those 30.
  EXPECT_TRUE(CardChip::SortAll(chip(30), chip(12)));
}

TEST_F(CollectionScreens, ComposingFromTheListLeavesTheNewCardDisplaysMarkToItsOwnCheck) {
  const Handle<ComposePanel> panel = ui->OpenWindow<ComposePanel>();
  // Twenty chips are exactly what card 20011 needs, the smallest stack that can be composed.
  panel->chip = *CardChip::Of(std::make_shared<Item>(30011, 20));
  // Both starting values are tried, because with one alone a compose step that always wrote that
  // value would go unnoticed.
  for (const bool marked : {false, true}) {
    ComposeDisplay::isNew = marked;
    panel->OnCompose();
    EXPECT_EQ(ComposeDisplay::isNew, marked);
  }
}

TEST_F(CollectionScreens, TheNewCardNamesHerVoiceActorAsTheTableGaveIt) {
  // The table's name is already in the player's language; here it happens to be a key of the texts as well.
  const std::shared_ptr<Card> card = store->CardList().front();
  // A reference into the shared hero table, not a copy: the name changed on the next line is what
  // every reader of this heroine's row sees until it is put back.
  HeroConfig& hero = *card->config->HeroConf();
  const std::string name = std::exchange(hero.CVName, "story_hero_info");
  // The display takes its card from this static field, so it has to be set before the window
  // opens.
  ComposeDisplay::card = card;
  const Handle<ComposeDisplay> display = ui->OpenWindow<ComposeDisplay>();
  test::StepFrames(2);
  // Had the display looked the name up as a text key, the translated text would stand here instead
  // of the key.
  EXPECT_EQ(display->txtName->GetText(), "story_hero_info");
  // Puts the table's name back for whatever runs later in the same process. The check above is an
  // EXPECT, so a mismatch still reaches this line.
  hero.CVName = name;
}

TEST(FollowPanelMembers, ScriptsCanCallTheRedrawFromAFollowList) {
  const auto methods = engine::ClassOf<FollowPanel>().FindMethods("Fresh").methods;
  // Has to stop the test on failure, since the next line reads the first entry.
  ASSERT_EQ(methods.size(), 1u);
  EXPECT_TRUE(methods[0]->calling);
}

TEST(CollectionMembers, TheCompositionListsCellTheSkillTagsAndTheInheritancesChoiceGoByTheirOwnNames) {
  const engine::Class* cell = engine::FindClass("vorda::ComposePanel::CardView");
  ASSERT_TRUE(cell);
  // Compares addresses: the lookup by name must give the very same class object as the type does,
  // not one that merely looks alike.
  EXPECT_EQ(cell, &engine::ClassOf<ComposePanel::CardView>());
  // Three classes share the short name TagItem, so only the name with its outer class tells them
  // apart.
  for (const char* tag :
       {"vorda::CardSkill::TagItem", "vorda::CardSkillList::TagItem", "vorda::SkillTipsPanel::TagItem"}) {
    EXPECT_TRUE(engine::FindClass(tag)) << tag;
  }
  for (const char* shared : {"selectCard", "selectCardView"}) {
    const engine::Class::Member* field = engine::ClassOf<CardInherit>().FindField(shared);
    ASSERT_TRUE(field) << shared;
    // A static address means that there is one value for all instances, so every open window would
    // see the same selected card.
    EXPECT_TRUE(field->field->staticAddress) << shared << " is the whole window's";
  }
  EXPECT_TRUE(engine::ClassOf<CardInherit::CardView>().FindField("panel")) << "a choice finds its window by name";
}

TEST(CollectionMembers, TheRelationsPanelKeepsItsClickEffectsByCountAndItsAnimationByName) {
  const engine::Class& panel = engine::ClassOf<HeroRelationPanel>();
  for (const char* name : {"_ClickEffect", "group1", "group2", "group3", "group4"}) {
    const engine::Class::Member* field = panel.FindField(name);
    ASSERT_TRUE(field) << name;
    EXPECT_TRUE(field->field->staticAddress) << name << " is the class's";
  }
  // The key is the count, here 2, and the effects must come in this order. A missing key makes
  // at() throw, which fails the test.
  EXPECT_THAT(HeroRelationPanel::_ClickEffect.at(2),
              testing::ElementsAre("uieffect_herorelation_dianji01", "uieffect_herorelation_dianji03",
                                   "uieffect_herorelation_dianji04"));
  EXPECT_TRUE(panel.FindField("_anim"));
}

TEST(CollectionMembers, AChipStackIsDrawnByItsOwnFreshData) {
  EXPECT_EQ(engine::ClassOf<ChipView>().FindMethods("FreshData").methods.size(), 1u);
}

}  // namespace
}  // namespace vorda
