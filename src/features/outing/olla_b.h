// A name plate that follows a chibi of the home base, wherever the home base's camera shows it.
#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class Text;
}  // namespace engine

namespace vorda {

class SDAgent;

class OllaB : public Component {
 public:
  /// Follows `root` for the agent, and reads `name`.
  void Refresh(Handle<SDAgent> agent, Handle<Transform> root, const std::string& name);
  /// Stands over the point where the home base's camera shows the root.
  void SetPos();

  Handle<SDAgent> _Sda;
  Handle<Transform> _Root;
  Handle<engine::Text> _Name;

 protected:
  void OnFrame() override;
};

}  // namespace vorda
