/*
 * Plays a one-shot fade and move on a sprite's object by reading both curves at the elapsed share
 * of totalTime, and works out a block speed from two other curves.
 */
#include "battle/stage/map/color_curve.h"

#include "engine/object/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace vorda {

void ColorCurve::OnFirstFrame() {
  _Trans = GetTransform();
  _SR = GetComponent<engine::SpriteRenderer>();
  if (_SR) _MatColor = _SR->color;
  _Trans->SetLocalPosition(beginPos);
}

void ColorCurve::OnFrame() {
  curTime += engine::Time::Delta();
  // It stops at the last frame within its time, without snapping to the curves' ends.
  if (curTime > totalTime) return;
  percent = curTime / totalTime;
  if (_SR) _SR->color = _MatColor.WithAlpha(_alphacurves.Evaluate(percent));
  _Trans->SetLocalPosition(beginPos + (endPos - beginPos) * _positioncurves.Evaluate(percent));
}

// reduceModel is read at 1 - cdis / dis: with cdis 4 and dis 10 at 0.6, and at 1 once cdis is 0.
float SkillActionMoveCurves::GetSpeed(float cdis, float dis, float maxDs) const {
  return startSpeed * startModel.Evaluate(dis / maxDs) * reduceModel.Evaluate(1 - cdis / dis);
}

}  // namespace vorda
