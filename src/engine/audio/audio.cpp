#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/voice.h"
#include "engine/io/file.h"
#include "engine/object/global.h"
#include "engine/object/log.h"

namespace engine::Audio {
namespace {

struct State {
  std::map<std::string, CueSheet> sheets;
  std::map<std::string, float> volumes;
};

}  // namespace

void OpenDevice() {
  if (!Voice::OpenDevice()) Log::Warning("No sound card was found; the game runs without sound.");
}

bool AddCueSheet(const std::string& name, const std::string& path) {
  if (!File::Exists(path)) {
    Log::Warning("The cue sheet {} has no file {}.", name, path);
    return false;
  }
  return Guarded("Cue sheet " + path,
                 [&] { Global<State>().sheets.insert_or_assign(name, CueSheet(Archive::ReadFile(path))); });
}

void RemoveCueSheet(const std::string& name) { Global<State>().sheets.erase(name); }

const CueSheet* FindCueSheet(const std::string& name) {
  const auto& sheets = Global<State>().sheets;
  const auto found = sheets.find(name);
  return found == sheets.end() ? nullptr : &found->second;
}

float CategoryVolume(const std::string& category) {
  return Global<State>().volumes.try_emplace(category, 1.0f).first->second;
}

void SetCategoryVolume(const std::string& category, float volume) {
  Global<State>().volumes[category] = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine::Audio
