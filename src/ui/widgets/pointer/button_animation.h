#pragma once

#include <vector>

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace vorda {

/// Shrinks the button on its object while it is pressed, and darkens those of its graphics that are white.
///
/// It listens through the object's event trigger, whose entries it replaces.
class ButtonAnimation : public Component {
 public:
  /// The real seconds that pressing, and releasing, takes, for every button.
  static float time;

  /// What is scaled; the object itself unless it is set.
  Handle<RectTransform> trans;
  Color colorNormal = Color::kWhite;
  Color colorPressed{0.5f, 0.5f, 0.5f, 1};

 private:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void SetUp();
  void Step();
  /// 0 is pressed and 1 is normal.
  void ShowLook(float t);
  void Down(const UiPointerEvent& event);
  void Up(const UiPointerEvent& event);
  void Enter(const UiPointerEvent& event);
  void Exit(const UiPointerEvent& event);

  /// The set-up is still to do.
  bool init = true;
  /// The button whose state freezes the look; found at set-up.
  Handle<engine::Button> btn;
  /// The white images and text labels, which are tinted.
  std::vector<Handle<engine::Image>> colorImage;
  std::vector<Handle<engine::Text>> labelList;
  Vector3 scaleNormal{1};
  Vector3 scalePressed{0.9f, 0.9f, 1};
  bool isDown = false;
  bool isEnter = false;
  bool isFirstEnter = true;
  /// Whether the last animation ended pressed.
  bool oldClickState = false;
  /// An animation is running.
  bool action = false;
  float pastTime = 0;
};

}  // namespace vorda
