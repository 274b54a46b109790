// What formulas can ask about a unit's actor.
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"

namespace vorda {

Fix64 Unit::LookupSpecialClientData(std::string_view /*key*/) const {
  // TODO(Zaku): ask the actor, and answer 0 without one.
  return Recorded(Fix64::Zero);
}

Fix64 Unit::QueryFuncClientData(std::string_view func, std::string_view parameter) const {
  // TODO(Zaku): ask the actor, and answer 0 without one.
  return Recorded(func == "ext_" ? Zion::UnitExt(cmid, parameter) : Fix64::Zero);
}

}  // namespace vorda
