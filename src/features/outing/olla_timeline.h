// The short show at the start of every step of an outing.
#pragma once

#include "engine/scene/game_object.h"

namespace vorda {

class OllaPanel;
class SpineAnimationMono;

/// Copies of the heroine and the innkeeper walk into the zone from the left, while the people met there take the poses
/// of their events; then the area list makes room. It lives on the outing screen's object, and its show ends with it.
class OllaTimeline : public Component {
 public:
  Routine StageShow(Handle<OllaPanel> panel);
  /// Takes the walking copies away.
  void StageShowOver();

  Handle<SpineAnimationMono> _SDOllaAgent;
  Handle<SpineAnimationMono> _SDOllaAgentHostess;

 private:
  /// A copy of a figure of the screen, standing in the world.
  static Handle<SpineAnimationMono> CopyIntoWorld(Handle<GameObject> figure, int order);
  static void Walk(Handle<SpineAnimationMono> walker, Vector3 to, float speed);
};

}  // namespace vorda
