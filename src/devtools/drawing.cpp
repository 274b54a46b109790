/*
 * Lets the player draw a line from one of four start points and repeats it in quarter turns about
 * the world's origin. A press near a start point makes the drawing valid, each frame of holding
 * adds a point to every renderer, and the release decides by length whether it is finished or
 * starts over. Lengths are measured on the first renderer alone, since the turned copies are
 * equally long.
 */
#include "devtools/drawing.h"

#include "engine/input/input.h"

namespace vorda {
namespace {

constexpr int kCopies = 4;

// Counter-clockwise about the z axis: (2, 1) becomes (-1, 2), then (-2, -1), then (1, -2).
Vector3 QuarterTurn(Vector3 point) { return {-point.y, point.x, point.z}; }

Vector3 Turned(Vector3 point, int times) {
  for (int i = 0; i < times; ++i) point = QuarterTurn(point);
  return point;
}

}  // namespace

void Drawing::OnFirstFrame() {
  finish = false;
  InitDrawing();
}

void Drawing::InitDrawing() {
  for (const Handle<engine::LineRenderer>& renderer : line) {
    renderer->positions.clear();
    renderer->startColor = Color::kWhite;
    renderer->endColor = Color::kWhite;
  }
  _vertexCount = 0;
  _LineLength = 0;
  _EndVertexIndex = 0;
  // Starts at 1 because `FoldHead` measures back to the point before it.
  _StartVertexIndex = 1;
  _LengthOfHead = 0;
  for (int k = 0; k < static_cast<int>(_StartPoints.size()); ++k) {
    const Handle<GameObject>& marker = _StartPoints[k];
    marker->SetActive(true);
    const Vector3 place = Turned({_StartPoint.x, _StartPoint.y, 0}, k);
    const Handle<Transform> transform = marker->GetTransform();
    transform->SetPosition({place.x, place.y, transform->Position().z});
  }
  _Valid = false;
}

bool Drawing::CheckStartPoint(Vector3 point) const {
  for (int k = 0; k < kCopies; ++k) {
    const Vector3 q = Turned({_StartPoint.x, _StartPoint.y, 0}, k);
    // A square around each start point, reaching `_Fix` to every side, its edges excluded.
    if (q.x - _Fix < point.x && point.x < q.x + _Fix && q.y - _Fix < point.y && point.y < q.y + _Fix) return true;
  }
  return false;
}

bool Drawing::CheckLine() const { return _LineLength >= _MinLength; }

void Drawing::OnFrame() {
  if (!_Start || !_cam) return;
  const Vector2 pointer = engine::Input::PointerPosition();
  const Vector3 world = _cam->ScreenToWorldPoint({pointer.x, pointer.y, _z});
  if (!_Valid && engine::Input::PointerDown()) {
    if (CheckStartPoint(world)) {
      _Valid = true;
    } else {
      InitDrawing();
    }
  }
  if (_Valid && engine::Input::PointerHeld()) AddPoint(world);
  if (engine::Input::PointerUp()) {
    finish = CheckLine();
    if (!finish) InitDrawing();
  }
}

void Drawing::AddPoint(Vector3 point) {
  for (const Handle<GameObject>& marker : _StartPoints) marker->SetActive(false);
  ++_vertexCount;
  for (const Handle<engine::LineRenderer>& renderer : line) {
    renderer->positions.push_back(point);
    // Turned further for each renderer, so their order in `line` decides which copy each one
    // draws.
    point = QuarterTurn(point);
  }
  CalLineLength();
}

// The first segment, from the press to the next point, is never measured.
void Drawing::CalLineLength() {
  const std::vector<Vector3>& points = line.at(0)->positions;
  if (_vertexCount > 1 && _EndVertexIndex < _vertexCount - 2) {
    _LineLength += glm::distance(points[_vertexCount - 1], points[_vertexCount - 2]);
    ++_EndVertexIndex;
  }
  if (_LineLength > _MaxLength && _StartVertexIndex < _EndVertexIndex) FoldHead();
}

void Drawing::FoldHead() {
  const std::vector<Vector3>& points = line.at(0)->positions;
  // `_LineLength` stays the full length, and `_LengthOfHead` counts what was folded. With a
  // maximum of 10, a length of 12 and segments of 1.5, two segments are folded.
  while (_LengthOfHead < _LineLength - _MaxLength) {
    _LengthOfHead += glm::distance(points[_StartVertexIndex], points[_StartVertexIndex - 1]);
    for (const Handle<engine::LineRenderer>& renderer : line) {
      std::vector<Vector3>& positions = renderer->positions;
      // The old points are moved onto the new head and not erased, so the indices stay valid and
      // the line only looks shorter.
      std::fill(positions.begin(), positions.begin() + _StartVertexIndex, positions[_StartVertexIndex]);
    }
    if (++_StartVertexIndex >= _EndVertexIndex) break;
  }
}

}  // namespace vorda
