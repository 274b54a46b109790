/*
 * Plays short stories through the runner and checks what the player, the panel and the scripts can
 * observe of them. Most tests join step snippets into one story, hand it to Play, move time on by
 * frames or seconds, and then read the words pushed to ends, the line on the panel or the runner's
 * own state. Steps move on as frames pass, so a frame is usually stepped before a result is read.
 * The story model, the player's resources and the UI manager are singletons that the story and the
 * checks share. Hooks that a test sets from Lua are taken out again in that test.
 */
#include "assets/asset_bundle_manager.h"
#include "core/visuals/fps_viewer.h"
#include "engine/object/reflection.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "features/spa/spa_mgr.h"
#include "home/chibi/sd_agent.h"
#include "home/hub/hon_jin_camera.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "story/actions/talk_action.h"
#include "story/story_fixture.h"
#include "support/courtyard.h"
#include "support/isolation.h"
#include "support/player.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/ports.h"

namespace vorda {
namespace {

using enum Game::StoryClass;
using testing::ElementsAre;

// With no step to wait for, the story still counts as playing until a frame has passed. That one
// frame reports "complete", clears the playing flag and destroys the runner together with its
// panel.
TEST_F(StoryRunner, AnEmptyStoryEndsOnItsFirstStepAndClosesThePanel) {
  const Handle<CProcess> process = Play("");
  EXPECT_TRUE(CStoryModel::IsPlayingStory());
  test::StepFrames();
  EXPECT_THAT(ends, ElementsAre("complete"));
  EXPECT_FALSE(CStoryModel::IsPlayingStory());
  EXPECT_FALSE(process) << "the runner goes with its panel";
}

// A failed load has to leave nothing behind: no runner, no panel, no callback, and the home base
// no longer marked as a stage. The frame stepped before the checks gives a late callback its
// chance to show up.
TEST_F(StoryRunner, AHomeBaseStoryThatCannotBeLoadedGivesNoneCallsNothingAndGivesTheCameraBack) {
  test::AllowError("no_such_story");
  const Handle<CProcess> process = CStoryModel::Instance()->CreateLivingStory(
      Game::StoryClass::StoryClass_Hero, "no_such_story", [this](Handle<CProcess>) { ends.push_back("complete"); },
      [this](Handle<CProcess>) { ends.push_back("close"); });
  EXPECT_FALSE(process);
  test::StepFrames();
  EXPECT_THAT(ends, testing::IsEmpty()) << "the caller goes on by itself";
  EXPECT_FALSE(HonJinApi::IsStage());
  EXPECT_FALSE(Panel());
}

// Scripts reach the form that takes a story already parsed under the name of the other two.
TEST_F(StoryRunner, AScriptStartsAParsedStoryInTheHomeBase) {
  // The home base must be set up before a story can be acted out in it, so the test stops here if
  // that fails.
  ASSERT_TRUE(test::EnterCourtyard());
  // The two nils stand where the callbacks go, so a script may leave both out. The 7 comes back as
  // the end of the runner's name, LivingProcess_7, which shows that the parsed story took this
  // overload.
  const std::vector<Any> started = VordaLua::DoString(R"(
    local story = vorda.StoryItem.FromXml('<StoryItem><list><ClockMeta><delay>5</delay></ClockMeta></list></StoryItem>')
    local process = vorda.CStoryModel.Instance():CreateLivingStory(vorda.StoryClass.StoryClass_None, 7, story, nil, nil,
      false)
    return process:GetGameObject():Name()
  )");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].As<std::string>(), "LivingProcess_7");
  EXPECT_TRUE(CStoryModel::IsPlayingStory());
}

// The caller names the story main/one, while the log gives the path with its folder,
// stories/main/one. Two errors arise: the loader's own is tolerated, and the story's is required.
TEST_F(StoryRunner, AStoryWhoseAssetCannotBeLoadedIsLoggedAndGivesNone) {
  AssetBundleManager::Instance()->RemoveAll();
  test::AllowError("LoadAssetInternal");
  test::ExpectError("The story stories/main/one cannot be read");
  EXPECT_FALSE(CStoryModel::GetStory("main/one"));
}

// The clock would run for five seconds, so the first call ends the story early and reports it at
// once, with no frame in between. The second call finds it ended and must not report it again.
TEST_F(StoryRunner, FinishingTwiceRunsTheEndStepsOnce) {
  const Handle<CProcess> process = Play(Clock(5, false));
  test::StepFrames();
  process->FinishProcess();
  process->FinishProcess();
  EXPECT_THAT(ends, ElementsAre("complete"));
}

// Closing from the panel's side reaches the runner, which reports "close" and not "complete". No
// frame is stepped after the call, so the callback, the lost panel and the cleared flag all belong
// to the call itself.
TEST_F(StoryRunner, ClosingThePanelStopsItsStoryOnceAndClosesItOnce) {
  Play(Clock(5, false));
  test::StepFrames();
  Panel()->Close();
  EXPECT_THAT(ends, ElementsAre("close"));
  EXPECT_FALSE(Panel());
  EXPECT_FALSE(CStoryModel::IsPlayingStory());
}

// A batch takes in the parallel steps and the first one after them that is not parallel: here 0, 1
// and 2, then 3 and 4. At 0.3 seconds the steps of 0.1 are done but step 1 needs 0.5, so nothing
// new starts. At 0.6 the second batch is under way, and by 0.9 it is done as well.
TEST_F(StoryRunner, ABatchRunsToTheFirstStepThatIsNotParallel) {
  const Handle<CProcess> process =
      Play(Clock(0.1f, true) + Clock(0.5f, true) + Clock(0.1f, false) + Clock(0.1f, true) + Clock(0.1f, false));
  test::StepFrames();
  EXPECT_THAT(Started(process), ElementsAre(0, 1, 2));
  test::StepSeconds(0.3);
  EXPECT_THAT(Started(process), ElementsAre(0, 1, 2)) << "the batch waits for its slowest step";
  test::StepSeconds(0.3);
  EXPECT_THAT(Started(process), ElementsAre(0, 1, 2, 3, 4));
  test::StepSeconds(0.3);
  EXPECT_THAT(ends, ElementsAre("complete"));
}

// Closing a panel that does not exist leaves nothing to wait for, yet the runner does not race
// through such steps in one frame. Index reads 1 after the first frame and 2 after the second.
TEST_F(StoryRunner, StepsThatEndAtOnceTakeAFrameEach) {
  const std::string instant = "<ClosePanelMeta><panelName>NoSuchPanel</panelName></ClosePanelMeta>";
  const Handle<CProcess> process = Play(instant + instant + instant);
  for (int step = 1; step <= 2; ++step) {
    test::StepFrames();
    EXPECT_EQ(process->Index(), step);
  }
  // Two of the three steps are done here, and the third still waits for its frame.
  EXPECT_THAT(ends, ElementsAre());
  test::StepFrames();
  EXPECT_THAT(ends, ElementsAre("complete")) << "the last one ends the story in its own frame";
}

// Step 0 is parallel and sits out its half second of pre-delay, so it is not listed as started
// while step 1 already is. At 0.4 seconds step 1, which takes 0.1, is over and step 0 still waits.
// At 0.6 the delay has passed, and a clock of zero length ends the story.
TEST_F(StoryRunner, APreDelayedParallelStepLetsTheNextStartAtOnce) {
  const Handle<CProcess> process = Play(Clock(0, true, 0.5f) + Clock(0.1f, false));
  test::StepFrames();
  EXPECT_THAT(Started(process), ElementsAre(1));
  test::StepSeconds(0.4);
  EXPECT_THAT(Started(process), ElementsAre(1)) << "the step after it is done, and the batch waits";
  test::StepSeconds(0.2);
  EXPECT_THAT(ends, ElementsAre("complete"));
}

// The stop falls inside the half second of pre-delay. The full second stepped afterwards outlasts
// that delay, so a step that still woke up would show as a second entry in ends.
TEST_F(StoryRunner, AStopBeforeThePreDelayEndsStartsNothingAndNeverCompletes) {
  const Handle<CProcess> process = Play(Clock(0, false, 0.5f));
  test::StepFrames();
  process->StopProcess();
  EXPECT_THAT(ends, ElementsAre("close"));
  test::StepSeconds(1);
  EXPECT_THAT(ends, ElementsAre("close"));
  EXPECT_FALSE(CStoryModel::IsPlayingStory());
}

// In these literals a doubled backslash before the n puts those two characters into the text,
// while a single one puts in a real line break. The real break is what parts the pages, so Akari's
// line has two pages and the narrator's has one.
TEST_F(StoryRunner, ALineShowsItsSpeakerAndPagesOnTaps) {
  Play(Talk("Akari", "One\\nstill one\nTwo\\nstill two") + Talk("", "Three"));
  test::StepFrames();
  const Handle<StoryPanel> panel = Panel();
  EXPECT_EQ(panel->characterName->GetText(), "Akari");
  EXPECT_EQ(Line(), "One\nstill one");
  EXPECT_TRUE(panel->headIcon->GetSprite()) << "an unknown speaker wears the default head";
  EXPECT_TRUE(panel->characterInfo->IsActiveSelf() && panel->headFrame->IsActiveSelf()) << "in her plate's frame";
  Tap();
  EXPECT_EQ(Line(), "Two\\nstill two") << "backslash and n break the first page only";
  // This tap leaves the last page and ends the step. The next line comes up with the following
  // frame, so one is stepped before reading it.
  Tap();
  test::StepFrames();
  EXPECT_EQ(Line(), "Three");
  EXPECT_FALSE(panel->characterInfo->IsActiveSelf()) << "the narrator has no plate";
  Tap();
  test::StepFrames();
  EXPECT_THAT(ends, ElementsAre("complete"));
}

// A hot-fix that moves the page shown below the pages ends the line at the next tap, and the story goes on.
TEST_F(StoryRunner, APageIndexThatAScriptSetsBelowThePagesEndsTheLine) {
  // The hook runs as a page is shown, so the tap finds an index of -5 instead of 0. The line has
  // to take that as its end and not reach into the pages with it; page Two is therefore passed
  // over and Three follows.
  VordaLua::DoString(R"(hotfix(vorda.TalkAction, "OnPageShown", function(self) self._currentTalkIndex = -5 end))");
  Play(Talk("Akari", "One\nTwo") + Talk("", "Three"));
  test::StepFrames();
  EXPECT_EQ(Line(), "One");
  Tap();
  test::StepFrames();
  // The hook sits on the class and not on one line, so it has to be taken out or it would meddle
  // with later talk lines too.
  VordaLua::DoString(R"(hotfix(vorda.TalkAction, "OnPageShown", nil))");
  EXPECT_EQ(Line(), "Three");
}

// Colours still open at the end of a page are closed there and opened again, in the same order, on
// the next. The first page opens two and so gains two closing tags. The second starts with both
// openers and closes them itself, which leaves "f" bare.
TEST_F(StoryRunner, ColourTagsAreClosedAndReopenedAcrossPages) {
  EXPECT_THAT(TalkAction::SplitPages("a<color=#FF0000>b<color=#00FF00AA>c\nd</color>e</color>\nf"),
              ElementsAre("a<color=#FF0000>b<color=#00FF00AA>c</color></color>",
                          "<color=#FF0000><color=#00FF00AA>d</color>e</color>", "f"));
  EXPECT_THAT(TalkAction::SplitPages("cut <color=#FF00\nnext"), ElementsAre("cut <color=#FF00", "next"))
      << "a tag cut off by the end of its page is no tag";
  EXPECT_THAT(TalkAction::SplitPages("end <color=#FF0000>\nnext"), ElementsAre("end <color=#FF0000>", "next"))
      << "a tag that ends its page opens nothing on the next";
  // An empty text gives no page at all, not one empty page.
  EXPECT_THAT(TalkAction::SplitPages(""), ElementsAre());
}

// A tap pages on beside auto-play: the advance that was pending before it still comes, on time.
TEST_F(StoryRunner, AutoPlayAdvancesByItselfAndATapPagesBesideIt) {
  // A page waits more than 1.5 seconds, as the tap still finds the first one, and at most 2.2, as
  // Three is up by then. Had the tap started the wait afresh, Three could not have come before 3
  // seconds.
  CStoryModel::Instance()->IsAuto = true;
  Play(Talk("", "One\nTwo\nThree\nFour"));
  test::StepFrames();
  test::StepSeconds(1.5);
  Tap();
  EXPECT_EQ(Line(), "Two");
  test::StepSeconds(0.7);
  EXPECT_EQ(Line(), "Three") << "the advance that was pending before the tap";
  test::StepSeconds(1.5);
  EXPECT_EQ(Line(), "Four");
}

// The steps are two lines, a move that may not be passed, and a last line. The skip runs over both
// lines, halts at the move and puts "second" back on the panel, so that the move does not play
// over an empty or outdated line.
TEST_F(StoryRunner, ASkipStopsAtTheFirstStepThatMayNotBePassedAndShowsTheLineBeforeIt) {
  const Handle<CProcess> process =
      Play(Talk("", "first") + Talk("", "second") +
           "<MoveTalkMeta><moveTime>0.5</moveTime><pass>false</pass></MoveTalkMeta>" + Talk("", "after"));
  test::StepFrames();
  bool over = false;
  // Skip gives a routine that works over frames, so it must be started on the runner. Its callback
  // tells that the skip is over, and by then the runner has to be back in its normal playing
  // state.
  process->StartRoutine(process->Skip([&] { over = true; }));
  test::StepFrames(2);
  EXPECT_TRUE(over);
  EXPECT_FALSE(process->IsSkip());
  EXPECT_EQ(process->CurrentStatus, CProcess::Status::Playing);
  EXPECT_EQ(Line(), "second");
  // The three are "first", "second" and "after". The last stands beyond the step that halted the
  // skip and has not been shown yet, but it is already in the backlog.
  EXPECT_EQ(Panel()->GetPassedTalkList().size(), 3u) << "the backlog has every line up to the first choice";
  Tap();
  EXPECT_EQ(Line(), "second") << "the replayed line no longer listens";
  // The move takes 0.5 seconds, so 0.6 is enough for it to end and for the last line to start.
  test::StepSeconds(0.6);
  EXPECT_EQ(Line(), "after");
}

// The skip catches the line on the first of its three pages and halts at the move behind it. If
// the passed line still listened for taps, this one would bring up "two". The skip also has to do
// without a callback here.
TEST_F(StoryRunner, ALinePassedOverWhileItPagesNoLongerListens) {
  const Handle<CProcess> process =
      Play(Talk("", "one\ntwo\nthree") + "<MoveTalkMeta><moveTime>0.5</moveTime><pass>false</pass></MoveTalkMeta>");
  test::StepFrames();
  process->StartRoutine(process->Skip(nullptr));
  test::StepFrames(2);
  Tap();
  EXPECT_EQ(Line(), "one");
}

// No step here refuses to be passed, so two frames suffice even though the clock alone would take
// three seconds. A story skipped to its end counts as "complete", not as "close".
TEST_F(StoryRunner, ASkipOverEverythingEndsTheStory) {
  const Handle<CProcess> process = Play(Talk("", "first") + Clock(3, false) + Talk("", "last"));
  test::StepFrames();
  process->StartRoutine(process->Skip(nullptr));
  test::StepFrames(2);
  EXPECT_THAT(ends, ElementsAre("complete"));
}

// Stops the step alone, not the story. The panel keeps showing the page it had, and the tap must
// no longer reach the stopped step and turn to "two".
TEST_F(StoryRunner, ATalkLineStoppedMidWayPagesNoMore) {
  const Handle<CProcess> process = Play(Talk("", "one\ntwo"));
  test::StepFrames();
  Handle<CActionBase> line = process->GetActionAt(0);
  line->Stop();
  Tap();
  EXPECT_EQ(Line(), "one");
}

// The depth is the height minus the base line: 1.5 - (-2) = 3.5. It replaces the old depth of 7,
// while x and y stay as they were.
TEST_F(StoryRunner, AFigureTakesTheDepthOfItsHeightAboveTheScenesBaseLine) {
  const Handle<CProcess> process = Play(Talk("", "line"));
  process->CurrentSceneBaseY = -2;
  const Handle<GameObject> figure = GameObject::Create("figure");
  figure->GetTransform()->SetPosition({3, 1.5f, 7});
  process->RefreshSDPlayerPosZ(figure);
  EXPECT_EQ(figure->GetTransform()->Position(), Vector3(3, 1.5f, 3.5f));
  // A missing figure is accepted and passed over.
  process->RefreshSDPlayerPosZ(nullptr);
}

TEST_F(StoryRunner, TheStartTitlePlaysFromTheEffectPoolWithTheNameMovedToItsPlace) {
  auto story = StoryItem::FromXml(
      fmt::format(R"(<StoryItem startEffect="true"><Name>Dawn</Name><list>{}</list></StoryItem>)", Clock(5, false)));
  CStoryModel::Instance()->CreateAVGStory(Game::StoryClass::StoryClass_None, 0, story, nullptr, nullptr, false);
  // No frame has been stepped yet, so the flag is raised while the story is being created.
  ASSERT_TRUE(CProcess::IsPlayLoadingEffect);
  const Handle<GameObject> pool = CBEffectPool::Instance()->GetGameObject();
  const Handle<Transform> effects = pool->GetTransform()->Find("EffectPool");
  Handle<Transform> title;
  // Effects that lie idle in the pool may be its children as well, so the title is told by being
  // active.
  for (const Handle<Transform>& played : effects->Children()) {
    if (played->GetGameObject()->IsActiveInHierarchy()) title = played;
  }
  ASSERT_TRUE(title) << "played among the pool's effects, not over the story panel";
  EXPECT_EQ(title->GetGameObject()->Layer(), engine::Layers::Index(CBEffectPool::GAME_EFECT_LAYER));
  EXPECT_EQ(title->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText(), "Dawn");
  // The name hangs below the title's first child. Its local position is checked because the story
  // moves it there.
  const Handle<Transform> name = title->Child(0)->Find("story_title");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->LocalPosition(), Vector3(-2, 0, -1));
}

// The player's own character is told by her name, or by the small head's mark, from scripts too.
TEST_F(StoryRunner, ASpeakerIsThePlayerShownAtTheBottomLeftByHerNameOrTheHeadsMark) {
  // A speaker is the player if the whole text equals her name or if it bears the #head# mark,
  // whatever name follows the mark. "#lihui#Mio" fails both ways: it holds her name but is not
  // equal to it, and its mark is another one.
  PlayerResources::Instance()->SetPlayerName("Mio");
  EXPECT_TRUE(CProcess::IsBottomLeftPlayerName("Mio"));
  EXPECT_FALSE(CProcess::IsBottomLeftPlayerName("#lihui#Mio"));
  EXPECT_TRUE(CProcess::IsBottomLeftPlayerName("#head#Akari"));
  EXPECT_FALSE(CProcess::IsBottomLeftPlayerName("Akari"));
  // A heroine whose name holds the player's is not the player.
  PlayerResources::Instance()->SetPlayerName("ri");
  EXPECT_FALSE(CProcess::IsBottomLeftPlayerName("Akari"));
  EXPECT_TRUE(CProcess::IsBottomLeftPlayerName("ri"));
  // Before the login she has no name, and no speaker is she.
  PlayerResources::Instance()->SetPlayerName("");
  EXPECT_FALSE(CProcess::IsBottomLeftPlayerName("Akari"));
  EXPECT_TRUE(CProcess::IsBottomLeftPlayerName("#head#Akari"));
  // Gives her a name again, so that the script is answered for a player who has logged in.
  PlayerResources::Instance()->SetPlayerName("Mio");
  const std::vector<Any> read = VordaLua::DoString(
      "return vorda.CProcess.IsBottomLeftPlayerName('#head#x'), vorda.CProcess.IsBottomLeftPlayerName('Akari')");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].As<bool>(), true);
  EXPECT_EQ(read[1].As<bool>(), false);
}

