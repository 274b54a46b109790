// What the tables reach above them.
#include "app/wiring.h"
#include "battle/actors/actor_ports.h"
#include "battle/numeric/modifier_attr.h"
#include "battle/numeric/modifier_unit.h"
#include "core/deployment/login_info.h"
#include "design/ports.h"
#include "features/growth/grow_road_mgr.h"
#include "features/guide/guide_manager.h"
#include "ui/badges/red_point_helper.h"

namespace vorda {
namespace {

// The lambdas capture nothing and ask the managers only when a port is called, so wiring needs
// none of them to be set up yet.
void WireFeatures(FeaturePorts& port) {
  // The port asks the opposite of what the guide answers: a step that is over is not pending,
  // hence the negation.
  port.isBigStepPending = [](int bigStepID) { return !GuideManager::IsBigStepOver(bigStepID); };
  port.soundWeight = [](int heroID, int dialogID, bool fromLottery) {
    return GrowRoadMgr::Instance()->GetSoundWeight(heroID, dialogID, fromLottery);
  };
  // Read anew at each call, so a server config that changes after the wiring is still seen.
  port.serverIp = [] { return LoginInfo::Instance().serverConfig.IP; };
  port.checkStoreRedPoint = [] {
    RedPointHelper::_().checkRedPoint(static_cast<int>(RedPointHelper::RedPointType::Store));
  };
}

// The weapon modifier and the two weapon texts must agree on the reserved ids: the attack stored
// under WEAPON_ATK is what weaponAttackText later formats.
void WireRules(RulesPorts& port) {
  using Reserved = ModifierAttr::Reserved;
  port.makeModifier = [] { return std::make_shared<ModifierUnit>(); };
  port.makeWeaponModifier = [](Fix64 attack, Fix64 attackSpeed) {
    // A new unit for each call, so the attributes added below never pile up on one made earlier.
    auto modifier = std::make_shared<ModifierUnit>();
    modifier->AddModAttr(Reserved::WEAPON_ATK, attack);
    modifier->AddModAttr(Reserved::WEAPON_ATK_SPEED, attackSpeed);
    return modifier;
  };
  port.weaponAttackText = [](const ModifierUnit& modifier) { return modifier.FormatAttrById(Reserved::WEAPON_ATK); };
  port.weaponAttackSpeedText = [](const ModifierUnit& modifier) {
    return modifier.FormatAttrById(Reserved::WEAPON_ATK_SPEED);
  };
  port.formatDesc = &ModifierAttr::FormatDesc;
}

}  // namespace

void WireTablePorts() {
  WireFeatures(engine::Global<FeaturePorts>());
  WireRules(engine::Global<RulesPorts>());
  FillActorPorts();
}

}  // namespace vorda
