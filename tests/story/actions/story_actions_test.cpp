/*
 * Drives single story steps through a running process and checks their timing and what they leave
 * on the stage. A test writes the steps as XML, Play starts them, and stepping time or tapping
 * moves the process from one to the next; the results are read from the story panel, the process
 * and the list of ends. Portraits live on the panel as records found by character name, while
 * effects are held by the process under their ids, and a record's bind id links the two. Clock
 * steps fill the gaps, so the checked moments depend on the sum of the durations before them. Main
 * stories also report to the server, whose answer the tests give by dispatching an event.
 */
#include "design/stories/story_config.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "engine/render/camera.h"
#include "engine/render/effects/blur_effect.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/ui/rect_transform.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_mgr.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "story/actions/effect_actions.h"
#include "story/actions/portrait_actions.h"
#include "story/panels/story_item_cell.h"
#include "story/ports.h"
#include "story/story_fixture.h"
#include "support/isolation.h"
#include "support/player.h"
#include "support/tables.h"
#include "ui/effects/cb_effect_pool.h"

namespace vorda {
namespace {

using testing::ElementsAre;

using StoryActions = StoryRunner;

TEST_F(StoryActions, APictureFadesInOnItsLayerAndItsRemovalClearsEveryLayer) {
  Play(R"(<CGImageMeta><source>cg/cg_00_01</source><fadeTime>1</fadeTime><coverPainting>false</coverPainting>
          </CGImageMeta>)" +
       Clock(0.5f, false) + "<UnCGImageMeta><fadeTime>0.5</fadeTime></UnCGImageMeta>" + Clock(5, false));
  test::StepFrames();
  const Handle<StoryPanel> panel = Panel();
  // Turning coverPainting off puts the picture on the far layer; a picture step that doesn't write
  // it uses the near one, as the next test shows.
  EXPECT_FALSE(panel->CGImage_near->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(panel->CGImage_far->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(panel->CGImage(), panel->CGImage_far);
  EXPECT_TRUE(panel->CGImage_far->GetSprite());
  EXPECT_LT(panel->CGImage_far->GetColor().a, 0.1f);
  test::StepSeconds(1.1);
  EXPECT_EQ(panel->CGImage_far->GetColor().a, 1) << "the picture's own fade lets the story on";
  // The picture's fade ends at about 1 second, the clock at about 1.5 and the removal's fade at
  // about 2. So 1.85 seconds falls inside the fade out, and 2.25, where the layer is off and its
  // sprite released, falls after it.
  test::StepSeconds(0.75);
  const float fading = panel->CGImage_far->GetColor().a;
  EXPECT_TRUE(fading > 0 && fading < 1) << fading;
  test::StepSeconds(0.4);
  EXPECT_FALSE(panel->CGImage_far->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(panel->CGImage_far->GetSprite());
}

TEST_F(StoryActions, ATapDuringTheFadeMovesTheStoryOnAndTheFadeEnds) {
  const Handle<CProcess> process =
      Play("<CGImageMeta><source>cg/cg_00_00</source><fadeTime>1</fadeTime></CGImageMeta>" + Clock(5, false));
  test::StepSeconds(0.3);
  Tap();
  // Index stands one past the running step: 1 while the first step runs, 2 once the second has
  // started. The tap therefore released the picture step 0.7 seconds early.
  EXPECT_EQ(process->Index(), 2);
  test::StepSeconds(1);
  // The tap doesn't cut the fade short. It runs on beside the clock step and reaches full alpha by
  // 1.3 seconds.
  EXPECT_EQ(Panel()->CGImage_near->GetColor().a, 1);
  EXPECT_TRUE(Panel()->CGImage_near_back->GetGameObject()->IsActiveSelf());
}

TEST_F(StoryActions, AMovieThatCannotBePlayedLetsTheStoryGoOn) {
  // The failed load is reported as an error naming the movie, so the error is announced as
  // expected before the story plays.
  test::ExpectError("no_such_movie");
  const Handle<CProcess> process = Play("<PlayMovieMeta><path>no_such_movie</path></PlayMovieMeta>" + Clock(5, false));
  test::StepFrames(5);
  EXPECT_EQ(process->Index(), 2);
  EXPECT_FALSE(Panel()->videoImage->GetGameObject()->IsActiveSelf());
}

// A movie goes on to its end after its story has ended, and its end still takes the picture away and gives the music
// back.
TEST_F(StoryActions, AMovieOutlivingItsStoryStillHidesItsPictureAndResumesTheMusic) {
  // Music has to be playing before the movie starts, or there would be nothing to pause and the
  // check below would prove nothing.
  SoundManager::Instance()->PlayMusic("Honjin");
  const Handle<CProcess> process = Play("<PlayMovieMeta><path>movie/movie_1.usm</path></PlayMovieMeta>");
  test::StepFrames(2);
  // The object is fetched while the panel still exists, because stopping the process can take the
  // panel away.
  const Handle<GameObject> video = Panel()->videoImage->GetGameObject();
  ASSERT_TRUE(video->IsActiveSelf());
  const auto sources = SoundManager::Instance()->GetGameObject()->GetComponents<engine::AudioSource>();
  const auto paused = [&] { return std::ranges::any_of(sources, [](auto source) { return source->IsPaused(); }); };
  ASSERT_TRUE(paused());
  process->StopProcess();
  test::StepSeconds(6);
  // Either outcome will do: the picture's object went with the panel, or it is still there and
  // hidden.
  EXPECT_TRUE(!video || !video->IsActiveSelf());
  EXPECT_FALSE(paused());
}

// The player speaking at the bottom left is drawn into the panel's picture, and her lines and moves reach her skeleton.
TEST_F(StoryActions, ThePlayerAtTheBottomLeftIsTheSkeletonDrawnIntoHerPicture) {
  // The player's name is set before the story starts so that it matches the name after #head# in
  // the step.
  PlayerResources::Instance()->SetPlayerName("Hana");
  Play("<ShowCharacterMeta><source>101</source><character>#head#Hana</character></ShowCharacterMeta>" +
       Clock(5, false));
  test::StepFrames(2);
  ASSERT_TRUE(Panel()->princessImg->MainTexture());
  ASSERT_TRUE(Panel()->princessSpine);
  // The panel must refer to the very object of PaintingMgr's static spineUI1, not to a second
  // skeleton, or lines and moves would reach one that isn't drawn.
  EXPECT_EQ(Panel()->princessSpine->GetGameObject(), PaintingMgr::spineUI1->GetGameObject());
}

TEST_F(StoryActions, AChoicePlaysTheChosenStoryAndTheStoryGoesOnAfterIt) {
  const Handle<CProcess> process = Play(R"(
      <BranchStoryMeta><storyIds><System.String>main/10001_go_now</System.String>
        <System.String>main/10001_wait</System.String></storyIds></BranchStoryMeta>)" +
                                        Talk("", "after"));
  test::StepSeconds(1);
  const Handle<StoryPanel> panel = Panel();
  ASSERT_TRUE(panel->branchStory->Source()->IsActiveSelf());
  EXPECT_FALSE(panel->menuTrans->GetGameObject()->IsActiveSelf());
  // At counts from 0, so this taps the second choice, whose story is main/10001_wait. The chosen
  // story runs in a process of its own on the same panel, which is why the active process changes
  // while the first one waits.
  test::TapOn(panel->branch->At(1)->Backframe->Source()->GetComponent<engine::RectTransform>());
  test::StepFrames();
  EXPECT_NE(panel->CurrentActiveProcess(), process);
  EXPECT_EQ(Line(), "I put the letter under my pillow and decided to think about it in the morning.");
  Tap();
  Tap();
  test::StepFrames(2);
  // Once the chosen story is through, the first process becomes the active one again and goes on
  // with the step after its branch. The passed talks of both stay in one list on the panel.
  EXPECT_EQ(panel->CurrentActiveProcess(), process);
  EXPECT_EQ(Line(), "after");
  EXPECT_EQ(panel->GetPassedTalkList().size(), 3u);
}

// The naming screen takes the whole screen; once she is named the story goes on with all its parts hidden, its menu
// too, until a step shows what it needs.
TEST_F(StoryActions, TheNamingLeavesTheStorysPartsHidden) {
  PlayerResources::Instance()->SetPlayerName("#1001");
  Action<> named;
  // The port keeps the callback instead of opening a screen, so the test decides when the naming
  // is over. Until it calls named, the step holds the story and the panel stays hidden.
  engine::Global<StoryPorts>().askName = [&named](Action<> onClose) {
    named = std::move(onClose);
    return true;
  };
  Play("<NameMeta/>" + Talk("", "after"));
  test::StepFrames(2);
  ASSERT_TRUE(named) << "the naming screen is asked for";
  EXPECT_FALSE(Panel()->Source()->IsActiveSelf());
  named();
  test::StepFrames(2);
  EXPECT_EQ(Line(), "after");
  EXPECT_FALSE(Panel()->menuTrans->GetGameObject()->IsActiveSelf());
}

// A camera zoom of no time leaves the camera's size as it was.
TEST_F(StoryActions, ACameraZoomOfNoTimeLeavesTheSize) {
  const Handle<GameObject> cameraObject = GameObject::Create("camera");
  const Handle<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = 4;
  cameraObject->AddComponent<engine::CameraController2D>();
  Play("<ZoomCameraMeta><scale>0.5</scale><fadeTime>0</fadeTime></ZoomCameraMeta>" + Clock(0.5f, false));
  test::StepFrames(3);
  // Had the scale been applied, the size would be 4 * 0.5 = 2.
  EXPECT_EQ(camera->orthographicSize, 4);
}

// A zoom over time ends at the scaled size, and the story waits for it.
TEST_F(StoryActions, ACameraZoomOverTimeEndsAtTheScaledSize) {
  const Handle<GameObject> cameraObject = GameObject::Create("camera");
  const Handle<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = 4;
  cameraObject->AddComponent<engine::CameraController2D>();
  Play("<ZoomCameraMeta><scale>0.5</scale><fadeTime>1</fadeTime></ZoomCameraMeta>" + Clock(0.5f, false));
  // The size runs from 4 to 4 * 0.5 = 2 over one second, so at 0.5 seconds it must lie strictly
  // between the two.
  test::StepSeconds(0.5);
  EXPECT_GT(camera->orthographicSize, 2);
  EXPECT_LT(camera->orthographicSize, 4);
  test::StepSeconds(0.7);
  EXPECT_EQ(camera->orthographicSize, 2);
  // The zoom ends at 1 second and the clock at 1.5, so at 1.2 nothing has ended yet. If the zoom
  // didn't hold the story, the clock would have run out at 0.5 and the end would already be
  // recorded.
  EXPECT_TRUE(ends.empty()) << "the zoom held the story for its time";
  test::StepSeconds(0.5);
  EXPECT_EQ(camera->orthographicSize, 2);
  EXPECT_THAT(ends, ElementsAre("complete"));
}

TEST_F(StoryActions, AnEndlessShakeEndsWithItsStory) {
  // The camera gets a parent because the shake moves the parent's local position and not the
  // camera's own.
  const Handle<GameObject> rig = GameObject::Create("rig");
  const Handle<GameObject> cameraObject = GameObject::Create("camera", rig->GetTransform());
  cameraObject->AddComponent<engine::Camera>();
  cameraObject->AddComponent<engine::CameraController2D>();
  // A time of 0 makes the shake endless, yet the step doesn't hold the story: the clock starts at
  // once and the story is complete within 0.8 seconds.
  Play("<QuakeStageCameraMeta><strength>0.5</strength><time>0</time></QuakeStageCameraMeta>" + Clock(0.5f, false));
  test::StepSeconds(0.3);
  EXPECT_NE(rig->GetTransform()->LocalPosition(), Vector3(0)) << "the camera's parent shakes";
  test::StepSeconds(0.5);
  EXPECT_THAT(ends, ElementsAre("complete"));
  test::StepSeconds(0.3);
  // The rig must be back at exactly zero. A shake that merely stopped would leave the view shifted
  // by its last offset.
  EXPECT_EQ(rig->GetTransform()->LocalPosition(), Vector3(0));
}

// Within its story the shake goes on, also over a scene that the story puts up over the home base.
TEST_F(StoryActions, AnEndlessShakeGoesOnOverAScenePushedByItsStory) {
  const Handle<GameObject> rig = GameObject::Create("rig");
  const Handle<GameObject> cameraObject = GameObject::Create("camera", rig->GetTransform());
  cameraObject->AddComponent<engine::Camera>();
  cameraObject->AddComponent<engine::CameraController2D>();
  const Handle<CProcess> process =
      Play("<QuakeStageCameraMeta><strength>0.5</strength><time>0</time></QuakeStageCameraMeta>" + Clock(5, false));
  test::StepSeconds(0.3);
  process->PushHonjinGameObject("lantern_road");
  test::StepSeconds(0.3);
  EXPECT_NE(rig->GetTransform()->LocalPosition(), Vector3(0)) << "the camera's parent still shakes";
  // The pushed scene is taken down again so that it doesn't stay over the home base after the
  // test.
  process->PopHonjinGameObject();
}

TEST_F(StoryActions, ABlurGrowsToItsStrengthAndOneToNothingSwitchesOff) {
  const Handle<GameObject> cameraObject = GameObject::Create("scene camera");
  const Handle<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
  camera->depth = -10;
  Play("<BlurMeta><blur>3</blur><fadeTime>1</fadeTime></BlurMeta>" + Clock(0.5f, false) +
       "<BlurMeta><blur>0</blur><fadeTime>0</fadeTime></BlurMeta>" + Clock(5, false));
  test::StepSeconds(0.5);
  // The blur step adds this component to the camera itself, so it can't be fetched before the step
  // has run.
  const Handle<engine::BlurEffect> blur = cameraObject->GetComponent<engine::BlurEffect>();
  ASSERT_TRUE(blur);
  // Halfway through the one-second fade the size is 3 * 0.5 = 1.5, with some slack for frame
  // steps.
  EXPECT_NEAR(blur->blurSize, 1.5f, 0.2f);
  test::StepSeconds(0.6);
  EXPECT_EQ(blur->blurSize, 3);
  // The second blur starts at about 1.5 seconds, after the clock, so at 1.7 it has run. A size of
  // 0 also has to disable the component, not just leave it blurring by nothing.
  test::StepSeconds(0.6);
  EXPECT_EQ(blur->blurSize, 0);
  EXPECT_FALSE(blur->IsEnabled());
}

// A blur without a fade time to the size it already has stays at that size on every frame until it completes.
TEST_F(StoryActions, ABlurWithoutAFadeTimeToItsOwnSizeKeepsThatSize) {
  const Handle<GameObject> cameraObject = GameObject::Create("scene camera");
  cameraObject->AddComponent<engine::Camera>()->depth = -10;
  Play("<BlurMeta><blur>3</blur><fadeTime>0.2</fadeTime></BlurMeta>" + Clock(0.5f, false) +
       "<BlurMeta><blur>3</blur><fadeTime>0</fadeTime></BlurMeta>" + Clock(5, false));
  test::StepSeconds(0.4);
  const Handle<engine::BlurEffect> blur = cameraObject->GetComponent<engine::BlurEffect>();
  ASSERT_TRUE(blur);
  // The loop starts at 0.4 seconds, ahead of the second blur at about 0.7, and looks at every
  // frame, because a wrong size that lasts a single frame wouldn't show in a check at the end.
  for (int frame = 0; frame < 30; ++frame) {
    test::StepFrames();
    ASSERT_EQ(blur->blurSize, 3) << "frame " << frame;
  }
}

TEST_F(StoryActions, AFullScreenEffectStandsOverThePanelsEffectRootWhateverItsPosition) {
  const Handle<CProcess> process = Play(
      "<ShowEffectMeta><source>Effect/Prefabe/seceneeffect_quanpingbai</source><effectID>flash</effectID>"
      "<layerType>256</layerType><position><x>3</x><y>2</y><z>0</z></position></ShowEffectMeta>" +
      Clock(5, false));
  test::StepFrames();
  ASSERT_TRUE(process->GetEffect("flash"));
  const Handle<GameObject> effect = process->GetEffect("flash")->Effect();
  const auto root = Panel()->uiEffectRoot->GetGameObject()->GetComponent<engine::RectTransform>();
  ASSERT_TRUE(root);
  // The expected place is the centre of the root's rect carried into world space. The step's own
  // position of 3, 2 must leave no trace in it.
  EXPECT_EQ(effect->GetTransform()->Position(), root->TransformPoint(Vector3(root->GetRect().Center(), 0)));
}

TEST_F(StoryActions, AHighlightWaitsForATapInsideItsCircle) {
  const Handle<CProcess> process = Play(
      "<HighLightClickMeta><pos><x>100</x><y>50</y></pos><radius>50</radius></HighLightClickMeta>" + Clock(5, false));
  test::StepFrames();
  const Handle<Transform> mask = Panel()->clickMask;
  ASSERT_TRUE(mask->GetGameObject()->IsActiveSelf());
  const auto circle = mask->Find("clickImage")->GetGameObject()->GetComponent<engine::RectTransform>();
  // The circle's rect is twice the radius on each side: 50 gives 100 by 100.
  EXPECT_EQ(circle->GetRect().Size(), Vector2(100, 100));
  // A tap outside the circle must not move the story on, unlike in the picture step above, where a
  // tap anywhere does.
  Tap();
  EXPECT_EQ(process->Index(), 1) << "a tap elsewhere is not it";
  test::TapOn(circle);
  test::StepFrames();
  EXPECT_EQ(process->Index(), 2);
  EXPECT_FALSE(mask->GetGameObject()->IsActiveSelf());
}

TEST_F(StoryActions, AMainStoryWaitsForTheServerOnceAndThenRunsEveryCallback) {
  test::LogInAs(test::SampleSnapshot("newcomer"));
  const Handle<CProcess> process = Play(Clock(5, false), "", Game::StoryClass::StoryClass_Main, 10011);
  test::StepFrames();
  std::vector<std::string> heard;
  process->SendRPC(false, [&] { heard.push_back("first"); });
  process->SendRPC(false, [&] { heard.push_back("second"); });
  // Two reports open one wait. Both callbacks are kept in the order they came, and the loading
  // panel stays up until the answer.
  EXPECT_TRUE(CBGameUIManager::Instance()->GetPanel("StoryLoadingPanel"));
  // Dispatching the event plays the server's answer. The callbacks run inside this call, while the
  // loading panel needs another frame to close.
  WorldEvent::Dispatcher(EventConfig::NEW_MAINSTORY_EVENT);
  EXPECT_THAT(heard, ElementsAre("first", "second"));
  test::StepFrames();
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel("StoryLoadingPanel"));
}

// A report made again while the first waits is a report of its own, and one that skips on moves the story on.
TEST_F(StoryActions, AMainStoryReportedAgainWhileItWaitsIsReportedWholeAgain) {
  test::LogInAs(test::SampleSnapshot("newcomer"));
  const Handle<CProcess> process = Play(Clock(5, false), "", Game::StoryClass::StoryClass_Main, 10011);
  test::StepFrames();
  const StoryConfig* row = StoryConfig::_()->GetData(10011);
  // The row needs a next story, or the move at the end of the test would have no target.
  ASSERT_TRUE(row && row->nextStoryId != 0);
  process->SendRPC(false, nullptr);
  ASSERT_TRUE(process->IsWaitingForMainStory());
  // No answer has been dispatched yet, so the story moves on while the first report is still open.
  // The first argument is what asks for the skip.
  process->SendRPC(true, nullptr);
  EXPECT_EQ(process->CurrentStoryID, row->nextStoryId);
}

TEST_F(StoryActions, AFinishedMainStoryKeepsItsPanelUntilTheServerAnswers) {
  test::LogInAs(test::SampleSnapshot("newcomer"));
  const Handle<CProcess> process = Play(Clock(0.2f, false), "", Game::StoryClass::StoryClass_Main, 10011);
  test::StepSeconds(1);
  // The steps are over after 0.2 seconds and the status says so, but the report is still open.
  // Panel life must therefore follow the wait and not the status alone.
  ASSERT_EQ(process->CurrentStatus, CProcess::Status::Finished);
  EXPECT_TRUE(process->IsWaitingForMainStory());
  EXPECT_TRUE(Panel()) << "its runner lives on the panel and is still waiting";
  WorldEvent::Dispatcher(EventConfig::NEW_MAINSTORY_EVENT);
  test::StepFrames();
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel("StoryLoadingPanel"));
  EXPECT_FALSE(Panel());
}

TEST_F(StoryActions, APassedMainStoryCallsBackAtOnce) {
  // The veteran has already passed story 10011, which the newcomer above still has to report. So
  // there is nothing to wait for: the callback runs before SendRPC returns and no loading panel
  // opens.
  test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<CProcess> process = Play(Clock(5, false), "", Game::StoryClass::StoryClass_Main, 10011);
  test::StepFrames();
  bool called = false;
  process->SendRPC(false, [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel("StoryLoadingPanel"));
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

// Scripts look these setters up by name at run time, so the compiler wouldn't notice a renamed
// one. Exactly one method per name is asked for, so adding an overload fails here too.
TEST(StoryPortraitRecord, ScriptsCanSetEachOfItsProperties) {
  for (const char* setter : {"SetName", "SetHeadIcon", "SetCardSID", "SetResPath", "SetTrans", "SetBindEffectID"}) {
    EXPECT_THAT(engine::ClassOf<StoryPanel::PaintingInfo>().FindMethods(setter).methods, testing::SizeIs(1)) << setter;
  }
}

TEST_F(StoryActions, APortraitTakesItsPlaceOnTheStageAndLeavesIt) {
  Play(R"(<ShowCharacterMeta><source>101</source><position><x>2</x></position><fade>2</fade><fadeTime>0.5</fadeTime>
          </ShowCharacterMeta>)" +
       Talk("Akari", "Hello.") +
       "<HideCharacterMeta><character>Akari</character><fade>1</fade><fadeTime>0.5</fadeTime></HideCharacterMeta>" +
       Clock(5, false));
  test::StepFrames();
  const Handle<StoryPanel> panel = Panel();
  // The step gives card 101 and no character, and the record is still found under Akari, the name
  // that the talk and hide steps use as well.
  const auto record = panel->GetPaintingInfo("Akari");
  ASSERT_TRUE(record) << "a card's portrait goes by its heroine's name";
  EXPECT_EQ(record->CardSID(), 101);
  EXPECT_EQ(record->HeadIcon(), "UIMain/Img/Head/akari_head");
  const Handle<Transform> root = record->Trans();
  // The slide starts one unit to the right of its target: 2 + 1 = 3 on the first frame, then 2
  // after the half-second fade.
  EXPECT_NEAR(root->Position().x, 3, 0.1f) << "it slides in from the right";
  test::StepSeconds(0.6);
  EXPECT_NEAR(root->Position().x, 2, 0.01f);
  EXPECT_EQ(Panel()->headIcon->GetSprite() != nullptr, true);
  Tap();
  test::StepSeconds(0.7);
  EXPECT_FALSE(panel->GetPaintingInfo("Akari"));
  // The handle was taken before the hide and is now empty, so the portrait's objects are destroyed
  // and not merely hidden.
  EXPECT_FALSE(root);
  EXPECT_FALSE(panel->storyView->Source()->IsActiveSelf()) << "the talk box of a speaker who left goes too";
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

TEST_F(StoryActions, ACardWithoutAPaintingOfItsSceneLeavesTheStageAsItWas) {
  // The table gets a single painting for card 101, and that one belongs to another scene type. The
  // card exists but has no picture for this stage.
  test::ProvideRows("PaintingConfig", "id,sceneType,spineRes\n101,3,art/painting/akari");
  const auto process =
      Play(R"(<ShowCharacterMeta><source>art/painting/akari</source><character>Akari</character><fadeTime>0</fadeTime>
              </ShowCharacterMeta>
              <ShowCharacterMeta><source>101</source><fadeTime>0</fadeTime></ShowCharacterMeta>)" +
           Clock(5, false));
  test::StepSeconds(0.2);
  // The clock, step 2, has started, so the show that found no picture neither blocks nor ends the
  // story.
  ASSERT_THAT(Started(process), ElementsAre(0, 1, 2));
  const auto record = Panel()->GetPaintingInfo("Akari");
  ASSERT_TRUE(record) << "the card's show has no picture to show, and takes none away";
  EXPECT_TRUE(record->Trans());
  // Both shows go by the name Akari. A card id of 0 proves that the record is still the one made
  // from the art path; had the second show replaced it, the id would be 101.
  EXPECT_EQ(record->CardSID(), 0);
}

TEST_F(StoryActions, APortraitShownAgainComesBackInItsOwnColours) {
  const auto show = [](std::string_view fadeTime) {
    return fmt::format("<ShowCharacterMeta><source>101</source><fadeTime>{}</fadeTime></ShowCharacterMeta>", fadeTime);
  };
  // Another speaker's lines dim her; each time she is shown again she is as she is.
  Play(show("0") + Talk("Yui", "Hello.") + show("0.4") + Talk("Yui", "Again.") + show("0") + Clock(5, false));
  // The record is looked up anew on each call, because showing her again may replace it.
  const auto color = [] {
    const auto record = Panel()->GetPaintingInfo("Akari");
    return record->Trans()->Find("body")->GetComponent<engine::SkeletonAnimation>()->GetSkeleton()->color;
  };
  test::StepSeconds(0.2);
  EXPECT_FLOAT_EQ(color().r, 0.7f) << "dimmed while another speaks";
  Tap();
  // In the middle of the 0.4-second fade the red is already back at 1 while the alpha is still
  // low. The fade must work on the alpha and not start from the dimmed colour.
  test::StepSeconds(0.1);
  EXPECT_FLOAT_EQ(color().r, 1) << "fading in";
  EXPECT_LT(color().a, 1);
  // The fade is over and Yui speaks again, so Akari is dimmed once more. After the next tap a
  // clock follows instead of a line, and she stays at full colour.
  test::StepSeconds(0.5);
  EXPECT_FLOAT_EQ(color().r, 0.7f);
  Tap();
  test::StepSeconds(0.2);
  EXPECT_EQ(color(), Color(1, 1, 1, 1)) << "shown at once";
}

TEST_F(StoryActions, APortraitMovesShakesAndZooms) {
  Play(R"(<ShowCharacterMeta><source>101</source><fadeTime>0</fadeTime></ShowCharacterMeta>
          <MoveCharacterMeta><character>Akari</character><position><x>2</x></position><moveTime>1</moveTime>
          </MoveCharacterMeta>
          <ShakeCharacterMeta><character>Akari</character><strengthX>-0.2</strengthX><time>0.5</time></ShakeCharacterMeta>
          <ZoomCharacterMeta><character>Akari</character><scale>1.5</scale><fadeTime>0.5</fadeTime></ZoomCharacterMeta>)" +
       Clock(5, false));
  test::StepFrames(2);
  const Handle<Transform> root = Panel()->GetPaintingTrans("Akari");
  ASSERT_TRUE(root);
  test::StepSeconds(0.5);
  // The move goes from 0 to 2 in one second, so half the time gives x 1. Easing in or out alone
  // would miss it.
  EXPECT_NEAR(root->Position().x, 1, 0.1f) << "the move runs at a constant speed";
  // This passes the end of the move, so the samples below fall into the half-second shake around x
  // 2.
  test::StepSeconds(0.55);
  float furthest = 0;
  for (int frame = 0; frame < 10; ++frame) {
    test::StepFrames();
    furthest = std::max(furthest, std::abs(root->LocalPosition().x - 2));
    EXPECT_EQ(root->LocalPosition().y, 0);
  }
  EXPECT_GT(furthest, 0);
  // The strength is written as -0.2, and its size alone bounds the offset. With no strength given
  // for y, that axis must stay at exactly 0.
  EXPECT_LE(furthest, 0.2f);
  test::StepSeconds(0.5);
  EXPECT_EQ(root->LocalPosition().x, 2) << "a shake ends where it began";
  test::StepSeconds(0.7);
  // The zoom scales the body child and leaves the root alone, whose scale belongs to the move
  // step's startScale and endScale.
  EXPECT_EQ(root->Find("body")->LocalScale(), Vector3(1.5f));
}

TEST_F(StoryActions, AMoveHoldsThePortraitsRootAndItsObjectForScripts) {
  const Handle<CProcess> story = Play(
      R"(<ShowCharacterMeta><source>101</source><fadeTime>0</fadeTime></ShowCharacterMeta>
         <MoveCharacterMeta><character>Akari</character><position><x>2</x></position><moveTime>1</moveTime>
         </MoveCharacterMeta>)");
  test::StepFrames(3);
  // Actions are counted from 0, so 1 is the move. It has to be running still, since the field is
  // filled for a step in progress.
  const Handle<CActionBase> move = story->GetActionAt(1);
  ASSERT_TRUE(move && move->IsStart());
  const engine::Class::Member* object = engine::ClassOf<MoveCharacterAction>().FindField("_zaku");
  ASSERT_TRUE(object);
  // The field is read through its raw address, so it has to remain a Handle<GameObject>, and the
  // object passed in must be cast to the class that declares the field.
  EXPECT_EQ(*static_cast<Handle<GameObject>*>(object->field->AddressIn(static_cast<MoveCharacterAction*>(move.Get()))),
            Panel()->GetPaintingTrans("Akari")->GetGameObject());
}

TEST_F(StoryActions, AMoveWithoutAScaleLeavesTheScaleOfAnEarlierMoveOfHerToRunOn) {
  // Neither move writes an index, so both name their tweens after 0.
  const Handle<CProcess> story = Play(
      R"(<ShowCharacterMeta><source>101</source><fadeTime>0</fadeTime></ShowCharacterMeta>
         <MoveCharacterMeta><character>Akari</character><position><x>1</x></position><moveTime>0.1</moveTime>
           <startScale>1,1,1</startScale><endScale>2,2,2</endScale><scaleTime>1</scaleTime></MoveCharacterMeta>
         <MoveCharacterMeta><character>Akari</character><position><x>2</x></position><moveTime>1</moveTime>
         </MoveCharacterMeta>)" +
      Clock(5, false));
  test::StepFrames(2);
  const Handle<Transform> root = Panel()->GetPaintingTrans("Akari");
  ASSERT_TRUE(root);
  test::StepSeconds(0.3);
  // At 0.3 seconds the second move already runs, so the first let the story on after its
  // 0.1-second move without waiting for its one-second scale.
  ASSERT_TRUE(story->GetActionAt(2)->IsStart());
  story->GetActionAt(2)->Stop();
  test::StepSeconds(1);
  // A stop that ended the shared scale tween by name would have frozen her somewhere between 1 and
  // 2. The earlier tween has to run to its end at 2.
  EXPECT_EQ(root->LocalScale(), Vector3(2)) << "the second move had no scale tween of its own to stop";
  EXPECT_EQ(root->Position().x, 2);
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

// Needs an open story panel and the character on the stage, since neither handle is tested before
// use. The skeleton sits on a child of the portrait's root, hence the search through the children.
Handle<engine::SkeletonAnimation> SkeletonOn(const std::string& character) {
  const Handle<Transform> root = CBGameUIManager::Instance()->GetPanel<StoryPanel>()->GetPaintingTrans(character);
  return root->GetGameObject()->GetComponentInChildren<engine::SkeletonAnimation>();
}

// The first two shows are parallel, so they don't hold the story. These are steps 0 to 2, which
// makes a test's own steps begin at 3.
constexpr char kThreeOnStage[] =
    "<ShowCharacterMeta><source>101</source><fadeTime>0</fadeTime><parallel>true</parallel></ShowCharacterMeta>"
    "<ShowCharacterMeta><source>102</source><fadeTime>0</fadeTime><parallel>true</parallel></ShowCharacterMeta>"
    "<ShowCharacterMeta><source>103</source><fadeTime>0</fadeTime></ShowCharacterMeta>";

TEST_F(StoryActions, AnAnimationPlaysOnceWithItsPortraitHighlightedAndGoesBackToIdle) {
  const auto process = Play(std::string(kThreeOnStage) +
                            R"(<ShowCharacterAnimationMeta><character>Yuna</character><animation>nope</animation>
                               </ShowCharacterAnimationMeta>
                               <ShowCharacterAnimationMeta><character>Akari</character><animation>shyidle_02</animation>
                               </ShowCharacterAnimationMeta>)" +
                            Clock(5, false));
  test::StepSeconds(0.3);
  EXPECT_THAT(Started(process), testing::Contains(4)) << "an animation that the skeleton lacks ends at once";
  EXPECT_EQ(SkeletonOn("Akari")->GetState()->GetCurrent(0)->AnimationName(), "shyidle_02");
  EXPECT_EQ(SkeletonOn("Akari")->GetSkeleton()->color, Color(1, 1, 1, 1));
  for (const char* other : {"Yuna", "Mio"}) {
    // An animation dims the others to 0.5 grey at full alpha, darker than the 0.7 used while
    // another character speaks.
    EXPECT_EQ(SkeletonOn(other)->GetSkeleton()->color, Color(0.5f, 0.5f, 0.5f, 1)) << other;
  }
  // At 1.3 seconds the animation still plays and holds the clock, step 5, back. By 2.5 it has
  // played once, the clock has started and the skeleton is back in base_01.
  test::StepSeconds(1);
  EXPECT_THAT(Started(process), testing::Not(testing::Contains(5)));
  test::StepSeconds(1.2);
  EXPECT_THAT(Started(process), testing::Contains(5));
  EXPECT_EQ(SkeletonOn("Akari")->GetState()->GetCurrent(0)->AnimationName(), "base_01");
}

