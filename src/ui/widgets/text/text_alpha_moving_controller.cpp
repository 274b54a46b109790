/*
 * Uncovers a label by moving one number, _alphaX, which RefreshShader hands to the material.
 * StartMoving resets the progress and enables the component. A frame then either moves the edge on
 * or, once the edge has reached Target, takes one more character, which pushes Target further.
 * Taking the last character leads to the callback, at once or after the stay, and Complete
 * disables the component before making that call.
 */
#include "ui/widgets/text/text_alpha_moving_controller.h"

#include "engine/object/time.h"
#include "engine/ui/text/text.h"

namespace vorda {

using engine::Text;

void TextAlphaMovingController::OnCreate() {
  _label = GetComponent<Text>();
  if (_label && _label->GetMaterial()) _mat = _label->OwnMaterial();
}

void TextAlphaMovingController::OnFirstFrame() {
  if (!_mat) return engine::Destroy(Handle<Component>(this));
  // A full row and its soft edge pass in rowCount * charInterval seconds. With the defaults that
  // is 930 / 2.17, about 429 a second.
  _speed = (maskWidth + charWidth * rowCount) / (rowCount * charInterval);
  // StartMoving may already have set a text before the first frame, and that one must stay.
  if (!_text) _text.emplace(_label->GetText());
}

void TextAlphaMovingController::StartMoving(const XmlString& v, Action<> call, float stayTime) {
  // The stay of the text before would otherwise end in this one: it would report this text done and disable the
  // component while its edge is still on the way.
  StopAllRoutines();
  _label->SetText(v.Text());
  _text = v;
  curPosition = _alphaX = 0;
  _curIndex = _count = 0;
  _onComplete = std::move(call);
  _stayTime = stayTime;
  RefreshShader();
  SetEnabled(true);
}

void TextAlphaMovingController::Stop() {
  // The order matters: curTotalLength measures _count characters, and Target builds on both
  // results.
  _count = _text ? _text->Length() : 0;
  curPosition = curTotalLength();
  _alphaX = Target();
  _onComplete = nullptr;
  RefreshShader();
  SetEnabled(false);
}

float TextAlphaMovingController::curTotalLength() {
  // The walk starts again at column 0 and leaves _curIndex where those characters end.
  _curIndex = 0;
  float length = 0;
  for (int i = 0; i < _count; ++i) length += Advance(i);
  return length;
}

void TextAlphaMovingController::OnFrame() {
  if (!_mat) return;
  RefreshShader();
  if (_count >= _text->Length()) return;
  if (_alphaX >= Target()) return TakeCharacter();
  _alphaX += Time::Delta() * _speed;
}

void TextAlphaMovingController::TakeCharacter() {
  const float length = Advance(_count);
  curPosition += length;
  // The edge jumps over the blank rest of the row, so a line feed costs no waiting time.
  if (_text->GetCharByIndex(_count) == U'\n') _alphaX += length;
  if (++_count < _text->Length()) return;

  RefreshShader();
  if (!_onComplete) return;
  if (_stayTime <= 0) return Complete();
  StartRoutine(CompleteAfterStay());
}

float TextAlphaMovingController::Advance(int index) {
  const char32_t character = _text->GetCharByIndex(index);
  // At column 28 of 31 a line feed fills 3 columns, 90 long at the default width; at column 0 it
  // fills the whole row.
  const int columns = character == U'\n' ? rowCount - _curIndex % rowCount : 1;
  _curIndex += columns;
  return character != U'\n' && character < 0x80 ? charWidth / 2 : columns * charWidth;
}

// The division rounds up: 1 to 31 characters add one mask width, 32 add two.
float TextAlphaMovingController::Target() const { return curPosition + (_count + rowCount - 1) / rowCount * maskWidth; }

Routine TextAlphaMovingController::CompleteAfterStay() {
  co_await engine::Seconds(_stayTime);
  // Stop drops the callback but leaves this routine running, hence the test.
  if (_onComplete) Complete();
}

void TextAlphaMovingController::Complete() {
  // Before the callback, which may start the next text.
  SetEnabled(false);
  std::exchange(_onComplete, nullptr)();
}

void TextAlphaMovingController::RefreshShader() {
  const Handle<Material> material = _mat;
  if (!material) return;
  const Handle<Transform> frame = root ? Handle<Transform>(root) : GetTransform();
  const Vector3 origin = frame->InverseTransformPoint(GetTransform()->Position());
  material->SetFloat("_X", origin.x);
  material->SetFloat("_Y", origin.y);
  material->SetFloat("_aphaX", _alphaX);

  const Text& label = *_label;
  material->SetVector("_Frame", Vector4(Vector2(frame->Position()), Vector2(frame->WorldScale())));
  material->SetVector("_Row", {rowCount * charWidth, label.LineHeight() + label.LineSpacing(), maskWidth, 0});
  // The edge stops short of the last character, and the widths that it goes by are only nominal.
  material->SetFloat("_IsOver", _text && _count >= _text->Length());
}

}  // namespace vorda
