/*
 * Runs the packer from the command line, either for a whole content folder or for a patch on top
 * of a base package. The arguments after "--check" are split off first and passed on as the
 * checker's command; the number and form of the rest choose the mode. Errors go to stderr and set
 * the exit code.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/global.h"
#include "engine/object/log.h"
#include "pack/packer.h"
#include "pack/patch.h"

namespace {

constexpr char kUsage[] =
    "usage: vorda-pack CONTENT_FOLDER PACKAGE_FOLDER [--check COMMAND...]\n"
    "       vorda-pack --patch CONTENT_FOLDER OVERLAY_FOLDER BASE_PACKAGE SERVER_FOLDER VERSION [--check COMMAND...]\n"
    "COMMAND runs vorda-pack-check, which makes the assets as the game will.\n";

int PackContent(const std::vector<std::string>& args, const std::vector<std::string>& checker) {
  const pack::PackResult result = pack::Pack(args[0], args[1], checker);
  engine::ResetGlobals();
  // Errors are printed even if files were changed, and any error makes the exit code a failure.
  for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
  if (result.filesTouched > 0) fmt::print("Packed the content: {} files changed.\n", result.filesTouched);
  return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int PackPatch(const std::vector<std::string>& args, const std::vector<std::string>& checker) {
  // Text that is not a number reads as 0 and is refused with the other versions below 1.
  const int version = std::atoi(args[4].c_str());
  if (version < 1) {
    fmt::print(stderr, "vorda-pack: the version must be a positive number\n");
    return EXIT_FAILURE;
  }
  const int changed = pack::PackPatch(args[0], args[1], args[2], args[3], version, checker);
  engine::ResetGlobals();
  // Zero changed bundles are still reported; a negative count prints nothing.
  if (changed >= 0) fmt::print("Wrote content version {}: {} bundles changed.\n", version, changed);
  return EXIT_SUCCESS;
}

}  // namespace

// The try block spans the whole function, so an exception from either mode ends in a message and a
// failure code.
int main(int argc, char** argv) try {
  engine::Log::SetConsoleEnabled(false);  // Logged errors come back among the result's, with their place.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::vector<std::string> checker;
  // Everything behind the flag belongs to the checker, even words that look like options. It must
  // go before the arguments are counted.
  if (const auto check = std::ranges::find(args, "--check"); check != args.end()) {
    checker.assign(check + 1, args.end());
    args.erase(check, args.end());
  }
  // Six are the flag and its five operands; the flag is dropped, so the version becomes args[4].
  if (args.size() == 6 && args[0] == "--patch") return PackPatch({args.begin() + 1, args.end()}, checker);
  // The second test keeps a mistyped option from being taken for a folder.
  if (args.size() != 2 || args[0].starts_with("--")) {
    fmt::print(stderr, kUsage);
    return EXIT_FAILURE;
  }
  return PackContent(args, checker);
} catch (const std::exception& error) {
  fmt::print(stderr, "vorda-pack: {}\n", error.what());
  return EXIT_FAILURE;
}
