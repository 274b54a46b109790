#include <fmt/core.h>

#include <cstdlib>

#include "engine/object/global.h"
#include "engine/object/log.h"
#include "pack/packer.h"

int main(int argc, char** argv) try {
  if (argc != 3) {
    fmt::print(stderr, "usage: vorda-pack CONTENT_FOLDER PACKAGE_FOLDER\n");
    return EXIT_FAILURE;
  }
  engine::Log::SetConsoleEnabled(false);  // Logged errors come back among the result's, with their place.
  const pack::PackResult result = pack::Pack(argv[1], argv[2]);
  engine::ResetGlobals();

  for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
  if (result.filesTouched > 0) fmt::print("Packed the content: {} files changed.\n", result.filesTouched);
  return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "vorda-pack: {}\n", error.what());
  return EXIT_FAILURE;
}
