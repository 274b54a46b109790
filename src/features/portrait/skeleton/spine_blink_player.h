#pragma once

#include <string>

#include "engine/skeleton/skeleton_animation.h"

namespace vorda {

/// A living face for a scene skeleton: holds a face animation and, while that is the neutral one, blinks and moves the
/// mouth at random intervals. Once its object has been deactivated it stays still for good.
class SpineBlinkPlayer : public engine::Component {
 public:
  static constexpr int FaceTrack = 1;
  static constexpr int BlinkTrack = 2;
  static constexpr int MouthTrack = 3;
  static constexpr char NormalFace[] = "base_normal";

  /// May be changed at any time.
  std::string faceAnimation;
  std::string currentFace;
  std::string blinkAnimation;
  std::string mouthAnimation;
  /// The bounds of the pause between blinks and between moves of the mouth, in seconds.
  float minimumDelay = 0.15f;
  float maximumDelay = 3;

 protected:
  void OnFirstFrame() override;

 private:
  Routine WatchFace();
  Routine RepeatWhileNeutral(Action<> move);
  void ShowFace();
  void Blink();
  void MoveMouth();

  Handle<engine::SkeletonAnimation> figure;
};

}  // namespace vorda
