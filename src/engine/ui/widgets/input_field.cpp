/*
 * Edits a UTF-8 text at a caret that counts characters, not bytes. Selection starts the editing,
 * and input events then pass through Type, PressKey and Erase to SetText, the one place where the
 * text is replaced, cut to its limit and reported. ShowText and ShowCaret bring the label and
 * caret in line afterwards. The caret index has to stay between 0 and the text's length, which
 * MoveCaret ensures.
 */
#include "engine/ui/widgets/input_field.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/io/device.h"
#include "engine/object/time.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/text/text.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1.0;

int LengthOf(const std::string& text) { return static_cast<int>(DecodeUtf8(text).size()); }

}  // namespace

void InputField::SetText(const std::string& value) {
  std::u32string characters = DecodeUtf8(value);
  // Cut after decoding, so that no multi-byte character is split.
  if (characterLimit > 0 && std::ssize(characters) > characterLimit) characters.resize(characterLimit);
  const std::string before = std::exchange(text, EncodeUtf8(characters));
  if (text == before) return;
  ShowText();
  onValueChanged.Raise(GetText());
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit = limit;
  SetText(text);
}

void InputField::SetContent(InputContent value) {
  content = value;
  ShowText();
}

Handle<Text> InputField::Placeholder() const {
  return placeholder ? placeholder->GetComponentInChildren<Text>(true) : nullptr;
}

void InputField::EndEditing() {
  // Cleared first, because dropping the selection below can lead back here through OnDeselect. The
  // second call then returns, and the end is reported once.
  if (!std::exchange(isFocused, false)) return;
  Input::SetTyping(false);
  const Handle<EventSystem> events = EventSystem::Current();
  if (events && events->Selected() == GetGameObject()) events->SetSelected(nullptr);
  ShowCaret();
  onEndEdit.Raise(GetText());
}

void InputField::OnPointerDown(const UiPointerEvent& event) {
  // Read before the base handles the press, which may select the field. The press that gives focus
  // thus leaves the caret at the end, and later ones place it.
  const bool wasFocused = isFocused;
  Selectable::OnPointerDown(event);
  if (!wasFocused || !label) return;
  if (const auto point = label->GetRectTransform()->ScreenToLocal(event.position, event.camera)) {
    MoveCaret(label->CaretIndexAt(*point));
  }
}

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  isFocused = true;
  Input::SetTyping(true);
  MoveCaret(LengthOf(text));
  onSelect.Raise(GetText());
}

void InputField::OnUpdateSelected() {
  for (const InputEvent& event : Input::Events()) {
    // Tested for each event, since Return or Escape may end the editing partway through the batch.
    if (!isFocused) return;
    if (const auto* typed = std::get_if<TextEvent>(&event)) Type(typed->text);
    if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) PressKey(key->key);
  }
  ShowCaret();
}

void InputField::OnDeselect() { EndEditing(); }

void InputField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
}

void InputField::OnDisable() {
  EndEditing();
  Selectable::OnDisable();
}

void InputField::Type(const std::string& typed) {
  std::u32string characters = DecodeUtf8(text);
  for (const char32_t character : DecodeUtf8(typed)) {
    const bool isFull = characterLimit > 0 && std::ssize(characters) >= characterLimit;
    // Refused characters are skipped singly: pasting "1a2" into a digits field adds "12". With a
    // limit of 5, "abcd" takes only the first character of a paste.
    if (!isFull && Takes(character)) characters.insert(caretIndex++, 1, character);
  }
  // The caret has already advanced, and is clamped against the new text when that is shown.
  SetText(EncodeUtf8(characters));
}

void InputField::PressKey(Key key) {
  if (key == Key{'v'} && Input::KeyHeld(Key::Control)) return Type(Device::ClipboardText());
  switch (key) {
    case Key::Backspace: return Erase(caretIndex - 1);
    case Key::Delete: return Erase(caretIndex);
    case Key::Left: return MoveCaret(caretIndex - 1);
    case Key::Right: return MoveCaret(caretIndex + 1);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(LengthOf(text));
    case Key::Return: return multiLine ? Type("\n") : EndEditing();
    case Key::Escape: return EndEditing();
    default: return;
  }
}

void InputField::Erase(int index) {
  // Backspace at the start passes -1 and Delete at the end passes the length; both stop here.
  if (index < 0 || index >= LengthOf(text)) return;
  // From caret 3, Backspace passes 2 and the caret steps back, while Delete passes 3 and it stays.
  caretIndex = index;
  SetText(EncodeUtf8(DecodeUtf8(text).erase(index, 1)));
}

bool InputField::Takes(char32_t character) const {
  if (content == InputContent::Digits) return character >= U'0' && character <= U'9';
  return character >= U' ' || (multiLine && character == U'\n');
}

void InputField::MoveCaret(int index) {
  caretIndex = Clamp(index, 0, LengthOf(text));
  // Restarts the blink, so that the caret is lit right after it moves.
  caretMovedAt = Time::RealNow();
  ShowCaret();
}

void InputField::ShowText() {
  if (placeholder) placeholder->SetActive(text.empty());
  if (label) {
    label->SetRichText(false);
    label->SetWrap(multiLine);
    // One dot per character keeps caret indices valid for the masked label.
    label->SetText(content == InputContent::Password ? EncodeUtf8(std::u32string(LengthOf(text), U'•')) : text);
  }
  // Pulls the caret back if the text got shorter.
  MoveCaret(caretIndex);
}

void InputField::ShowCaret() {
  if (!label || !caret) return;
  // Lit for the first half of each period: at 0.3 s it shows, at 0.7 s it does not.
  const bool isLit = std::fmod(Time::RealNow() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
  caret->GetGameObject()->SetActive(isFocused && isLit);

  // Without focus the first character is used, which slides the label back to its start.
  const Rect cell = label->CharacterRect(isFocused ? caretIndex : 0);
  caret->SetSizeAlong(kVertical, cell.height);
  caret->SetPivot(Vector2(0));
  caret->SetLocalPosition({cell.Min(), 0});

  RectTransform& sheet = *label->GetRectTransform();
  // A caret 2 wide at 190, with the label's right edge at 180, is 12 past it, so the label slides
  // 12 to the left.
  const float pastRight = cell.x + caret->Size().x - sheet.GetRect().Max().x;
  const float pastBottom = multiLine ? sheet.GetRect().y - cell.y : 0;
  sheet.SetAnchoredPosition({-std::max(pastRight, 0.0f), std::max(pastBottom, 0.0f)});
}

}  // namespace engine
