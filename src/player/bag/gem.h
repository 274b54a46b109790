#pragma once

#include <vector>

#include "net/records/equip_records.h"

namespace vorda {

class GemConfig;

/// A stack of gems with the same rolled properties.
class Gem {
 public:
  explicit Gem(const Game::GemData& data);

  /// More stars first, then by kind of socket.
  static int SortAll(const Gem& x, const Gem& y);

  const GemConfig* config;
  Game::WeaponSlotType slotType;
  std::vector<Game::IntFloatPairWrap> props;
  int GemID;
  int GemUID;
  int Count;
};

}  // namespace vorda
