#pragma once

#include <string>

#include "engine/audio/cue_sheet.h"

/// The registered cue sheets and the volume of each category. AudioSource does the playing.
namespace engine::Audio {

/// Opens the sound card. Until then, and when there is none (which is logged), all sound runs its course in silence.
void OpenDevice();

/// Registers the cue-sheet file at `path` under `name`, in place of any earlier one. Returns false, with a warning in
/// the log, when the file is missing: not every character has a voice. The file is read when the sheet is first found.
bool AddCueSheet(const std::string& name, const std::string& path);
/// Cues of the sheet that are playing play on.
void RemoveCueSheet(const std::string& name);
/// Null when no sheet of that name is registered. A sheet whose file turns out damaged is logged as an error and
/// unregistered. For use within one call.
const CueSheet* FindCueSheet(const std::string& name);

/// From 0 to 1; a category starts at 1.
float CategoryVolume(const std::string& category);
void SetCategoryVolume(const std::string& category, float volume);

}  // namespace engine::Audio
