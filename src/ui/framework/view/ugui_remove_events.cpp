/*
 * Clears the listeners of whichever controls are assigned, then raises their events once with
 * default values, both on request and when the component is destroyed.
 */
#include "ui/framework/view/ugui_remove_events.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_bar.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace vorda {
namespace {

template <class... Args>
void Reset(engine::UiEventOf<Args...>& event) {
  // Clearing first keeps the removed listeners from hearing the empty raise. Stripping references
  // lets each argument be built as a fresh value.
  event.Clear();
  event.Raise(std::remove_cvref_t<Args>()...);
}

}  // namespace

void UGUIRemoveEvents::ResetEvents() {
  if (m_btn) Reset(m_btn->onClick);
  if (m_toggle) Reset(m_toggle->onValueChanged);
  if (m_slider) Reset(m_slider->onValueChanged);
  if (m_scrollBar) Reset(m_scrollBar->onValueChanged);
  if (m_inputField) {
    Reset(m_inputField->onEndEdit);
    Reset(m_inputField->onValueChanged);
  }
  if (m_dropDown) Reset(m_dropDown->onValueChanged);
}

void UGUIRemoveEvents::OnDestroy() { ResetEvents(); }

}  // namespace vorda