TEST_F(StoryActions, ABoundEffectFollowsItsBoneUntilItsLifeEnds) {
  const auto process = Play(R"(<ShowCharacterMeta><source>101</source><fadeTime>0</fadeTime></ShowCharacterMeta>
      <BindEffectMeta><character>Akari</character><bind>headtop</bind><source>Effect/Prefabe/uieffect_dianji</source>
        <effectID>sparkle</effectID><offset><x>0.5</x><y>0</y></offset><lifeTime>3</lifeTime></BindEffectMeta>)" +
                            Clock(5, false));
  test::StepSeconds(0.3);
  const auto record = Panel()->GetPaintingInfo("Akari");
  const auto effect = process->GetEffect("sparkle");
  ASSERT_TRUE(effect && effect->Effect());
  EXPECT_EQ(record->BindEffectID(), "sparkle");
  const Handle<Transform> root = record->Trans();
  // The effect hangs under the portrait's root and not under the bone, so the bone's place has to
  // be worked out in the root's space.
  EXPECT_EQ(effect->Effect()->GetTransform()->Parent(), root);
  const auto bone = SkeletonOn("Akari")->skeletonDataAsset->GetSkeletonData()->FindBone("headtop");
  // The root is shifted by one unit so that an effect placed once and left there would be found in
  // the wrong spot.
  root->SetPosition(root->Position() + Vector3(1, 0, 0));
  test::StepFrames();
  // The bone's x and y come from the skeleton's data. The step's offset of 0.5 is added in the
  // root's space before the sum is carried to world space.
  const Vector3 expected = root->TransformPoint({bone->x + 0.5f, bone->y, 0});
  EXPECT_LT(glm::distance(effect->Effect()->GetTransform()->Position(), expected), 0.001f);
  test::StepSeconds(3.1);
  EXPECT_FALSE(process->GetEffect("sparkle"));
  // When the life of 3 seconds runs out, the process drops the effect and the record forgets its
  // id. A later hide then has no stale id to act on.
  EXPECT_EQ(record->BindEffectID(), "");
}

