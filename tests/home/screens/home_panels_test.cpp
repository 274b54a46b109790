// The home task's offer, the delegation screen and the side-story chooser, over the sample inn.
#include <gmock/gmock.h>

#include "core/objects/hierarchy.h"
#include "design/cards/card_config.h"
#include "design/home/gaiden_configs.h"
#include "design/home/task_configs.h"
#include "engine/object/reflection.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "home/gaiden/honjin_gaiden_panel.h"
#include "home/incidents/red_alert.h"
#include "home/screens/hon_jin_journal_panel.h"
#include "home/screens/honjin_dele_panel.h"
#include "home/screens/honjin_task_panel.h"
#include "player/hero.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/tables.h"
#include "support/ui.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class HomePanels : public testing::Test {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

/// The item ids in the five slots of the offer, 0 for an empty one.
std::vector<int> Slots(const HonjinTaskPanel& panel) {
  std::vector<int> items;
  for (const Handle<GameObject> slot : {panel.saward1, panel.saward2, panel.saward3, panel.saward4, panel.saward5}) {
    const std::vector<Handle<Transform>> children = slot->GetTransform()->Children();
    if (children.empty()) {
      items.push_back(0);
      continue;
    }
    // The widget is named "<slot>-Item-<item id>".
    const std::string& name = children.front()->GetGameObject()->Name();
    items.push_back(std::stoi(name.substr(name.rfind('-') + 1)));
  }
  return items;
}

TEST_F(HomePanels, TheOfferShowsTheFavourFirstThenTheItemsThatFitAndForgetsAnEarlierTasksRewards) {
  test::ProvideRows("Task",
                    "TaskID,HID,TaskType,AwardID,AwardFavorKind,FatigueCost,ActivityAdd,HonjinTaskAplly\n"
                    "901,1,1,91,7,250,4,home_task_accept\n"
                    "902,1,2,92,0,0,0,home_task_accept\n");
  test::ProvideRows("TaskAward",
                    "AwardID,ItemID,Num,InviteExItemID,InviteExNum\n"
                    "91,2|3|7|11|12|14,1|1|1|1|1|1,nil,nil\n"
                    "92,2,5,3,5\n");
  test::ProvideRows("TaskAwardFavor", "Kind,Level,AddFavor\n7,20,15\n");
  test::ProvideRows("TaskFinish", "FinishID,EventID\n902,0\n");
  TaskConfig::InitOrReset(true);
  TaskAwardConfig::InitOrReset(true);
  TaskAwardFavorConfig::InitOrReset(true);
  TaskFinishConfig::InitOrReset(true);

  const Handle<HonjinTaskPanel> offer = ui->OpenWindow<HonjinTaskPanel>();
  int accepted = 0;
  offer->Fresh(
      901, [&] { ++accepted; }, nullptr);
  EXPECT_EQ(offer->cost->GetText(), "-2");
  EXPECT_EQ(offer->actadd->GetText(), "+4");
  EXPECT_THAT(Slots(*offer), ElementsAre(10, 2, 3, 7, 11));
  EXPECT_TRUE(offer->tasktype->GetSprite()) << "a task without a finish row shows a blank icon";

  // A task of the second type gives its ordinary items even to a heroine whose invitation is open.
  store->GetHero(1)->SetUnlockInviteEx(true);
  // Its finish row is of no kind with an icon: the load of the empty name fails, and the icon has no picture.
  test::ExpectError("不合法的asset path []");
  offer->Fresh(902, nullptr, nullptr);
  EXPECT_FALSE(offer->tasktype->GetSprite());
  test::StepFrames(1);
  EXPECT_THAT(Slots(*offer), ElementsAre(2, 0, 0, 0, 0));

  offer->Fresh(
      901, [&] { ++accepted; }, nullptr);
  test::TapOn(offer->Aplly->GetRectTransform());
  test::StepFrames(2);
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(ui->GetPanel("HonjinTaskPanel"));
}

