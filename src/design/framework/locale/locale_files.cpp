/*
 * Builds asset paths from a sheet's name: the pool of "9_cn-CN-UI" is at
 * "global/locales/cn/9_cn-CN-UI-pool".
 */
#include "design/framework/locale/locale_files.h"

#include "core/text/format.h"

namespace vorda::LocaleFiles {

std::string KeyFilePath(std::string_view fileName, std::string_view pattern) { return Format(pattern, fileName); }

std::string PoolPath(std::string_view fileName) { return Format("global/locales/cn/{0}-pool", fileName); }

}  // namespace vorda::LocaleFiles