TEST_F(StoryActions, AnEffectBoundForGoodStaysUntilItsPortraitLeaves) {
  const auto process = Play(
      R"(<ShowCharacterMeta><source>101</source><fadeTime>0</fadeTime></ShowCharacterMeta>
      <BindEffectMeta><character>Akari</character><source>Effect/Prefabe/uieffect_dianji</source><effectID>glow</effectID>
        <lifeTime>-1</lifeTime></BindEffectMeta>)" +
      Talk("Akari", "Hello.") +
      "<HideCharacterMeta><character>Akari</character><fadeTime>0</fadeTime></HideCharacterMeta>" + Clock(5, false));
  test::StepSeconds(0.3);
  // A life of -1 means no end, so the step can't wait for one; the talk, step 2, starts straight
  // away.
  EXPECT_THAT(Started(process), testing::Contains(2)) << "the bind ends at once";
  const auto effect = process->GetEffect("glow");
  ASSERT_TRUE(effect);
  // With neither a bone nor an offset given, the effect stands exactly at the portrait's root.
  EXPECT_EQ(effect->Effect()->GetTransform()->Position(), Panel()->GetPaintingTrans("Akari")->Position());
  Tap();
  test::StepSeconds(0.5);
  EXPECT_FALSE(process->GetEffect("glow")) << "the portrait's hide stops it";
}

