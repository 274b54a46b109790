#pragma once

#include <string>

#include "script/binding/lua_table.h"
#include "ui/framework/view/cb_view.h"

namespace vorda {

enum class ActiveState {
  None,
  /// Binding shows the object, or hides it.
  Active,
  Inactive,
  /// One of the shared descriptors.
  Common,
  /// The component is on the view's own object.
  SelfRoot,
};

/// A script's request for a component. Binding replaces the table entry that holds it with that component:
///
///     txtName = vorda.AutoBindCom.Text
///     detail = vorda.AutoBindCom("CanvasGroup", "right", vorda.ActiveState.Inactive)
struct AutoBindCom {
  AutoBindCom() = default;
  AutoBindCom(std::string typeName, ActiveState status);
  explicit AutoBindCom(std::string typeName, std::string comName = "", ActiveState status = ActiveState::None);

  bool IsCommon() const;

  static const AutoBindCom RectTransform;
  /// One component draws rich and plain labels, so these two are alike.
  static const AutoBindCom RichText;
  static const AutoBindCom Text;
  static const AutoBindCom Image;
  static const AutoBindCom Button;
  static const AutoBindCom Toggle;
  static const AutoBindCom ButtonGroup;
  static const AutoBindCom InputField;

  /// The object's name. Without one, it is the entry's key.
  std::string comName;
  std::string typeName;
  ActiveState status = ActiveState::None;
};

/// An entry of a script's table that asks to be bound, and what it has found.
struct UNREFLECTED ScriptControl {
  /// In the order of their keys.
  static std::vector<ScriptControl> FindAll(const LuaTable& table, Handle<GameObject> source);

  std::string key;
  /// One of these two is set: a view that is not attached yet, or a descriptor.
  Handle<CBView> view;
  std::optional<AutoBindCom> descriptor;
  /// Absent when nothing was found.
  Handle<GameObject> object;
  Handle<Component> component;
};

namespace ExtentionBase {

/// Attaches the views in a script's table to the objects of their names under `view`, and replaces its descriptors with
/// components. A view without a name takes its key. An entry that finds nothing is left as it is.
void _AutoBind(const LuaTable& luaTable, Handle<CBView> view);
/// The same for the views alone: descriptors are left as they are.
void AutoBindViews(const LuaTable& luaTable, Handle<CBView> view);

}  // namespace ExtentionBase
}  // namespace vorda
