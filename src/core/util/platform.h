#pragma once

#include <cstdint>
#include <string>

namespace vorda {

/// Facts that are fixed when the client is built.
namespace UtilForMacro {

/// As the servers and the shop know it: 0 is iOS, 1 is Android and everything else.
int16_t GetRuntimeOS();
bool IsNorraEditor();
std::string GetPublishChannel();
std::string GetRegisterChannel();
std::string GetInstallChannel();
bool Is64BitArchitecture();
/// The log switch: whether the developer's windows show. Off unless the developer starts the game with them.
bool IsOpenLog();
void SetOpenLog(bool open);
std::string AdvertisingID();

}  // namespace UtilForMacro

namespace UtilNorra {

bool IsEditorPlatform();
/// Windows or macOS. The Linux build stands in for a phone, and counts as mobile.
bool IsPCPlatform();
bool IsAndroidPlatform();
bool IsIPhonePlatform();
bool IsMobilePlatform();

}  // namespace UtilNorra

namespace ClipboardManager {

void CopyToClipboard(const std::string& input);

}  // namespace ClipboardManager
}  // namespace vorda
