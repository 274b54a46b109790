/*
 * Binds the entries of a Lua table to the objects of a panel. `FindAll` first pairs the table's
 * text keys with what they name under the source object; `BindControls` then puts the found
 * component in place of its descriptor, or attaches the view to its container. Because the pairs
 * are collected before anything is written back, the table can be changed safely during binding.
 * What is not found is reported and its entry stays in the table.
 */
#include "ui/framework/scripted/auto_bind_com.h"

#include <algorithm>

#include "assets/content_gaps.h"
#include "core/text/text.h"
#include "engine/object/global.h"
#include "ui/framework/view/field_binding.h"

namespace vorda {
namespace {

// Lua gives no fixed order for the keys of a table, so sorting makes binding repeatable: a view
// that stands under two keys takes its name from the same one each time. Keys that are not text
// are left out.
std::vector<std::string> SortedTextKeys(const LuaTable& table) {
  std::vector<std::string> keys;
  for (const Any& key : table.Keys()) {
    if (const std::string* text = key.Find<std::string>()) keys.push_back(*text);
  }
  std::ranges::sort(keys);
  return keys;
}

ScriptControl FindView(std::string key, Handle<CBView> view, const BindableObjects& objects) {
  // A name the view already has wins over its key. The lookup comes before the key is moved into
  // the result.
  const Handle<GameObject> object = objects.Find(view->Name().empty() ? key : view->Name());
  return {.key = std::move(key), .view = view, .object = object};
}

ScriptControl FindComponent(std::string key, const AutoBindCom& wanted, Handle<GameObject> source,
                            const BindableObjects& objects) {
  // A common descriptor is shared by many keys, so its own name is ignored and the key names the
  // object. With `SelfRoot` the component is taken from the source object itself and the name
  // plays no part.
  const std::string& name = wanted.IsCommon() || ExtentionBase::IsEmpty(wanted.comName) ? key : wanted.comName;
  const Handle<Component> component = wanted.status == ActiveState::SelfRoot
                                          ? source->GetComponent(wanted.typeName)
                                          : objects.FindComponent(name, wanted.typeName);
  return {.key = std::move(key),
          .descriptor = wanted,
          .object = component ? component->GetGameObject() : nullptr,
          .component = component};
}

void Attach(const ScriptControl& control, const LuaTable& table, Handle<CBView> container) {
  // It stands under an earlier key too. Added again, it would be its panel's child twice and be stepped twice.
  if (control.view->Parent()) return;
  container->AddView(table.Get<Owned<CBView>>(control.key), control.object);
}

/// A descriptor that found nothing stays in the table, named after its key as binding named it.
void KeepNamed(const ScriptControl& control, const LuaTable& table) {
  // Works on a copy. A common descriptor under the key "btnBuy" is written back with "btnBuy" as
  // its component name, while one that already has its own name is left as it is.
  AutoBindCom named = *control.descriptor;
  if (!named.IsCommon() && !ExtentionBase::IsEmpty(named.comName)) return;
  named.comName = control.key;
  table.Set(control.key, named);
}

// Needs a control whose object was found. Only `Active` and `Inactive` switch the object; other
// states leave it as the template has it. Once the component is in the table the descriptor is
// gone, so a second binding passes over this key.
void Replace(const ScriptControl& control, const LuaTable& table) {
  const ActiveState status = control.descriptor->status;
  if (status == ActiveState::Active) control.object->SetActive(true);
  if (status == ActiveState::Inactive) control.object->SetActive(false);
  table.Set(control.key, control.component);
}

}  // namespace

// These carry no component name: the `Common` state makes the key of the entry stand in for it.
const AutoBindCom AutoBindCom::RectTransform("RectTransform", ActiveState::Common);
const AutoBindCom AutoBindCom::RichText("Text", ActiveState::Common);
const AutoBindCom AutoBindCom::Text("Text", ActiveState::Common);
const AutoBindCom AutoBindCom::Image("Image", ActiveState::Common);
const AutoBindCom AutoBindCom::Button("Button", ActiveState::Common);
const AutoBindCom AutoBindCom::Toggle("Toggle", ActiveState::Common);
const AutoBindCom AutoBindCom::ButtonGroup("ButtonGroup", ActiveState::Common);
const AutoBindCom AutoBindCom::InputField("InputField", ActiveState::Common);

AutoBindCom::AutoBindCom(std::string typeName, ActiveState status) : AutoBindCom(std::move(typeName), "", status) {}

AutoBindCom::AutoBindCom(std::string typeName, std::string comName, ActiveState status)
    : comName(std::move(comName)), typeName(std::move(typeName)), status(status) {}

bool AutoBindCom::IsCommon() const { return status == ActiveState::Common; }

std::vector<ScriptControl> ScriptControl::FindAll(const LuaTable& table, Handle<GameObject> source) {
  const BindableObjects objects(source);
  std::vector<ScriptControl> controls;
  for (std::string& key : SortedTextKeys(table)) {
    const Any value = table.Get<Any>(key);
    if (const AutoBindCom* descriptor = value.Find<AutoBindCom>()) {
      controls.push_back(FindComponent(std::move(key), *descriptor, source, objects));
    } else if (const Handle<CBView> view = value.As<Handle<CBView>>().value_or(nullptr); view && !view->Parent()) {
      // A view already in a panel, from an earlier binding of the table, stays where it is rather than joining twice.
      controls.push_back(FindView(std::move(key), view, objects));
    }
  }
  return controls;
}

namespace {

void BindControls(const LuaTable& luaTable, Handle<CBView> view, bool withComponents) {
  for (const ScriptControl& control : ScriptControl::FindAll(luaTable, view->Source())) {
    if (control.descriptor && !withComponents) continue;
    // Named before the lookup result is examined, so a view that found no object still keeps its
    // key as its name.
    if (control.view && control.view->Name().empty()) control.view->SetName(control.key);
    if (!control.object) {
      if (control.descriptor) KeepNamed(control, luaTable);
      // For a view named "ShopPanel" and the key "btnBuy" this reports "ShopPanel.btnBuy".
      engine::Global<ContentGaps>().onControlMissing(view->Name() + "." + control.key);
    } else if (control.descriptor) {
      Replace(control, luaTable);
    } else {
      Attach(control, luaTable, view);
    }
  }
}

}  // namespace

void ExtentionBase::_AutoBind(const LuaTable& luaTable, Handle<CBView> view) { BindControls(luaTable, view, true); }

// Descriptors are skipped entirely, neither resolved nor reported as missing, so a later
// `_AutoBind` on the same table can still bind them.
void ExtentionBase::AutoBindViews(const LuaTable& luaTable, Handle<CBView> view) {
  BindControls(luaTable, view, false);
}

}  // namespace vorda
