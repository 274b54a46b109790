/*
 * Turns archive entries into cues and manages the memory of their samples. A Recording either
 * holds its bytes or knows the part of a file they lie in, reading them on demand and dropping
 * them when idle. CueSheet builds its cues in order, so that a later cue can share the recording
 * of an earlier one.
 */
#include "engine/audio/cue_sheet.h"

#include <algorithm>
#include <optional>

#include "engine/bundle/asset_path.h"
#include "engine/object/time.h"

namespace engine {
namespace {

constexpr int kLowestSampleRate = 1000;

}  // namespace

Recording::Recording(Bytes samples)
    : part{.size = static_cast<std::uint32_t>(samples.size())}, held(std::move(samples)) {}

Recording::Recording(File::Part part) : part(std::move(part)) {}

ByteView Recording::Samples() const {
  // Noted on each request, so samples in regular use are not let go of.
  lastWanted = Time::RealNow();
  if (!IsInFile()) return held;
  if (!read) {
    auto samples = std::make_unique_for_overwrite<std::uint8_t[]>(part.size);
    File::ReadPart(part, {samples.get(), part.size});
    // Stored only after the read has succeeded; if it throws, the next call tries again.
    read = std::move(samples);
  }
  return {read.get(), part.size};
}

void Recording::LetGoIfUnwantedSince(double time) const {
  if (IsInFile() && lastWanted < time) read.reset();
}

Cue Cue::Read(ArchiveEntry entry, const Cue* original) {
  const PackedValue fields = entry.fields.Root();
  Cue cue{.id = static_cast<int>(fields["id"].AsInteger()),
          .name = entry.name,
          .category = fields["category"].AsString(),
          .loop = fields["loop"].AsBool(),
          .sampleRate = static_cast<int>(fields["rate"].AsInteger())};
  for (const auto& [control, volume] : fields["controls"].AsMap()) {
    cue.controls[std::string(control)] = volume.AsFloat();
  }

  if (original) {
    cue.recording = original->recording;
  } else if (entry.payload.empty()) {
    // An empty payload means that the sound was left in the file, so only its place is kept.
    cue.recording = std::make_shared<Recording>(std::move(entry.payloadPart));
  } else {
    cue.recording = std::make_shared<Recording>(std::move(entry.payload));
  }
  const std::size_t size = cue.recording->Size();
  // Refusing a low rate and an empty recording keeps Seconds above zero, which AudioSource divides
  // by when it wraps a loop. An odd number of bytes cannot be whole 16-bit samples.
  if (cue.sampleRate < kLowestSampleRate || size == 0 || size % sizeof(int16_t) != 0) {
    throw ParseError("the cue " + cue.name + " holds no sound");
  }
  return cue;
}

int Cue::LengthMs() const { return static_cast<int>(Seconds() * 1000); }

// 88200 bytes are 44100 samples, which at a rate of 44100 last one second.
double Cue::Seconds() const { return static_cast<double>(recording->Size() / sizeof(int16_t)) / sampleRate; }

CueSheet::CueSheet(std::vector<ArchiveEntry> entries) {
  for (ArchiveEntry& entry : entries) {
    const std::optional<PackedValue> like = entry.fields.Root().Find("like");
    // Only cues already read can be found. If the name is not among them, the entry's own payload
    // is used.
    const Cue* original = like ? Find(like->AsString()) : nullptr;
    cues.push_back(Cue::Read(std::move(entry), original));
  }
}

CueSheet CueSheet::Open(const std::string& path) { return CueSheet(Archive::ReadIndex(path)); }

std::string CueSheet::FileName(const std::string& sheetName) { return AssetPath::Key("sound/" + sheetName + ".cues"); }

const Cue* CueSheet::Find(std::string_view name) const {
  const auto found = std::ranges::find(cues, name, &Cue::name);
  return found == cues.end() ? nullptr : &*found;
}

void CueSheet::LetGoOfRecordingsUnwantedSince(double time) const {
  for (const Cue& cue : cues) cue.recording->LetGoIfUnwantedSince(time);
}

const Cue* CueSheet::Find(int id) const {
  const auto found = std::ranges::find(cues, id, &Cue::id);
  return found == cues.end() ? nullptr : &*found;
}

}  // namespace engine
