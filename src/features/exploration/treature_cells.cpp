#include "features/exploration/treature_cells.h"

#include "engine/ui/text/text.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {

void TreatureCell::OnReady() { add->AddClickEvent(Bind(this, &TreatureCell::onAdd)); }

/// Where more of a resource comes from is for the screen that places the bar to say.
void TreatureCell::onAdd(const CBEvent& e) {}

void TreatureCell::onTemplate(const TreatureTemplate& v) {
  if (v.Id == 0) return;
  coin->SetText(std::to_string(v.Max) + "/" + std::to_string(v.Value));
}

}  // namespace vorda
