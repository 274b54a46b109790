/*
 * Drives small components that sit beside a skeleton, or beside a text, and checks what they do to
 * it. Most tests add one to the sample figure, set its public fields, step the simulated frames
 * and then read the skeleton's tracks, slots or colours. Settings that a component picks up as
 * frames pass need a step before the check, while attaching a sprite and asking for due cues take
 * effect at once.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/text/text.h"
#include "features/portrait/skeleton/skeleton_color_init.h"
#include "features/portrait/skeleton/sound_alignmentor.h"
#include "features/portrait/skeleton/spine_blink_player.h"
#include "features/portrait/skeleton/spine_sprite_attacher.h"
#include "features/portrait/skeleton/text_outline_color.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/sample_rig.h"

namespace vorda {
namespace {

using namespace engine;

class SkeletonAddOns : public testing::Test {
 protected:
  // An idle track reads as "nothing", so a test can compare any track as text without a null
  // check.
  std::string Playing(int track) const {
    const TrackEntryPtr entry = figure->GetState()->GetCurrent(track);
    return entry ? entry->AnimationName() : "nothing";
  }

  // Declared first because the figure below is created from it, and members are initialised in
  // this order.
  test::SampleFigures figures;
  Handle<SkeletonAnimation> figure = figures.Create<SkeletonAnimation>();
  Handle<GameObject> object = figure->GetGameObject();
};

TEST_F(SkeletonAddOns, TheFaceBlinksAndTalksOnlyWhileNeutral) {
  const auto face = object->AddComponent<SpineBlinkPlayer>();
  face->faceAnimation = "base_normal";
  face->blinkAnimation = "raise";
  face->mouthAnimation = "run";
  // Equal bounds leave no room for chance, so the moments checked below are fixed.
  face->minimumDelay = face->maximumDelay = 2;
  test::StepSeconds(0.5);
  EXPECT_EQ(Playing(2), "raise");
  // The mouth takes turns: it runs at 0.5 s, is silent at 2.5 s and runs again at 4.5 s.
  for (const char* mouth : {"run", "nothing"}) {
    EXPECT_EQ(Playing(3), mouth);
    test::StepSeconds(2);
  }
  EXPECT_EQ(Playing(3), "run");

  face->faceAnimation = "smile";
  test::StepSeconds(2);
  // The three tracks are joined in order: the new face on 1, then no blink on 2 and no mouth on 3.
  EXPECT_EQ(Playing(1) + Playing(2) + Playing(3), "smilenothingnothing");
  face->faceAnimation = "base_normal";
  test::StepSeconds(0.1);
  EXPECT_EQ(Playing(2), "raise");
}

TEST_F(SkeletonAddOns, AnAttachedSpriteKeepsTheSizeOfWhatItReplaces) {
  Sprite axe(Bitmap(200, 100));
  axe.pivot = {0, 0.5f};
  // The club shares the axe's texture, which is what lets both attachments share one material
  // further down.
  Sprite club(axe.texture);
  const Slot& held = *figure->GetSkeleton()->FindSlot("held");
  const auto attacher = object->AddComponent<SpineSpriteAttacher>();
  attacher->slot = "face";
  attacher->Attach(&axe);
  EXPECT_EQ(figure->GetSkeleton()->FindSlot("face")->attachment->size, Vector2(1, 1));

  attacher->slot = "held";
  attacher->Attach(&axe);
  EXPECT_EQ(held.attachment->name, "sword");
  attacher->Attach(&axe, true);
  const AttachmentPtr first = held.attachment;
  // The pivot lies on the left edge at half height, so the picture's centre is shifted to the
  // right and not up or down.
  EXPECT_EQ(first->offset, Vector2(1, 0));
  attacher->Attach(&club);
  EXPECT_NE(held.attachment, first);
  EXPECT_EQ(held.attachment->material, first->material);

  DestroyNow(attacher);
  test::StepFrames();
  // The attachment outlives the component that made it, with its material and texture intact.
  EXPECT_EQ(held.attachment->material->GetTexture(), axe.texture);
}

TEST_F(SkeletonAddOns, TintsAreSetOnceAndUnknownSlotsSkipped) {
  const auto tint = object->AddComponent<SkeletonColorInit>();
  tint->skeletonColor = Color::kBlack;
  // The unknown slot comes first, so the tint on "held" also shows that the rest of the list is
  // still worked through.
  tint->slotSettings = {{"missing", Color::kBlack}, {"held", Color::kClear}};
  test::StepFrames();
  EXPECT_EQ(figure->GetSkeleton()->color, Color::kBlack);
  EXPECT_EQ(figure->GetSkeleton()->FindSlot("held")->color, Color::kClear);
}

TEST_F(SkeletonAddOns, ACueIsDueWithinOneFrameOfItsOwn) {
  const auto sounds = object->AddComponent<SoundAlignmentor>();
  sounds->_Animation = figure;
  sounds->sfxs = {{"battle", "step", 15}};
  // With no animation playing yet, nothing is due, whatever the cue's frame.
  EXPECT_TRUE(sounds->DueCues().empty());
  const TrackEntryPtr entry = figure->GetState()->SetAnimation(0, "run", true);
  // The cue at frame 15 is due while the track is less than one frame away on either side: 14.1
  // and 15.9 count, 13.9 and 16.1 do not. Frame 45 counts because the entry loops, and 45 is 30
  // frames past 15.
  for (const auto& [frame, due] : {std::pair{13.9f, 0u}, {14.1f, 1u}, {15.9f, 1u}, {16.1f, 0u}, {45.0f, 1u}}) {
    entry->trackTime = frame / 30;
    EXPECT_EQ(sounds->DueCues().size(), due) << frame;
  }
  EXPECT_EQ(sounds->AnimationDuration("rare"), 59);
  // An unknown animation has a length of 0 instead of raising an error.
  EXPECT_EQ(sounds->AnimationDuration("fly"), 0);
}

// A skeleton's cue names a frame, which a template writes as a whole number; an effect's cue is another record.
TEST_F(SkeletonAddOns, ATemplatesCuesNameTheirFrames) {
  const auto source = Template::Load("cued", Json::Parse(R"({"components": {"SoundAlignmentor": {
    "sfxs": [{"Sheet": "battle", "Name": "step", "Delay": 15}, {"Name": "land", "Delay": 30}]}}})"));
  const auto sounds = Instantiate(source->Root())->GetComponent<SoundAlignmentor>();
  ASSERT_EQ(sounds->sfxs.size(), 2u);
  EXPECT_EQ(sounds->sfxs[0].Delay, 15);
  VordaLua::Globals().Set("sounds", sounds);
  // Lua counts from 1, so sfxs[1] here is sfxs[0] above.
  EXPECT_TRUE(VordaLua::DoString("return sounds.sfxs[1].Sheet == 'battle' and sounds.sfxs[2].Sheet == nil")
                  .at(0)
                  .As<bool>()
                  .value_or(false))
      << "a cue that names no sheet has none";
  // Half a frame is refused while the template loads, not rounded.
  EXPECT_THROW(Template::Load("fraction", Json::Parse(R"({"components": {"SoundAlignmentor": {
    "sfxs": [{"Name": "step", "Delay": 0.5}]}}})")),
               std::exception);
}

TEST_F(SkeletonAddOns, AnAnimatorStateStartsASkeletonAnimation) {
  const auto source = Template::Load("pot", Json::Parse(R"({"components": {"SkeletonAnimation": {}, "Animator": {
    "machine": {"states": [{"name": "rest"}, {"name": "boil", "behaviours": [
      {"type": "AnimationSpineScript", "animationName": "run", "speed": 2, "loop": true}]}]}}}})"));
  // Playing() reads the fixture's figure, so the template's own skeleton has to take its place.
  figure = Instantiate(source->Root())->GetComponent<SkeletonAnimation>();
  // The template names no skeleton data, so the figure gets it here, before the state starts an
  // animation on it.
  figure->skeletonDataAsset = &figures.asset;
  figure->GetComponent<Animator>()->Play("boil");
  test::StepFrames();
  ASSERT_EQ(Playing(0), "run");
  EXPECT_EQ(figure->GetState()->GetCurrent(0)->timeScale, 2);
}

TEST_F(SkeletonAddOns, AnOutlineIsAppliedAtTheStartAndOnRequest) {
  const auto text = GameObject::Create<RectTransform>("label")->AddComponent<Text>();
  text->SetFontSize(50);
  const auto outline = text->GetGameObject()->AddComponent<TextOutlineColor>();
  test::StepFrames();
  outline->outlineWidth = 0.1f;
  test::StepFrames();
  // The new width alone changes nothing; only the request below brings it to the text, as 0.1 of
  // the font size: 0.1 * 50 = 5.
  EXPECT_FLOAT_EQ(text->OutlineWidth(), 1);
  outline->needUpdate = true;
  test::StepFrames();
  EXPECT_FLOAT_EQ(text->OutlineWidth(), 5);
}

}  // namespace
}  // namespace vorda
