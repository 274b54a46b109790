#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class SkeletonAnimation;
}

namespace vorda {

/// Places a chibi so that one of its bones lies on a way point, as when she sits on a bench.
class HonJinSD : public Component {
 public:
  /// She is placed on the next frame, once the skeleton has its pose.
  void Refresh(Handle<Transform> w, Handle<engine::SkeletonAnimation> s, const std::string& a);
  /// Places her now. A missing bone stands for the skeleton's origin.
  void attach();

  Handle<Transform> waypoint;
  Handle<engine::SkeletonAnimation> _sa;
  std::string attachname;
  bool bupdate = false;

 private:
  void OnFrame() override;
};

}  // namespace vorda
