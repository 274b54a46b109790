#include "design/framework/locale/text_export.h"

#include <utf8.h>

#include <algorithm>
#include <random>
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

/// Enters each text of the interface sheet with its first key. Only texts that are already loaded count; the export
/// does not load them itself.
void ReadInterfaceSheet() {
  if (I18n::Instance()->AllDic().Keys().empty()) throw std::runtime_error("the texts are not loaded");
  const LocaleKeyMap sheet = I18n::ReadsingleConfig(LocaleFiles::kInterfaceSheet);
  for (const std::string& key : sheet.Keys())
    GetTxtNameHashSet::dicTextValue.emplace(StringPoolExtension::FromPool(*sheet.Find(key)).value_or(""), key);
}

/// The first ten of the 32 hexadecimal digits of a new random identifier.
std::string NewEntrySuffix() {
  static std::mt19937_64 bits{std::random_device()()};
  return fmt::format("{:010x}", bits() >> 24);
}

}  // namespace

int GetTxtNameHashSet::TryGetValueDic(const std::string& key) {
  const auto found = hs.find(key);
  return found == hs.end() ? 0 : found->second;
}

void AutoBindTypeMono::ExportLanguageNoType(std::string_view /*fullName*/, Handle<GameObject> obj) {
  try {
    ReadInterfaceSheet();
  } catch (const std::exception& error) {
    // Without the sheet the export goes on, and gives a label a new key unless this run has met its text.
    Log::Error("{}", error.what());
  }
  std::vector<Handle<GameObject>> labels;
  AddName(obj->GetTransform(), labels);
  for (auto each = labels.rbegin(); each != labels.rend(); ++each) {
    const Handle<GameObject> label = *each;
    const std::string text = label->GetComponent<engine::Text>()->GetText();
    if (!HasChinese(text)) continue;
    std::string key;
    if (const auto known = GetTxtNameHashSet::dicTextValue.find(text); known != GetTxtNameHashSet::dicTextValue.end()) {
      key = known->second;
    } else {
      key = ResetName(fmt::format("_txt_{}_{}", obj->Name(), ReplaceAll(label->Name(), " ", "_")), text, "");
      GetTxtNameHashSet::dicTextValue.emplace(text, key);
      GetTxtNameHashSet::NewdicTextValue.emplace(key, text);
    }
    label->GetOrAddComponent<LoadTextValue>()->TextKey = key;
  }
}

std::string AutoBindTypeMono::ResetName(const std::string& txtName, const std::string& txtText,
                                        const std::string& txtReName) {
  const std::string candidate = txtReName.empty() ? txtName : txtReName;
  const int used = GetTxtNameHashSet::TryGetValueDic(candidate);
  const std::string shown = ExtentionNorra::ParseNewline(ToI18n(candidate));
  const bool isKey = I18n::Instance()->AllDic().Find(candidate).has_value();
  if (txtText == shown || (shown != candidate && !isKey)) return candidate;
  if (used != 0) {
    return ResetName(txtName, txtText, fmt::format("{}_{}", candidate, GetTxtNameHashSet::TryGetValueDic(txtName)));
  }
  if (isKey) return ResetName(txtName, txtText, candidate + "_0");
  GetTxtNameHashSet::hs[candidate] = 1;
  if (!txtReName.empty()) ++GetTxtNameHashSet::hs[txtName];
  return candidate;
}

void AutoBindTypeMono::AddName(Handle<Transform> t, std::vector<Handle<GameObject>>& nameLs) {
  for (const Handle<Transform> child : t->Children()) {
    if (child->GetComponent<engine::Text>()) nameLs.push_back(child->GetGameObject());
    AddName(child, nameLs);
  }
}

void AutoBindTypeMono::AddName(Handle<Transform> t, AutoBindClassText& classListText,
                               AutoBindClassTextMeshProUGUI& classListTextMeshProUGU) {
  // One component draws plain and rich labels alike, so every label is taken as a rich one, as when a view is loaded.
  for (const Handle<Transform> child : t->Children()) {
    const Handle<engine::Text> label = child->GetComponent<engine::Text>();
    if (const Handle<LoadTextValue> mark = child->GetComponent<LoadTextValue>(); label && mark) {
      classListTextMeshProUGU.emplace(fmt::format("{}@{}", mark->TextKey, NewEntrySuffix()), label);
    }
    AddName(child, classListText, classListTextMeshProUGU);
  }
}

}  // namespace vorda
