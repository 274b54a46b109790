// Real input events, each followed by the frames that take it in. Positions are screen points.
#pragma once

#include "engine/input/input.h"

namespace test {

void Press(engine::Vector2 position);
void MoveTo(engine::Vector2 position);
void Release(engine::Vector2 position);

void Tap(engine::Vector2 position);
/// Presses, moves in a straight line over that many frames, and releases.
void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 10);

void HitKey(engine::Key key);

}  // namespace test
