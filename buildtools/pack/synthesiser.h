#pragma once

#include "engine/io/bytes.h"
#include "pack/node.h"

namespace pack {

inline constexpr int kSampleRate = 22050;

/// Plays a score into 16-bit mono samples at kSampleRate. docs/content.md describes the notation.
/// A looping score is cut to its last beat, and what rings on is folded into its start.
engine::Bytes Synthesise(const Node& score, bool loop);

}  // namespace pack
