// The spa's slots as the server sends them, the proposals that the player makes, and the questions that the screens
// and the home base ask of them.
#include "features/spa/spa_mgr.h"

#include <gmock/gmock.h>

#include "design/cards/card_config.h"
#include "engine/anim/animator.h"
#include "engine/object/log.h"
#include "engine/object/reflection.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "features/spa/spa_choose_panel.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/hub/hon_jin_god.h"
#include "player/hero.h"
#include "support/courtyard.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/player.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using enum Game::CardHangOP;
using testing::ElementsAre;

constexpr int kAkari = 1;
constexpr int kYuna = 2;
constexpr int kMio = 3;
constexpr int kHour = 3600;

class Spa : public testing::Test {
 protected:
  /// A stay that began `ago` seconds before the server's present time.
  Game::HangData Stay(int heroID, int pos, int64_t ago, int maxTime = kHour) const {
    return {.HeroID = heroID, .Pos = pos, .HangStartTime = store->CurServerTime() - ago, .MaxHangTime = maxTime};
  }

  std::vector<int> Posts() const {
    std::vector<int> posts;
    for (const auto& [pos, slot] : spa->dicPosHand) posts.push_back(pos);
    return posts;
  }

  Game::CardHangOP StateAt(int pos) const { return spa->SlotAt(pos) ? spa->SlotAt(pos)->_op : HangOP_None; }

  void SetLimit(int slots) { store->_LimitData.MaxHang = slots; }

  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  Handle<SpaMgr> spa = SpaMgr::Instance();
  test::EventLog events{{"spa_red_point"}};
};

TEST_F(Spa, TheSnapshotReplacesTheSlotsAndAPushMergesTurningProposalsIntoStays) {
  spa->CacheHangData({Stay(kMio, 1203, 10)}, true);
  spa->CacheHangData({Stay(kAkari, 1201, 10), {.HeroID = 0, .Pos = 1202}}, false);
  EXPECT_THAT(Posts(), ElementsAre(1201)) << "the empty record makes no slot, and the older stay is gone";

  spa->Hang(kYuna, HangOP_Ready, 1202);
  const std::shared_ptr<SpaHangData> proposed = spa->SlotAt(1202);
  ASSERT_TRUE(proposed);
  EXPECT_EQ(proposed->_op, HangOP_Ready);
  spa->CacheHangData({Stay(kYuna, 1202, 0)}, true);
  EXPECT_EQ(spa->SlotAt(1202), proposed) << "the stay that the server began is the one proposed";
  EXPECT_EQ(proposed->_op, HangOP_Start);

  spa->CacheHangData({{.HeroID = -1, .Pos = 1201}}, true);
  EXPECT_EQ(StateAt(1201), HangOP_None) << "a slot that names no heroine is kept, and shows nothing";
  spa->CacheHangData({{.HeroID = 0, .Pos = 1201}}, true);
  EXPECT_THAT(Posts(), ElementsAre(1202));
  spa->HangRemove(kYuna);
  EXPECT_THAT(Posts(), ElementsAre());
  EXPECT_THAT(events.Take(), testing::SizeIs(6));
}

TEST_F(Spa, TheLoginsRefreshStampsTheStaysItStartsAndAPushClearsTheStamping) {
  spa->CacheHangData({Stay(kAkari, 1201, 10)}, false);
  ASSERT_TRUE(spa->m_CallBackUpdateHangData) << "the login's refresh keeps its callback";
  EXPECT_GT(spa->SlotAt(1201)->LocalStartTime, 0);
  spa->CacheHangData({Stay(kMio, 1203, 10)}, true);
  EXPECT_FALSE(spa->m_CallBackUpdateHangData) << "a push clears it";
  EXPECT_EQ(spa->SlotAt(1203)->LocalStartTime, 0) << "a stay that a push starts is not stamped";
}

/// The lines that the slots' billboards are told.
struct SlotLog : engine::Object {
  void OnLog(engine::LogLevel, std::string_view line) {
    if (line.find("UpdateSlot") != std::string_view::npos) lines.emplace_back(line);
  }
  std::vector<std::string> lines;
};

TEST_F(Spa, AnEmptyRecordSetsItsPostsBillboardToNoneWhetherOrNotThePostHeldASlot) {
  const engine::Owned<SlotLog> log = engine::MakeOwned<SlotLog>();
  engine::Log::Listeners().Add(Bind(log.get(), &SlotLog::OnLog));
  spa->CacheHangData({Stay(kAkari, 1201, 10), {.HeroID = 0, .Pos = 1202}}, false);
  spa->CacheHangData({{.HeroID = 0, .Pos = 1203}, {.HeroID = 0, .Pos = 1201}}, true);
  EXPECT_THAT(log->lines, ElementsAre(testing::HasSubstr("UpdateSlot 1202 Set HangOP_None"),
                                      testing::HasSubstr("UpdateSlot 1203 Set HangOP_None"),
                                      testing::HasSubstr("UpdateSlot 1201 Set HangOP_None")));
  EXPECT_THAT(Posts(), ElementsAre());
}

