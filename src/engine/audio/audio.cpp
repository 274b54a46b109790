#include "engine/audio/audio.h"

#include <algorithm>
#include <optional>

#include "engine/audio/voice.h"
#include "engine/io/file.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/scene/frame.h"

namespace engine::Audio {
namespace {

/// A registered sheet, checked and indexed when it is first looked up: most wait a long while to be played, if ever.
struct Sheet {
  std::string path;
  std::optional<CueSheet> cues;
};

/// How long the samples of a sound outlive its last start, so that a sound played again and again is read once.
constexpr double kKeepSeconds = 10;

void LetGoOfUnwantedRecordings();

struct State {
  State() { Frame::On(Frame::Phase::Frame, &LetGoOfUnwantedRecordings); }

  std::map<std::string, Sheet> sheets;
  std::map<std::string, float> volumes;
};

void LetGoOfUnwantedRecordings() {
  const double keptSince = Time::RealNow() - kKeepSeconds;
  for (const auto& [name, sheet] : Global<State>().sheets) {
    if (sheet.cues) sheet.cues->LetGoOfRecordingsUnwantedSince(keptSince);
  }
}

}  // namespace

void OpenDevice() {
  if (!Voice::OpenDevice()) Log::Warning("No sound card was found; the game runs without sound.");
}

bool AddCueSheet(const std::string& name, const std::string& path) {
  if (!File::Exists(path)) {
    Log::Warning("The cue sheet {} has no file {}.", name, path);
    return false;
  }
  Global<State>().sheets.insert_or_assign(name, Sheet{.path = path});
  return true;
}

void RemoveCueSheet(const std::string& name) { Global<State>().sheets.erase(name); }

const CueSheet* FindCueSheet(const std::string& name) {
  auto& sheets = Global<State>().sheets;
  const auto found = sheets.find(name);
  if (found == sheets.end()) return nullptr;
  Sheet& sheet = found->second;
  if (!sheet.cues && !Guarded("Cue sheet " + sheet.path, [&] { sheet.cues.emplace(CueSheet::Open(sheet.path)); })) {
    sheets.erase(found);
    return nullptr;
  }
  return &*sheet.cues;
}

float CategoryVolume(const std::string& category) {
  return Global<State>().volumes.try_emplace(category, 1.0f).first->second;
}

void SetCategoryVolume(const std::string& category, float volume) {
  Global<State>().volumes[category] = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine::Audio
