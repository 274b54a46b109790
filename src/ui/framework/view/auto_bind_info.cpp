/*
 * Turns the lists of the binding table into maps, built when first asked for, and looks view
 * classes up in them.
 */
#include "ui/framework/view/auto_bind_info.h"

#include "engine/bundle/resources.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

struct LoadedClasses {
  LoadedClasses() {
    const Handle<AutoBindInfo> table = engine::Resources::Load<AutoBindInfo>("AutoBindInfo");
    // Without the resource the map stays empty, so every class counts as not listed.
    if (!table) return;
    for (const AutoBindClassInfo& info : table->classList) byName[info.fullName] = info;
  }

  AutoBindInfo::ClassMap byName;
};

}  // namespace

const AutoBindClassInfo::FieldMap& AutoBindClassInfo::FieldDic() const {
  // Built once: later changes to `fieldList` do not reach the map.
  if (!fieldDic) {
    fieldDic.emplace();
    for (const AutoBindFieldInfo& info : fieldList) (*fieldDic)[info.fieldName] = info;
  }
  return *fieldDic;
}

const AutoBindInfo::ClassMap& AutoBindInfo::ClassDic() { return engine::Global<LoadedClasses>().byName; }

bool AutoBindInfo::IsSkipAutoBind(std::string_view fullName, const AutoBindClassInfo*& classInfo) {
  const ClassMap& classes = ClassDic();
  // Every instance of a class template shares the entry of the template's bare name.
  const auto found = classes.find(fullName.substr(0, fullName.find('<')));
  classInfo = found == classes.end() ? nullptr : &found->second;
  // An unlisted class gives false and a null entry; only a listed one without fields is skipped.
  return classInfo && classInfo->fieldList.empty();
}

}  // namespace vorda