TEST_F(Spa, AStayCountsByTheServersClockUpToItsLimit) {
  // A stay that a push brought, which neither the login nor an answer of the player's own request timed.
  spa->CacheHangData({Stay(kMio, 1201, 100), Stay(kAkari, 1202, 3 * kHour), {.HeroID = kYuna, .Pos = 1203}}, true);
  EXPECT_EQ(spa->GetDuring(*spa->SlotAt(1201)), 100);
  EXPECT_EQ(spa->GetDuring(*spa->SlotAt(1202)), kHour);
  EXPECT_EQ(spa->GetDuring(*spa->SlotAt(1203)), 0) << "a stay without a start has not begun";
}

TEST_F(Spa, APostIsFreeInFillOrderWithinTheLimitAndAProposalTakesIt) {
  SetLimit(2);
  EXPECT_EQ(spa->GetFreePos(), 1201);
  spa->Hang(kAkari, HangOP_Ready, 1201);
  spa->CacheHangData({Stay(kMio, 1202, 10)}, true);
  EXPECT_EQ(spa->GetFreePos(), -1) << "a third post is there, beyond the limit";
  EXPECT_FALSE(spa->IsUnLock(1202)) << "the posts are those of the place last loaded, which is not the spa";
  spa->_HonJinTopology = HonJinTopology::spa;
  EXPECT_TRUE(spa->IsUnLock(1202));
  EXPECT_FALSE(spa->IsUnLock(1203));
  SetLimit(3);
  EXPECT_EQ(spa->GetFreePos(), 1203);
  EXPECT_TRUE(spa->IsUnLock(1203));
}

TEST_F(Spa, AHeroineInASlotOrProposedForOneIsNotFreeAndIsNotProposedTwice) {
  spa->Hang(kAkari, HangOP_Ready, 1201);
  std::string hint;
  EXPECT_TRUE(spa->IsRepeatHeroid(kAkari, hint));
  EXPECT_EQ(hint, "In the bath ");
  EXPECT_FALSE(HonJinGod::Instance()->IsEggPain(kAkari, hint));
  EXPECT_TRUE(HonJinGod::Instance()->IsEggPain(kYuna, hint));
  EXPECT_EQ(hint, "");

  spa->Hang(kAkari, HangOP_Ready, 1202);
  EXPECT_THAT(Posts(), ElementsAre(1201));
  // A second tap on her withdraws her.
  spa->Click(kAkari, spa->SlotAt(1201));
  EXPECT_THAT(Posts(), ElementsAre());
}

TEST_F(Spa, ATapOnAPostWithoutASlotDoesNothingAndLeavesTheLastReason) {
  spa->errmsg = "HangHonjinConfig No ID: 1_2_12";
  EXPECT_FALSE(spa->EnterPainting(1209));
  EXPECT_EQ(spa->errmsg, "HangHonjinConfig No ID: 1_2_12");
}

TEST_F(Spa, AFullSpaProposesNobody) {
  SetLimit(1);
  spa->CacheHangData({Stay(kMio, 1201, 10)}, true);
  spa->Hang_Up(kAkari);
  EXPECT_THAT(Posts(), ElementsAre(1201));
}

TEST_F(Spa, TheChoiceListsBathersFirstPadsToTenAndWalksTheSlotsByHeroine) {
  store->GetHero(kYuna)->Fatigue = 40;
  spa->Hang(kAkari, HangOP_Ready, 1202);
  spa->CacheHangData({Stay(kMio, 1201, 10)}, true);
  const std::vector<SpaCard> list = spa->GetSpaCardList();
  ASSERT_THAT(list, testing::SizeIs(SpaMgr::kListLength));
  EXPECT_EQ(list[0]._Heroid, kMio) << "a bather before a proposal";
  EXPECT_EQ(list[1]._Heroid, kAkari);
  EXPECT_EQ(list[1]._Pos, 1202);
  EXPECT_EQ(list[2]._LocalHangData, nullptr);
  EXPECT_EQ(list.back()._Heroid, -1);
  EXPECT_THAT(Posts(), ElementsAre(1202, 1201));
  // Of the heroines without a slot, the most tired comes first, before those of lower favor.
  EXPECT_EQ(list[2]._Heroid, kYuna);
}

