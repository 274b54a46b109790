/*
 * Copies a box by its type and rectangle, leaving battle state at its defaults.
 */
#include "battle/units/hit_box.h"

namespace vorda {

HurtBox HurtBox::Clone() const { return {.type = type, .rect = rect}; }

HitBox HitBox::Clone() const { return {.type = type, .rect = rect}; }

}  // namespace vorda
