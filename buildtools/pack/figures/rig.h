#pragma once

#include <string>
#include <vector>

#include "pack/node.h"

namespace pack {

/// One entry of a skin: the part of the art that a slot shows under an attachment name.
struct Outfitting {
  std::string skin;
  std::string slot;
  std::string attachment;
  std::string part;  ///< Empty to show nothing.
  float scale = 1;
};

/// The animations with each "like" spelt out, and without the building blocks.
engine::Data ExpandAnimations(const Node& animations);

/// The entries of every skin. The default skin gets one for each attachment name that a slot or an animation mentions;
/// the others only get those that they change.
std::vector<Outfitting> ExpandSkins(const Node& rig, const engine::Data& expandedAnimations);

}  // namespace pack
