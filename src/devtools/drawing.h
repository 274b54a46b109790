// A touch drawing exercise: a stroke begun on one of four start markers is drawn four times, turned by quarter turns
// about the world's origin.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"

namespace vorda {

/// Reacts to the pointer only while `_Start` is on. The visible stroke keeps its newest `_MaxLength`; a release counts
/// as finished once the stroke measures `_MinLength`. Whoever owns it switches it on and reads `Finish`.
class Drawing : public Component {
 public:
  bool Finish() const { return finish; }
  void SetFinish(bool value) { finish = value; }

  void InitDrawing();
  bool CheckStartPoint(Vector3 point) const;
  void CalLineLength();
  bool CheckLine() const;

  /// Exactly four: the stroke, and its copies turned by 90°, 180° and 270°.
  std::vector<Handle<engine::LineRenderer>> line;
  std::vector<Handle<GameObject>> _StartPoints;
  Handle<Camera> _cam;
  bool _Start = false;
  /// The distance in front of the camera at which the pointer draws.
  float _z = 1;
  float _MaxLength = 25;
  float _MinLength = 10;
  /// The first start marker; the others are its quarter turns.
  Vector2 _StartPoint{3, 0};
  /// Half the side of a start marker's square.
  float _Fix = 0.2f;

  TRANSIENT int _vertexCount = 0;
  TRANSIENT float _LineLength = 0;
  TRANSIENT int _EndVertexIndex = 0;
  TRANSIENT int _StartVertexIndex = 1;
  TRANSIENT float _LengthOfHead = 0;
  TRANSIENT bool _Valid = false;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void AddPoint(Vector3 point);
  /// Folds the oldest points onto the first one kept, in every renderer alike.
  void FoldHead();

  bool finish = false;
};

}  // namespace vorda
