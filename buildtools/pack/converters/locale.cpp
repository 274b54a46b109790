// content/locale/<sheet>/*.yaml, each a map from key to text -> one key file and one string pool for each sheet.
#include <algorithm>
#include <array>
#include <map>

#include "design/framework/locale/locale_files.h"
#include "pack/converter.h"

namespace pack {
namespace {

namespace LocaleFiles = vorda::LocaleFiles;
using engine::Data;

/// The source folder of a sheet is the end of its file name: "UI" for "9_cn-CN-UI", "common" for plain "1_cn-CN".
std::string_view FolderOf(std::string_view fileName) {
  const std::string_view suffix = fileName.substr(fileName.find(LocaleFiles::kLocale) + LocaleFiles::kLocale.size());
  return suffix.empty() ? "common" : suffix.substr(1);
}

class LocaleConverter : public Converter {
  struct Sheet {
    Data::List keys;
    Data::List keyIndexes;
    Data::List texts;
  };

  void Convert(const Source& source, Output&) override {
    const int slot = SlotOf(source);
    Sheet& sheet = sheets[slot];
    const Node entries = source.ReadYaml();
    for (const Node& entry : entries.AsMap()) {
      if (!IsNew(entry)) continue;
      sheet.keys.emplace_back(entry.Key());
      sheet.keyIndexes.emplace_back(LocaleFiles::KeyIndexOf(slot, static_cast<int>(sheet.texts.size())));
      sheet.texts.emplace_back(entry.AsString());
    }
    where = source.Where();
  }

  static int SlotOf(const Source& source) {
    const std::string folder = source.path.substr(0, source.path.find('/'));
    const auto found = std::ranges::find(LocaleFiles::kNames, folder, FolderOf);
    if (found == LocaleFiles::kNames.end()) throw PackError(source.Where(), "\"{}\" is not a locale sheet", folder);
    return static_cast<int>(found - LocaleFiles::kNames.begin());
  }

  /// Two features may both define a key that they share, as long as they agree on its text.
  bool IsNew(const Node& entry) {
    const auto [first, added] = definitions.emplace(entry.Key(), entry);
    if (first->second.AsString() != entry.AsString()) {
      throw PackError(entry.Where(), "\"{}\" has another text at {}:{}", entry.Key(), first->second.Where().file,
                      first->second.Where().line);
    }
    return added;
  }

  void Finish(Output& output) override {
    for (size_t slot = 0; slot < sheets.size(); ++slot) {
      const Sheet& sheet = sheets[slot];
      output.AddAsset(where, {.path = LocaleFiles::KeyFilePath(LocaleFiles::kNames[slot]),
                              .type = "LocaleInfo",
                              .fields = Data::Map{{"keys", sheet.keys}, {"values", sheet.keyIndexes}}});
      output.AddAsset(where,
                      {.path = LocaleFiles::PoolPath(LocaleFiles::kNames[slot]),
                       .type = "StringPool",
                       .fields = Data::Map{{"m_listString", sheet.texts}, {"m_i18nTotalCount", sheet.texts.size()}}});
    }
  }

  std::array<Sheet, LocaleFiles::kNames.size()> sheets;
  std::map<std::string, Node> definitions;
  Location where;
};

const Registration<LocaleConverter> kLocale("locale", {".yaml"});

}  // namespace
}  // namespace pack
