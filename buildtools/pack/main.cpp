#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

#include "engine/object/global.h"
#include "engine/object/log.h"
#include "pack/packer.h"
#include "pack/patch.h"

namespace {

constexpr char kUsage[] =
    "usage: vorda-pack CONTENT_FOLDER PACKAGE_FOLDER\n"
    "       vorda-pack --patch CONTENT_FOLDER OVERLAY_FOLDER BASE_PACKAGE SERVER_FOLDER VERSION\n";

int PackContent(const char* content, const char* package) {
  const pack::PackResult result = pack::Pack(content, package);
  engine::ResetGlobals();
  for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
  if (result.filesTouched > 0) fmt::print("Packed the content: {} files changed.\n", result.filesTouched);
  return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int PackPatch(char** args) {
  const int version = std::atoi(args[4]);
  if (version < 1) {
    fmt::print(stderr, "vorda-pack: the version must be a positive number\n");
    return EXIT_FAILURE;
  }
  const int changed = pack::PackPatch(args[0], args[1], args[2], args[3], version);
  engine::ResetGlobals();
  if (changed >= 0) fmt::print("Wrote content version {}: {} bundles changed.\n", version, changed);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
  engine::Log::SetConsoleEnabled(false);  // Logged errors come back among the result's, with their place.
  if (argc == 7 && std::string_view(argv[1]) == "--patch") return PackPatch(argv + 2);
  if (argc != 3) {
    fmt::print(stderr, kUsage);
    return EXIT_FAILURE;
  }
  return PackContent(argv[1], argv[2]);
} catch (const std::exception& error) {
  fmt::print(stderr, "vorda-pack: {}\n", error.what());
  return EXIT_FAILURE;
}
