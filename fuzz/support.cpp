/*
 * Cuts the fuzzer's input into numbers and blocks, and brings the engine up once per process. The
 * readers all go through Take, the one place that shortens the unread view. StartGame puts the
 * profile into the folder that ProfileFolder makes on first use, and waits for the bundle manager
 * with StepUntil.
 */
#include "support.h"

#include <cstdlib>
#include <filesystem>

#include "assets/asset_bundle_manager.h"
#include "engine/io/folders.h"
#include "engine/object/log.h"
#include "engine/scene/frame.h"

namespace fuzz {

uint8_t Input::Byte() {
  const engine::ByteView byte = Take(1);
  return byte.empty() ? 0 : byte[0];
}

// The low byte comes first and is read in a statement of its own, which fixes the order: 44 then 1
// gives 300. With one byte left the high half is 0.
uint16_t Input::Short() {
  const uint8_t low = Byte();
  const uint8_t high = Byte();
  return static_cast<uint16_t>(low | high << 8);
}

engine::ByteView Input::Take(size_t count) {
  const engine::ByteView taken = rest.first(std::min(count, rest.size()));
  rest = rest.subspan(taken.size());
  return taken;
}

engine::ByteView Input::Rest() { return Take(rest.size()); }

std::string_view Input::RestText() { return engine::AsText(Rest()); }

namespace {

std::string& TemporaryFolder() {
  static std::string folder;
  return folder;
}

}  // namespace

const std::string& ProfileFolder() {
  static const std::string folder = [] {
    std::string& made = TemporaryFolder();
    made = std::filesystem::temp_directory_path() / "vorda-fuzz-XXXXXX";
    if (!mkdtemp(made.data())) std::abort();
    // The string was constructed before this handler is registered, so at exit the handler runs
    // while the string still exists.
    std::atexit([] { std::filesystem::remove_all(TemporaryFolder()); });
    return made + "/profile";
  }();
  return folder;
}

void StartGame(bool bundles) {
  static bool started = false;
  // The first call decides: a later call with bundles loads nothing if the first came without
  // them.
  if (started) return;
  started = true;
  engine::Log::SetConsoleEnabled(std::getenv("VORDA_FUZZ_LOG") != nullptr);
  engine::Folders::UseProfile(ProfileFolder());
  if (!engine::Folders::PrepareProfile()) std::abort();
  if (!bundles) return;
  const auto manager = vorda::AssetBundleManager::Instance();
  const engine::RoutineHandle init = manager->StartRoutine(manager->InitAsync());
  // The routine's end alone is not enough, since it can finish without the manager being ready.
  if (!StepUntil([init] { return !init; }) || !manager->Inited()) std::abort();
}

// Asks before each frame and once more at the end, so `done` must stay true once it is. With 0
// frames it is still asked.
bool StepUntil(const std::function<bool()>& done, int frames) {
  for (int frame = 0; frame < frames && !done(); ++frame) engine::Frame::Step(1.0 / 30);
  return done();
}

}  // namespace fuzz
