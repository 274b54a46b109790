// The small effects that chibis show over their heads.
#pragma once

#include "design/framework/table/singleton_config.h"
#include "engine/object/math.h"

namespace vorda {

/// One effect, by id and by name.
class MotionConfig : public SingletonConfigKey2<int, std::string, MotionConfig> {
 public:
  COLUMN int id = 0;
  COLUMN std::string name;
  /// Its template.
  COLUMN std::string res;
  /// From the bone "headtop": in hundredths of a unit over a chibi of the home base, in units over the experience
  /// pool's stage.
  Vector3 offset{0};
  // Milliseconds shown, and of rest after it.
  int during = 0;
  int rocktime = 0;
  /// Counts in the length of a play, though it does not repeat the effect.
  int times = 0;
  int isflip = 0;

 private:
  void InitInstance() override;
};

/// One of the effects of a group, with its chance band against a draw of 0 to 99, both ends excluded, and how often it
/// is shown.
class MotionGroupConfig : public SingletonConfigMultiKey2<int, std::string, MotionGroupConfig> {
 public:
  COLUMN int id = 0;
  COLUMN std::string name;
  /// The `MotionConfig` name.
  COLUMN std::string res;
  Vector2 percent{0};
  int times = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
