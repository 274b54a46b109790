// Small components that go with labels.
#pragma once

#include <string>

#include "core/singleton/singleton_component.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Dropdown;
class Image;
class Text;
}  // namespace engine

namespace vorda {

/// A marquee: the label on its object runs from right to left, for ever.
class RevolvingText : public SingletonComponent<RevolvingText> {
 public:
  void Init();
  Routine Scrolling();

  TRANSIENT Handle<engine::Text> txtContent;
  TRANSIENT bool isScrolling = false;

 private:
  void OnFirstFrame() override;
};

/// Gives the label on its object an outline.
class TMTextOutline : public Component {
 public:
  Color outlineColor = Color::kBlack;
  float outlineWidth = 0;

 private:
  void OnCreate() override;
};

/// Sits on the content of a drop-down's list. Once that has opened, it writes the options into the items' "Item Label"s
/// and makes the list as tall as all of them.
class OptionLabel : public Component {
 public:
  /// The two steps that are still to do.
  bool setLabel = true;
  bool setScroll = true;
  Handle<engine::Dropdown> target;

 private:
  void OnFrame() override;
  /// Each is false while it cannot be done yet.
  bool WriteLabels();
  bool FitList();
};

/// Keeps its rectangle as tall as the lines of a label need.
class UITextBgAdjustor : public engine::UiComponent {
 public:
  void Adjust();

  Handle<engine::Text> _uiText;
  /// The height is `DefaultSize` for up to `DefaultLine` lines, and `SizePerLine` more for each further one.
  int SizePerLine = 36;
  int DefaultSize = 70;
  int DefaultLine = 1;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Handle<RectTransform> _rectTrans;
  std::string _preStr;
  int _curLineCount = 0;
};

/// Sizes an image to what a label draws, and a little more.
class AdjustTextBg : public Component {
 public:
  void Adjust();

  Handle<engine::Text> text;
  Handle<engine::Image> image;
  /// Asks for `Adjust` in the next frame.
  bool adjust = false;
  float offsetX = 0;
  float offsetY = 0;
  /// For a label that is turned on its side.
  bool revertXY = false;

 private:
  void OnFrame() override;
};

}  // namespace vorda
