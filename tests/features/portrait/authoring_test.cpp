// The animators' scenes: the touch-rectangle editor and the skeleton testers.
#include <gtest/gtest.h>

#include "engine/io/json.h"
#include "engine/physics/box_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/slider.h"
#include "features/portrait/authoring/draw_rectangle.h"
#include "features/portrait/authoring/painting_editor.h"
#include "features/portrait/authoring/skeleton_testers.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"

namespace vorda {
namespace {

// Each test finds its clips by the names written here, and some expectations come from these
// numbers: base_01 is 2 long, which the debug text reports as animationEnd. Clothes_A is the one
// skin besides default, so it is what the editor must pick as the first outfit.
engine::Data TesterRig() {
  return engine::Json::Parse(R"({
    "bones": {"root": {}},
    "slots": {"face": {"bone": "root", "show": "calm"}},
    "skins": {"default": {"face": {"calm": {"size": 1}}}, "Clothes_A": {"face": {"calm": {"size": 2}}}},
    "animations": {
      "idle": {"length": 1, "root.x": 1},
      "base_01": {"length": 2, "root.y": 1},
      "base_eye": {"length": 1, "root.x": 2},
      "shyidle_01": {"length": 1.5, "root.x": 3},
      "battle_load_01": {"length": 0.35, "root.x": 4}
    }
  })");
}

// The constructor body runs after rig is built and before the members of a derived fixture are
// initialised, so MixPanel can create widgets and figures in its member initialisers with the UI
// already started.
class Authoring : public testing::Test {
 protected:
  Authoring() { test::StartUi(); }

  // Place chooses the transform the object is created with, since the graphic version needs a
  // RectTransform. The data asset has to be assigned before Initialize, which builds the skeleton
  // from it.
  template <class Kind, class Place = Transform>
  Handle<Kind> Figure() {
    const auto figure = GameObject::Create<Place>("figure")->template AddComponent<Kind>();
    figure->skeletonDataAsset = &rig;
    figure->Initialize(true);
    return figure;
  }

  // Figures and the editor hold a plain pointer to this asset, so it lives in the fixture and not
  // in a local of the helper.
  engine::SkeletonDataAsset rig{TesterRig()};
};

TEST_F(Authoring, TheEditorDrawsHerFiveRectanglesOverHerOutfitAndStandsHerOnTheBody) {
  const auto root = GameObject::Create("editor");
  std::vector<Handle<DrawRectangle>> outlines;
  // Six outlines are made for five areas, so the last one shows that the editor stops at its own
  // count.
  for (int i = 0; i < 6; ++i) {
    outlines.push_back(GameObject::Create("outline", root->GetTransform())->AddComponent<DrawRectangle>());
  }
  const auto editor = root->AddComponent<PaintingEditor>();
  editor->data = &rig;
  editor->Reset();
  editor->headArea = {0.5f, 4, 2, 1};
  test::StepFrames(2);

  const Handle<SpineAnimationMono> figure = editor->SpineAnimation();
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->GetTransform()->Parent(), root->GetTransform());
  const auto skeleton = figure->GetComponent<engine::SkeletonAnimation>();
  EXPECT_EQ(skeleton->initialSkinName, "Clothes_A") << "the first outfit after the default skin";
  EXPECT_EQ(skeleton->sortingOrder, 1);
  EXPECT_FLOAT_EQ(figure->GetTransform()->Position().y, -6.5f);

  EXPECT_EQ(outlines[0]->rect.height, 12);
  EXPECT_EQ(outlines[4]->rect.x, 0.5f);
  // A rectangle's x is its centre and its y is its bottom edge: with y 4 and height 1 the
  // collider's centre lies at 4 + 1/2 = 4.5, while x stays 0.5.
  EXPECT_EQ(outlines[4]->boxCol->center, Vector3(0.5f, 4.5f, 0));
  // Sorting order 2 puts the lines above the skeleton, which has 1.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(outlines[i]->line->sortingOrder, 2);
  EXPECT_TRUE(outlines[5]->line->positions.empty()) << "a sixth outline is never drawn";

