/*
 * Drives the battle result screen on a started UI with a sample player signed in, and reads the
 * outcome off the objects and texts it shows. Data flows one way: a test writes the battle's
 * outcome and the experience records to the stage manager, or drops to the player's store, and
 * then shows the panel, which picks them up from there. Some tests leave the animator running,
 * step frames and tap through the panel's states. Others stop the animator and call the experience
 * section's methods themselves, in a fixed order: fill, start a count, then skip it or wait until
 * it reports that it is done.
 */
#include "battle/result/finish_panel.h"

#include <gmock/gmock.h>

#include <limits>

#include "battle/lineup/lineup_panel_model.h"
#include "battle/result/finish_panel_level_up.h"
#include "battle/result/finish_panel_reward.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/team_prefs.h"
#include "core/time/util_time.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/stages/stage_config.h"
#include "engine/anim/animator.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/render/effects/blur_effect.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/card.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/dialogs/level_up_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_animator_base.h"

namespace vorda {
namespace {

constexpr int kFirstStage = 101;
/// The veteran's team of three cards.
constexpr int kTeam = 1;
constexpr int kGold = 2;
constexpr int kStamina = 4;
constexpr int kWeapon = 40011;
// The pool of surplus experience is held as an item, so its size is read with GetItemCount and set
// with RefreshItem under this ID.
constexpr int kExpPool = 14;
/// A stage that lends a card to the team.
constexpr int kLentCardStage = 7001;
/// A card of the veteran's outside her team.
constexpr int kSpareCard = 7;

using Drop = FinishPanelReward::DropItem;

// GoogleTest builds a new fixture for each test, so the handles below start afresh. Statics such
// as StageManager::walkID are not part of it, and a test that changes one has to think of the
// tests after it.
class FinishPanelTest : public testing::Test {
 protected:
  // Runs after the member initializers, so the UI and the player already exist. The manager's
  // component is added before Instance() is asked for, and the team is chosen here because
  // curTeam() follows TeamID: tests index its three cards without choosing a team themselves.
  void SetUp() override {
    engine::GameObject::Create("StageManager")->AddComponent<StageManager>();
    stage = StageManager::Instance();
    stage->_StageID = kFirstStage;
    TeamPrefs::_()->TeamID = kTeam;
  }

  /// Opens the panel after a battle with that result, centred on a heroine who is not there.
  Handle<FinishPanel> Open(Game::PvEBattleResult result) {
    // The result must be on the stage before Show, which is handed nothing but the heroine; the
    // panel finds the outcome there.
    stage->_PVEResult = std::move(result);
    const Handle<FinishPanel> panel = FinishPanel::Show(7);
    test::StepFrames();
    return panel;
  }

  /// A panel whose clips stand still, so that only the test drives its experience section.
  Handle<FinishPanel> FrozenPanel() {
    const Handle<FinishPanel> panel = FinishPanel::Show(0);
    // The animator stops before the first frame is stepped, so no clip gets to start a count or
    // change the state. A test that needs a result or experience records has to put them on the
    // stage before it calls this.
    panel->_Animator->SetEnabled(false);
    test::StepFrames();
    return panel;
  }

  /// Taps on the tap area whenever it shows, until the exits show.
  bool ReachExits(Handle<FinishPanel> panel) {
    // The exits are one group, reached as the parent of the home button. Their visibility is
    // judged in the hierarchy, so a group that is active under a hidden ancestor does not count as
    // shown.
    const Handle<GameObject> exits = panel->backHome->Source()->GetTransform()->Parent()->GetGameObject();
    // The tap is part of the polled condition, so one call passes through several screens that ask
    // for a tap, such as the stars and then the cards. The result is false if the exits stay away
    // until the limit, which is why callers assert it.
    return test::StepUntil(
        [&] {
          if (panel->anyClick->Source()->IsActiveInHierarchy()) test::TapOn(panel->anyClick->GetRectTransform());
          return exits->IsActiveInHierarchy();
        },
        20);
  }

