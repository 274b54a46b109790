/*
 * At the first frame, opens a panel by its name, or ties four toggles to static switches that
 * follow them from then on.
 */
#include "ui/widgets/effects/developer_aids.h"

#include "engine/object/global.h"
#include "engine/ui/widgets/toggle.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// Writes once at the start, as the listener runs only on later changes. It holds `switchOf` by
// reference, so the variable has to outlive the toggle's listeners, as a static does.
void Mirror(Handle<engine::Toggle> toggle, bool& switchOf) {
  const auto write = [&switchOf](bool isOn) { switchOf = isOn; };
  write(toggle->IsOn());
  toggle->onValueChanged.Add(write);
}

}  // namespace

void TESTUI_DEBUG::OnFirstFrame() { CBGameUIManager::Instance()->OpenWindow(PanelName); }

bool TestSoundCtrl::NormalAttack = engine::FirstValue<NormalAttack>(false);

bool TestSoundCtrl::SPAttack = engine::FirstValue<SPAttack>(false);

bool TestSoundCtrl::PassiveAttack = engine::FirstValue<PassiveAttack>(false);

bool TestSoundCtrl::Hit = engine::FirstValue<Hit>(false);

void TestSoundCtrl::OnFirstFrame() {
  Mirror(TNormalAttack, NormalAttack);
  Mirror(TSPAttack, SPAttack);
  Mirror(TPassiveAttack, PassiveAttack);
  Mirror(THit, Hit);
}

}  // namespace vorda
