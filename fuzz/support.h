// What the fuzz targets share: a reader of the fuzzer's bytes, and a game brought up as far as a target needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/io/bytes.h"

namespace fuzz {

/// Takes the fuzzer's bytes from the front. Once they are used up every number is 0 and every block empty, so a
/// target never has to check.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : rest(data, size) {}

  uint8_t Byte();
  uint16_t Short();
  /// At most `count` bytes.
  engine::ByteView Take(size_t count);
  engine::ByteView Rest();
  std::string_view RestText();
  bool Empty() const { return rest.empty(); }

 private:
  engine::ByteView rest;
};

/// Brings the engine up once for the process, with a profile in a fresh temporary folder and a quiet console. With
/// `bundles`, the bundle manager loads the sample content as the start-up does, so tables and templates can be read.
void StartGame(bool bundles);

/// Runs frames until `done` gives true, for at most `frames` of them. Gives whether it did.
bool StepUntil(const std::function<bool()>& done, int frames = 300);

/// The profile's folder, for a target that writes files.
const std::string& ProfileFolder();

}  // namespace fuzz
