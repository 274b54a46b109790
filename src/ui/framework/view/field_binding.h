#pragma once

#include <string_view>
#include <vector>

#include "engine/object/reflection.h"
#include "engine/scene/game_object.h"
#include "ui/framework/view/auto_bind_info.h"

namespace vorda {

class CBView;

/// The objects of a tree as they were before binding began, so that what a child view makes is never bound by mistake.
class UNREFLECTED BindableObjects {
 public:
  explicit BindableObjects(Handle<GameObject> root);

  /// Depth first, beginning with the root.
  Handle<GameObject> Find(std::string_view name) const;
  Handle<GameObject> Find(const AutoBindFieldInfo& info) const;
  /// From the first object of that name that has one.
  Handle<Component> FindComponent(std::string_view name, std::string_view className) const;

 private:
  void Collect(Handle<GameObject> object);

  std::vector<Handle<GameObject>> objects;
};

/// A field of a view class that is to be bound.
struct UNREFLECTED BoundField {
  enum class Target { Object, Component, View };

  engine::Class::Member member;
  /// What the field is a handle to.
  const engine::Class* type;
  Target target;
  AutoBindFieldInfo info;
};

/// What the binding marks of bind.h share.
struct UNREFLECTED CBUIControlFieldAttribute {
  /// Whether a field of this type is bound to a component of its object: a handle to the component base or to a class
  /// derived from it.
  static bool IsComponentType(const engine::Type& type);
};

namespace FieldBinding {

/// Throws std::logic_error for a marked field that cannot be bound.
UNREFLECTED std::vector<BoundField> FieldsOf(const engine::Class& viewClass);

/// Fills the bound fields of a view, and makes and attaches the child views among them. A field that finds nothing is
/// left as it is.
void CustomCBView(Handle<CBView> view);

/// Gives a label whose object's name begins with "_txt_" the text of that key.
void AutoParseI18n(Handle<Component> component);

}  // namespace FieldBinding
}  // namespace vorda
