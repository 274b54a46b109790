// vorda-pack-check: makes the assets that the packer sends on the standard input, as the game will, and writes what
// that showed to the standard output; or with --classes, describes the classes that content can name. It holds the
// whole client, so that every such class is here.
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/io/json.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "pack/check_request.h"
#include "pack/class_kinds.h"

namespace {

engine::Bytes ReadStandardInput() {
  engine::Bytes input;
  std::uint8_t block[1 << 16];
  while (const size_t read = std::fread(block, 1, sizeof block, stdin)) input.insert(input.end(), block, block + read);
  return input;
}

engine::Bytes Answer(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == pack::kClassesOption) {
    return engine::Json::WriteBinary(pack::ClassKinds::Describe());
  }
  if (argc != 1) throw std::invalid_argument(fmt::format("usage: vorda-pack-check [{}]", pack::kClassesOption));
  return pack::AnswerCheckRequest(ReadStandardInput());
}

}  // namespace

int main(int argc, char** argv) try {
  engine::Log::SetConsoleEnabled(false);  // Logged errors are faults of the assets, which the answer holds.
  const engine::Bytes answer = Answer(argc, argv);
  engine::ResetGlobals();
  if (std::fwrite(answer.data(), 1, answer.size(), stdout) != answer.size() || std::fflush(stdout) != 0) {
    fmt::print(stderr, "vorda-pack-check: cannot write the answer\n");
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "vorda-pack-check: {}\n", error.what());
  return EXIT_FAILURE;
}
