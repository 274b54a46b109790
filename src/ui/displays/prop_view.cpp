/*
 * Fills one property row with a name and an amount, and hides it when given null. Both `Fresh`
 * overloads end in `Show`, which activates the row again, so a hidden row returns with its next
 * property.
 */
#include "ui/displays/prop_view.h"

#include "core/text/format.h"
#include "engine/ui/text/text.h"

namespace vorda {

void PropView::Fresh(const PropData* data) {
  if (!data) {
    Source()->SetActive(false);
    return;
  }
  // Fatigue reads as it stands; every other amount is a gain.
  const std::string value = data->ValueDes();
  Show(data->KeyDes(), data->type == PropType::Fatigue ? value : Format("+{0}", value));
}

void PropView::Fresh(const PropDes* data) {
  if (!data) {
    Source()->SetActive(false);
    return;
  }
  // An empty amount stays empty instead of becoming a bare "+", while "12" becomes "+12".
  Show(data->key, data->value.empty() ? data->value : Format("+{0}", data->value));
}

void PropView::Show(const std::string& name, const std::string& value) {
  Source()->SetActive(true);
  txtPropName->SetText(name);
  txtPropValue->SetText(value);
}

}  // namespace vorda
