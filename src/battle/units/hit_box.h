// The rectangles of contact. A hit box can be struck; a hurt box strikes.
#pragma once

#include "engine/object/handle.h"
#include "engine/object/marks.h"
#include "engine/object/math.h"

namespace engine {
class Transform;
}

namespace vorda {

/// A hurt box strikes only hit boxes of its own type.
enum class HitBoxType { Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3, Type5 = 4, Type6 = 5 };

/// A rectangle that strikes, authored facing right and relative to its anchor.
class HurtBox {
 public:
  /// The type and the rectangle; no anchor.
  HurtBox Clone() const;

  HitBoxType type = HitBoxType::Type1;
  engine::Rect rect{0, 0, 1, 1};
  /// The placement that `rect` is relative to. The striker sets it before a test.
  TRANSIENT Handle<engine::Transform> parent;
};

/// A part of an actor's body that can be struck.
class HitBox {
 public:
  /// The type and the rectangle; no anchor, not hidden, no contact.
  HitBox Clone() const;

  HitBoxType type = HitBoxType::Type1;
  engine::Rect rect{0, 0, 1, 1};
  TRANSIENT Handle<engine::Transform> parent;
  /// 1 while it is the box of the last contact of a test.
  TRANSIENT int state = 0;
  /// A hidden box cannot be struck.
  TRANSIENT bool hide = false;
};

}  // namespace vorda
