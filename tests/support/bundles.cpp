/*
 * Runs the manager's asynchronous start as a routine and steps frames until it is over.
 */
#include "support/bundles.h"

#include <gtest/gtest.h>

#include "support/frames.h"

namespace test {

engine::Handle<vorda::AssetBundleManager> StartBundles() {
  const auto manager = vorda::AssetBundleManager::Instance();
  const engine::RoutineHandle init = manager->StartRoutine(manager->InitAsync());
  // The routine can end without success, so Inited is asked as well. A failure is recorded, but
  // the manager is still returned.
  EXPECT_TRUE(StepUntil([init] { return !init; }) && manager->Inited()) << "The bundle manifest did not load.";
  return manager;
}

}  // namespace test
