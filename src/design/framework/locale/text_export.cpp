#include "design/framework/locale/text_export.h"

#include <utf8.h>

#include <algorithm>
#include <stdexcept>

#include "core/text/text.h"
#include "design/framework/locale/auto_bind_class_mono.h"
#include "design/framework/locale/string_pool.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/object/log.h"
#include "engine/ui/text/text.h"

namespace vorda {
namespace {

bool HasChinese(const std::string& text) {
  return std::ranges::any_of(utf8::utf8to32(text), [](char32_t c) { return c >= U'一' && c <= U'龥'; });
}

}  // namespace

void GetTxtNameHashSet::Export(Handle<GameObject> view) {
  try {
    ReadInterfaceSheet();
  } catch (const std::exception& error) {
    // Without the sheet the export goes on, and gives a label a new key unless this run has met its text.
    Log::Error("{}", error.what());
  }
  std::vector<Handle<engine::Text>> labels = view->GetComponentsInChildren<engine::Text>(true);
  std::ranges::reverse(labels);
  for (const Handle<engine::Text> label : labels) {
    if (label->GetGameObject() == view || !HasChinese(label->GetText())) continue;
    const std::string name = fmt::format("_txt_{}_{}", view->Name(), ReplaceAll(label->Name(), " ", "_"));
    label->GetGameObject()->GetOrAddComponent<LoadTextValue>()->TextKey = KeyFor(label->GetText(), name);
  }
}

int GetTxtNameHashSet::TryGetValueDic(const std::string& key) {
  const auto found = hs.find(key);
  return found == hs.end() ? 0 : found->second;
}

void GetTxtNameHashSet::ReadInterfaceSheet() {
  // Only texts that are already loaded count; the export does not load them itself.
  if (I18n::Instance()->AllDic().Keys().empty()) throw std::runtime_error("the texts are not loaded");
  const LocaleKeyMap sheet = I18n::ReadsingleConfig(LocaleFiles::kInterfaceSheet);
  for (const std::string& key : sheet.Keys())
    dicTextValue.emplace(StringPoolExtension::FromPool(*sheet.Find(key)), key);
}

std::string GetTxtNameHashSet::KeyFor(const std::string& text, const std::string& wantedName) {
  if (const auto known = dicTextValue.find(text); known != dicTextValue.end()) return known->second;
  const std::string key = ResetName(wantedName, text);
  dicTextValue.emplace(text, key);
  NewdicTextValue.emplace(key, text);
  return key;
}

std::string GetTxtNameHashSet::ResetName(const std::string& txtName, const std::string& txtText) {
  for (std::string candidate = txtName;;) {
    const std::string shown = ExtentionNorra::ParseNewline(ToI18n(candidate));
    const bool isKey = I18n::Instance()->AllDic().Find(candidate).has_value();
    if (shown == txtText || (shown != candidate && !isKey)) return candidate;

    if (TryGetValueDic(candidate) != 0) {
      candidate += fmt::format("_{}", TryGetValueDic(txtName));
    } else if (isKey) {
      candidate += "_0";
    } else {
      hs[candidate] = 1;
      if (candidate != txtName) ++hs[txtName];
      return candidate;
    }
  }
}

}  // namespace vorda
