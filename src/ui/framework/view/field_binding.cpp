/*
 * Fills a view's handle fields with the objects, components and child views found under its source
 * object. FieldsOf turns the reflected fields of the class into checked BoundField records, and
 * CustomCBView passes them one by one to a Binder, which looks up the object, prepares it for the
 * kind of target and writes a handle into the field. The Binder lists the objects once, when it is
 * built, so names are matched against the tree as it stood before any child view was attached.
 */
#include "ui/framework/view/field_binding.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "assets/content_gaps.h"
#include "core/text/text.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/object/global.h"
#include "engine/ui/text/text.h"
#include "ui/framework/view/cb_view.h"

namespace vorda {
namespace {

using engine::Class;
using engine::ClassOf;

std::optional<AutoBindFieldInfo> InfoFromMarks(const engine::Field& field) {
  const engine::Marks& marks = field.marks;
  if (!marks.Has("bind")) return std::nullopt;
  const auto path = marks.Find("bind_path");
  // The name to look for falls back from bind_path to bind_name to the field's own name: a field
  // called scroll with only the bind mark looks for an object named scroll. Only bind_path makes
  // the lookup a path.
  return AutoBindFieldInfo{.fieldName = std::string(field.name),
                           .isComponent = CBUIControlFieldAttribute::IsComponentType(*field.type),
                           .isSelf = marks.Has("bind_self"),
                           .controlName = std::string(path.value_or(marks.Find("bind_name").value_or(field.name))),
                           .isAutoVisible = !marks.Has("bind_inactive"),
                           .isPath = path.has_value(),
                           .isOptional = marks.Has("bind_optional")};
}

std::optional<AutoBindFieldInfo> InfoFromTable(const AutoBindClassInfo& table, const engine::Field& field) {
  const auto found = table.FieldDic().find(field.name);
  return found == table.FieldDic().end() ? std::nullopt : std::optional(found->second);
}

BoundField Describe(Class::Member member, AutoBindFieldInfo info) {
  using enum BoundField::Target;
  const engine::Type& handle = *member.field->type;
  // A field that is not a handle gets a null type here and drops to the throw below.
  if (const Class* type = handle.kind == engine::Kind::Handle ? handle.GetClass() : nullptr) {
    if (type == &ClassOf<GameObject>()) return {member, type, Object, std::move(info)};
    if (info.isComponent) {
      // A field flagged as a component but typed otherwise also reaches the throw; it is not tried
      // as a view instead. Marks derive the flag from the type, so only a table entry can disagree
      // with it.
      if (CBUIControlFieldAttribute::IsComponentType(handle)) return {member, type, Component, std::move(info)};
    } else if (type->IsA(ClassOf<CBView>()) && type->construct) {
      return {member, type, View, std::move(info)};
    }
  }
  throw std::logic_error(fmt::format(
      "{}::{} cannot be bound: it must be a handle to an object, a component bound as one, or a view of a reflected "
      "class that needs no arguments",
      member.owner->Name(), member.field->name));
}

/// Binds the fields of one view.
class Binder {
 public:
  Binder(Handle<CBView> view, engine::Instance instance) : view(view), instance(instance), objects(view->Source()) {}

  void Bind(const BoundField& field) {
    const Handle<GameObject> object = objects.Find(field.info);
    if (!object) return ReportGap(field);
    switch (field.target) {
      case BoundField::Target::Object: return BindObject(field, object);
      case BoundField::Target::Component: return BindComponent(field, object);
      case BoundField::Target::View: return BindView(field, object);
    }
  }

 private:
  void BindObject(const BoundField& field, Handle<GameObject> object) {
    // A self field stands for the view's own source object, so its visibility is left alone;
    // otherwise a bind_inactive mark on such a field would hide the whole view.
    if (!field.info.isSelf) object->SetActive(field.info.isAutoVisible);
    Store(field, object);
  }

  void BindComponent(const BoundField& field, Handle<GameObject> object) {
    const Handle<Component> component = object->GetComponent(*field.type);
    // Stored before the check, so a field whose object exists but lacks the component becomes
    // null, while one whose object is missing keeps its value.
    Store(field, component);
    if (!component) return ReportGap(field);
    if (!field.info.isSelf) object->SetActive(field.info.isAutoVisible);
    FieldBinding::AutoParseI18n(component);
  }

