#include "engine/io/preferences.h"

#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/scene/frame.h"

namespace engine::Preferences {
namespace {

/// The values and their file, a JSON object.
class Store : public Object {
 public:
  Store() {
    Frame::OnQuit().Add(Bind(this, &Store::Save));
    try {
      if (File::Exists(path)) values = Json::Parse(File::ReadAllText(path)).AsMap();
    } catch (const std::runtime_error& error) {
      SetFileAside(error.what());
    }
  }

  ~Store() override { Save(); }

  const Data& Get(const std::string& key) const { return values[key]; }

  Data& Edit() {
    changed = true;
    return values;
  }

  void Save() {
    if (!changed || !writable) return;
    try {
      File::WriteAllBytes(path, AsBytes(Json::Write(values, Json::Layout::Indented)), File::Access::OwnerOnly);
      changed = failureReported = false;
    } catch (const IoError& error) {
      if (!std::exchange(failureReported, true)) Log::Error("The preferences were not saved: {}", error.what());
    }
  }

 private:
  void SetFileAside(const char* reason) {
    std::string aside = path + ".damaged";
    for (int copy = 2; File::Exists(aside); ++copy) aside = fmt::format("{}.damaged{}", path, copy);
    try {
      File::Move(path, aside);
      Log::Error("The preferences could not be read and were set aside as {}: {}", aside, reason);
    } catch (const IoError& error) {
      writable = false;
      Log::Error("The preferences could not be read and will not be saved: {}", error.what());
    }
  }

  std::string path = Folders::Persistent() + "/preferences.json";
  Data values = Data::Map();
  bool changed = false;
  bool writable = true;
  bool failureReported = false;
};

}  // namespace

int32_t GetInt(const std::string& key, int32_t fallback) {
  const Data& value = Global<Store>().Get(key);
  return value.IsInteger() ? static_cast<int32_t>(value.AsInteger()) : fallback;
}

float GetFloat(const std::string& key, float fallback) {
  const Data& value = Global<Store>().Get(key);
  return value.IsNumber() && !value.IsInteger() ? value.AsFloat() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
  const Data& value = Global<Store>().Get(key);
  return value.IsString() ? value.AsString() : fallback;
}

void SetInt(const std::string& key, int32_t value) { Global<Store>().Edit().Set(key, value); }

void SetFloat(const std::string& key, float value) { Global<Store>().Edit().Set(key, value); }

void SetString(const std::string& key, const std::string& value) { Global<Store>().Edit().Set(key, value); }

bool HasKey(const std::string& key) { return !Global<Store>().Get(key).IsNull(); }

void DeleteKey(const std::string& key) { Global<Store>().Edit().Erase(key); }

void DeleteAll() { Global<Store>().Edit() = Data::Map(); }

void Save() { Global<Store>().Save(); }

}  // namespace engine::Preferences
