#include <filesystem>

#include "engine/bundle/archive.h"
#include "engine/io/file.h"
#include "pack/converter.h"
#include "pack/svg.h"
#include "pack/synthesiser.h"

namespace pack {
namespace {

using namespace engine;

/// Makes a movie file, or a built-in clip, out of a list of pictures and a score.
class MovieConverter : public Converter {
  void Convert(const Source& source, Output& output) override {
    const Node movie = source.ReadYaml();
    movie.AllowOnly({"frames", "sound"});
    std::vector<ArchiveEntry> entries;
    for (const Node& frame : movie["frames"].AsList()) entries.push_back(MakeFrame(frame, source));
    if (entries.empty()) throw PackError(movie.Where(), "the movie has no frames");
    if (const Node* sound = movie.Find("sound")) entries.push_back(MakeCue("sound", 0, "Music", *sound));

    if (source.builtIn) {
      output.AddAsset(source.Where(), {.path = source.path, .type = "MovieClip", .payload = Archive::Write(entries)});
    } else {
      output.AddFile(source.Where(), source.path + ".usm", Archive::Write(entries));
    }
  }

  static ArchiveEntry MakeFrame(const Node& frame, const Source& source) {
    frame.AllowOnly({"picture", "seconds"});
    const float seconds = frame["seconds"].AsFloat();
    if (!(seconds > 0)) throw PackError(frame.Where(), "a frame needs a length");
    const std::string file = std::filesystem::path(source.file).parent_path() / frame["picture"].AsString();
    return {.type = "Frame",
            .fields = engine::PackedData::Of(Data::Map{{"seconds", seconds}}),
            .payload = Blame(frame.Where(), [&] { return RasteriseSvg(File::ReadAllText(file)); })};
  }
};

const Registration<MovieConverter> kMovies("movies", {".yaml"});

}  // namespace
}  // namespace pack
