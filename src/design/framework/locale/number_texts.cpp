#include "design/framework/locale/number_texts.h"

#include "design/framework/locale/to_i18n.h"

namespace vorda::UtilGame {

std::string GetLvDes(int level) { return _ToI18nFormate("LvDes", level); }

}  // namespace vorda::UtilGame
