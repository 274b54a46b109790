// The view of the dojo, framed on its posts.
#pragma once

#include "engine/scene/game_object.h"

namespace vorda {

class HonJinManager;

/// On the home-base manager's object of the dojo: once the hub has put the view back where the player left it, moves
/// it as little as the screen's shape asks for a heroine at every post to stand whole in it, and frames them so again
/// whenever the screen changes shape, as long as the player has not dragged the view away.
class DojoCamera : public Component {
 public:
  Handle<HonJinManager> _HJM;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  float FramedX() const;
  void Frame();
  void OnScreenResized();

  /// Where the view was framed last, and whether it still stands there.
  float _framedX = 0;
  bool _framed = false;
  bool _opened = false;
};

}  // namespace vorda
