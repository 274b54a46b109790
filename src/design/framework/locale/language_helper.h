/*
 * Declares the query for the system language, in the engine's own enumeration.
 */
#pragma once

#include "engine/io/device.h"

namespace vorda::LanguageHelper {

engine::SystemLanguage GetSystemLanguage();

}  // namespace vorda::LanguageHelper
