#pragma once

#include <string>

#include "ui/framework/view/cb_view.h"

namespace vorda {

class AnimationEventController;

/// Stands for the animator on its object, through an AnimationEventController that it adds if there is none. Until it
/// is ready it does nothing.
class CBAnimationView : public CBView {
 public:
  explicit CBAnimationView(std::string controlName = "", bool isAuto = true);

  /// From a normalised time.
  void Play(const std::string& stateName, float starttime = 0);
  /// Stops the frame events until the next `Play`. The animation goes on.
  void Close();
  void AddFrameEvent(const std::string& stateName, float time, Action<> callback);
  /// The callback is given the tag of each clip event.
  void AddAnimationClipEvent(Action<int> callback);
  /// Sets a parameter of the animator to a flag or a float; a value of any other type is ignored.
  void SetVarible(const std::string& variable, const Any& value) override;

 protected:
  void OnReady() override;

 private:
  Handle<AnimationEventController> _controller;
};

}  // namespace vorda
