#include "player/prop_lines.h"

#include "core/text/text.h"
#include "design/framework/locale/to_i18n.h"

namespace vorda {

using ExtentionBase::ToUInt;

StarUpProp::StarUpProp(std::string key, std::string before, std::string after)
    : key(std::move(key)),
      before(std::move(before)),
      after(std::move(after)),
      // Signed: a value that falls shows "-30", where an unsigned difference would wrap round to "4294967266".
      add(std::to_string(int64_t{ToUInt(this->after)} - ToUInt(this->before))) {}

std::string StarUpProp::Name() const { return ToI18n("PropName-" + key); }

}  // namespace vorda
