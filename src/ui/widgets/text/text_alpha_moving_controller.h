#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"
#include "ui/widgets/text/xml_string.h"

namespace engine {
class Material;
class Text;
}  // namespace engine

namespace vorda {

/// Uncovers the label on its object with a soft edge that runs along its rows. The label needs the material
/// "Materials/AlphaEdge" and its pivot at the upper left. Distances run along the rows as if these were one long line.
class TextAlphaMovingController : public Component {
 public:
  /// `call` runs `stayTime` after the edge has reached the last character.
  void StartMoving(const XmlString& v, Action<> call, float stayTime = 0);
  /// Uncovers everything, without the callback.
  void Stop();
  /// The distance to the end of the characters taken so far.
  float curTotalLength();

  /// The frame in which the shader measures.
  Handle<RectTransform> root;
  /// Characters to a row.
  int rowCount = 31;
  /// Of the soft edge, which must pass the end of each row.
  float maskWidth = 0;
  /// Of a full-width character; an ASCII one counts half.
  float charWidth = 30;
  /// Seconds for a full-width character.
  float charInterval = 0.07f;
  /// The end of the characters taken so far.
  float curPosition = 0;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void RefreshShader();
  /// How far the edge must go to uncover the characters taken so far.
  float Target() const;
  /// Steps the column past a character, and gives its length. A line feed is as long as the rest of its row.
  float Advance(int index);
  void TakeCharacter();
  Routine CompleteAfterStay();
  void Complete();

  Handle<engine::Text> _label;
  /// The label's own copy of its material; absent when it has none.
  Handle<engine::Material> _mat;
  UNREFLECTED std::optional<XmlString> _text;
  /// Of the edge, per second; worked out from the fields above as the component starts.
  float _speed = 0;
  float _alphaX = 0;
  int _count = 0;
  int _curIndex = 0;
  float _stayTime = 0;
  Action<> _onComplete;
};

}  // namespace vorda
