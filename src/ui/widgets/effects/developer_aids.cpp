#include "ui/widgets/effects/developer_aids.h"

#include "engine/object/global.h"
#include "engine/ui/widgets/toggle.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

struct Switches {
  bool NormalAttack = false;
  bool SPAttack = false;
  bool PassiveAttack = false;
  bool Hit = false;
};

void Mirror(Handle<engine::Toggle> toggle, bool& (*switchOf)()) {
  const auto write = [switchOf](bool isOn) { switchOf() = isOn; };
  write(toggle->IsOn());
  toggle->onValueChanged.Add(write);
}

}  // namespace

void TESTUI_DEBUG::OnFirstFrame() { CBGameUIManager::Instance()->OpenWindow(PanelName); }

bool& TestSoundCtrl::NormalAttack() { return engine::Global<Switches>().NormalAttack; }

bool& TestSoundCtrl::SPAttack() { return engine::Global<Switches>().SPAttack; }

bool& TestSoundCtrl::PassiveAttack() { return engine::Global<Switches>().PassiveAttack; }

bool& TestSoundCtrl::Hit() { return engine::Global<Switches>().Hit; }

void TestSoundCtrl::OnFirstFrame() {
  Mirror(TNormalAttack, &NormalAttack);
  Mirror(TSPAttack, &SPAttack);
  Mirror(TPassiveAttack, &PassiveAttack);
  Mirror(THit, &Hit);
}

}  // namespace vorda
