/*
 * Posts input events one at a time and steps a frame after each, so that a press and its release
 * never fall into the same frame.
 */
#include "support/fingers.h"

#include "support/frames.h"

namespace test {
namespace {

using engine::PointerEvent;
using engine::Vector2;

void Feed(engine::InputEvent event) {
  engine::Input::Post(std::move(event));
  StepFrames();
}

}  // namespace

void Press(Vector2 position) { Feed(PointerEvent{PointerEvent::Type::Down, position}); }
void MoveTo(Vector2 position) { Feed(PointerEvent{PointerEvent::Type::Move, position}); }
void Release(Vector2 position) { Feed(PointerEvent{PointerEvent::Type::Up, position}); }

void Tap(Vector2 position) {
  Press(position);
  Release(position);
}

void Drag(Vector2 from, Vector2 to, int frames) {
  Press(from);
  // Counting from 1 puts the first of 10 moves a tenth of the way along and the last exactly on
  // `to`. With no frames, only the press and release remain.
  for (int frame = 1; frame <= frames; ++frame) MoveTo(engine::Lerp(from, to, static_cast<float>(frame) / frames));
  Release(to);
}

void HitKey(engine::Key key) {
  Feed(engine::KeyEvent{key, true});
  Feed(engine::KeyEvent{key, false});
}

}  // namespace test
