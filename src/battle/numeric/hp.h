#pragma once

#include "core/math/fix64.h"
#include "engine/object/signal.h"

namespace vorda {

class FestraContext;
struct ZionContext;

/// A unit's hit points. At zero the unit is dead.
class HP : public engine::Object {
 public:
  /// Full at that maximum.
  void Init(Fix64 value);

  Fix64 CurrentHP() const { return _CurrentHp; }
  Fix64 Max() const { return max; }
  /// Stores the maximum as it is: no test, no clamp of the current HP, also for a dead unit.
  void SetMax(Fix64 value);
  /// For a bar; 0 without a maximum.
  float FillRate() const;

  /// Clamps `value` to 0 and the maximum. `ctx` is what the listeners learn about a death.
  void SetWithContext(const ZionContext& ctx, Fix64 value);
  /// With `effectCur`, the current HP keeps its share of the maximum. A dead unit's maximum stays.
  void SetMax(Fix64 newMax, bool effectCur);

  /// Raised at the end of the frame in which the HP reached zero, and then emptied, so a death is reported once.
  Signal<const FestraContext&> OnUnitDie;

 private:
  void ReportDeathAtEndOfFrame(const ZionContext& ctx);

  Fix64 _CurrentHp;
  Fix64 max;
};

/// The energy that a special skill spends.
class MP {
 public:
  void Init(Fix64 max, Fix64 value);

  Fix64 CurrentMp() const { return _CurrentMp; }
  Fix64 Max() const { return _Max; }
  /// For a bar; 0 without a maximum.
  float FillRate() const;

  /// Clamps `value` to 0 and the maximum.
  void SetMP(Fix64 value);
  /// Never scales the current MP. A maximum of zero or less is ignored.
  void SetMax(Fix64 value);

  /// Is given the stored MP, which a listener may overwrite, and the previous one.
  Signal<Fix64&, Fix64> OnMpChanged;

 private:
  Fix64 _CurrentMp;
  Fix64 _Max;
};

}  // namespace vorda
