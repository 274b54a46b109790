#include "battle/numeric/hp.h"

#include <utility>

#include "battle/numeric/festra_context.h"
#include "battle/numeric/zion_context.h"
#include "engine/scene/frame.h"

namespace vorda {
namespace {

/// Empty without a maximum, as a new unit's bars are, where dividing by it would fail in every frame that draws them.
float Share(Fix64 part, Fix64 whole) { return whole == Fix64::Zero ? 0 : (part / whole).ToFloat(); }

}  // namespace

void HP::Init(Fix64 value) { _CurrentHp = max = value; }

void HP::SetMax(Fix64 value) { max = value; }

float HP::FillRate() const { return Share(_CurrentHp, max); }

void HP::SetWithContext(const ZionContext& ctx, Fix64 value) {
  _CurrentHp = Fix64::Min(value, max);
  if (_CurrentHp > Fix64::Zero) return;
  _CurrentHp = Fix64::Zero;
  if (!OnUnitDie.Empty()) ReportDeathAtEndOfFrame(ctx);
}

void HP::SetMax(Fix64 newMax, bool effectCur) {
  if (_CurrentHp <= Fix64::Zero || newMax == max) return;
  if (effectCur) _CurrentHp *= newMax / max;
  max = newMax;
  SetWithContext(ZionContext::Empty, _CurrentHp);
}

void HP::ReportDeathAtEndOfFrame(const ZionContext& ctx) {
  FestraContext context;
  context.FromZionContext(ctx);
  // Every lethal write in the frame asks; the first report empties the listeners, so the death is told once.
  engine::Frame::AtEnd(Bind(this, [this, context] {
    if (OnUnitDie.Empty()) return;
    OnUnitDie(context);
    OnUnitDie.Clear();
  }));
}

void MP::Init(Fix64 max, Fix64 value) {
  _Max = max;
  _CurrentMp = value;
}

float MP::FillRate() const { return Share(_CurrentMp, _Max); }

void MP::SetMP(Fix64 value) {
  const Fix64 previous = std::exchange(_CurrentMp, Fix64::Clamp(value, Fix64::Zero, _Max));
  if (_CurrentMp != previous) OnMpChanged(_CurrentMp, previous);
}

void MP::SetMax(Fix64 value) {
  if (value <= Fix64::Zero || value == _Max) return;
  _Max = value;
  SetMP(_CurrentMp);
}

}  // namespace vorda
