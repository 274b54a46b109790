#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/skeleton/animation_state.h"

namespace vorda {

class DialogConfig;
class PaintingDrag;
class SpineAnimationMono;

/// Acts a line on a portrait: an optional body animation before, one that loops while she speaks and an optional one
/// after, each with a face, timed to last the line's total time.
class PaintingTalk : public engine::Component {
 public:
  /// Resets the portrait to its base pose and starts the act; the seconds that it lasts, 0 when nothing started.
  float ShowDialogAction(Handle<PaintingDrag> portrait, const DialogConfig* dialog, bool autoFinish);
  /// The base pose, keeping the phase of the idle loop.
  void StopAction();
  /// Faces show over the two idle bodies only; anything else clears the face track.
  void PlayEmotion(const std::string& animation, const std::string& emotion);
  /// Ends the act and returns to the idle loop.
  void Finish();

  /// Copied from the portrait before each act: false makes every operation do nothing.
  bool KeepMove = true;

  // Switches for trying a line out by hand while the game runs; each is cleared when served.
  bool show = false;
  bool stop = false;
  bool test = false;

 protected:
  void OnFrame() override;

 private:
  void Subscribe();
  void Play(const std::string& name, bool loop);
  void OnAnimationStepCallback(engine::TrackEntry& entry);
  void OnAnimationFinishedCallback(engine::TrackEntry& entry);

  Handle<PaintingDrag> spineAnimation;
  /// The skeleton whose ends and interruptions step the act: the portrait's own, or its first child's.
  Handle<SpineAnimationMono> animationMono;
  const DialogConfig* dialogConfig = nullptr;
  std::vector<std::string> animationList;
  std::vector<std::string> emotionList;
  std::size_t _animationIndex = 0;
  bool finishAction = false;
  bool autoFinish = false;
  std::weak_ptr<engine::AnimationState> subscribed;
  int talkID = 0;
};

}  // namespace vorda
