#include "design/framework/locale/to_i18n.h"

namespace vorda {

// The code's own readers show the text or fill it in, where no text reads as the empty one.
std::string ExtentionNorra::ToI18n(std::string_view key) { return I18n::Instance()->__(key).value_or(""); }

std::string ToI18nPath(std::string_view path) {
  I18n::Instance()->Init();
  return I18n::Instance()->AllDic().Find(path) ? ToI18n(path) : std::string(path);
}

}  // namespace vorda
