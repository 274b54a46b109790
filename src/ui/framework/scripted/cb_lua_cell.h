#pragma once

#include <string>

#include "ui/framework/cells/cb_item_cell.h"
#include "ui/framework/scripted/view_script.h"

namespace vorda {

/// A cell that is written as the script "UIMain/<luaPath>", with the hooks OnReady, onActive, onUnActive,
/// onTemplate(data) and OnDispose.
class CBLuaCell : public CBItemCell<Any> {
 public:
  CBLuaCell() = default;
  explicit CBLuaCell(const std::string& luaPath, std::string controlName = "", bool isAuto = true);

  /// Throws std::invalid_argument when there is no such script.
  void LoadLua(const std::string& luaPath);

 private:
  void OnReady() override;
  void onActive() override;
  void onUnActive() override;
  void onTemplate(const Any& value) override;
  void OnDispose() override;

  UNREFLECTED ViewScript script;
};

}  // namespace vorda
