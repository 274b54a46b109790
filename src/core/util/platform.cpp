/*
 * Tells the platform by comparing the name SDL reports with fixed names, and answers the other
 * build questions with constants. The log switch is the one value here that changes at run time;
 * it sits in a shared object and starts off.
 */
#include "core/util/platform.h"

#include <SDL_platform.h>

#include <string_view>

#include "engine/io/device.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

bool RunsOn(std::string_view platform) { return platform == SDL_GetPlatform(); }

struct LogSwitch {
  bool open = false;
};

}  // namespace

namespace UtilForMacro {

int16_t GetRuntimeOS() { return UtilNorra::IsIPhonePlatform() ? 0 : 1; }
bool IsNorraEditor() { return false; }
std::string GetPublishChannel() { return "JAPAN"; }
std::string GetRegisterChannel() { return "unknown"; }
std::string GetInstallChannel() { return "unknown"; }
bool Is64BitArchitecture() { return sizeof(void*) == 8; }
bool IsOpenLog() { return engine::Global<LogSwitch>().open; }
void SetOpenLog(bool open) { engine::Global<LogSwitch>().open = open; }
std::string AdvertisingID() { return engine::Device::UniqueIdentifier(); }

}  // namespace UtilForMacro

namespace UtilNorra {

bool IsEditorPlatform() { return UtilForMacro::IsNorraEditor(); }
// SDL's own spelling is needed here, since RunsOn compares the whole name exactly.
bool IsPCPlatform() { return RunsOn("Windows") || RunsOn("Mac OS X"); }
bool IsAndroidPlatform() { return RunsOn("Android"); }
bool IsIPhonePlatform() { return RunsOn("iOS"); }
// Decided by exclusion: on Linux this is true although the Android and iPhone tests are both
// false.
bool IsMobilePlatform() { return !IsPCPlatform() && !IsEditorPlatform(); }

}  // namespace UtilNorra

void ClipboardManager::CopyToClipboard(const std::string& input) { engine::Device::SetClipboardText(input); }

}  // namespace vorda
