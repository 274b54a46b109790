// What the platform's services need from the game above them: the login that a platform's sign-in goes on to, the
// clocks of the side stories that a notice tells of and the portrait's cameras that a picture of the screen leaves out.
// `app/` fills it in; left empty, a call does nothing and answers the default.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/action.h"
#include "engine/object/handle.h"

namespace engine {
class Camera;
}  // namespace engine

namespace vorda {

/// Reach it as `engine::Global<PlatformPorts>()`.
struct PlatformPorts {
  /// A platform's sign-in has given the account's token; the login goes on with it.
  Action<const std::string&> signedIn;
  /// The end of a publisher's sign-in, on the login panel: asks for the account's default server, and opens the
  /// server panel on it.
  Action<> requestDefaultServer;
  /// When each side story under way ends, in the server's seconds, in the order of their places.
  Func<std::vector<int64_t>()> sideStoryEnds;
  /// The cameras that draw the portrait into the interface.
  Func<std::vector<Handle<engine::Camera>>()> portraitCameras;
};

}  // namespace vorda
