#pragma once

namespace engine {

/// Marks, for as long as it exists, that the game is waiting for the outside world. A driver with a virtual clock
/// holds the clock while there is any, so that no time-out fires merely because frames are cheap.
class PendingIo {
 public:
  PendingIo();
  ~PendingIo();
  PendingIo(const PendingIo&) = delete;
  PendingIo& operator=(const PendingIo&) = delete;

  static bool Exists();
};

}  // namespace engine
