#pragma once

namespace vorda {

class PlayerResources;

/// Lets the tables read the player's state in this store, for as long as it lives.
void FillPlayerStatePort(const PlayerResources& store);

}  // namespace vorda