  // The body's bottom edge is also where she stands, so one changed number must move both the
  // figure and the first outline on the next frame.
  editor->bodyArea.y = -3;
  test::StepFrames();
  EXPECT_FLOAT_EQ(figure->GetTransform()->Position().y, -3);
  EXPECT_EQ(outlines[0]->line->positions.front(), Vector3(-1.5f, -3, 0));
}

TEST_F(Authoring, TheGraphicTesterReplaysTheLoadingEachTimeItsTriggerIsSwitched) {
  const auto graphic = Figure<engine::SkeletonGraphic, RectTransform>();
  const auto tester = graphic->GetGameObject()->AddComponent<SpineGraphicTester>();
  test::StepFrames();
  EXPECT_FALSE(graphic->GetState()->GetCurrent(0)) << "nothing until the trigger moves";
  // Both directions are tried because the tester reacts to a change of the trigger, not to its
  // being true.
  for (const bool trigger : {true, false}) {
    tester->trigger = trigger;
    test::StepFrames();
    const auto entry = graphic->GetState()->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetAnimation()->name, "battle_load_01");
    EXPECT_FALSE(entry->loop);
    // One second outlasts the 0.35 of battle_load_01, so the clip has run out before the trigger
    // switches again.
    test::StepSeconds(1);
  }
}

TEST_F(Authoring, AnIdleStarterLoopsTheIdle) {
  const auto skeleton = Figure<engine::SkeletonAnimation>();
  skeleton->GetGameObject()->AddComponent<testanimations>();
  test::StepFrames();
  ASSERT_TRUE(skeleton->GetState()->GetCurrent(0));
  EXPECT_EQ(skeleton->GetState()->GetCurrent(0)->GetAnimation()->name, "idle");
  EXPECT_TRUE(skeleton->GetState()->GetCurrent(0)->loop);
}

TEST_F(Authoring, TestersOnAnObjectWithoutItsSkeletonSayThatTheyFoundNone) {
  test::ExpectError("Use of an absent");
  GameObject::Create("bare")->AddComponent<testanimations>();
  test::StepFrames();

  test::ExpectError("Use of an absent");
  const auto tester = GameObject::Create<RectTransform>("bare graphic")->AddComponent<SpineGraphicTester>();
  test::StepFrames();
  // Without a switch the graphic tester plays nothing, so the trigger has to move before it
  // reaches for its skeleton.
  tester->trigger = true;
  test::StepFrames();
}

// Tracks as the tests see them: 0 holds the body, 1 the eyes that go with it, 2 the motion. The
// panel is fully wired before the first frame is stepped, because its start already uses the
// lists.
class MixPanel : public Authoring {
 protected:
  MixPanel() {
    panel->_SA = skeleton;
    panel->MixDurationSlider = Widget<engine::Slider>("mix");
    panel->alphaSlider = Widget<engine::Slider>("alpha");
    panel->mixTimeSlider = Widget<engine::Slider>("time");
    panel->mixAlphaSlider = Widget<engine::Slider>("mixAlpha");
    panel->RandomButton = Widget<engine::Button>("random");
    panel->ddbody = List({"base_01", "shyidle_01"});
    panel->ddmotion = List({"shyidle_01", "idle"});
    test::StepFrames();
  }

  template <class Kind>
  Handle<Kind> Widget(const char* name, Handle<Transform> parent = nullptr) {
    return GameObject::Create<RectTransform>(name, parent)->template AddComponent<Kind>();
  }

  // The panel's tests look up the children "scaleslider" and "debug" by name under each list, so
  // both names must stay. The scale is set to 1 without notifying, so that building a list
  // triggers no callback.
  Handle<engine::Dropdown> List(std::vector<std::string> options) {
    const auto list = Widget<engine::Dropdown>("list");
    list->SetOptions(std::move(options));
    Widget<engine::Slider>("scaleslider", list->GetTransform())->SetValueWithoutNotify(1);
    Widget<engine::Text>("debug", list->GetTransform());
    return list;
  }

  // Gives a null entry while nothing has played on the track, which the tests use to check for
  // silence.
  engine::TrackEntryPtr Track(int track) { return skeleton->GetState()->GetCurrent(track); }
  std::string Debug(Handle<engine::Dropdown> list) {
    return list->GetTransform()->Find("debug")->GetComponent<engine::Text>()->GetText();
  }