TEST_F(StoryRunner, TheRunnerGivesThePlayersName) {
  PlayerResources::Instance()->SetPlayerName("Mio");
  const Handle<CProcess> process = Play(Clock(5, false));
  ASSERT_TRUE(process);
  EXPECT_EQ(process->PlayerName(), "Mio");
  // Scripts find the method through reflection, so there must be exactly one by this name, and it
  // must take no arguments.
  const auto members = engine::ClassOf<CProcess>().FindMethods("PlayerName").methods;
  ASSERT_EQ(members.size(), 1u);
  EXPECT_TRUE(members[0]->Parameters().empty());
}

TEST_F(StoryRunner, TheStageMusicPausesInTheBackgroundAndResumesOnlyWhileTheStoryKeepsIt) {
#if !defined(__x86_64__)
  // The test listens by replacing methods with Lua functions, so elsewhere it would hear nothing
  // and fail without cause.
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  const Handle<CProcess> process = Play(Clock(5, false));
  // Both hooks write into one list, which keeps the order of the calls. The list is a Lua global
  // so that the later chunk can still read it.
  VordaLua::DoString(R"(
    heard = {}
    hotfix(vorda.CProcess, "PauseStageBGM", function(self) heard[#heard + 1] = "pause" end)
    hotfix(vorda.SoundManager, "ResumeMusic", function(self) heard[#heard + 1] = "resume" end)
  )");
  engine::Frame::OnPause()(true);
  engine::Frame::OnPause()(false);
  // Until now the story had set no music, and the return from the background resumed the stage's.
  // With CurrentBGM set, the second return must add nothing, so the list ends at "pause resume"
  // and not with a second "resume".
  process->CurrentBGM = 3;
  engine::Frame::OnPause()(false);
  const std::vector<Any> heard = VordaLua::DoString("return table.concat(heard, ' ')");
  // The hooks come out before the checks, since a failing ASSERT leaves the test at once and would
  // skip any clean-up after it.
  VordaLua::DoString("hotfix(vorda.CProcess, 'PauseStageBGM', nil) hotfix(vorda.SoundManager, 'ResumeMusic', nil)");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].As<std::string>(), "pause resume");
}

// The dojo's go the same way, which its journey plays out.
TEST_F(StoryRunner, AStorysOwnSceneTakesTheSpasHeroinesAway) {
  const Handle<CProcess> process = Play(Talk("", "line"));
  const Handle<SDAgent> bather = GameObject::Create("1201")->AddComponent<SDAgent>();
  // Files the figure with the spa by hand, as the spa's heroines are found through this table.
  SpaMgr::Instance()->dicSlotSDAgent[1201] = bather;
  // Bringing in the story's scene destroys the figure filed above. The handle is read one frame
  // later, when it must have turned empty.
  process->PushHonjinGameObject("lantern_road");
  test::StepFrames();
  EXPECT_FALSE(bather);
  process->PopHonjinGameObject();
}

// Both roots carry the tag by which the home base is gathered up, so the tag alone does not
// decide. The viewer is spared for its FPSViewer component: it stays active and keeps its place
// without a parent. The lantern has none and is put away until the pop brings it back.
TEST_F(StoryRunner, AStorysOwnSceneLeavesTheRootsThatServeEveryScene) {
  const Handle<CProcess> process = Play(Talk("", "line"));
  const Handle<GameObject> viewer = GameObject::Create("viewer");
  viewer->AddComponent<FPSViewer>();
  const Handle<GameObject> lantern = GameObject::Create("lantern");
  for (const Handle<GameObject> root : {viewer, lantern}) root->SetTag(CProcess::HonjinRootTag);
  process->PushHonjinGameObject("lantern_road");
  EXPECT_TRUE(viewer->IsActiveSelf());
  EXPECT_FALSE(viewer->GetTransform()->Parent());
  EXPECT_FALSE(lantern->IsActiveSelf()) << "kept aside with the home base";
  process->PopHonjinGameObject();
  EXPECT_TRUE(lantern->IsActiveSelf());
}

TEST_F(StoryRunner, AScreenGivenBackAfterAStoryTakesItsPlaceBelowTheStoryPanel) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  const Handle<CBBridgePanelBase> shelf = ui->OpenWindow("BackPackPanel").As<CBBridgePanelBase>();
  ASSERT_TRUE(shelf);
  test::StepFrames(2);
  const int before = shelf->baseCanvasSortingOrder();
  const Handle<CProcess> process = Play(Talk("Akari", "Hello."));
  test::StepFrames(2);
  ASSERT_FALSE(shelf->Source()->IsActiveSelf()) << "hidden under the story";
  // Read while the story still runs, because the panel goes when the runner stops.
  const int story = Panel()->baseCanvasSortingOrder();
  process->StopProcess();
  test::StepFrames(2);
  ASSERT_TRUE(shelf->Source()->IsActiveSelf());
  // The screen gets back the very order it had before the story, not a new one on top, which also
  // keeps it below the order that the story panel had.
  EXPECT_EQ(shelf->baseCanvasSortingOrder(), before);
  EXPECT_LT(shelf->baseCanvasSortingOrder(), story);
}

// A story that names a place of the home base closes the screens that it hid, unseen, and takes the player there.
TEST_F(StoryRunner, AStoryThatSendsThePlayerHomeClosesTheScreensItHidWithoutShowingThem) {
  ASSERT_TRUE(test::EnterCourtyard());
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  const Handle<CBBridgePanelBase> shelf = ui->OpenWindow("BackPackPanel").As<CBBridgePanelBase>();
  ASSERT_TRUE(shelf);
  test::StepFrames(2);
  // The second argument goes into the story's root element and names the place to go to once the
  // story ends.
  Play(Talk("Akari", "Hello."), R"(backHonjin="honjin")");
  test::StepFrames(2);
  ASSERT_FALSE(shelf->Source()->IsActiveSelf()) << "hidden under the story";
  // The statistics time each screen from its showing.
  std::vector<std::string> shown;
  // The recorder is set after the screen was opened and hidden, so a mention of BackPackPanel in
  // the list can only mean that it was shown again.
  engine::Global<UiFrameworkPorts>().openFunctionStart = [&shown](const std::string& name) { shown.push_back(name); };
  // The story is one line of one page, so a single tap ends it.
  Tap();
  test::StepFrames();
  EXPECT_THAT(ends, testing::Contains("complete"));
  EXPECT_THAT(shown, testing::Not(testing::Contains("BackPackPanel"))) << "closed while hidden";
  EXPECT_THAT(ui->GetActivePanels(), testing::Not(testing::Contains(shelf)));
}

// A script may send the player to any place by name; one the home base does not know goes nowhere and unseals nothing.
TEST_F(StoryRunner, AWayHomeToAPlaceTheHomeBaseDoesNotKnowGoesNowhere) {
  ASSERT_TRUE(test::EnterCourtyard());
  const Handle<CProcess> process = Play(Talk("", "line"));
  // Keeps the state from before the journey, to be compared once the frames in which a journey
  // could have arrived are over.
  const HonJinTopology unsealed = PlayerResources::Instance()->UnsealHonjin();
  bool arrived = false;
  process->GotoHonJin("nowhere", true, [&arrived] { arrived = true; });
  test::StepFrames(30);
  EXPECT_FALSE(arrived);
  EXPECT_EQ(PlayerResources::Instance()->UnsealHonjin(), unsealed);
}

// The screens that a story hid are the business of the story's end, not of a journey asked for on its way: one that
// the home base refuses, as it does before it is set up, changes nothing.
TEST_F(StoryRunner, AJourneyHomeAskedForByItselfLeavesTheHiddenScreensToTheStory) {
  // The courtyard is not entered in this test, so the home base is not set up and refuses even
  // "honjin", a place it knows. GotoHonJin then returns false, does not run the callback, and
  // leaves the screen both hidden and on the story's list.
  const Handle<CBBridgePanelBase> shelf =
      CBGameUIManager::Instance()->OpenWindow("BackPackPanel").As<CBBridgePanelBase>();
  ASSERT_TRUE(shelf);
  test::StepFrames(2);
  const Handle<CProcess> process = Play(Talk("", "line"));
  test::StepFrames(2);
  ASSERT_THAT(process->GetHideUI(), testing::Contains(shelf));
  bool arrived = false;
  EXPECT_FALSE(process->GotoHonJin("honjin", false, [&arrived] { arrived = true; }));
  EXPECT_FALSE(arrived);
  EXPECT_THAT(process->GetHideUI(), testing::Contains(shelf));
  EXPECT_FALSE(shelf->Source()->IsActiveSelf());
}

// Without portraits the first one goes 11 below the panel; after that, a new one goes one below
// the lowest. With the panel at 1000 that gives 989, and with a portrait at 980 it gives 979. The
// sparkle on the portrait draws at 0 and must not count, or the next portrait would land at -1.
TEST_F(StoryRunner, ANewPortraitGoesBelowThePortraitsWhateverTheEffectsOnThemDrawAt) {
  Play(Talk("", "line"));
  const Handle<StoryPanel> panel = Panel();
  const int top = panel->GetSortingLayer();
  EXPECT_EQ(panel->GetNewPaintingLayer(), top - 11);
  const Handle<GameObject> portrait = GameObject::Create("portrait", panel->GetPaintingPoolTrans());
  portrait->AddComponent<engine::MeshRenderer>()->sortingOrder = top - 20;
  const Handle<GameObject> sparkle = GameObject::Create("sparkle", portrait->GetTransform());
  sparkle->AddComponent<engine::ParticleSystem>()->sortingOrder = 0;
  EXPECT_EQ(panel->GetNewPaintingLayer(), top - 21);
}

}  // namespace
}  // namespace vorda
