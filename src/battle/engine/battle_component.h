// What the engine asks of each of its per-battle managers.
#pragma once

namespace vorda {

/// Set up once the battle's objects exist, stepped while it runs, and ended with it, in this order.
class IBattleComponent {
 public:
  virtual ~IBattleComponent() = default;

  virtual void Initialize() = 0;
  virtual void DoSomeUpdate(float deltaTime) = 0;
  virtual void EndBattle() = 0;
};

}  // namespace vorda
