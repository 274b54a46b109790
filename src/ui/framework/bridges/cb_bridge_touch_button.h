#pragma once

#include "ui/framework/bridges/cb_event_view.h"

namespace vorda {

class CBEventTouchButton;

/// A button that is worked by world touches in place of the UI's pointers. It raises "CLICK" and nothing else.
class CBBridgeTouchButton : public CBEventView {
 public:
  explicit CBBridgeTouchButton(std::string controlName = "", bool isAuto = true);

 protected:
  void OnReady() override;
  /// Drops all the touch callbacks of its object, whoever registered them.
  void OnDispose() override;

 private:
  void OnTouchDown(Handle<GameObject> touched);
  void OnTouchUp(Handle<GameObject> touched);
  void OnTouchClick(Handle<GameObject> touched);

  Handle<CBEventTouchButton> _button;
};

}  // namespace vorda
