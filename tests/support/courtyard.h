#pragma once

namespace test {

/// Starts the UI, loads the home base and goes into its main hall as the hub does, then lets a second pass for its
/// scene to settle. False when the hall refuses the way in.
[[nodiscard]] bool EnterCourtyard();

}  // namespace test
