// What formulas can ask about a unit's actor.
#include "battle/numeric/ports.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "core/text/text.h"
#include "engine/object/global.h"

namespace vorda {

Fix64 Unit::LookupSpecialClientData(std::string_view key) const {
  return Recorded(_zaku ? engine::Global<ActorPorts>().state(_zaku, key) : Fix64::Zero);
}

Fix64 Unit::QueryFuncClientData(std::string_view func, std::string_view parameter) const {
  const ActorPorts& actors = engine::Global<ActorPorts>();
  Fix64 value = Fix64::Zero;
  if (func == "get_skill_level_") {
    // A parameter that is no number is the formula's fault, and reaches its caller.
    const int skill = Parse<int32_t>(parameter);
    value = Fix64(actors.skillLevel(_zaku, skill));
  } else if (func == "ext_") {
    value = Zion::UnitExt(CardOrMonsterId, parameter);
  } else if (_zaku) {
    value = actors.function(_zaku, CardOrMonsterId, func, parameter);
  }
  return Recorded(value);
}

}  // namespace vorda
