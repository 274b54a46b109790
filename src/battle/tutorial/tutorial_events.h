// The channel between a battle and its tutorial graphs: named events, heard at once in the order the listeners came.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vorda {

class TutorialEvents {
 public:
  using Listener = std::function<void(std::string_view name)>;

  /// A token for `Forget`; never 0.
  static int Listen(Listener listener);
  static void Forget(int token);
  /// Calls every listener, also one that comes or goes meanwhile only from the next event on.
  static void Raise(std::string_view name);
};

}  // namespace vorda
