#include "ui/widgets/effects/developer_aids.h"

#include "engine/object/global.h"
#include "engine/ui/widgets/toggle.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using Switches = TestSoundCtrl::Switches;

void Mirror(Handle<engine::Toggle> toggle, bool Switches::*field) {
  const auto write = [field](bool isOn) { engine::Global<Switches>().*field = isOn; };
  write(toggle->IsOn());
  toggle->onValueChanged.Add(write);
}

}  // namespace

void TESTUI_DEBUG::OnFirstFrame() { CBGameUIManager::Instance()->OpenWindow(PanelName); }

Switches TestSoundCtrl::Current() { return engine::Global<Switches>(); }

void TestSoundCtrl::OnFirstFrame() {
  Mirror(TNormalAttack, &Switches::NormalAttack);
  Mirror(TSPAttack, &Switches::SPAttack);
  Mirror(TPassiveAttack, &Switches::PassiveAttack);
  Mirror(THit, &Switches::Hit);
}

}  // namespace vorda
