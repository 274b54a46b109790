#pragma once

#include <cstdint>
#include <string>

#include "engine/object/signal.h"

/// Small settings kept on the device: one integer, float or text for each key. Reading a missing key, or a key that
/// holds another kind of value, gives the fall-back. Changes reach the disk with Save, and when the application quits.
namespace engine::Preferences {

int32_t GetInt(const std::string& key, int32_t fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int32_t value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Writes the file if anything has changed. A failure is logged, and the values stay in memory.
void Save();
/// Raised by the first save that fails, and by the first to fail again after one that succeeded.
Signal<>& SaveFailed();

}  // namespace engine::Preferences
