/*
 * Plays animations on skeletons so that their mixing can be judged by eye. In the mix panel the
 * sliders write plain fields, and a choice, made by hand or at random, passes through one
 * selection step that starts the animation and copies those fields into its track entry. The
 * entries of the last body and motion are kept, so their speed can still change while they play.
 * The two smaller components each start one fixed animation, one when a flag flips and the other
 * on its first frame.
 */
#include "features/portrait/authoring/skeleton_testers.h"

#include <fmt/format.h>

#include "core/util/constants.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/slider.h"

namespace vorda {
namespace {

// Higher tracks are applied after lower ones, so the motion wins over the body wherever both move
// the same bone.
constexpr int kBodyTrack = 0;
constexpr int kEyeTrack = 1;
constexpr int kMotionTrack = 2;

}  // namespace

void SpineAnimationMixTestPanel::OnFirstFrame() {
  MixDurationSlider->onValueChanged.Add(Bind(this, [this](float value) { mixDuring = value; }));
  alphaSlider->onValueChanged.Add(Bind(this, [this](float value) { alpha = value; }));
  mixTimeSlider->onValueChanged.Add(Bind(this, [this](float value) { mixTime = value; }));
  mixAlphaSlider->onValueChanged.Add(Bind(this, [this](float value) { mixAlpha = value; }));
  ddbody->onValueChanged.Add(Bind(this, &SpineAnimationMixTestPanel::SelectBody));
  ddmotion->onValueChanged.Add(Bind(this, &SpineAnimationMixTestPanel::SelectMotion));
  RandomButton->onClick.Add(Bind(this, &SpineAnimationMixTestPanel::RandomPick));
  bodyShown = ddbody->Value();
  motionShown = ddmotion->Value();
  // A list that starts on option 2 is moved to option 0 here and plays it; one that starts on 0
  // returns at once.
  SelectBody(0);
  SelectMotion(0);
  const auto bodyScale = ScaleSlider(ddbody), motionScale = ScaleSlider(ddmotion);
  ddbodyscaleslider = bodyScale->Value();
  ddmotionscaleslider = motionScale->Value();
  // Unlike the four mixing sliders, a speed slider also reaches the entry that is playing. The
  // entry is null until a body has been played, hence the check; the eye entry is not kept and
  // holds the speed it started with.
  bodyScale->onValueChanged.Add(Bind(this, [this](float value) {
    ddbodyscaleslider = value;
    if (teBody) teBody->timeScale = value;
  }));
  motionScale->onValueChanged.Add(Bind(this, [this](float value) {
    ddmotionscaleslider = value;
    if (teMotion) teMotion->timeScale = value;
  }));
}

Handle<engine::Slider> SpineAnimationMixTestPanel::ScaleSlider(Handle<engine::Dropdown> list) {
  return list->GetTransform()->Find("scaleslider")->GetComponent<engine::Slider>();
}

// The list reports its new value after taking it, so what counts as shown is the value that the list had at the start,
// or the option last played.
void SpineAnimationMixTestPanel::SelectBody(int index) {
  if (index == bodyShown) return;
  bodyShown = index;
  // Brings the list into line when the choice came from `RandomPick`, without its change callback
  // calling back into here.
  ddbody->SetValueWithoutNotify(index);
  PlayBody(ddbody->Options().at(index));
}

void SpineAnimationMixTestPanel::SelectMotion(int index) {
  if (index == motionShown) return;
  motionShown = index;
  ddmotion->SetValueWithoutNotify(index);
  PlayMotion(ddmotion->Options().at(index));
}

void SpineAnimationMixTestPanel::RandomPick() {
  // Either pick may land on the option already shown, which then stays as it is.
  const int body = UtilGame::Random(static_cast<int>(ddbody->Options().size()));
  SelectBody(body);
  const int motion = UtilGame::Random(static_cast<int>(ddmotion->Options().size()));
  SelectMotion(motion);
}

// The settings are copied once, just after an animation is set. Moving the mix duration from 0 to
// 0.3 therefore leaves the present cross-fade alone and shows with the next option played.
void SpineAnimationMixTestPanel::Tune(engine::TrackEntry& entry, float timeScale) const {
  entry.mixDuration = mixDuring;
  entry.alpha = alpha;
  entry.mixTime = mixTime;
  entry.mixAlpha = mixAlpha;
  entry.timeScale = timeScale;
}

void SpineAnimationMixTestPanel::PlayBody(const std::string& name) {
  teBody = _SA->GetState()->SetAnimation(kBodyTrack, name, true);
  Tune(*teBody, ddbodyscaleslider);
  ShowDebug(ddbody, *teBody);
  // The eyes restart with every new body and share its speed.
  Tune(*_SA->GetState()->SetAnimation(kEyeTrack, "base_eye", true), ddbodyscaleslider);
}

void SpineAnimationMixTestPanel::PlayMotion(const std::string& name) {
  // Played once, not looped; the track then holds the last pose until another motion replaces it.
  teMotion = _SA->GetState()->SetAnimation(kMotionTrack, name, false);
  Tune(*teMotion, ddmotionscaleslider);
  ShowDebug(ddmotion, *teMotion);
}

// The text is written once as the animation starts, so its times do not run on.
void SpineAnimationMixTestPanel::ShowDebug(Handle<engine::Dropdown> list, const engine::TrackEntry& entry) const {
  list->GetTransform()->Find("debug")->GetComponent<engine::Text>()->SetText(Describe(entry));
}

std::string SpineAnimationMixTestPanel::Describe(const engine::TrackEntry& entry) {
  const float end = entry.GetAnimation() ? entry.GetAnimation()->duration : 0;
  return fmt::format(
      "loop: {}\nTrackIndex: {}\nanimationStart: {}\nanimationLast: {}\nanimationEnd: {}\nAnimationTime: {}\n",
      entry.loop ? "True" : "False", entry.TrackIndex(), 0, entry.AnimationLast(), end, entry.AnimationTime());
}

void SpineGraphicTester::OnFirstFrame() {
  // Taking over the flag's first value keeps a scene saved with it switched on from playing at
  // once.
  lastframe = trigger;
  graphic = GetGameObject()->GetComponent<engine::SkeletonGraphic>();
}

void SpineGraphicTester::OnFrame() {
  // Only a difference counts, so switching the flag off replays the animation just as switching it
  // on does.
  if (trigger == lastframe) return;
  lastframe = trigger;
  graphic->GetState()->SetAnimation(0, "battle_load_01", false);
}

void testanimations::OnFirstFrame() {
  GetGameObject()->GetComponent<engine::SkeletonAnimation>()->GetState()->SetAnimation(0, "idle", true);
}

}  // namespace vorda
