#pragma once

#include <memory>

#include "battle/numeric/unit.h"

namespace vorda {

class Hero;

/// Lets a card's unit read its heroine's modifier sets. It hands out her own list, so later changes count too.
class HeroModifierProxy : public Unit::EnvModifierProxy {
 public:
  /// Without a heroine there are no modifiers.
  explicit HeroModifierProxy(std::shared_ptr<Hero> h);

  const ModifierUnits& GetModifiers() const override;

  const std::shared_ptr<Hero> hero;
};

}  // namespace vorda
