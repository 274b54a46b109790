/*
 * Finds texts by key and loads them on demand. A look-up calls InitConfig, which fills the string
 * pools and then allDic from the key files of the current locale. The key gives a key index, the
 * index gives the pooled text, and KeyWordsHandler puts in the player's name where the caller
 * wants it. The state is static, so a load or a change of locale affects every user of the class.
 */
#include "design/framework/locale/i18n.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "assets/asset_bundle_manager.h"
#include "assets/content_gaps.h"
#include "core/ports.h"
#include "core/text/text.h"
#include "design/framework/locale/locale_info.h"
#include "design/framework/locale/string_pool.h"
#include "design/framework/ports.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

FormatArg ArgOf(const engine::Any& value) {
  if (const auto* text = value.Find<std::string>()) return *text;
  if (const auto* flag = value.Find<bool>()) return *flag;
  if (const auto* whole = value.Find<std::int64_t>()) return *whole;
  if (const auto* real = value.Find<double>()) return *real;
  return nullptr;
}

}  // namespace

void LocaleKeyMap::Add(std::string_view key, int keyIndex) {
  // The two lists run in parallel, so an index is stored only when the key is new. Adding "a" with
  // 3 and then with 7 keeps 3, and a second push would shift the indexes of later keys.
  if (keys.Add(key)) keyIndexes.push_back(keyIndex);
}

std::optional<int> LocaleKeyMap::Find(std::string_view key) const {
  const int position = keys.Find(key);
  return position < 0 ? std::nullopt : std::optional(keyIndexes[position]);
}

const std::vector<std::string>& LocaleKeyMap::Keys() const { return keys.Keys(); }

// The constructor is private, which std::make_shared could not call.
std::shared_ptr<I18n> I18n::instance = engine::FirstValue<instance>(std::shared_ptr<I18n>(new I18n()));
std::vector<std::string> I18n::locales = engine::FirstValue<locales>({std::string(LocaleFiles::kLocale), "ja-JP"});
// There is one row, for the first locale. "ja-JP" is at position 1, past the end, so InitConfig
// loads nothing for it.
std::vector<std::vector<std::string>> I18n::cnCfg =
    engine::FirstValue<cnCfg>({std::vector<std::string>(LocaleFiles::kNames.begin(), LocaleFiles::kNames.end())});
std::string I18n::_currentLocale = engine::FirstValue<_currentLocale>(std::string(LocaleFiles::kLocale));
std::string I18n::_localePath = engine::FirstValue<_localePath>(std::string(LocaleFiles::kKeyFilePattern));
bool I18n::_isLoggingMissing = engine::FirstValue<_isLoggingMissing>(true);
LocaleKeyMap I18n::allDic = engine::FirstValue<allDic>();
bool I18n::loading = engine::FirstValue<loading>(false);

I18n* I18n::Instance() { return instance.get(); }

std::optional<std::string> I18n::__(std::string_view key) {
  if (key.empty()) return "";
  InitConfig(false);
  const std::optional<int> keyIndex = allDic.Find(key);
  // An unlisted key and one with a negative index are both reported and shown as the key itself. A
  // key with a valid index but no pooled text is not reported and gives none.
  if (!keyIndex || *keyIndex < 0) engine::Global<ContentGaps>().onTextMissing(key);
  return keyIndex ? KeyWordsHandler::Translate(key, *keyIndex) : KeyWordsHandler::Translate(key);
}

std::string I18n::Formatted(std::string_view key, std::span<const FormatArg> args) {
  const std::optional<std::string> text = Find(key);
  return text ? FormatArgs(*text, args) : std::string(key);
}

std::string I18n::__(std::string_view key, const std::vector<engine::Any>& args) {
  std::vector<FormatArg> texts;
  texts.reserve(args.size());
  for (const engine::Any& arg : args) texts.push_back(ArgOf(arg));
  return Formatted(key, texts);
}

std::optional<std::string> I18n::Find(std::string_view key) {
  if (key.empty()) return std::nullopt;
  InitConfig(false);
  // Folds an unlisted key into the negative indexes, since both mean that there is no text.
  const int keyIndex = allDic.Find(key).value_or(-1);
  // A listed key whose text is missing formats as the empty text.
  if (keyIndex >= 0) return StringPoolExtension::FromPool(keyIndex).value_or("");
  engine::Global<ContentGaps>().onTextMissing(key);
  return std::nullopt;
}

void I18n::Init(bool bReinit) { InitConfig(bReinit); }

