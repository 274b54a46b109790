#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundle/archive.h"

namespace engine {

/// One sound.
struct Cue {
  static constexpr char kEntryType[] = "Cue";

  /// Raises `ParseError` or `DataError` for a damaged entry. With an `original`, shares that cue's recording.
  static Cue Read(ArchiveEntry entry, const Cue* original = nullptr);

  int LengthMs() const;
  double Seconds() const;

  int id = 0;
  std::string name;
  std::string category;
  /// The cue repeats whatever its source's loop flag says, as music does.
  bool loop = false;
  /// For each control that the cue answers to, its volume when the control is at 1. At 0 the volume is full.
  std::map<std::string, float> controls;
  int sampleRate = 0;
  /// 16-bit mono, little-endian. Several cues may share one recording.
  std::shared_ptr<const Bytes> samples;
};

/// A set of cues, read from a cue-sheet file: an archive with one entry for each cue.
class CueSheet {
 public:
  /// From the entries of a cue-sheet file. Throws ParseError or DataError for a damaged entry.
  explicit CueSheet(std::vector<ArchiveEntry> entries);

  /// Where the file of a cue sheet lies, relative to the bundle folder.
  static std::string FileName(const std::string& sheetName);

  /// Null when there is no such cue.
  const Cue* Find(std::string_view name) const;
  const Cue* Find(int id) const;

 private:
  std::vector<Cue> cues;
};

}  // namespace engine
