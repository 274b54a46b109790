#pragma once

#include <cstdint>
#include <memory>

namespace test {

/// A desktop of its own for the running test: a virtual X server, started on a free display that `DISPLAY` then names,
/// so that the game's window opens there as on a player's desktop, and a finger of the system's own on it. The server
/// ends with the test's process.
class VirtualDisplay {
 public:
  /// Throws when the server cannot start.
  VirtualDisplay();
  ~VirtualDisplay();

  /// Gives the keyboard to the desktop behind every window, as a click on another window would.
  void FocusElsewhere() const;
  /// Presses and lifts the left button at that point of the window, in its pixels from its top left, as a player does
  /// who clicks it while another has the keyboard: the system gives the window the keyboard in the same instant.
  void FocusingClick(std::uint64_t window, int x, int y) const;

 private:
  struct Connection;
  std::unique_ptr<Connection> connection;
};

}  // namespace test
