// Numbered things that a template hands to code, such as a sprite for each state. `Item` throws std::out_of_range for
// a number that there is not.
#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace vorda {

class ImageMono : public Component {
 public:
  Handle<engine::Image> Item(int index) const;
  /// Absent when the object's transform is a plain one.
  Handle<RectTransform> rectTransform() const;

  UNREFLECTED auto begin() const { return list.begin(); }
  UNREFLECTED auto end() const { return list.end(); }

  std::vector<Handle<engine::Image>> list;
};

class ColorMono : public Component {
 public:
  Color Item(int index) const;

  std::vector<Color> sprite;
};

class SpriteMono : public Component {
 public:
  Handle<engine::Sprite> Item(int index) const;

  std::vector<Handle<engine::Sprite>> sprite;
};

/// A box whose picture follows the state of its reward.
class RewardBox : public Component {
 public:
  /// A state that has no sprite clears the picture.
  void SetState(int index);

  /// The object's own image, unless it is set.
  Handle<engine::Image> target;
  /// A sprite for each state; three empty ones until the template gives them.
  std::vector<Handle<engine::Sprite>> list = std::vector<Handle<engine::Sprite>>(3);

 private:
  void OnAfterLoad() override;
};

}  // namespace vorda
