/*
 * Registers each listed sheet under its own name and then sets a shared ready flag, even if some
 * of the files were missing.
 */
#include "engine/audio/audio_setup.h"

#include "engine/audio/audio.h"
#include "engine/io/folders.h"
#include "engine/object/global.h"

namespace engine {
namespace {

struct State {
  bool ready = false;
};

}  // namespace

bool AudioSetup::IsReady() { return Global<State>().ready; }

void AudioSetup::OnCreate() {
  for (const std::string& name : cueSheets) Audio::AddCueSheet(name, Folders::FindContent(CueSheet::FileName(name)));
  Global<State>().ready = true;
}

}  // namespace engine
