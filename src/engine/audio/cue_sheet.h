#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundle/archive.h"

namespace engine {

/// The sound of one cue or of several: 16-bit mono, little-endian. One that is left in its sheet's file is read when
/// it is wanted, and let go of again once it has not been wanted for a while: a voice plays from a copy of its own.
class Recording {
 public:
  explicit Recording(Bytes samples);
  explicit Recording(File::Part part);

  std::size_t Size() const { return part.size; }
  /// Raises ParseError where the file's bytes are no longer those that the sheet was checked with, and IoError where
  /// the file cannot be read. For use within one call.
  ByteView Samples() const;
  /// Lets go of samples that the file can give again, when they have not been wanted since `time` (in real seconds).
  void LetGoIfUnwantedSince(double time) const;

 private:
  bool IsInFile() const { return !part.path.empty(); }

  File::Part part;
  /// Those of a sheet that holds its sounds.
  Bytes held;
  /// Those read from the file, into memory that is not zeroed first: a piece of music is megabytes.
  mutable std::unique_ptr<std::uint8_t[]> read;
  mutable double lastWanted = 0;
};

/// One sound.
struct Cue {
  static constexpr char kEntryType[] = "Cue";

  /// Raises `ParseError` or `DataError` for a damaged entry. With an `original`, shares that cue's recording.
  static Cue Read(ArchiveEntry entry, const Cue* original = nullptr);

  int LengthMs() const;
  double Seconds() const;
  /// Reads the recording if it has not been read: see `Recording::Samples`.
  ByteView Samples() const { return recording->Samples(); }

  int id = 0;
  std::string name;
  std::string category;
  /// The cue repeats whatever its source's loop flag says, as music does.
  bool loop = false;
  /// For each control that the cue answers to, its volume when the control is at 1. At 0 the volume is full.
  std::map<std::string, float> controls;
  int sampleRate = 0;
  /// Several cues may share one recording.
  std::shared_ptr<const Recording> recording;
};

/// A set of cues, read from a cue-sheet file: an archive with one entry for each cue.
class CueSheet {
 public:
  /// From the entries of a cue-sheet file, whose payloads may be left in the file. Throws ParseError or DataError for a
  /// damaged entry.
  explicit CueSheet(std::vector<ArchiveEntry> entries);
  /// From the file, checked whole; each cue's sound stays in it until it is played. Throws IoError or ParseError.
  static CueSheet Open(const std::string& path);

  /// Where the file of a cue sheet lies, relative to the bundle folder.
  static std::string FileName(const std::string& sheetName);

  /// Null when there is no such cue.
  const Cue* Find(std::string_view name) const;
  const Cue* Find(int id) const;

  /// See `Recording::LetGoIfUnwantedSince`.
  void LetGoOfRecordingsUnwantedSince(double time) const;

 private:
  std::vector<Cue> cues;
};

}  // namespace engine
