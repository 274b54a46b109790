#include "ui/displays/property_rows.h"

#include "core/text/text.h"
#include "design/framework/locale/i18n.h"
#include "engine/ui/text/text.h"

namespace vorda {

using ExtentionBase::ToUInt;

StarUpProp::StarUpProp(std::string key, std::string before, std::string after)
    : key(std::move(key)), before(before), after(after), add(std::to_string(int64_t{ToUInt(after)} - ToUInt(before))) {}

std::string StarUpProp::Name() const { return I18n::Instance()->__("PropName-" + key); }

void StarUpPropMono::Fresh(const StarUpProp& prop) {
  txtPropName->SetText(prop.Name());
  txtBefore->SetText(prop.before);
  txtAfter->SetText(prop.after);
}

void UpgradePropMono::Fresh(const UpgradeProp* prop) {
  GetGameObject()->SetActive(prop != nullptr);
  if (!prop) return;
  if (txtName) txtName->SetText(prop->name);
  if (txtPrev) txtPrev->SetText(prop->prev);
  if (txtPost) txtPost->SetText(prop->post);
}

}  // namespace vorda
