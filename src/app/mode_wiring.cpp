// What the modes reach above them.
#include "app/wiring.h"
#include "features/ports.h"
#include "startup/login/account_logic.h"

namespace vorda {

void WireModePorts() {
  engine::Global<ModePorts>().bindAccount = [] { AccountLogic::Instance()->BindingAccount(); };
}

}  // namespace vorda