  // Members are initialized in the order of their declaration: the UI starts first, then the
  // player logs in. Keep that order when adding a field that depends on either.
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  // Empty until SetUp has added the component, so no other member's initializer may use it.
  Handle<StageManager> stage;
};

TEST_F(FinishPanelTest, DropsStackByItemWhileEveryWeaponKeepsItsOwnCell) {
  // Gold comes twice with another item between, and the two weapons share an ItemID but differ in
  // ItemUID, so that both merging and keeping apart are put to the test in one list.
  const std::vector<Game::ItemData> drops{{.ItemID = kGold, .Count = 3},
                                          {.ItemID = kWeapon, .ItemUID = 11, .Count = 1},
                                          {.ItemID = kStamina, .Count = 1},
                                          {.ItemID = kGold, .Count = 2},
                                          {.ItemID = kWeapon, .ItemUID = 12, .Count = 1}};
  // Gold's 3 and 2 become 5 at the place of the first of them, so the order is that of first
  // appearance. The weapons keep their UIDs 11 and 12 and a count of 1, and carry the flag that
  // the stacked items lack.
  EXPECT_THAT(FinishPanelReward::MergeDrops(drops),
              testing::ElementsAre(Drop{kGold, 5, 0, false}, Drop{kWeapon, 1, 11, true}, Drop{kStamina, 1, 0, false},
                                   Drop{kWeapon, 1, 12, true}));
  // Counts of one item whose sum passes the largest number stop there, where they wrapped to a negative count.
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  // Twice 2147483647 is 4294967294, more than an int32_t holds, so the sum has to be limited
  // before it is stored.
  EXPECT_THAT(FinishPanelReward::MergeDrops({{.ItemID = kGold, .Count = kMost}, {.ItemID = kGold, .Count = kMost}}),
              testing::ElementsAre(Drop{kGold, kMost, 0, false}));
}

TEST_F(FinishPanelTest, AWinWithoutNewStarsLeadsByOneTapToTheCardsTheDropsAndTheExits) {
  store->DropList = {{.ItemID = kGold, .Count = 150}, {.ItemID = kStamina, .Count = 2}};
  // The star is earned but not marked IsNew, and that is what keeps the star screen away: the
  // first tap is offered when the state is already ShowChara.
  const Handle<FinishPanel> panel = Open({.Result = true, .StageID = kFirstStage, .StarAward = {{.OK = true}}});
  // The sequence starts even when the drawn heroine is not in the team.
  ASSERT_TRUE(test::StepUntil([&] { return panel->anyClick->Source()->IsActiveInHierarchy(); }, 10));
  EXPECT_EQ(panel->State(), FinishPanel::PlayState::ShowChara);
  EXPECT_FALSE(panel->tips->IsActiveSelf()) << "no defeat tips after a win";
  ASSERT_TRUE(ReachExits(panel));
  const Handle<FinishPanelReward> reward = panel->accounts->GetComponent<FinishPanelReward>();
  ASSERT_EQ(reward->DropCells().size(), 2u);
  // Checks the second cell and not the first, since the offset between cells shows only from the
  // second one on.
  EXPECT_EQ(reward->DropCells()[1]->LocalPosition(), Vector3(150, -50, 1));
  // Compared with nullopt and not with an empty list: a list that was emptied but is still present
  // would fail here.
  EXPECT_EQ(store->DropList, std::nullopt) << "the screen takes the drops";
  EXPECT_EQ(store->FirstWinDropList, std::nullopt);
}

// The first-clear rewards glow by the clip of the rewards' own view; the panel's "playRewards" does nothing.
TEST_F(FinishPanelTest, TheFirstClearRewardsGlowByTheirOwnClipAlone) {
  // The same battle is shown twice, with the clip of the rewards' view running and then stopped,
  // while the panel's own animator runs in both rounds. A glow in the second round would have to
  // come from the panel.
  for (const bool ownClip : {true, false}) {
    // Set inside the loop, so that the second round does not depend on what the first screen left
    // in the store.
    store->FirstWinDropList = {{.ItemID = kGold, .Count = 50}};
    store->_FirstReward = true;
    const Handle<FinishPanel> panel = Open({.Result = true, .StageID = kFirstStage, .StarAward = {{.OK = true}}});
    const Handle<FinishPanelReward> reward = panel->accounts->GetComponent<FinishPanelReward>();
    // Switched after the panel exists but before the tap that leads to the rewards, so the clip is
    // already stopped when they appear.
    reward->GetGameObject()->GetComponent<engine::Animator>()->SetEnabled(ownClip);
    ASSERT_TRUE(ReachExits(panel)) << ownClip;
    // The exits may show before the clip has reached the glow; these frames give it time, and in
    // the second round they give a wrong glow time to appear.
    test::StepFrames(10);
    ASSERT_EQ(reward->FirstRewardCells().size(), 1u) << ownClip;
    // The glow stands at a hundred times its size.
    const auto glows = [](const Handle<Transform> image) {
      return std::ranges::any_of(image->Children(), [](Handle<Transform> c) { return c->LocalScale().x == 100; });
    };
    EXPECT_EQ(glows(reward->FirstRewardCells()[0]->Find("Image")), ownClip);
    // The window is closed and frames are stepped before the next round, so that its Show does not
    // meet the panel whose clip was switched.
    ui->CloseWindow("FinishPanel");
    test::StepFrames(2);
  }
}

TEST_F(FinishPanelTest, TheRewardsViewTakesItsBackButtonAndItsExitsFromItsChildren) {
  // The children are made before AccountsCell is added, and no frame is stepped before the checks.
  // The cell therefore has to find them by name while it is being added; a lookup put off to a
  // later frame would fail this test.
  const Handle<GameObject> view = engine::GameObject::Create<RectTransform>("accounts");
  const Handle<GameObject> back = engine::GameObject::Create<RectTransform>("backSelected", view->GetTransform());
  const Handle<GameObject> exits = engine::GameObject::Create<RectTransform>("ButtonGroup", view->GetTransform());
  const Handle<AccountsCell> cell = view->AddComponent<AccountsCell>();
  EXPECT_EQ(cell->backSelected, back);
  EXPECT_FALSE(exits->IsActiveSelf()) << "the exits wait for the rewards";
}

TEST_F(FinishPanelTest, ScriptsReadTheRewardSectionThatTheRewardsViewTook) {
  const Handle<FinishPanel> panel = Open({.Result = true, .StageID = kFirstStage, .StarAward = {{.OK = true}}});
  ASSERT_TRUE(ReachExits(panel));
  // The script gets the rewards' view itself and reads the section as a field of it, so the
  // field's name is part of what scripts rely on: renaming it breaks them without a compile error
  // here.
  VordaLua::Globals().Set("accounts", panel->accounts);
  const auto read = VordaLua::DoString("return accounts._FinishPanelReward");
  // at(0) needs a value to be there, so an empty answer from the script ends the test first.
  ASSERT_FALSE(read.empty());
  EXPECT_EQ(read.at(0).As<Handle<FinishPanelReward>>(), panel->accounts->GetComponent<FinishPanelReward>());
  // Two null handles would have compared equal above; this makes sure that the section exists.
  EXPECT_TRUE(panel->accounts->GetComponent<FinishPanelReward>());
}

TEST_F(FinishPanelTest, TheFirstRiseOfFavorIsAnnouncedOnceTheCardsHaveTheirExperience) {
  const int heroID = TeamPrefs::_()->curTeam()->heroList.front()->config->HeroId;
  // Both records name the same heroine. The first goes from 3 to 3 and is no rise, so the notice
  // has to pass over it and take its text from the second, which goes from 3 to 4.
  const Handle<FinishPanel> panel = Open(
      {.Result = true,
       .StageID = kFirstStage,
       .StarAward = {{.OK = true}},
       .Favors = {{.HeroID = heroID, .OldLevel = 3, .NewLevel = 3}, {.HeroID = heroID, .OldLevel = 3, .NewLevel = 4}}});
  ASSERT_TRUE(ReachExits(panel));
  // The notice is not tied to the moment the exits show, so it gets a wait of its own.
  ASSERT_TRUE(test::StepUntil([&] { return ui->GetPanel("HeroFavorLvUpNotificationPanel") != nullptr; }, 10));
  const auto notice = ui->GetPanel("HeroFavorLvUpNotificationPanel");
  const auto text = test::Find<engine::Text>(notice->Source(), "notice/txtNotice");
  EXPECT_THAT(text->GetText(), testing::HasSubstr("favor level 4"));
}

TEST_F(FinishPanelTest, ADefeatShowsItsTitleAndTheTipOfTheChaptersPlayType) {
  const Handle<FinishPanel> panel = Open({.Result = false, .StageID = kFirstStage});
  // The tips stay hidden after a win, as another test checks, so their activity alone tells that
  // the defeat's branch was taken.
  ASSERT_TRUE(test::StepUntil([&] { return panel->tips->IsActiveSelf(); }, 10));
  EXPECT_EQ(panel->txtTipsTitle->GetText(), "The lantern went out");
  EXPECT_TRUE(ReachExits(panel)) << "a defeat has its exits too";
}

TEST_F(FinishPanelTest, NewStarsOpenTheStarScreenWhoseTapLeadsOnToTheCards) {
  // One star marked IsNew is enough to open the star screen; the second is not earned and the
  // third was earned before.
  const Handle<FinishPanel> panel =
      Open({.Result = true, .StageID = kFirstStage, .StarAward = {{.OK = true, .IsNew = true}, {}, {.OK = true}}});
  ASSERT_TRUE(test::StepUntil([&] { return panel->State() == FinishPanel::PlayState::ShowStar; }, 10));
  // This passes two taps, one that closes the stars and one on the card screen. Reaching the exits
  // does not change the state, which still reads ShowChara below.
  EXPECT_TRUE(ReachExits(panel));
  EXPECT_EQ(panel->State(), FinishPanel::PlayState::ShowChara);
}

// The star screen's bursts come together, so that none offers the tap again once it is taken: a tap after its closing
// would replay the card row.
TEST_F(FinishPanelTest, AfterTheTapOnTheStarScreenNoLaterBurstOffersTheTapAgain) {
  // Two new stars, so that a second burst is there to come after the tap. With one alone a late
  // offer could go unnoticed.
  const Handle<FinishPanel> panel =
      Open({.Result = true, .StageID = kFirstStage, .StarAward = {{.OK = true, .IsNew = true}, {.IsNew = true}, {}}});
  ASSERT_TRUE(test::StepUntil([&] { return panel->anyClick->Source()->IsActiveInHierarchy(); }, 10))
      << "the bursts offer the tap";
  test::TapOn(panel->anyClick->GetRectTransform());
  // Checked before a frame is stepped: the tap itself must not move the state, as only the end of
  // the closing may do so.
  EXPECT_EQ(panel->State(), FinishPanel::PlayState::ShowStar) << "the star screen holds until it has closed";
  // Looks at each single frame, since a tap area that showed for one frame and went again would be
  // missed by a check at the end. The 60 frames must outlast the closing, which the state after
  // the loop confirms.
  for (int frame = 0; frame < 60; ++frame) {
    test::StepFrames();
    ASSERT_FALSE(panel->anyClick->Source()->IsActiveInHierarchy()) << "frame " << frame;
  }
  EXPECT_EQ(panel->State(), FinishPanel::PlayState::ShowChara);
}

// A burst offers the tap whether or not a new star stands at its place, and whatever the screen is showing; the star
// screen's state holds until its closing clip says it has closed.
TEST_F(FinishPanelTest, EveryBurstOffersTheTapWhileTheStarScreenHolds) {
  const Handle<FinishPanel> panel =
      Open({.Result = true, .StageID = kFirstStage, .StarAward = {{.OK = true, .IsNew = true}, {}, {}}});
  ASSERT_TRUE(test::StepUntil([&] { return panel->anyClick->Source()->IsActiveInHierarchy(); }, 10));
  // From here the clips stand still and the test sends their steps by hand through SetAnimateStep,
  // so the order of bursts and closing is its own choice.
  panel->_Animator->SetEnabled(false);
  test::TapOn(panel->anyClick->GetRectTransform());
  ASSERT_FALSE(panel->anyClick->Source()->IsActiveInHierarchy());
  // The third star is neither earned nor new in this result, so this is the step of a place with
  // nothing to celebrate.
  panel->_CBAnimatorBase->SetAnimateStep("star3Effect");
  EXPECT_TRUE(panel->anyClick->Source()->IsActiveInHierarchy()) << "a burst without a new star offers the tap too";
  EXPECT_EQ(panel->State(), FinishPanel::PlayState::ShowStar);
  test::TapOn(panel->anyClick->GetRectTransform());
  // The step by which the closing clip reports its end. The tap before it left the state alone;
  // this moves it to ShowChara at once, with no frame between.
  panel->_CBAnimatorBase->SetAnimateStep("CloseStar");
  EXPECT_EQ(panel->State(), FinishPanel::PlayState::ShowChara);
  ASSERT_FALSE(panel->anyClick->Source()->IsActiveInHierarchy());
  // Sent after the stars have closed, out of the usual order, to show that the offer does not
  // depend on the state.
  panel->_CBAnimatorBase->SetAnimateStep("star1Effect");
  EXPECT_TRUE(panel->anyClick->Source()->IsActiveInHierarchy()) << "a burst offers the tap once the stars are gone too";
}

TEST_F(FinishPanelTest, TheTradersCountdownGoesWhenHisStayEnds) {
  StageManager::walkID = 1;
  // 75 seconds ahead reads as 01:15. The time is set before Open, and the text is checked right
  // after it, while the first second is still running.
  store->WalkShopFinishTime = UtilTime::GetCurServerTime() + 75;
  const Handle<FinishPanel> panel = Open({.Result = true, .StageID = kFirstStage});
  EXPECT_THAT(panel->txtwalkertips->GetText(), testing::HasSubstr("01:15"));
  // 74.5 seconds leave less than one of the 75, so the line still shows; the further second
  // carries the clock past the end, where it has to go.
  test::StepSeconds(74.5);
  EXPECT_TRUE(panel->walkertips->IsActiveSelf());
  test::StepSeconds(1);
  EXPECT_FALSE(panel->walkertips->IsActiveSelf()) << "not left at 00:00";
  // The checks above are EXPECTs, which do not leave the test when they fail, so this static is
  // put back in either case. Turning one into an ASSERT would let the trader stay for later tests.
  StageManager::walkID = -1;
}

TEST_F(FinishPanelTest, TheBattleCameraIsOffWithAnIdleBlurWhileTheResultIsOpen) {
  // The camera has to exist before the panel opens, because the panel acts on it while opening.
  const Handle<GameObject> battle = GameObject::Create("BattleCamera");
  const Handle<engine::Camera> camera = battle->AddComponent<engine::Camera>();
  battle->AddComponent<engine::CameraController2D>();
  ASSERT_TRUE(Open({.Result = true, .StageID = kFirstStage}));
  EXPECT_FALSE(camera->IsEnabled()) << "the result draws the battle no more";
  // The test adds no blur itself, so one found here was put there by the panel. It has to be
  // disabled and of size 0, adding nothing to the picture.
  const Handle<engine::BlurEffect> blur = battle->GetComponent<engine::BlurEffect>();
  ASSERT_TRUE(blur);
  EXPECT_FALSE(blur->IsEnabled());
  EXPECT_EQ(blur->blurSize, 0);
  ui->CloseWindow("FinishPanel", true);
  // The component is looked for after a step, not straight after the window has closed.
  test::StepFrames();
  EXPECT_FALSE(battle->GetComponent<engine::BlurEffect>()) << "it goes with the result";
}

TEST_F(FinishPanelTest, MaskFinishSetsItsFlagAndPlaysTheNextStateEvenWhenThereIsNone) {
  const Handle<FinishPanel> panel = FrozenPanel();
  // Without a transition under way the state played is none, which the animator reports.
  test::ExpectError("FinishPanel has no state \"0\"");
  // The error is announced above before the call that raises it. The returned 0 is the same state
  // that the message names.
  EXPECT_EQ(panel->MaskFinish(), 0);
  EXPECT_TRUE(panel->_Animator->GetBool("finish"));
}

TEST_F(FinishPanelTest, SurplusGoesToTheCardInTheRecordsPlace) {
  // Holds the team for the whole test, as the vector below is a reference into it.
  const std::shared_ptr<TeamPrefs> lineup = TeamPrefs::_()->curTeam();
  const std::vector<std::shared_ptr<Card>>& team = lineup->heroList;
  ASSERT_EQ(team.size(), 3u);
  Game::PvEBattleResult result{.Result = true, .StageID = kFirstStage, .StarAward = {{.OK = true}}};
  for (const std::shared_ptr<Card>& card : team) {
    // The values after the uid are the experience within the level, then the level, then the
    // stars: level 1 with 0 before the battle, level 2 with 40 after it.
    stage->_ExpCardBefore.emplace_back(card->instanceID, 0, 1, card->StarLevel);
    stage->_ExpCardEnd.emplace_back(card->instanceID, 40, 2, card->StarLevel);
  }
  // Record i is card i's whatever uid it names; the third card has no record, and so no surplus.
  result.CardExps = {{.CardUID = team[2]->instanceID, .AddExp = 140, .OverExp = 25},
                     {.CardUID = team[0]->instanceID, .AddExp = 140}};
  stage->_PVEResult = result;
  const Handle<FinishPanelLevelUp> section = FrozenPanel()->characterExp;
  // Builds the list that Cards() returns and has to come before any count is started.
  section->FillLevelUpData();
  section->CardExpOverFlow();
  const auto& cards = section->Cards();
  ASSERT_EQ(cards.size(), 3u);
  // No frame has been stepped since CardExpOverFlow, so these flags are the ones it set itself.
  // The first card has the 25 of record 0, although that record names the third card's uid; record
  // 1 gives no surplus.
  EXPECT_FALSE(cards[0]->_OverFlowDone) << "its surplus is on its way to the pool";
  EXPECT_TRUE(cards[1]->_OverFlowDone);
  EXPECT_TRUE(cards[2]->_OverFlowDone) << "a card without a record holds nothing up";
  EXPECT_TRUE(test::StepUntil([&] { return section->IsOverFlowDone(); }, 3));
  // The pool takes it in.
  test::StepSeconds(0.5);
  const int pool = store->GetItemCount(kExpPool);
  const auto bar = test::Find<engine::Image>(section->GetGameObject(), "cards/expPool/track/imgExpPoolBar");
  // The pool already holds the surplus, which the bar fills up to.
  EXPECT_FLOAT_EQ(bar->FillAmount(), static_cast<float>(pool) / store->_LimitData.MaxExpPool);
  // From level 1 with nothing to level 2 with 40: the 100 of level 1 and 40 more.
  EXPECT_THAT(cards[0]->txtExpUp->GetText(), testing::Eq("140"));
}

TEST_F(FinishPanelTest, TheHeadingsTakeTheRecordsOfTheCardsEachRowShows) {
  // A lent card holds the third place and has no record: the assist's record follows the two members' directly.
  StageLoading::Instance()->StageConfig = StageConfig::_()->GetData(kLentCardStage);
  // Takes its card from the stage configured above, so that has to be set first. The lent card
  // goes into the third place with the uid -1, which the checks below make sure of.
  LineupPanelModel::AddNpc();
  const std::shared_ptr<TeamPrefs> lineup = TeamPrefs::_()->curTeam();
  ASSERT_EQ(lineup->heroList.size(), 3u);
  ASSERT_EQ(lineup->heroList[2]->instanceID, -1);
  const std::shared_ptr<Card> assist = store->GetCard(kSpareCard);
  lineup->assistHeroList[0] = assist;
  // Stops at 2 and leaves out the lent card. The records are then member, member, assist: looking
  // them up by place would give the assist's 90 to the lent card and count it in the main heading.
  for (int i = 0; i < 2; ++i) {
    const Card& member = *lineup->heroList[i];
    stage->_ExpCardBefore.emplace_back(member.instanceID, 0, 1, member.StarLevel);
    stage->_ExpCardEnd.emplace_back(member.instanceID, 40, 2, member.StarLevel);
  }
  stage->_ExpCardBefore.emplace_back(assist->instanceID, 0, 1, assist->StarLevel);
  stage->_ExpCardEnd.emplace_back(assist->instanceID, 90, 2, assist->StarLevel);
  stage->_PVEResult = Game::PvEBattleResult{.Result = true, .StageID = kFirstStage};
  const Handle<FinishPanelLevelUp> section = FrozenPanel()->characterExp;
  section->FillLevelUpData();
  // The headings begin with a localized text, so the expectation is built from the same key and
  // holds in any language.
  const std::string gained = ToI18n("TipContent_Exp_Add");
  // From level 1 with nothing: 140 to level 2 with 40, 190 to level 2 with 90.
  EXPECT_EQ(test::Find<engine::Text>(section->GetGameObject(), "cards/mainTitle/txtMainExeUp")->GetText(),
            gained + "140");
  EXPECT_EQ(test::Find<engine::Text>(section->GetGameObject(), "cards/subTitle/txtSubExeUp")->GetText(),
            gained + "190");
  // The loading instance is not part of the fixture, so the stage with the lent card is taken off
  // it again.
  StageLoading::Instance()->StageConfig = nullptr;
}

TEST_F(FinishPanelTest, SkippedCardsShowTheirFinalLevelAndExperience) {
  const std::shared_ptr<Card> card = TeamPrefs::_()->curTeam()->heroList.front();
  stage->_ExpCardBefore.emplace_back(card->instanceID, 0, 1, card->StarLevel);
  stage->_ExpCardEnd.emplace_back(card->instanceID, 30, 3, card->StarLevel);
  stage->_PVEResult = Game::PvEBattleResult{.Result = true, .StageID = kFirstStage};
  const Handle<FinishPanelLevelUp> section = FrozenPanel()->characterExp;
  section->FillLevelUpData();
  section->CardLevelUp();
  // Lets the count get under way, so that Skip interrupts a running count and does not merely
  // precede it.
  test::StepFrames(2);
  // Skip does not have to finish within the call; the test waits for IsCardExpDone before it reads
  // the texts.
  section->Skip();
  ASSERT_TRUE(test::StepUntil([&] { return section->IsCardExpDone(); }, 3));
  const FinishPanelLevelUp::CardInfo& shown = *section->Cards().front();
  EXPECT_EQ(shown.levelNow->GetText(), "3");
  // Level 3 needs 200.
  EXPECT_EQ(shown.txtExp->GetText(), "30/200");
}

TEST_F(FinishPanelTest, ACardWithoutTheRowOfItsLevelEndsWithItsLevelAlone) {
  const std::shared_ptr<Card> card = TeamPrefs::_()->curTeam()->heroList.front();
  // Level 0 has no row: the card does not step, and its experience stays as the template has it.
  stage->_ExpCardBefore.emplace_back(card->instanceID, 0, 0, card->StarLevel);
  stage->_ExpCardEnd.emplace_back(card->instanceID, 30, 3, card->StarLevel);
  stage->_PVEResult = Game::PvEBattleResult{.Result = true, .StageID = kFirstStage};
  const Handle<FinishPanelLevelUp> section = FrozenPanel()->characterExp;
  section->FillLevelUpData();
  const FinishPanelLevelUp::CardInfo& shown = *section->Cards().front();
  // Copied before the count starts, to compare with afterwards. The last level, 3, does have a
  // row, so an ending that wrote 30/200 here would show that the row of the starting level had not
  // been asked for.
  const std::string authored = shown.txtExp->GetText();
  section->CardLevelUp();
  ASSERT_TRUE(test::StepUntil([&] { return section->IsCardExpDone(); }, 3));
  EXPECT_EQ(shown.levelNow->GetText(), "3");
  EXPECT_EQ(shown.txtExp->GetText(), authored);
}

// The exits come as the rewards stand, while a level-up may still hold a card's count, and the count then ends where it
// would have. The skip may be pressed at any time, and goes only when it is.
TEST_F(FinishPanelTest, TheExitsComeWithTheRewardsAndTheSkipStaysUntilItIsPressed) {
  const std::shared_ptr<Card> card = TeamPrefs::_()->curTeam()->heroList.front();
  stage->_ExpCardBefore.emplace_back(card->instanceID, 0, 1, card->StarLevel);
  stage->_ExpCardEnd.emplace_back(card->instanceID, 30, 3, card->StarLevel);
  const Handle<FinishPanel> panel = Open({.Result = true, .StageID = kFirstStage, .StarAward = {{.OK = true}}});
  ASSERT_TRUE(ReachExits(panel));
  // Level 1 to 3 is a count long enough to be still running when the exits show. If they waited
  // for the cards, it would be done by now.
  EXPECT_FALSE(panel->characterExp->IsCardExpDone()) << "the exits waited for the cards";
  ASSERT_TRUE(test::StepUntil([&] { return panel->characterExp->IsCardExpDone(); }, 10));
  const FinishPanelLevelUp::CardInfo& shown = *panel->characterExp->Cards().front();
  EXPECT_EQ(shown.levelNow->GetText(), "3");
  EXPECT_EQ(shown.txtExp->GetText(), "30/200");
  // With the count finished, another second gives the skip time to vanish by itself, which it must
  // not do.
  test::StepSeconds(1);
  ASSERT_TRUE(panel->skipClick->Source()->IsActiveSelf()) << "the skip went with nothing left to skip";
  test::TapOn(panel->skipClick->GetRectTransform());
  EXPECT_FALSE(panel->skipClick->Source()->IsActiveSelf());
}

// The player's bar counts up as the cards do, and a risen level holds it until its panel closes: the exits come
// beneath that panel.
TEST_F(FinishPanelTest, TheExitsComeBeneathTheRisenPlayerLevelsPanel) {
  const int level = store->PlayerLevel();
  // Entering one level below the present one makes the battle appear to have raised the player by
  // one. PreLevel below gives the level-up panel the same starting point.
  stage->_LevelEnter = level - 1;
  PlayerLevelUpPanel::PreLevel = level - 1;
  const Handle<FinishPanel> panel =
      Open({.Result = true, .StageID = kFirstStage, .PlayerExp = 1000, .StarAward = {{.OK = true}}});
  // Taps as ReachExits does but stops at the level-up panel, so that the exits can be checked with
  // that panel still open.
  ASSERT_TRUE(test::StepUntil(
      [&] {
        if (panel->anyClick->Source()->IsActiveInHierarchy()) test::TapOn(panel->anyClick->GetRectTransform());
        return ui->GetPanel("PlayerLevelUpPanel") != nullptr;
      },
      20));
  EXPECT_TRUE(ReachExits(panel)) << "the exits waited for the player's level-up";
  EXPECT_TRUE(ui->GetPanel("PlayerLevelUpPanel"));
  // Time enough for the bar to finish if nothing held it, so a bar that is not done here is
  // waiting for the panel.
  test::StepSeconds(3);
  EXPECT_FALSE(panel->characterExp->IsPlayerExpDone()) << "the player's bar went on under the level-up";
  ui->CloseWindow("PlayerLevelUpPanel");
  EXPECT_TRUE(test::StepUntil([&] { return panel->characterExp->IsPlayerExpDone(); }, 3));
}

TEST_F(FinishPanelTest, TheCardLeavesItsLevelToTheCountBesideItsBar) {
  const std::shared_ptr<Card> card = TeamPrefs::_()->curTeam()->heroList.front();
  stage->_ExpCardBefore.emplace_back(card->instanceID, 0, 1, card->StarLevel);
  stage->_ExpCardEnd.emplace_back(card->instanceID, 30, 3, card->StarLevel);
  stage->_PVEResult = Game::PvEBattleResult{.Result = true, .StageID = kFirstStage};
  const Handle<FinishPanelLevelUp> section = FrozenPanel()->characterExp;
  section->FillLevelUpData();
  const Handle<GameObject> widget = section->Cards().front()->CardObj();
  ASSERT_TRUE(widget);
  // The widget has a level text of its own. It has to be hidden, or a fixed level would stand
  // beside levelNow, which counts up from 1.
  const Handle<Transform> level = widget->GetTransform()->Find("txtLv");
  ASSERT_TRUE(level);
  EXPECT_FALSE(level->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(section->Cards().front()->levelNow->GetText(), "1");
  const Handle<engine::RectTransform> slot = section->Cards().front()->imgRarity->GetRectTransform();
  const Handle<engine::RectTransform> rect = widget->GetComponent<engine::RectTransform>();
  EXPECT_EQ(rect->LocalScale(), Vector3(1)) << "the card is made as large as it shows";
  // The height fits the slot exactly while the width may fall short of it but not pass it. With
  // the scale at 1 above, the size comes from the rect and not from stretching.
  EXPECT_LE(rect->GetRect().width, slot->GetRect().width);
  EXPECT_EQ(rect->GetRect().height, slot->GetRect().height);
}

// Surpluses whose sum passes the largest count, from an end report that names them: the bar still runs to the pool.
TEST_F(FinishPanelTest, SurplusesPastTheLargestCountStillFillThePoolBarToThePool) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  const std::vector<std::shared_ptr<Card>>& team = TeamPrefs::_()->curTeam()->heroList;
  ASSERT_EQ(team.size(), 3u);
  Game::PvEBattleResult result{.Result = true, .StageID = kFirstStage};
  for (const std::shared_ptr<Card>& card : team) {
    stage->_ExpCardBefore.emplace_back(card->instanceID, 0, 1, card->StarLevel);
    // Level and experience are the same before and after, so the surplus alone moves anything
    // here.
    stage->_ExpCardEnd.emplace_back(card->instanceID, 0, 1, card->StarLevel);
    // Three times 1,000,000,000 is 3,000,000,000, above the 2,147,483,647 that an int holds, so
    // the surpluses cannot be added up in one unguarded.
    result.CardExps.push_back({.CardUID = card->instanceID, .OverExp = 1'000'000'000});
  }
  store->RefreshItem(kExpPool, kLargest);
  stage->_PVEResult = result;
  const Handle<FinishPanelLevelUp> section = FrozenPanel()->characterExp;
  section->FillLevelUpData();
  section->CardExpOverFlow();
  EXPECT_TRUE(test::StepUntil([&] { return section->IsOverFlowDone(); }, 3));
  test::StepSeconds(1.5);
  const Handle<Transform> expPool = section->GetTransform()->Find("cards/expPool");
  EXPECT_EQ(expPool->Find("txtExpPool")->GetComponent<engine::Text>()->GetText(),
            std::to_string(kLargest) + "/" + std::to_string(store->_LimitData.MaxExpPool));
  // Even with the pool at the largest count the fill ends at 1, a full bar, while the text shows
  // the count unshortened.
  EXPECT_FLOAT_EQ(expPool->Find("track/imgExpPoolBar")->GetComponent<engine::Image>()->FillAmount(), 1);
}

TEST_F(FinishPanelTest, ThePoolBarStartsEmptyBesideThePoolsCount) {
  stage->_PVEResult = Game::PvEBattleResult{.Result = true, .StageID = kFirstStage};
  const Handle<FinishPanelLevelUp> section = FrozenPanel()->characterExp;
  section->FillLevelUpData();
  const int pool = store->GetItemCount(kExpPool);
  const int most = store->_LimitData.MaxExpPool;
  // With an empty pool the bar would rightly stand at 0 and the last check would prove nothing.
  ASSERT_GT(pool, 0);
  const Handle<Transform> expPool = section->GetTransform()->Find("cards/expPool");
  EXPECT_EQ(expPool->Find("txtExpPool")->GetComponent<engine::Text>()->GetText(),
            std::to_string(pool) + "/" + std::to_string(most));
  EXPECT_FLOAT_EQ(expPool->Find("track/imgExpPoolBar")->GetComponent<engine::Image>()->FillAmount(), 0);
}

TEST_F(FinishPanelTest, ASkippedWantedBarShowsTheFinalLevel) {
  // Levels 1, 2 and 3 need 100, 200 and 300; each level's bar fills its own row with its own experience.
  struct Case {
    // The state after the battle, which goes to the store; the stage keeps the one from before it.
    // The bar runs from the stage's to the store's.
    Game::MufuStateData now;
    std::string level, figure;
  };
  // The second case also has 30 of MufuExtraExp, which must not be added: the figure stays 120 and
  // does not become 150.
  for (const auto& [now, level, figure] :
       {Case{{.MufuLevel = 2, .MufuExp = 120}, "Lv.2", "120 / 200"},
        Case{{.MufuLevel = 3, .MufuExp = 120, .MufuExtraExp = 30}, "Lv.3", "120 / 300"}}) {
    stage->IsWantedBattle = true;
    stage->mufuStateData = {.MufuLevel = 1, .MufuExp = 40};
    store->mufuStateData = now;
    stage->_PVEResult = Game::PvEBattleResult{.Result = true, .StageID = kFirstStage};
    const Handle<FinishPanelLevelUp> section = FrozenPanel()->characterExp;
    section->FillLevelUpData();
    EXPECT_EQ(test::Find<engine::Text>(section->GetGameObject(), "wantedExp/txtWantedExp")->GetText(), "40 / 100");
    section->PlayerLevelUp();
    // Skipped in the same frame in which the count starts, so the final level and figure have to
    // be written without a single step having run.
    section->Skip();
    ASSERT_TRUE(test::StepUntil([&] { return section->IsPlayerExpDone(); }, 5));
    EXPECT_EQ(test::Find<engine::Text>(section->GetGameObject(), "wantedExp/txtWantedLV")->GetText(), level);
    EXPECT_EQ(test::Find<engine::Text>(section->GetGameObject(), "wantedExp/txtWantedExp")->GetText(), figure);
    // The next case shows the panel anew, so this one is closed first and a frame is stepped.
    ui->CloseWindow("FinishPanel");
    test::StepFrames();
  }
}

// Level 0 has a row neither for the player nor for the wanted task: neither bar steps, and each ends as its fill left
// it, where the levels reached since have rows of their own.
TEST_F(FinishPanelTest, ALevelWithoutItsRowLeavesItsBarAsTheFillLeftIt) {
  stage->_LevelEnter = 0;
  stage->IsWantedBattle = true;
  stage->mufuStateData = {.MufuLevel = 0, .MufuExp = 40};
  store->mufuStateData = {.MufuLevel = 2, .MufuExp = 120};
  stage->_PVEResult = Game::PvEBattleResult{.Result = true, .StageID = kFirstStage};
  const Handle<FinishPanelLevelUp> section = FrozenPanel()->characterExp;
  section->FillLevelUpData();
  std::vector<Handle<engine::Text>> texts;
  for (const char* path : {"player/txtLV", "player/txtExp", "wantedExp/txtWantedLV", "wantedExp/txtWantedExp"}) {
    texts.push_back(test::Find<engine::Text>(section->GetGameObject(), path));
  }
  // The texts are taken between the fill and the count, so the comparison shows what the count
  // changed and not what the fill wrote.
  std::vector<std::string> filled;
  for (const Handle<engine::Text>& text : texts) filled.push_back(text->GetText());
  section->PlayerLevelUp();
  ASSERT_TRUE(test::StepUntil([&] { return section->IsPlayerExpDone(); }, 5));
  // The index in the message tells which of the four paths above differs.
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i]->GetText(), filled[i]) << i;
}

TEST_F(FinishPanelTest, AtTheHighestWantedLevelTheBarShowsThatLevelsOwnRowAndExperience) {
  // The server counts what a battle earns there apart, and leaves the level's own experience as it stood.
  stage->IsWantedBattle = true;
  stage->mufuStateData = {.MufuLevel = 3, .MufuExp = 120, .MufuExtraExp = 380};
  // Level and MufuExp equal those before the battle; the extra experience goes from 380 to 30 and
  // the reward is marked. A bar that followed the extra experience would move.
  store->mufuStateData = {.MufuLevel = 3, .MufuExp = 120, .MufuExtraExp = 30, .MufuExtraReward = true};
  stage->_PVEResult = Game::PvEBattleResult{.Result = true, .StageID = kFirstStage};
  const Handle<FinishPanelLevelUp> section = FrozenPanel()->characterExp;
  section->FillLevelUpData();
  const auto figure = test::Find<engine::Text>(section->GetGameObject(), "wantedExp/txtWantedExp");
  const auto bar = test::Find<engine::Image>(section->GetGameObject(), "wantedExp/imgWantedExp/imgWantedExpPlayerBar");
  EXPECT_EQ(figure->GetText(), "120 / 300");
  section->PlayerLevelUp();
  float fullest = 0;
  ASSERT_TRUE(test::StepUntil(
      [&] {
        // Sampled at each poll, because a bar that ran up and came back would look right at the
        // end.
        fullest = std::max(fullest, bar->FillAmount());
        return section->IsPlayerExpDone();
      },
      10));
  EXPECT_FLOAT_EQ(fullest, 120.0f / 300.0f) << "the bar does not move";
  EXPECT_EQ(figure->GetText(), "120 / 300");
  // The bare number, where a bar that counted up to this level ends with "Lv.3".
  EXPECT_EQ(test::Find<engine::Text>(section->GetGameObject(), "wantedExp/txtWantedLV")->GetText(), "3");
}

TEST_F(FinishPanelTest, ARisenPlayerLevelHoldsThePlayersBarUntilItsPanelCloses) {
  const int level = store->PlayerLevel();
  stage->_LevelEnter = level - 1;
  PlayerLevelUpPanel::PreLevel = level - 1;
  stage->_PVEResult = Game::PvEBattleResult{.Result = true, .StageID = kFirstStage, .PlayerExp = 1000};
  const Handle<FinishPanelLevelUp> section = FrozenPanel()->characterExp;
  section->FillLevelUpData();
  section->PlayerLevelUp();
  ASSERT_TRUE(test::StepUntil([&] { return ui->GetPanel("PlayerLevelUpPanel") != nullptr; }, 5));
  // The bar has come as far as the level-up; this second would let it finish if it did not wait
  // for the panel.
  test::StepSeconds(1);
  EXPECT_FALSE(section->IsPlayerExpDone()) << "it waits for the level-up panel";
  ui->CloseWindow("PlayerLevelUpPanel");
  // The short limit of 1 shows that closing the panel is what the bar was waiting for.
  EXPECT_TRUE(test::StepUntil([&] { return section->IsPlayerExpDone(); }, 1));
}

}  // namespace
}  // namespace vorda
