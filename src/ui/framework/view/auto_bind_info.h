#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/asset.h"

namespace vorda {

/// How one field of a view is bound.
struct AutoBindFieldInfo {
  std::string fieldName;
  /// The field takes a component of the object; otherwise a child view is made for the object.
  bool isComponent = false;
  bool isSelf = false;
  /// The object's name, or with `isPath` its path.
  std::string controlName;
  bool isAutoVisible = true;
  /// Becomes a child view's `IsAutoActive`.
  bool isAutoActive = false;
  bool isPath = false;
  bool isOptional = false;
};

struct AutoBindClassInfo {
  using FieldMap = std::map<std::string, AutoBindFieldInfo, std::less<>>;

  /// The entries of `fieldList` by field name, built on first use. Of two entries the later one holds.
  const FieldMap& FieldDic() const;

  /// With its namespace: "vorda::NotesPanel". A class template is named without its arguments.
  std::string fullName;
  std::vector<AutoBindFieldInfo> fieldList;

 private:
  mutable std::optional<FieldMap> fieldDic;
};

/// The built-in resource "AutoBindInfo". For each class that it lists, it decides alone which fields are bound and how,
/// whatever their marks say.
class AutoBindInfo : public engine::Asset {
 public:
  using ClassMap = std::map<std::string, AutoBindClassInfo, std::less<>>;

  /// The entries of the built-in table by `fullName`, loaded on first use and kept. Of two entries the later one holds.
  static const ClassMap& ClassDic();

  /// Whether the class is listed without a field, so binds nothing. `classInfo` becomes its entry, or null for a class
  /// that is not listed.
  static bool IsSkipAutoBind(std::string_view fullName, const AutoBindClassInfo*& classInfo);

  std::vector<AutoBindClassInfo> classList;
};

}  // namespace vorda
