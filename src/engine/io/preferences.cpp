#include "engine/io/preferences.h"

#include <set>

#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/scene/frame.h"

namespace engine::Preferences {
namespace {

/// The preferences take a few kilobytes. A file far longer is no file of the game's, and is set aside unread, as a
/// damaged one is, rather than held whole in memory and written back at every save.
constexpr int64_t kMostBytes = int64_t{1} << 20;

/// What a value is, without the value: a preference may be a password or a token that an earlier version kept.
std::string_view KindOf(const Data& value) {
  if (value.IsBool()) return "a truth value";
  if (value.IsInteger()) return "a whole number";
  if (value.IsNumber()) return "a number";
  if (value.IsString()) return "a text";
  if (value.IsList()) return "a list";
  return "a map";
}

/// The values and their file, a JSON object.
class Store : public Object {
 public:
  Store() {
    Frame::OnQuit().Add(Bind(this, &Store::Save));
    try {
      // A link would make another place's file, or another user's, this device's preferences.
      if (File::IsLink(path)) {
        SetFileAside("it is a link to another place");
      } else if (File::Exists(path) && File::Size(path) > kMostBytes) {
        SetFileAside(fmt::format("it is {} bytes long, more than the {} that they take", File::Size(path), kMostBytes));
      } else if (File::Exists(path)) {
        values = Json::Parse(File::ReadAllText(path)).AsMap();
      }
    } catch (const std::runtime_error& error) {
      SetFileAside(error.what());
    }
  }

  /// The value, when it is of the type asked for; another is logged once and ignored.
  const Data* GetAs(const std::string& key, bool (Data::*isOfType)() const, std::string_view typeName) {
    const Data& value = Get(key);
    if ((value.*isOfType)()) return &value;
    if (!value.IsNull() && reportedKeys.insert(key).second) {
      Log::Warning("The preference {} holds {} where {} is read, so it is ignored", key, KindOf(value), typeName);
    }
    return nullptr;
  }

  ~Store() override {
    saveFailed.Clear();  // Nobody is left to tell.
    Save();
  }

  const Data& Get(const std::string& key) const { return values[key]; }

  Signal<> saveFailed;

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
      if (std::exchange(failureReported, true)) return;
      Log::Error("The preferences were not saved: {}", error.what());
      saveFailed();
    }
  }

 private:
  void SetFileAside(std::string_view reason) {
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
  std::set<std::string> reportedKeys;
};

bool IsFraction(const Data& value) { return value.IsNumber() && !value.IsInteger(); }

}  // namespace

int32_t GetInt(const std::string& key, int32_t fallback) {
  const Data* value = Global<Store>().GetAs(key, &Data::IsInteger, "a whole number");
  return value ? static_cast<int32_t>(value->AsInteger()) : fallback;
}

float GetFloat(const std::string& key, float fallback) {
  const Data& value = Global<Store>().Get(key);
  if (value.IsInteger()) return fallback;  // Kept by SetInt: the key holds another kind of setting.
  const Data* fraction = Global<Store>().GetAs(key, &Data::IsNumber, "a number");
  return fraction && IsFraction(*fraction) ? fraction->AsFloat() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
  const Data* value = Global<Store>().GetAs(key, &Data::IsString, "a text");
  return value ? value->AsString() : fallback;
}

void SetInt(const std::string& key, int32_t value) { Global<Store>().Edit().Set(key, value); }

void SetFloat(const std::string& key, float value) { Global<Store>().Edit().Set(key, value); }

void SetString(const std::string& key, const std::string& value) { Global<Store>().Edit().Set(key, value); }

bool HasKey(const std::string& key) { return !Global<Store>().Get(key).IsNull(); }

void DeleteKey(const std::string& key) { Global<Store>().Edit().Erase(key); }

void DeleteAll() { Global<Store>().Edit() = Data::Map(); }

void Save() { Global<Store>().Save(); }

Signal<>& SaveFailed() { return Global<Store>().saveFailed; }

}  // namespace engine::Preferences
