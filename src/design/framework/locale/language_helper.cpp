/*
 * Passes on the system language that the engine's device layer reports.
 */
#include "design/framework/locale/language_helper.h"

namespace vorda::LanguageHelper {

engine::SystemLanguage GetSystemLanguage() { return engine::Device::Language(); }

}  // namespace vorda::LanguageHelper
