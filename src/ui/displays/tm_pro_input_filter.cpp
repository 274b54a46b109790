/*
 * Checks the input field's text on each change against the default font, and writes it back
 * trimmed when characters are missing from that font.
 */
#include "ui/displays/tm_pro_input_filter.h"

#include "design/framework/locale/to_i18n.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/widgets/input_field.h"
#include "ui/dialogs/tips_panels.h"

namespace vorda {

using engine::InputField;

void TMProInputFilter::OnCreate() {
  _inputField = GetComponent<InputField>();
  _inputField->onValueChanged.Add(Bind(this, &TMProInputFilter::onValueChanged));
}

void TMProInputFilter::onValueChanged(const std::string& inputText) {
  std::u32string text = engine::DecodeUtf8(inputText);
  std::u32string missing;
  for (const char32_t character : text) {
    if (!engine::Font::Default().HasCharacter(character)) missing += character;
  }
  if (missing.empty()) return;

  // If the whole text is missing from the font, the search gives npos, and npos + 1 wraps to 0, so
  // everything is erased.
  text.erase(text.find_last_not_of(missing) + 1);
  text.erase(0, text.find_first_not_of(missing));
  _inputField->SetText(engine::EncodeUtf8(text));
  PopTipsPanel::Show(ToI18n("invalid_input_text"), nullptr);
}

}  // namespace vorda