TEST_F(Spa, TheMapHintsAtAStayThatIsOverOrAFreeSlotButNotWhileTheSpaIsClosed) {
  SetLimit(1);
  spa->CacheHangData({Stay(kMio, 1201, 10)}, false);
  EXPECT_FALSE(spa->IsNeedFinishSpa());
  spa->CacheHangData({Stay(kMio, 1201, 2 * kHour)}, false);
  EXPECT_TRUE(spa->IsNeedFinishSpa());

  // Each heroine is away, or in a state that the server has added since: only the latter may bathe.
  SetLimit(2);
  spa->CacheHangData({Stay(kMio, 1201, 10)}, false);
  for (const auto& hero : store->GetAllHero()) hero->HeroState = Game::HeroState::HeroState_Travel;
  EXPECT_FALSE(spa->IsNeedFinishSpa());
  store->GetHero(kYuna)->HeroState = static_cast<Game::HeroState>(5);
  EXPECT_TRUE(spa->IsNeedFinishSpa());

  store = test::LogInAs(test::SampleSnapshot("newcomer"));
  spa->CacheHangData({Stay(kAkari, 1201, 2 * kHour)}, false);
  EXPECT_FALSE(spa->IsNeedFinishSpa()) << "the spa opens at level 3";
}

TEST_F(Spa, TheLeaveEstimateCountsWholeIntervalsRaisedByTheSpasRatio) {
  const std::shared_ptr<Hero> mio = store->GetHero(kMio);
  ASSERT_TRUE(mio && mio->UnlockSpa());
  // One fatigue an interval of 60 s, raised by a fifth.
  EXPECT_EQ(SpaChoosePanel::FatigueRecover(mio.get(), 59), 0);
  EXPECT_EQ(SpaChoosePanel::FatigueRecover(mio.get(), 180), 3);
  EXPECT_EQ(SpaChoosePanel::FatigueRecover(mio.get(), 600), 12);
  mio->SetUnlockSpa(false);
  EXPECT_EQ(SpaChoosePanel::FatigueRecover(mio.get(), 600), 0);
}

// A second hint while the first still shows changes its words; its box pops only as it comes. Each hint plays the
// state its box is entering, and outside a transition that is none, which the animator reports.
TEST_F(Spa, AHintOverAHintShownChangesItsWordsWithoutPoppingAgain) {
  test::StartUi();
  const Handle<SpaChoosePanel> panel = CBGameUIManager::Instance()->OpenWindow<SpaChoosePanel>();
  ASSERT_TRUE(panel);
  test::StepFrames();
  test::ExpectError("hint has no state \"0\"");
  panel->FullHint("first");
  test::StepSeconds(0.5f);
  ASSERT_TRUE(panel->_Animator);
  const float shown = panel->_Animator->CurrentState(0).normalizedTime;
  ASSERT_GT(shown, 1);
  panel->FullHint("second");
  EXPECT_EQ(panel->FullText->Text(), "second");
  EXPECT_GE(panel->_Animator->CurrentState(0).normalizedTime, shown);
}

// A row's fatigue is a gauge whose value is her share of her cap, with its count, fill and drop inside it; its debug
// line never shows.
TEST_F(Spa, ARowsFatigueIsAGaugeWithItsPartsAndItsDebugLineHidden) {
  test::StartUi();
  const Handle<SpaChoosePanel> panel = CBGameUIManager::Instance()->OpenWindow<SpaChoosePanel>();
  ASSERT_TRUE(panel);
  test::StepFrames();
  int rows = 0;
  for (const auto& cell : panel->gridHero->GetItemList()) {
    if (!cell->HasData() || cell->Data()._Heroid == -1) continue;
    const std::shared_ptr<Hero> hero = store->GetHero(cell->Data()._Heroid);
    ASSERT_TRUE(hero);
    const Handle<Transform> row = cell->Source()->GetTransform();
    const Handle<Transform> bar = row->Find("pilaodu");
    ASSERT_TRUE(bar);
    const Handle<engine::Slider> gauge = bar->GetComponent<engine::Slider>();
    ASSERT_TRUE(gauge) << "a slider on the bar";
    EXPECT_FALSE(gauge->Interactable());
    EXPECT_FLOAT_EQ(gauge->Value(), static_cast<float>(hero->Fatigue) / hero->FatigueMax);
    for (const char* part : {"textvalue", "Fill Area/Fill", "lv"}) EXPECT_TRUE(bar->Find(part)) << part;
    const Handle<Transform> count = bar->Find("textvalue");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->GetComponent<engine::Text>()->GetText(),
              std::to_string(hero->Fatigue) + "/" + std::to_string(hero->FatigueMax));
    const Handle<Transform> debug = row->Find("debug");
    ASSERT_TRUE(debug);
    EXPECT_FALSE(debug->GetGameObject()->IsActiveSelf());
    ++rows;
  }
  EXPECT_GT(rows, 0);
}

