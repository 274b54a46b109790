#pragma once

#include "engine/bundle/archive.h"
#include "pack/node.h"

namespace pack {

/// The archive entry of a cue, as engine::Cue reads it. `score` is played into samples, unless it is "like" another
/// cue. docs/content.md describes the notation.
engine::ArchiveEntry MakeCue(const std::string& name, int id, const std::string& category, const Node& score);

}  // namespace pack
