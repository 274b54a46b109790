#include "design/framework/locale/to_i18n.h"

namespace vorda::ExtentionNorra {

std::string ToI18n(std::string_view key) { return I18n::Instance()->__(key); }

}  // namespace vorda::ExtentionNorra
