#include <algorithm>
#include <map>

#include "engine/audio/cue_sheet.h"
#include "pack/converter.h"
#include "pack/synthesiser.h"

namespace pack {
namespace {

using engine::ArchiveEntry;
using engine::Data;

/// Makes the cue sheet "UI" out of sound/UI.yaml and every file in sound/UI/.
class SoundConverter : public Converter {
  void Convert(const Source& source, Output& output) override {
    const Node file = source.ReadYaml();
    file.AllowOnly({"category", "cues"});
    Sheet& sheet = sheets[source.path.substr(0, source.path.find('/'))];
    sheet.where = source.Where();
    for (const Node& cue : file["cues"].AsList()) sheet.cues.push_back(MakeCue(cue, file["category"], sheet.cues));
  }

  void Finish(Output& output) override {
    for (const auto& [name, sheet] : sheets) {
      output.AddFile(sheet.where, engine::CueSheet::FileName(name), engine::Archive::Write(sheet.cues));
    }
  }

  static ArchiveEntry MakeCue(const Node& cue, const Node& category, const std::vector<ArchiveEntry>& earlier) {
    cue.AllowOnly({"id", "name", "category", "loop", "controls", "like", "tempo", "voice", "gain", "notes", "tracks"});
    const bool loop = cue.Get("loop", false).AsBool();
    ArchiveEntry entry{.name = cue["name"].AsString(), .type = "Cue"};
    entry.fields = Data::Map{{"id", cue.Find("id") ? cue["id"].AsInt() : NextId(earlier)},
                             {"category", cue.Get("category", category.AsString()).AsString()},
                             {"loop", loop},
                             {"rate", kSampleRate}};
    const Node controls = cue.Get("controls");
    for (const Node& control : controls.AsMap()) entry.fields.Edit("controls").Set(control.Key(), control.AsFloat());

    const auto clashes = [&](const ArchiveEntry& other) {
      return other.name == entry.name || other.fields["id"] == entry.fields["id"];
    };
    if (std::ranges::any_of(earlier, clashes)) throw PackError(cue.Where(), "another cue has this name or id");

    if (const Node* like = cue.Find("like")) {
      if (std::ranges::find(earlier, like->AsString(), &ArchiveEntry::name) == earlier.end()) {
        throw PackError(like->Where(), "no earlier cue is called \"{}\"", like->AsString());
      }
      entry.fields.Set("like", like->AsString());
    } else {
      entry.payload = Synthesise(cue, loop);
    }
    return entry;
  }

  static int NextId(const std::vector<ArchiveEntry>& earlier) {
    int64_t next = 0;
    for (const ArchiveEntry& cue : earlier) next = std::max(next, cue.fields["id"].AsInteger() + 1);
    return static_cast<int>(next);
  }

  struct Sheet {
    Location where;
    std::vector<ArchiveEntry> cues;
  };

  std::map<std::string, Sheet> sheets;
};

const Registration<SoundConverter> kSounds("sound", {".yaml"});

}  // namespace
}  // namespace pack