  Handle<engine::SkeletonAnimation> skeleton = Figure<engine::SkeletonAnimation>();
  Handle<SpineAnimationMixTestPanel> panel = GameObject::Create("panel")->AddComponent<SpineAnimationMixTestPanel>();
};

TEST_F(MixPanel, TheStartSelectsTheFirstOptionsAndPlaysThemOnlyWhereTheListShowedAnother) {
  EXPECT_FALSE(Track(0)) << "both lists showed their first option already";
  EXPECT_FALSE(Track(2));

  // The second panel shares the skeleton and sliders but has its own lists. Its body list shows
  // option 1, so selecting option 0 at the start is a real change and plays base_01 with base_eye.
  // Its motion list already shows 0, so track 2 stays empty.
  const auto other = GameObject::Create("other panel")->AddComponent<SpineAnimationMixTestPanel>();
  other->_SA = skeleton;
  other->MixDurationSlider = panel->MixDurationSlider;
  other->alphaSlider = panel->alphaSlider;
  other->mixTimeSlider = panel->mixTimeSlider;
  other->mixAlphaSlider = panel->mixAlphaSlider;
  other->RandomButton = panel->RandomButton;
  other->ddbody = List({"base_01", "shyidle_01"});
  other->ddbody->SetValueWithoutNotify(1);
  other->ddmotion = List({"shyidle_01", "idle"});
  test::StepFrames();
  EXPECT_EQ(other->ddbody->Value(), 0);
  EXPECT_EQ(Track(0)->GetAnimation()->name, "base_01");
  EXPECT_TRUE(Track(0)->loop);
  EXPECT_EQ(Track(1)->GetAnimation()->name, "base_eye");
  EXPECT_FALSE(Track(2));
  // The entry has not advanced yet, hence time 0 and animationLast -1.
  EXPECT_EQ(Debug(other->ddbody),
            "loop: True\nTrackIndex: 0\nanimationStart: 0\nanimationLast: -1\nanimationEnd: 2\nAnimationTime: 0\n");
}

TEST_F(MixPanel, NewEntriesTakeTheSlidersAndAScaleChangeReachesThePlayingEntry) {
  // The sliders are moved before the lists because an entry takes mix duration and alpha when it
  // is created.
  panel->MixDurationSlider->SetValue(0.4f);
  panel->alphaSlider->SetValue(0.5f);
  panel->ddbody->SetValue(1);
  panel->ddmotion->SetValue(1);
  EXPECT_EQ(Track(0)->GetAnimation()->name, "shyidle_01");
  EXPECT_EQ(Track(2)->GetAnimation()->name, "idle");
  EXPECT_FALSE(Track(2)->loop);
  EXPECT_FLOAT_EQ(Track(0)->mixDuration, 0.4f);
  EXPECT_FLOAT_EQ(Track(1)->alpha, 0.5f) << "her eyes restart with the body";
  // Unlike those two, the scale acts on the entry already playing, and just on its own list's
  // track: 2 drops to 0.5 while 0 keeps 1.
  panel->ddmotion->GetTransform()->Find("scaleslider")->GetComponent<engine::Slider>()->SetValue(0.5f);
  EXPECT_FLOAT_EQ(Track(2)->timeScale, 0.5f);
  EXPECT_FLOAT_EQ(Track(0)->timeScale, 1);
}

TEST_F(MixPanel, SelectingTheOptionShownChangesNothing) {
  panel->SelectBody(1);
  EXPECT_EQ(panel->ddbody->Value(), 1);
  // Entries are compared by identity, as a restart of the same clip would give a new entry with an
  // equal name.
  const engine::TrackEntryPtr body = Track(0);
  panel->ddbody->SetValue(1);
  panel->SelectBody(1);
  EXPECT_EQ(Track(0), body);
  // Going back to option 0 is a real change and must replace the entry, which proves the
  // comparison above can fail.
  panel->SelectBody(0);
  EXPECT_NE(Track(0), body);
}

}  // namespace
}  // namespace vorda
