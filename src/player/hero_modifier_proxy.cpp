/*
 * Replaces a null heroine with a default-built one, so `GetModifiers` can dereference `hero`
 * unchecked.
 */
#include "player/hero_modifier_proxy.h"

#include "player/hero.h"

namespace vorda {

HeroModifierProxy::HeroModifierProxy(std::shared_ptr<Hero> h) : hero(h ? std::move(h) : std::make_shared<Hero>()) {}

const ModifierUnits& HeroModifierProxy::GetModifiers() const { return hero->attrModifier; }

}  // namespace vorda
