// Components of the scenes in which animators try the portrait skeletons.
#pragma once

#include <string>
#include <vector>

#include "engine/object/asset.h"
#include "engine/scene/component.h"
#include "engine/skeleton/track_entry.h"

namespace engine {
class Button;
class Dropdown;
class SkeletonAnimation;
class SkeletonGraphic;
class Slider;
}  // namespace engine

namespace vorda {

/// Mixes a body animation and a motion over it, with the cross-fade settings on four sliders.
class SpineAnimationMixTestPanel : public engine::Component {
 public:
  Handle<engine::Slider> MixDurationSlider;
  Handle<engine::Slider> alphaSlider;
  Handle<engine::Slider> mixTimeSlider;
  Handle<engine::Slider> mixAlphaSlider;
  /// Each has a child slider "scaleslider" and a child text "debug".
  Handle<engine::Dropdown> ddbody;
  Handle<engine::Dropdown> ddmotion;
  Handle<engine::Button> RandomButton;
  Handle<engine::SkeletonAnimation> _SA;

  float ddbodyscaleslider = 1;
  float ddmotionscaleslider = 1;
  float mixDuring = 0;
  float alpha = 1;
  float mixTime = 0;
  float mixAlpha = 1;

  void SelectBody(int index);
  void SelectMotion(int index);
  void RandomPick();
  /// Six lines: loop, track, start, last, end and the present time of the entry.
  static std::string Describe(const engine::TrackEntry& entry);

 protected:
  void OnFirstFrame() override;

 private:
  void PlayBody(const std::string& name);
  void PlayMotion(const std::string& name);
  void Tune(engine::TrackEntry& entry, float timeScale) const;
  void ShowDebug(Handle<engine::Dropdown> list, const engine::TrackEntry& entry) const;
  static Handle<engine::Slider> ScaleSlider(Handle<engine::Dropdown> list);

  engine::TrackEntryPtr teBody;
  engine::TrackEntryPtr teMotion;
  int bodyShown = -1;
  int motionShown = -1;
};

/// Replays "battle_load_01" on its UI skeleton each time `trigger` is switched by hand.
class SpineGraphicTester : public engine::Component {
 public:
  bool trigger = false;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool lastframe = false;
  Handle<engine::SkeletonGraphic> graphic;
};

/// Starts the idle of its skeleton.
class testanimations : public engine::Component {
 protected:
  void OnFirstFrame() override;
};

/// Settings of the skeleton tooling, which the game itself never reads.
class SpineQuarbelConfig : public engine::Asset {
 public:
  std::vector<std::string> dopaths;
  int32_t needSplitCount = 0;
};

}  // namespace vorda
