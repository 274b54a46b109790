/*
 * Loads the potion series by id and turns a row's tip key into text.
 */
#include "design/items/potion_config.h"

#include "design/framework/locale/to_i18n.h"

namespace vorda {

std::string PotionConfig::Tips() const { return ToI18n(tips); }

void PotionConfig::InitInstance() { ReadTable("PotionSeries", &PotionConfig::id); }

}  // namespace vorda