void I18n::InitConfig(bool /*bReinit*/) {
  // A filled allDic is the mark of a finished load, which keeps the call cheap on each look-up.
  // While it is empty, the next look-up tries again.
  if (!allDic.Keys().empty()) return;
  const auto locale = std::ranges::find(locales, _currentLocale);
  if (locale == locales.end()) return;
  const auto index = static_cast<size_t>(locale - locales.begin());
  if (index >= cnCfg.size()) return;
  // The dialog that reports missing bundles asks for texts too, before the bundles are ready or in mid-load.
  if (loading || !engine::Global<BundlePort>().inited()) return;
  loading = true;
  try {
    // The pools come before the keys: if they fail, allDic is still empty and a later call can
    // start over.
    InitPools(static_cast<int>(index));
    ReadConfig(static_cast<int>(index));
  } catch (...) {
    // Left set, the flag would turn away later attempts to load.
    loading = false;
    throw;
  }
  loading = false;
}

void I18n::Reinit() {
  // The keys have to go first, because InitConfig returns at once while there are any. If the
  // bundles are not ready, the texts stay empty until a later look-up loads them.
  allDic = {};
  StringPoolManager::Instance()->ResetDatas();
  InitConfig(false);
}

// Scripts may name a locale without sheets: it has none to load.
void I18n::InitPools(int index) {
  if (!std::in_range<size_t>(index) || std::cmp_greater_equal(index, cnCfg.size())) return;
  const std::vector<std::string>& names = cnCfg[index];
  int fileIndex = 0;
  // The file's position becomes its pool slot, which is also the last two digits of its key
  // indexes: 705 is position 7 in slot 5. Reordering the names without rebuilding the key files
  // would therefore fetch texts from the wrong sheet.
  for (const std::string& name : names)
    StringPoolManager::Instance()->RuntimeInit(name, static_cast<int>(names.size()), fileIndex++);
}

void I18n::ReadConfig(int index) {
  if (!std::in_range<size_t>(index) || std::cmp_greater_equal(index, cnCfg.size())) return;
  // The order of the sheets decides between duplicates, as the first definition of a key wins. A
  // sheet that cannot be loaded adds no keys, and the rest are still read.
  for (const std::string& name : cnCfg[index]) Instance()->AddKeysOf(name, allDic);
}

bool I18n::AddKeysOf(std::string_view filename, LocaleKeyMap& keyMap) const {
  const auto file =
      AssetBundleManager::Instance()->LoadAsset<LocaleInfo>(nullptr, LocaleFiles::KeyFilePath(filename, _localePath));
  if (!file) return false;
  // Surplus keys or values without a partner are ignored.
  for (size_t i = 0; i < std::min(file->keys.size(), file->values.size()); ++i)
    keyMap.Add(file->keys[i], file->values[i]);
  return true;
}

std::string I18n::GetLocale() { return _currentLocale; }

void I18n::SetLocale(std::string_view newLocale) {
  if (!newLocale.empty()) _currentLocale = newLocale;
  InitConfig(false);
}

void I18n::SetPath(std::string_view localePath) {
  if (!localePath.empty()) _localePath = localePath;
  InitConfig(false);
}

void I18n::Configure(std::string_view localePath, std::string_view newLocale, bool logMissing) {
  _isLoggingMissing = logMissing;
  SetPath(localePath);
  SetLocale(newLocale);
  InitConfig(false);
}

LocaleKeyMap I18n::ReadsingleConfig(std::string_view filename) {
  LocaleKeyMap keyMap;
  if (!Instance()->AddKeysOf(filename, keyMap)) throw std::runtime_error(Format("cannot read key file {0}", filename));
  return keyMap;
}

const LocaleKeyMap& I18n::AllDic() const { return allDic; }

std::optional<std::string> KeyWordsHandler::Translate(std::string_view txt, int index) {
  if (index < 0) return Translate(txt);
  const std::optional<std::string> pooled = StringPoolExtension::FromPool(index);
  return pooled ? std::optional(Translate(*pooled)) : std::nullopt;
}

std::string KeyWordsHandler::Translate(std::string_view txt) {
  // Asking for the name may create the player's state, so most texts must not.
  if (txt.find(PlayerName) == std::string_view::npos) return std::string(txt);
  // With the name "Mia", "Hi #PlayerName#" becomes "Hi Mia".
  return ReplaceAll(txt, PlayerName, engine::Global<DesignPorts>().playerName());
}

std::string KeyWordsHandler::TranslatePattern(std::string_view txt) {
  if (txt.find(PlayerName) == std::string_view::npos) return std::string(txt);
  const std::string name = engine::Global<DesignPorts>().playerName();
  // Doubled braces are how a format writes a literal one: the name "{0}" goes in as "{{0}}" and
  // comes out of the formatting as "{0}", not as the first argument.
  return ReplaceAll(txt, PlayerName, ReplaceAll(ReplaceAll(name, "{", "{{"), "}", "}}"));
}

}  // namespace vorda
