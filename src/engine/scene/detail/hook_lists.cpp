#include "engine/scene/detail/hook_lists.h"

namespace engine {

void HookLists::Enlist(Component& component) { newcomers.push_back(&component); }

void HookLists::Run(Hook hook) {
  static constexpr void (Component::*kMethods[])() = {&Component::OnFixedStep, &Component::OnFrame,
                                                      &Component::OnLateFrame};
  AdmitNewcomers();
  // Hooks never change a list: they only add newcomers, and those that stop running are dropped here.
  std::vector<Handle<Component>>& list = lists[hook];
  auto kept = list.begin();
  for (const Handle<Component> handle : list) {
    Component* component = handle.Get();
    if (!component) continue;
    if (component->isRunning) component->Run(kMethods[hook]);
    if (component->isRunning && !(component->unusedHooks & Bit(hook))) {
      *kept++ = handle;
    } else {
      component->listedHooks &= ~Bit(hook);
    }
  }
  list.erase(kept, list.end());
}

void HookLists::AdmitNewcomers() {
  // By index: a first-frame hook may enable more components.
  for (std::size_t i = 0; i < newcomers.size(); ++i) {
    Component* component = newcomers[i].Get();
    if (!component || !component->isRunning) continue;
    if (!std::exchange(component->hadFirstFrame, true)) component->Run(&Component::OnFirstFrame);
    for (const Hook hook : {kFixedStep, kFrame, kLateFrame}) {
      if ((component->listedHooks | component->unusedHooks) & Bit(hook)) continue;
      component->listedHooks |= Bit(hook);
      lists[hook].push_back(component);
    }
  }
  newcomers.clear();
}

}  // namespace engine
