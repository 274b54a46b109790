// The short show at the start of every step of an outing.
#pragma once

#include "engine/scene/game_object.h"

namespace vorda {

class OllaPanel;
class SDOllaAgent;

/// Copies of the heroine and the innkeeper walk into the zone from the left, each commanded through her agent, while
/// the people met there take the poses of their events; then the area list makes room. It lives on the outing screen's
/// object, and its show ends with it.
class OllaTimeline : public Component {
 public:
  Routine StageShow(Handle<OllaPanel> panel);
  /// Takes the walking copies away.
  void StageShowOver();

  Handle<SDOllaAgent> _SDOllaAgent;
  Handle<SDOllaAgent> _SDOllaAgentHostess;

 private:
  /// A copy of a figure of the screen, standing in the world, with her shadow just below her.
  static Handle<SDOllaAgent> CopyIntoWorld(Handle<SDOllaAgent> figure, int order);
  /// Sends the copy walking from where she stands.
  static void Walk(Handle<SDOllaAgent> walker, Vector3 to);
};

}  // namespace vorda
