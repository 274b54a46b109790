#include "design/framework/locale/number_texts.h"

#include "design/framework/locale/to_i18n.h"

namespace vorda::UtilGame {
namespace {

/// A number as the formatting writes it, a text as it stands; nothing, or a value of another kind, as the empty text.
std::string PlainText(const Any& value) {
  const engine::Type* type = value.GetType();
  if (!type) return "";
  if (const bool* flag = value.Find<bool>()) return Format("{0}", *flag);
  if (type->kind == engine::Kind::Float) return Format("{0}", type->ReadNumber(value.Address()));
  if (type->IsNumeric()) return Format("{0}", type->ReadInteger(value.Address()));
  return value.As<std::string>().value_or("");
}

}  // namespace

std::string GetLvDes(int level) { return _ToI18nFormate("LvDes", level); }

std::string GetDivdeDes(const Any& pre, const Any& post) { return Format("{0}/{1}", PlainText(pre), PlainText(post)); }

std::string NumberWord(int number) { return ToI18n(Format("chinese_{0}", number)); }

}  // namespace vorda::UtilGame
