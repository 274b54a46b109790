#include "battle/numeric/hp.h"

#include <utility>

#include "battle/numeric/festra_context.h"
#include "battle/numeric/zion_context.h"
#include "engine/scene/frame.h"

namespace vorda {
namespace {

float Share(Fix64 part, Fix64 whole) { return whole == Fix64::Zero ? 0 : (part / whole).ToFloat(); }

}  // namespace

void HP::Init(Fix64 value) { current = max = value; }

void HP::SetMax(Fix64 value) { max = value; }

float HP::FillRate() const { return Share(current, max); }

void HP::SetWithContext(const ZionContext& ctx, Fix64 value) {
  current = Fix64::Min(value, max);
  if (current > Fix64::Zero) return;
  current = Fix64::Zero;
  if (!OnUnitDie.Empty()) ReportDeathAtEndOfFrame(ctx);
}

void HP::SetMax(Fix64 newMax, bool effectCur) {
  if (current <= Fix64::Zero || newMax == max) return;
  if (effectCur) current *= newMax / max;
  max = newMax;
  SetWithContext(ZionContext::Empty, current);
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
  this->max = max;
  current = value;
}

float MP::FillRate() const { return Share(current, max); }

void MP::SetMP(Fix64 value) {
  const Fix64 previous = std::exchange(current, Fix64::Clamp(value, Fix64::Zero, max));
  if (current != previous) OnMpChanged(current, previous);
}

void MP::SetMax(Fix64 value) {
  if (value <= Fix64::Zero || value == max) return;
  max = value;
  SetMP(current);
}

}  // namespace vorda
