#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace vorda {

class ButtonAnimation;

/// One button of a `ButtonGroup`. It shows that it is selected by the first of these that it has: a marker, a pair of
/// sprites, a tint.
class ButtonGroupItem : public Component {
 public:
  /// A hidden item keeps the look that it has.
  virtual void Fresh(bool isSelected);

  /// The button on its object.
  TRANSIENT Handle<engine::Button> button;

  Handle<engine::Image> imgSelect;
  Handle<engine::Sprite> sprLowLight;
  /// The button's own sprite, unless it is set.
  Handle<engine::Sprite> sprHightLight;
  /// The tint while it is not selected.
  Color normal = Color::kWhite;

 protected:
  void OnAfterLoad() override;
  void FindButton();
  /// The sprite that the button shows becomes the selected one.
  void TakeButtonSprite();

 private:
  Handle<engine::Image> Face() const;
};

/// One button of a `ButtonGroupEx`. It also swaps images and recolours labels, hidden or not, and can be greyed out.
class ButtonGroupItemEx : public ButtonGroupItem {
 public:
  /// The image that shows while the item is not selected, and the one that shows while it is.
  struct subImageList {
    Handle<engine::Image> _Orin;
    Handle<engine::Image> _Select;
  };

  /// A label and its two colours.
  struct subTextList {
    Handle<engine::Text> _Text;
    Color _Orin;
    Color _Select;
  };

  void Fresh(bool isSelected) override;
  void Disable();
  /// The labels take their unselected colours until the next `Fresh`.
  void Enable();

  std::vector<subImageList> _ImageList;
  std::vector<subTextList> _TextList;
  Color _Disable{1, 1, 1, 0.5f};

 private:
  void OnAfterLoad() override;
  void SetAvailable(bool isAvailable);

  Handle<ButtonAnimation> _Animation;
  /// The colours of the first pair of images, which `Enable` gives to all.
  Color _OrinSelect;
  Color _OrinUnSelect;
};

}  // namespace vorda
