#include "ui/framework/view/auto_bind_info.h"

#include <algorithm>
#include <map>

#include "engine/bundle/resources.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

struct ClassDic {
  ClassDic() {
    const Handle<AutoBindInfo> table = engine::Resources::Load<AutoBindInfo>("AutoBindInfo");
    if (!table) return;
    for (const AutoBindClassInfo& info : table->classList) byName[info.fullName] = info;
  }

  std::map<std::string, AutoBindClassInfo, std::less<>> byName;
};

}  // namespace

const AutoBindFieldInfo* AutoBindClassInfo::Find(std::string_view fieldName) const {
  const auto found = std::ranges::find(fieldList.rbegin(), fieldList.rend(), fieldName, &AutoBindFieldInfo::fieldName);
  return found == fieldList.rend() ? nullptr : &*found;
}

bool AutoBindInfo::IsSkipAutoBind(std::string_view fullName, const AutoBindClassInfo*& classInfo) {
  const auto& classes = engine::Global<ClassDic>().byName;
  // Every instance of a class template shares the entry of the template's bare name.
  const auto found = classes.find(fullName.substr(0, fullName.find('<')));
  classInfo = found == classes.end() ? nullptr : &found->second;
  return classInfo && classInfo->fieldList.empty();
}

}  // namespace vorda
