#pragma once

#include <string>

#include "engine/ui/events/ui_event.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class Text;
enum class Key;

/// What a field takes from the keyboard, and how it shows it.
enum class InputContent { Standard, Digits, Password };

/// A text that the player edits. It has the keyboard while it is the selected object.
class InputField : public Selectable {
 public:
  std::string GetText() const { return text; }
  /// Cuts the text to the character limit. A change is reported before this returns.
  void SetText(const std::string& value);

  /// In characters; 0 for none.
  int CharacterLimit() const { return characterLimit; }
  void SetCharacterLimit(int limit);
  InputContent Content() const { return content; }
  void SetContent(InputContent value);

  Handle<Text> Label() const { return label; }
  /// The hint that shows while the field is empty.
  Handle<Text> Placeholder() const;

  bool IsFocused() const { return isFocused; }
  /// Gives up the keyboard, as Return and Escape do.
  void EndEditing();

  void OnPointerDown(const UiPointerEvent& event) override;
  void OnSelect() override;
  void OnUpdateSelected() override;
  void OnDeselect() override;

  StringEvent onValueChanged;
  /// Given the text when the field takes the keyboard, and when it gives it up.
  StringEvent onSelect;
  StringEvent onEndEdit;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Type(const std::string& typed);
  UNREFLECTED void PressKey(Key key);
  void Erase(int index);
  bool Takes(char32_t character) const;
  void MoveCaret(int index);
  void ShowText();
  void ShowCaret();

  SERIALIZED std::string text;
  SERIALIZED int characterLimit = 0;
  SERIALIZED InputContent content = InputContent::Standard;
  /// Whether the text wraps, and Return breaks the line.
  SERIALIZED bool multiLine = false;
  /// Stretched over a masked parent, behind which it slides to keep the caret in view.
  SERIALIZED Handle<Text> label;
  /// The hint's object, or one above it.
  SERIALIZED Handle<GameObject> placeholder;
  /// A thin bar, and a child of the label.
  SERIALIZED Handle<RectTransform> caret;

  bool isFocused = false;
  int caretIndex = 0;
  double caretMovedAt = 0;
};

}  // namespace engine