  void BindView(const BoundField& field, Handle<GameObject> object) {
    Owned<CBView> made(field.type->New().As<CBView>());
    // Named before it has its object, which keeps its own name: renamed to a path, it could no longer be found by it.
    made->SetName(field.info.isSelf ? object->Name() : field.info.controlName);
    made->SetIsAutoActive(field.info.isAutoActive);
    // The handle is taken while made still owns the child, since the next statement moves that
    // ownership into the view. The field itself never owns the child.
    Store(field, Handle<CBView>(made));
    const Handle<CBView> child = view->AddView(std::move(made), object);
    if (!field.info.isSelf) child->SetActive(field.info.isAutoVisible);
  }

  // Writes through the untyped handle base, so nothing is checked here. It relies on Describe
  // having admitted only handle fields, and on the caller passing a value that matches the field's
  // type.
  void Store(const BoundField& field, engine::HandleBase value) const {
    *static_cast<engine::HandleBase*>(field.member.AddressIn(instance)) = value;
  }

  void ReportGap(const BoundField& field) const {
    if (field.info.isOptional) return;
    engine::Global<ContentGaps>().onControlMissing(fmt::format("{}::{}", instance.type->Name(), field.info.fieldName));
  }

  Handle<CBView> view;
  engine::Instance instance;
  BindableObjects objects;
};

}  // namespace

BindableObjects::BindableObjects(Handle<GameObject> root) { Collect(root); }

void BindableObjects::Collect(Handle<GameObject> object) {
  // An object goes in before its children, which puts the root at the front, where the self and
  // path lookups expect it. For a root A with children B and C, and D under B, the list is A, B,
  // D, C.
  objects.push_back(object);
  for (const Owned<GameObject>& child : object->Children()) Collect(child);
}

Handle<GameObject> BindableObjects::Find(std::string_view name) const {
  // Names need not be unique: the first match in list order wins, and the root itself can be that
  // match.
  const auto found = std::ranges::find_if(objects, [&](Handle<GameObject> object) { return object->Name() == name; });
  return found == objects.end() ? nullptr : *found;
}

Handle<GameObject> BindableObjects::Find(const AutoBindFieldInfo& info) const {
  if (info.isSelf) return objects.front();
  // A path is followed from the root through the live tree, while a plain name is sought only
  // among the collected objects.
  return info.isPath ? objects.front()->FindChild(info.controlName) : Find(info.controlName);
}

Handle<Component> BindableObjects::FindComponent(std::string_view name, std::string_view className) const {
  for (const Handle<GameObject> object : objects) {
    if (object->Name() != name) continue;
    if (const Handle<Component> component = object->GetComponent(className)) return component;
  }
  return nullptr;
}

bool CBUIControlFieldAttribute::IsComponentType(const engine::Type& type) {
  const Class* handled = type.kind == engine::Kind::Handle ? type.GetClass() : nullptr;
  return handled && handled->IsA(ClassOf<engine::Component>());
}

namespace FieldBinding {

std::vector<BoundField> FieldsOf(const Class& viewClass) {
  const AutoBindClassInfo* table = nullptr;
  std::vector<BoundField> fields;
  // The call both decides whether to skip the class and sets table. If table stays null, the marks
  // on the fields decide; if it is set, a field absent from it is not bound, even when marked.
  if (AutoBindInfo::IsSkipAutoBind(viewClass.qualifiedName, table)) return fields;
  for (const Class::Member member : viewClass.fields) {
    if (auto info = table ? InfoFromTable(*table, *member.field) : InfoFromMarks(*member.field)) {
      fields.push_back(Describe(member, *std::move(info)));
    }
  }
  return fields;
}

void CustomCBView(Handle<CBView> view) {
  const engine::Instance instance = engine::InstanceOf(*view);
  // Every field is described before the first is bound, so a field that makes FieldsOf throw
  // leaves the view untouched rather than half filled.
  const std::vector<BoundField> fields = FieldsOf(*instance.type);
  if (fields.empty()) return;
  Binder binder(view, instance);
  for (const BoundField& field : fields) binder.Bind(field);
}

void AutoParseI18n(Handle<Component> component) {
  const Handle<engine::Text> label = component.As<engine::Text>();
  // The whole name is the key, prefix included: a label named _txt_ok asks for _txt_ok, not ok.
  if (label && label->Name().starts_with("_txt_")) label->SetText(ExtentionNorra::ParseNewline(ToI18n(label->Name())));
}

}  // namespace FieldBinding
}  // namespace vorda
