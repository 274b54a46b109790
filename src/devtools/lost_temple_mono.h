// A route query over the home base's way points, for trying the route finder by hand.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class GuiOverlay;
}

namespace vorda {

/// Loads the tables, the home base and its walk maps when its scene starts, and draws two fields, the source and the
/// target way point, and a "Path" button that asks for the route between them.
class LostTempleMono : public Component {
 public:
  static constexpr std::size_t kMaxDigits = 15;

  /// The two numbers, or nothing when either text is not a whole number.
  static std::optional<std::pair<int, int>> ReadQuery(const std::string& source, const std::string& target);
  /// Asks for the route of the fields; a text that is not the number of a way point asks nothing.
  void QueryPath();

  /// The texts of the two fields.
  std::string editUsername = "1101";
  std::string editPassword = "201";
  /// The transfer way points of the last answer.
  TRANSIENT std::vector<int> lastPath;

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGui();

  Handle<engine::GuiOverlay> overlay;
};

}  // namespace vorda