TEST_F(HomePanels, TheDelegationScreenSendsNoHandOverWithoutADelegationAndResumesTheBaseWhenItCloses) {
  const Handle<HonjinDelePanel> notice = ui->OpenWindow<HonjinDelePanel>();
  notice->ShowTargetTask(104);
  EXPECT_EQ(notice->isgivecontent->GetText(), "Akari had a note for Mio.");
  EXPECT_FALSE(notice->btnok->Source()->IsActiveSelf());
  int closed = 0;
  notice->_awardclose = [&] { ++closed; };
  notice->Ongive();
  test::StepFrames(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ui->GetPanel("HonjinDelePanel"));

  // The done tip stands a moment, then the screen closes by itself.
  const Handle<HonjinDelePanel> done = ui->OpenWindow<HonjinDelePanel>();
  done->ShowAward([&] { ++closed; });
  test::StepSeconds(1.2f);
  EXPECT_TRUE(ui->GetPanel("HonjinDelePanel"));
  test::StepSeconds(0.3f);
  EXPECT_FALSE(ui->GetPanel("HonjinDelePanel"));
  EXPECT_EQ(closed, 2);
}

TEST(HomePanelMembers, ScriptsCloseTheDelegationScreenLaterByItsDelayedCloseWithTheSecondsAlone) {
  const auto delayed = engine::ClassOf<HonjinDelePanel>().FindMethods("DelayDone").methods;
  ASSERT_EQ(delayed.size(), 1u);
  EXPECT_FALSE(delayed[0]->Is(engine::Method::kStatic));
  EXPECT_EQ(delayed[0]->Parameters().size(), 1u);
}

TEST(HomePanelMembers, ScriptsReachTheJournalsColoursOnThePanelAndOnEachCell) {
  for (const auto& [type, name] : {std::pair{&engine::ClassOf<HonJinJournalPanel>(), "nousecolor"},
                                   {&engine::ClassOf<HonJinJournalPanel>(), "usecolor"},
                                   {&engine::ClassOf<HonJinJournalPanel::LogView>(), "titlecolro"}}) {
    const engine::Class::Member* colour = type->FindField(name);
    ASSERT_TRUE(colour) << name;
    EXPECT_FALSE(colour->field->staticAddress) << name << " is set at construction, one per object";
  }
}

TEST(HomePanelMembers, ScriptsOrderTheChoosersEntriesByTheirCompareTo) {
  const auto compare = engine::ClassOf<HonjinGaidenPanel::GaidData>().FindMethods("CompareTo").methods;
  ASSERT_EQ(compare.size(), 1u);
  EXPECT_EQ(compare[0]->Parameters().size(), 1u);
}

TEST(HomePanelMembers, ScriptsReachTheFatigueColoursOfEachChoosersCell) {
  for (const char* name : {"greencolor", "yellowcolor", "redcolor"}) {
    const engine::Class::Member* colour = engine::ClassOf<HonjinGaidenPanel::ViewGaiden>().FindField(name);
    ASSERT_TRUE(colour) << name;
    EXPECT_FALSE(colour->field->staticAddress) << name << " is the cell's own";
  }
}

/// Akari twice, Yuna busy with a task, Mio finished with hers, Shion away from the inn: the chooser of side story 8.
/// Gives the places of the inn.
std::vector<Game::HonjinDate> GiveSideStoryEightItsPlaces(PlayerResources& store) {
  test::ProvideRows("HonjinGaiden",
                    "ID,SeriesID,ActivityAdd,NPCActivityAdd,NpcHonjinID,FinishHonjinID,Title\n"
                    "8,1,3,9,101,203|303|603|101,errand_sweep\n");
  HonjinGaidenConfig::InitOrReset(true);
  const std::vector<Game::HonjinDate> places{{.HonjinID = 101, .HonjinArea = 1, .HonjinPost = 101},
                                             {.HonjinID = 203, .HonjinArea = 1, .HonjinPost = 203},
                                             {.HonjinID = 303, .HonjinState = 2, .HonjinArea = 1, .HonjinPost = 303}};
  const std::vector<Game::HonjinFinishedDate> none;
  const std::vector<Game::HonjinTaskData> tasks;
  RedAlert::_().HonJinData(&places, &none, &tasks);
  RedAlert::_().HonjinDataReal();
  store.GetHero(1)->GaidenActivityAdd = 0.5f;
  store.GetHero(3)->Fatigue = 80;
  store.GetHero(1)->Fatigue = 40;
  return places;
}

