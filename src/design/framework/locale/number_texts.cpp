#include "design/framework/locale/number_texts.h"

#include "design/framework/locale/to_i18n.h"

namespace vorda::UtilGame {

std::string GetLvDes(int level) { return _ToI18nFormate("LvDes", level); }

std::string NumberWord(int number) { return ToI18n(Format("chinese_{0}", number)); }

}  // namespace vorda::UtilGame
