#pragma once

#include <optional>
#include <vector>

#include "engine/audio/cue_sheet.h"
#include "engine/object/asset.h"

namespace engine {

/// A movie: pictures that follow one another, and perhaps a soundtrack. Its payload, which is also the content of a
/// movie file, is an archive with an entry for each picture and one for the sound.
class MovieClip : public Asset {
 public:
  struct Frame {
    /// When the next frame takes over, in seconds from the start.
    double end = 0;
    /// The content of a PNG or JPEG file.
    Bytes picture;
  };

  /// Raises `ParseError` or `DataError` for a damaged movie.
  void ReadPayload(Bytes payload) override;

  /// The frame that shows at that time; null once the movie is over.
  const Frame* FrameAt(double seconds) const;
  /// Null for a silent movie.
  const Cue* Soundtrack() const;

 private:
  std::vector<Frame> frames;
  std::optional<Cue> soundtrack;
};

}  // namespace engine