TEST_F(HomePanels, TheChooserListsOwnedHeroinesOncePerListingTheRestedAndFreeFirst) {
  const std::vector<Game::HonjinDate> places = GiveSideStoryEightItsPlaces(*store);
  const std::vector<Game::HonjinFinishedDate> none;
  const std::vector<Game::HonjinTaskData> tasks;
  const Handle<HonjinGaidenPanel> chooser = ui->OpenWindow<HonjinGaidenPanel>();
  chooser->RefreshAll(8, 1);
  std::vector<int> heroes;
  std::vector<std::string> states;
  for (int i = 0; i < chooser->gridCard->dataList.Count(); ++i) {
    const auto entry = *chooser->gridCard->dataList.At(i);
    heroes.push_back(entry->_cc->HeroId);
    states.push_back(!entry->isInHJ ? "away" : entry->isBusying ? "busy" : "free");
  }
  EXPECT_THAT(heroes, ElementsAre(3, 1, 1, 2, 6));
  EXPECT_THAT(states, ElementsAre("free", "free", "free", "busy", "away"));
  EXPECT_FALSE(chooser->EmptyHint->IsActiveSelf());
  // The entries compare as they are listed: the rested first, the busy after the free, the away last.
  const auto& free = **chooser->gridCard->dataList.At(0);
  const auto& busy = **chooser->gridCard->dataList.At(3);
  EXPECT_LT(free.CompareTo(busy), 0);
  EXPECT_GT(busy.CompareTo(free), 0);
  EXPECT_EQ(busy.CompareTo(busy), 0);

  // Akari's gain is raised by her own bonus: 3 x 1.5 + 0.5 gives 5.
  test::StepFrames(1);
  chooser->onClick(chooser->gridCard->GetItem(1));
  EXPECT_EQ(chooser->txtActivityAdd->GetText(), "+5");
  EXPECT_EQ(chooser->txtFatigueCost->GetText(), "-0");

  // A side story without candidates shows the note; filling the panel never takes it down again.
  chooser->RefreshAll(99, 1);
  EXPECT_TRUE(chooser->EmptyHint->IsActiveSelf());
  chooser->RefreshAll(8, 1);
  EXPECT_TRUE(chooser->EmptyHint->IsActiveSelf());

  // Shion comes home: the cells are filled anew, and each takes taps exactly when its heroine could go.
  std::vector<Game::HonjinDate> later = places;
  later.push_back({.HonjinID = 601, .HonjinArea = 1, .HonjinPost = 601});
  RedAlert::_().HonJinData(&later, &none, &tasks);
  RedAlert::_().HonjinDataReal();
  chooser->RefreshAll(8, 1);
  test::StepFrames(1);
  states.clear();
  for (int i = 0; i < chooser->gridCard->dataList.Count(); ++i) {
    const auto entry = *chooser->gridCard->dataList.At(i);
    const bool free = entry->isInHJ && !entry->isBusying && !entry->isLow;
    states.push_back(free ? "free" : "busy");
    chooser->txtActivityAdd->SetText("?");
    chooser->gridCard->GetItem(i)->btnIcon->GetButton()->onClick.Raise();
    EXPECT_EQ(chooser->txtActivityAdd->GetText() != "?", free) << "cell " << i;
  }
  EXPECT_THAT(states, ElementsAre("free", "free", "free", "free", "busy"));
}

// A script's CompareTo may answer anything, even at random: the chooser still lists every entry once.
TEST_F(HomePanels, TheChooserListsEveryEntryWhateverAScriptsCompareToAnswers) {
  GiveSideStoryEightItsPlaces(*store);
  VordaLua::DoString(
      "hotfix(vorda.GaidData, 'CompareTo', function(self, other) "
      "return other._cc.HeroId % 2 == 0 and math.random(-1, 1) or -1 end)");
  const Handle<HonjinGaidenPanel> chooser = ui->OpenWindow<HonjinGaidenPanel>();
  for (int i = 0; i < 200; ++i) {
    chooser->RefreshAll(8, 1);
    std::vector<int> heroes;
    for (int j = 0; j < chooser->gridCard->dataList.Count(); ++j)
      heroes.push_back((*chooser->gridCard->dataList.At(j))->_cc->HeroId);
    ASSERT_THAT(heroes, UnorderedElementsAre(3, 1, 1, 2, 6)) << i;
  }
  VordaLua::DoString("hotfix(vorda.GaidData, 'CompareTo', nil)");
}

}  // namespace
}  // namespace vorda