TEST_F(StoryActions, ABindWithoutItsPortraitLeavesAnEarlierEffectOfItsIdInPlace) {
  const auto process = Play(
      R"(<ShowCharacterMeta><source>101</source><fadeTime>0</fadeTime></ShowCharacterMeta>
      <BindEffectMeta><character>Akari</character><source>Effect/Prefabe/uieffect_dianji</source><effectID>glow</effectID>
        <lifeTime>-1</lifeTime></BindEffectMeta>
      <BindEffectMeta><character>Nobody</character><source>Effect/Prefabe/uieffect_dianji</source><effectID>glow</effectID>
        <lifeTime>3</lifeTime></BindEffectMeta>)" +
      Clock(5, false));
  // The last bind asks for the id glow again, but for a character who isn't on the stage. It must
  // give up before it touches the effect held under that id, or Akari would lose hers while her
  // record still names it.
  test::StepSeconds(0.3);
  EXPECT_THAT(Started(process), testing::Contains(3)) << "the bind without a portrait ends at once";
  const auto effect = process->GetEffect("glow");
  ASSERT_TRUE(effect && effect->Effect());
  EXPECT_TRUE(effect->Effect()->IsActiveSelf());
  EXPECT_EQ(Panel()->GetPaintingInfo("Akari")->BindEffectID(), "glow");
}

}  // namespace
}  // namespace vorda
