/*
 * Writes a property's name with its values before and after an upgrade; the `UpgradeProp` row also
 * hides on null and skips the texts its template lacks.
 */
#include "ui/displays/property_rows.h"

#include "engine/ui/text/text.h"

namespace vorda {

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
