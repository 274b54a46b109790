#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The running components that want each repeating hook.
class HookLists {
 public:
  enum Hook { kFixedStep, kFrame, kLateFrame, kHookCount };

  static constexpr std::uint8_t Bit(Hook hook) { return static_cast<std::uint8_t>(1 << hook); }

  /// The component joins the lists before the next `Run`.
  void Enlist(Component& component);
  void Run(Hook hook);

 private:
  void AdmitNewcomers();

  std::vector<Handle<Component>> newcomers;
  std::array<std::vector<Handle<Component>>, kHookCount> lists;
};

}  // namespace engine
