#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/asset.h"

namespace vorda {

/// How one field of a view is bound.
struct AutoBindFieldInfo {
  std::string fieldName;
  /// The object's name, or with `isPath` its path.
  std::string controlName;
  bool isSelf = false;
  bool isPath = false;
  bool isAutoVisible = true;
  /// Becomes a child view's `IsAutoActive`.
  bool isAutoActive = false;
  bool isOptional = false;
};

struct AutoBindClassInfo {
  /// Null for a field that is not listed. Of two entries the later one holds.
  const AutoBindFieldInfo* Find(std::string_view fieldName) const;

  /// With its namespace: "vorda::NotesPanel". A class template is named without its arguments.
  std::string fullName;
  std::vector<AutoBindFieldInfo> fieldList;
};

/// The built-in resource "AutoBindInfo". For each class that it lists, it decides alone which fields are bound and how,
/// whatever their marks say.
class AutoBindInfo : public engine::Asset {
 public:
  /// Whether the class is listed without a field, so binds nothing. `classInfo` becomes its entry, or null for a class
  /// that is not listed. Of two entries the later one holds.
  static bool IsSkipAutoBind(std::string_view fullName, const AutoBindClassInfo*& classInfo);

  std::vector<AutoBindClassInfo> classList;
};

}  // namespace vorda
