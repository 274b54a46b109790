/*
 * Puts localised texts on the labels of a view. On load, OnAfterLoad restores the label maps from
 * their stored lists, or fills the rich one from the LoadTextValue marks below the object. On
 * creation, OnCreate looks up each entry's key and sets the label's text, so the maps must be
 * complete by then. GetUIText serves authoring instead and marks the labels with keys.
 */
#include "design/framework/locale/auto_bind_class_mono.h"

#include "core/text/text.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/object/log.h"
#include "engine/object/reflection.h"
#include "engine/ui/text/text.h"

namespace vorda {
namespace {

void Localise(const AutoBindClassText& labels) {
  for (const auto& [entryKey, label] : labels) {
    if (!label) continue;
    // The suffix is dropped before the look-up: "ok@0000000003" asks for "ok". A key without "@"
    // is used whole.
    const std::string key = entryKey.substr(0, entryKey.find('@'));
    // A result equal to the key is taken to mean that there is no text.
    if (const std::string text = ToI18n(key); text != key) label->SetText(ExtentionNorra::ParseNewline(text));
  }
}

}  // namespace

void AutoBindTypeMono::RefreshBindInfo(std::string_view /*viewClass*/, Handle<GameObject> /*obj*/) {}

void AutoBindTypeMono::ExportLanguage(std::string_view /*viewClass*/, Handle<GameObject> /*obj*/) {}

void AutoBindClassMono::RefreshBindInfo() { AutoBindTypeMono::RefreshBindInfo({}, nullptr); }

void AutoBindClassMono::RefreshApplyPrefab(Handle<GameObject> go) { AutoBindTypeMono::RefreshBindInfo({}, go); }

void AutoBindClassMono::GetUIText(Handle<GameObject> currentObj) {
  I18n::Instance()->Init();
  const engine::Class* viewClass = engine::FindClass("vorda::" + currentObj->Name());
  if (viewClass) {
    ExportLanguage(viewClass->Name(), currentObj);
  } else {
    // Without a class of the object's name, the export goes by fullName and marks the labels
    // itself.
    Log::Error("不存在类型 {0}", fullName);
    ExportLanguageNoType(fullName, currentObj);
  }
  AutoBindTypeMono::RefreshBindInfo(viewClass ? viewClass->Name() : "", currentObj);
}

void AutoBindClassMono::OnAfterLoad() {
  // A copy of a view has the lists of its labels but not their maps, which are read back from them.
  classListText.OnAfterDeserialize();
  classListTextMeshProUGU.OnAfterDeserialize();
  AutoBindClassTextMeshProUGUI& labels = classListTextMeshProUGU;
  // Entries that came with the view are kept, and the marks are not entered a second time.
  if (!labels.empty()) return;
  for (const Handle<LoadTextValue> mark : GetComponentsInChildren<LoadTextValue>(true)) {
    // The map's size grows with each entry, so labels that share a key still get different entry
    // keys: the first ends in "@0000000000", the eleventh in "@000000000a".
    labels.emplace(fmt::format("{}@{:010x}", mark->TextKey, labels.size()), mark->GetComponent<engine::Text>());
  }
}

void AutoBindClassMono::OnCreate() {
  Localise(classListText);
  Localise(classListTextMeshProUGU);
}

void ExtentionNorra::_I18n(Handle<engine::Text> txt, std::string_view key) {
  if (txt) txt->SetText(ParseNewline(ToI18n(key.empty() ? txt->Name() : key)));
}

}  // namespace vorda
