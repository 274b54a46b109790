#include "engine/object/global.h"

#include <vector>

#include "engine/object/object.h"

namespace engine {
namespace {

constinit std::vector<void (*)()> shutDowns;
constinit std::vector<void (*)()> destructors;
constinit std::vector<void (*)()> restores;

void DestroyAll() {
  // Either step may use a global that is already gone; that makes it anew, and the loop meets it again.
  for (FreeRetiredObjects(); !shutDowns.empty() || !destructors.empty(); FreeRetiredObjects()) {
    auto& steps = shutDowns.empty() ? destructors : shutDowns;
    const auto step = steps.back();
    steps.pop_back();
    step();
  }
}

}  // namespace

void detail::AddGlobal(void (*destroy)()) { destructors.push_back(destroy); }

void detail::AddRestore(void (*restore)()) { restores.push_back(restore); }

void BeforeReset(void (*shutDown)()) { shutDowns.push_back(shutDown); }

void ResetGlobals() {
  DestroyAll();
  for (const auto restore : restores) restore();
  // What the values let go of may have made a global.
  DestroyAll();
}

}  // namespace engine
