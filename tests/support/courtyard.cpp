/*
 * Goes from a bare engine to the main hall in a fixed order: UI first, then the home base, then
 * the way in.
 */
#include "support/courtyard.h"

#include "home/hub/hon_jin_god.h"
#include "support/frames.h"
#include "support/panels.h"

namespace test {

bool EnterCourtyard() {
  StartUi();
  const engine::Handle<vorda::HonJinGod> god = vorda::HonJinGod::Instance();
  god->LoadInstance();
  const bool entered = god->GotoHonJin(vorda::HonJinTopology::honjin);
  StepSeconds(1);
  return entered;
}

}  // namespace test
