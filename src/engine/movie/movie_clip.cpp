/*
 * Lays a movie's pictures on a timeline of running end times, so that the frame for a moment is
 * found by binary search.
 */
#include "engine/movie/movie_clip.h"

#include <algorithm>

namespace engine {

void MovieClip::ReadPayload(Bytes payload) {
  double time = 0;
  for (ArchiveEntry& entry : Archive::Read(payload)) {
    if (entry.type == Cue::kEntryType) {
      soundtrack = Cue::Read(std::move(entry));
      continue;
    }
    const double seconds = entry.fields.Root()["seconds"].AsNumber();
    // Written so that NaN is refused too. FrameAt needs ends that ascend.
    if (!(seconds > 0)) throw ParseError("a frame of the movie has no length");
    frames.push_back({time += seconds, std::move(entry.payload)});
  }
  if (frames.empty()) throw ParseError("the movie has no frames");
}

const MovieClip::Frame* MovieClip::FrameAt(double seconds) const {
  // Lengths 0.5 and 0.25 end at 0.5 and 0.75, so time 0.5 already gives the second frame.
  const auto frame = std::ranges::upper_bound(frames, seconds, {}, &Frame::end);
  return frame == frames.end() ? nullptr : &*frame;
}

const Cue* MovieClip::Soundtrack() const { return soundtrack ? &*soundtrack : nullptr; }

}  // namespace engine
