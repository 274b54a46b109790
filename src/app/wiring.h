#pragma once

namespace vorda {

/// Fills in the ports through which the deployment's settings, the tables, the store, the requests, the session, the
/// shared screens, the platform's services, the places and the modes reach the screens and the managers above them, and
/// the one through which the UI manager opens the reveal of a draw, and installs the session's host that shows its
/// screens. The game does it at launch, and the tests before each test, so that both run the game as it is wired.
void WireLayers();

/// Its parts: the tables', the store's, the network's, the shared screens', the platform's, the places' and the modes'.
void WireTablePorts();
void WirePlayerPorts();
void WireNetPorts();
void WireScreenPorts();
void WirePlatformPorts();
void WirePlacePorts();
void WireModePorts();

}  // namespace vorda