// A script draws a row of the choice anew for a slot and a card by the row's own name for it.
TEST(SpaChoice, ARowIsDrawnForASlotByRefresh) {
  const auto members = engine::ClassOf<SpaChoosePanel::SpaChooseView>().FindMethods("Refresh").methods;
  EXPECT_TRUE(std::ranges::any_of(members, [](const auto* method) { return method->Parameters().size() == 2; }));
}

// The chibi is handed along with her post and her id, as scripts that call it by name pass it.
TEST(SpaScene, TheStatusOfASlotIsFreshenedWithItsChibi) {
  const auto members = engine::ClassOf<SpaMgr>().FindMethods("FreshStatus").methods;
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members.front()->Parameters().size(), 3u);
}

// A chibi whose stay is over is made dizzy at her spawn and again by the choice screen's cell: the second time only
// names the idle that she already plays, so her sway goes on where it is instead of starting over.
TEST(SpaScene, ADizzyChibiMadeDizzyAgainKeepsHerSwayGoing) {
  ASSERT_TRUE(test::EnterCourtyard());
  std::string errcode;
  const Handle<SDAgent> chibi = HonJinGod::Instance()->LoadShinjuku(103, HonJinTopology::honjin, errcode);
  ASSERT_TRUE(chibi) << errcode;
  chibi->Birth();
  const Handle<SDSpineAnimationController> controller = chibi->AnimationController();
  SpaMgr::Dizzy(chibi);
  ASSERT_TRUE(test::StepUntil([&] { return controller->CurrentIdleName() == SpaMgr::kDizzyIdle; }, 1));
  EXPECT_EQ(controller->EditorIdleName, SpaMgr::kDizzyIdle);
  test::StepSeconds(0.5f);
  const engine::TrackEntryPtr sway = controller->GetSkeleton()->GetState()->GetCurrent(0);
  ASSERT_TRUE(sway);
  const float swayed = sway->trackTime;

  SpaMgr::Dizzy(chibi);
  test::StepFrames(1);
  EXPECT_EQ(controller->GetSkeleton()->GetState()->GetCurrent(0).get(), sway.get()) << "the same loop";
  EXPECT_GT(sway->trackTime, swayed);
}

// A script may replace any of the steps of a stay's end by its name.
TEST(SpaSteps, AreMembersThatScriptsFindByName) {
  for (const char* step : {"ShowPainting", "ShowCardPaintingCallback", "DelayEnterStory", "EnterStory", "FavorShow",
                           "StoryCompleteDelegate", "StoryCloseDelegate", "RealDn", "StoryFinish", "FavorUp", "Done"}) {
    EXPECT_FALSE(engine::ClassOf<SpaMgr>().FindMethods(step).methods.empty()) << step;
  }
}

TEST_F(Spa, ALeavingAnsweredOnceTheLoginEmptiedHerBathTellsThatStayOnceAndNoOther) {
  test::StartUi();
  const auto told = [&] { return std::exchange(spa->_finishData, std::nullopt).has_value(); };
  const Game::HangFinishData mio{.HeroID = kMio, .AddFavor = 60, .HangTime = 1200};
  spa->NWDnCallBack(mio);
  EXPECT_FALSE(told()) << "a leaving that nobody asked for";

  spa->CacheHangData({Stay(kMio, 1201, kHour)}, false);
  spa->NWDn(spa->SlotAt(1201)->_hd);
  spa->CacheHangData({}, false);  // the reconnect's login: her stay is over
  spa->NWDnCallBack(mio);
  ASSERT_TRUE(spa->_hangData);
  EXPECT_EQ(spa->_hangData->HeroID, kMio);
  EXPECT_EQ(spa->_hangData->Pos, 1201);
  EXPECT_TRUE(told());
  spa->NWDnCallBack(mio);
  EXPECT_FALSE(told()) << "the same answer again";

  spa->CacheHangData({Stay(kMio, 1201, kHour)}, false);
  spa->NWDn(spa->SlotAt(1201)->_hd);
  spa->CacheHangData({}, false);
  spa->NWDnCallBack({.HeroID = kYuna, .AddFavor = 5, .HangTime = 1200});
  EXPECT_FALSE(told()) << "another heroine's leaving";
}

TEST(SpaMembers, TheLeavingDialogsButtonsAreHandedTheClick) {
  for (const char* name : {"onCloseExitClick", "onExitClick", "onCancelExitClick"}) {
    const auto handlers = engine::ClassOf<SpaChoosePanel>().FindMethods(name).methods;
    EXPECT_TRUE(std::ranges::any_of(handlers, [](const engine::Method* m) { return m->Parameters().size() == 1; }))
        << name;
  }
}

}  // namespace
}  // namespace vorda
