#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/key_index.h"
#include "core/text/format.h"
#include "design/framework/locale/locale_files.h"
#include "engine/object/any.h"

namespace vorda {

/// From localisation key to key index, in the order of the key files. The first definition of a key wins.
class LocaleKeyMap {
 public:
  void Add(std::string_view key, int keyIndex);
  std::optional<int> Find(std::string_view key) const;
  const std::vector<std::string>& Keys() const;

 private:
  KeyIndex<std::string> keys;
  std::vector<int> keyIndexes;
};

/// Every text that the player reads, by its key. The first look-up loads the texts if nothing else has.
class I18n {
 public:
  static I18n* Instance();

  /// The text of a key, with the player's name in place of "#PlayerName#". A key without a text stands for itself; a
  /// listed key whose text the pools lack gives none. An empty key gives the empty text.
  std::optional<std::string> __(std::string_view key);

  /// The text with "{0}", "{1}"... filled in; "#PlayerName#" stays as it is. A key without a text is returned as it is.
  template <class First, class... Rest>
  std::string __(std::string_view key, const First& first, const Rest&... rest) {
    return Formatted(key, std::array<FormatArg, 1 + sizeof...(Rest)>{FormatArg(first), FormatArg(rest)...});
  }
  std::string Formatted(std::string_view key, std::span<const FormatArg> args);
  /// For scripts: texts, numbers and bools are written as themselves, anything else as the empty text.
  std::string __(std::string_view key, const std::vector<engine::Any>& args);

  /// The stored text, keywords and placeholders untouched; nothing for a key without a text.
  std::optional<std::string> Find(std::string_view key);

  /// Loads the texts unless they are loaded. The flag makes no difference.
  void Init(bool bReinit = false);
  /// Forgets the texts and loads them again.
  void Reinit();

  /// A new locale or key-file pattern counts only while no texts are loaded, that is at first and in `Reinit`.
  static std::string GetLocale();
  static void SetLocale(std::string_view newLocale);
  static void SetPath(std::string_view localePath);
  static void Configure(std::string_view localePath, std::string_view newLocale, bool logMissing);

  /// The keys of one sheet alone. Throws when its key file cannot be loaded.
  static LocaleKeyMap ReadsingleConfig(std::string_view filename);

  /// The keys of all sheets; empty until the texts are loaded.
  const LocaleKeyMap& AllDic() const;

 private:
  I18n() = default;

  // The steps of a load, for the locale at `index` among the known ones; only the first has sheets.
  static void InitConfig(bool bReinit);
  static void InitPools(int index);
  static void ReadConfig(int index);
  /// False when the key file cannot be loaded.
  bool AddKeysOf(std::string_view filename, LocaleKeyMap& keyMap) const;

  // Class-wide: the one instance carries nothing of its own.
  static std::shared_ptr<I18n> instance;
  /// A locale's position here is its row in `cnCfg`.
  static std::vector<std::string> locales;
  static std::string _currentLocale;
  /// The sheets of each locale, by its position in `locales`.
  static std::vector<std::vector<std::string>> cnCfg;
  static std::string _localePath;
  /// Set by `Configure` for scripts to read back; no look-up consults it.
  static bool _isLoggingMissing;
  static LocaleKeyMap allDic;
  static bool loading;
};

namespace KeyWordsHandler {

inline constexpr std::string_view PlayerName = "#PlayerName#";

/// Puts the player's name in place of the keyword; without a name, the keyword is removed.
std::string Translate(std::string_view txt);
/// The same for the pooled text at `index`, none when the pools hold none there, or for `txt` itself when the index is
/// negative.
std::optional<std::string> Translate(std::string_view txt, int index);
/// As `Translate`, for a text that is then filled in as a format: braces in the name stay braces, no placeholders.
std::string TranslatePattern(std::string_view txt);

}  // namespace KeyWordsHandler
}  // namespace vorda
