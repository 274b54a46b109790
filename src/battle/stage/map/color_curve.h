// Small visual components of map scenes: a one-shot fade and move, and another set of block movement options.
#pragma once

#include "engine/anim/animation_curve.h"
#include "engine/object/math.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace vorda {

/// Fades a sprite and moves it between two local positions once, along two curves.
class ColorCurve : public engine::Component {
 public:
  AnimationCurve _alphacurves;
  AnimationCurve _positioncurves;
  Vector3 beginPos{0};
  Vector3 endPos{0};
  float totalTime = 1;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  TRANSIENT Color _MatColor;
  TRANSIENT Handle<engine::SpriteRenderer> _SR;
  TRANSIENT Handle<engine::Transform> _Trans;
  TRANSIENT float curTime = 0;
  TRANSIENT float percent = 0;
};

/// Another set of skill-block movement options, with their speed formula.
class SkillActionMoveCurves : public engine::Component {
 public:
  float GetSpeed(float cdis, float dis, float maxDs) const;

  AnimationCurve reduceModel;
  AnimationCurve startModel;
  int InitActionNum = 5;
  float GenerateDeltatime = 1.5f;
  float SkillCD = 0.1f;
  float startSpeed = 100;
};

}  // namespace vorda
