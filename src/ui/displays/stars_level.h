#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace vorda {

/// The big stars of a card. Its counts are star levels, of which the nth big star takes n.
class StarsLevel : public Component {
 public:
  /// Shows the stars of `starCount` among those that `maxCount` has room for. A `nextStar` other than 0 is shown in its
  /// place, all lit. `fromNext` makes it the preview of a step, which points out the star that the step works on.
  void SetCount(int starCount, int maxCount, int nextStar = 0, bool fromNext = false);

  std::vector<Handle<engine::Image>> images;
  /// The sprites of a star that is reached, pointed out, and still to gain.
  std::string smallFlower = "uimain/common/Common_Icon_Star";
  std::string smallFlowerLight = "uimain/common/Common_Icon_Star_Next";
  std::string smallFlowerDark = "uimain/common/Common_Icon_Star_Empty";
  /// A preview puts it on the star that is being worked on.
  Handle<engine::Image> nextBigTag;

  /// For trying a template out: `set` draws `count` of `max` in the next frame, and `add` raises `count` first.
  bool set = false;
  bool add = false;
  int count = 1;
  int max = 30;

 private:
  void OnFrame() override;
};

class StarsLevelNext : public StarsLevel {
 public:
  /// Previews the step after `starLevel`, and tells at which level the next big star comes.
  int SetNextBigLevel(int starLevel, int starMax);
};

/// A rating in whole stars and a half. The template gives the first image the whole star's sprite.
class PropertyStarsLevel : public Component {
 public:
  void SetCount(int count, bool half);

  Handle<engine::Sprite> sprHalfActive;
  std::vector<Handle<engine::Image>> images;

 private:
  Handle<engine::Sprite> wholeStar;
};

}  // namespace vorda
