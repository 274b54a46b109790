#include "pack/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <regex>
#include <sstream>

#include "engine/audio/cue_sheet.h"
#include "engine/io/json.h"
#include "pack/converter.h"

namespace pack {
namespace {

constexpr int kSampleRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;
constexpr double kMaxSeconds = 600;
/// Of one note at gain 1, leaving room for chords and several tracks.
constexpr double kNoteLevel = 0.3;

/// A sine wave whose phase a second sine wave bends, with some filtered noise. Times are in seconds.
struct Voice {
  std::string_view name;
  double attack;
  double decay;    ///< The time in which the level falls to 1/e.
  double release;  ///< How long the note rings on after its beats are over.
  double ratio;    ///< The second wave's frequency, relative to the note's.
  double depth;    ///< How far it bends the phase: the brightness.
  double noise;    ///< The share of noise, from 0 to 1.
};

constexpr Voice kVoices[] = {
    {"pluck", 0.003, 0.12, 0.12, 2.0, 1.2, 0.0}, {"bell", 0.002, 0.45, 0.60, 3.5, 0.9, 0.0},
    {"keys", 0.005, 0.80, 0.25, 1.0, 1.1, 0.0},  {"flute", 0.05, 6.00, 0.12, 2.0, 0.3, 0.03},
    {"pad", 0.350, 9.00, 0.70, 1.0, 0.6, 0.0},   {"bass", 0.006, 0.60, 0.08, 1.0, 1.6, 0.0},
    {"drum", 0.001, 0.06, 0.10, 1.4, 1.0, 0.35}, {"wind", 0.080, 2.00, 0.15, 1.0, 0.0, 1.0},
};

struct Note {
  double start;
  double length;
  double frequency;
  double endFrequency;
};

size_t ToSamples(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

const Voice& FindVoice(const Node& name) {
  const auto* voice = std::ranges::find(kVoices, name.AsString(), &Voice::name);
  if (voice == std::end(kVoices)) throw PackError(name.Where(), "no voice is called \"{}\"", name.AsString());
  return *voice;
}

double Frequency(const std::string& pitch) {
  static const std::regex kPitch("[A-G][#b]?[0-8]");
  if (!std::regex_match(pitch, kPitch)) throw std::invalid_argument("\"" + pitch + "\" is not a pitch such as F#4");
  const int inOctave = static_cast<int>(std::string_view("C D EF G A B").find(pitch[0]));
  const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
  const int aboveA4 = (pitch.back() - '4') * 12 + inOctave + accidental - 9;
  return 440 * std::exp2(aboveA4 / 12.0);
}

/// Reads words such as "C4", "C4+E4:2", "C4>G4:0.5" and "-:2" into `notes`, and returns their total time.
double ParseNotes(const std::string& text, double beat, std::vector<Note>& notes) {
  double time = 0;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    const size_t colon = word.find(':');
    const double length = beat * (colon == word.npos ? 1 : engine::Data(word.substr(colon + 1)).AsNumber());
    if (!(length > 0 && time + length <= kMaxSeconds)) throw std::invalid_argument("bad length at \"" + word + '"');
    std::istringstream chord(word.substr(0, colon));
    for (std::string pitch; std::getline(chord, pitch, '+') && pitch != "-";) {
      const size_t glide = pitch.find('>');
      const double first = Frequency(pitch.substr(0, glide));
      notes.push_back({time, length, first, glide == pitch.npos ? first : Frequency(pitch.substr(glide + 1))});
    }
    time += length;
  }
  return time;
}

void Play(const Note& note, const Voice& voice, double gain, std::vector<double>& mix) {
  const size_t first = ToSamples(note.start);
  const size_t count = ToSamples(note.length + voice.release);
  mix.resize(std::max(mix.size(), first + count));
  std::mt19937 random(static_cast<uint32_t>(first));
  double phase = 0;
  double hiss = 0;
  for (size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double glide = std::pow(note.endFrequency / note.frequency, std::min(time / note.length, 1.0));
    const double step = kTau * note.frequency * glide / kSampleRate;
    const double decay = std::exp(-time / voice.decay);
    const double release = std::min(1 - (time - note.length) / voice.release, 1.0);
    const double level = std::min(time / voice.attack, 1.0) * decay * release * release;
    const double tone = std::sin(phase + voice.depth * decay * std::sin(phase * voice.ratio));
    // A low-pass filter at the note's pitch gives the noise a colour.
    hiss += std::min(step, 1.0) * (std::ldexp(random(), -31) - 1 - hiss);
    mix[first + i] += kNoteLevel * gain * level * std::lerp(tone, 2 * hiss, voice.noise);
    phase += step;
  }
}

/// Adds a track to the mix, and returns the time of its last beat's end.
double PlayTrack(const Node& track, double beat, std::vector<double>& mix) {
  const Voice& voice = FindVoice(track.Get("voice", "pluck"));
  const double gain = track.Get("gain", 1).AsFloat();
  const Node& text = track["notes"];
  std::vector<Note> notes;
  const double end = Blame(text.Where(), [&] { return ParseNotes(text.AsString(), beat, notes); });
  for (const Note& note : notes) Play(note, voice, gain, mix);
  return end;
}

/// A looping score is cut to its last beat, and what rings on is folded into its start.
engine::Bytes Render(const Node& score, bool loop) {
  const double beat = 60 / score.Get("tempo", 120).AsFloat();
  std::vector<double> mix;
  double end = score.Find("notes") ? PlayTrack(score, beat, mix) : 0;
  const Node tracks = score.Get("tracks");
  for (const Node& track : tracks.AsList()) {
    track.AllowOnly({"voice", "gain", "notes"});
    end = std::max(end, PlayTrack(track, beat, mix));
  }
  const size_t length = ToSamples(end);
  if (length == 0) throw PackError(score.Where(), "the score has no notes");
  if (loop) {
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  }
  mix.resize(loop ? length : std::max(length, mix.size()));

  engine::Bytes samples;
  for (const double value : mix) {
    const auto sample = static_cast<uint16_t>(std::lround(std::tanh(value) * INT16_MAX));
    samples.push_back(sample & 0xff);
    samples.push_back(sample >> 8);
  }
  return samples;
}

}  // namespace

engine::ArchiveEntry MakeCue(const std::string& name, int id, const std::string& category, const Node& score) {
  score.AllowOnly({"id", "name", "category", "loop", "controls", "like", "tempo", "voice", "gain", "notes", "tracks"});
  const bool loop = score.Get("loop", false).AsBool();
  engine::ArchiveEntry cue{.name = name, .type = engine::Cue::kEntryType};
  engine::Data fields = engine::Data::Map{
      {"id", id}, {"category", score.Get("category", category).AsString()}, {"loop", loop}, {"rate", kSampleRate}};
  const Node controls = score.Get("controls");
  for (const Node& control : controls.AsMap()) fields.Edit("controls").Set(control.Key(), control.AsFloat());

  if (const Node* like = score.Find("like")) {
    fields.Set("like", like->AsString());
  } else {
    cue.payload = Cached("score 1", engine::Json::WriteBinary(score.ToData()), [&] { return Render(score, loop); });
  }
  cue.fields = engine::PackedData::Of(fields);
  return cue;
}

}  // namespace pack
