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
    for (const Node& cue : file["cues"].AsList()) AddCue(cue, file["category"].AsString(), sheet.cues);
  }

  void Finish(Output& output) override {
    for (const auto& [name, sheet] : sheets) {
      output.AddFile(sheet.where, engine::CueSheet::FileName(name), engine::Archive::Write(sheet.cues));
    }
  }

  static void AddCue(const Node& cue, const std::string& category, std::vector<ArchiveEntry>& cues) {
    const std::string name = cue["name"].AsString();
    const int id = cue.Get("id", NextId(cues)).AsInt();
    const auto clashes = [&](const ArchiveEntry& other) {
      return other.name == name || other.fields.Root()["id"].ToData() == Data(id);
    };
    if (std::ranges::any_of(cues, clashes)) throw PackError(cue.Where(), "another cue has this name or id");

    const Node* like = cue.Find("like");
    if (like && std::ranges::find(cues, like->AsString(), &ArchiveEntry::name) == cues.end()) {
      throw PackError(like->Where(), "no earlier cue is called \"{}\"", like->AsString());
    }
    cues.push_back(MakeCue(name, id, category, cue));
  }

  static int NextId(const std::vector<ArchiveEntry>& earlier) {
    int64_t next = 0;
    for (const ArchiveEntry& cue : earlier) next = std::max(next, cue.fields.Root()["id"].AsInteger() + 1);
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
