/*
 * Enters and withdraws an actor as a target through FestraEngine, gated by m_gameStart: until
 * GameStart sets it, enabling and disabling change no registration.
 */
#include "battle/units/targetable.h"

#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"

namespace vorda {

void Targetable::SetCampSetting(CampEnum value) { camp = value; }

void Targetable::SetCampData(CampEnum asFirend, CampEnum asFoe, CampEnum camp) {
  AsFirend = asFirend;
  AsFoe = asFoe;
  SetCampSetting(camp);
}

void Targetable::GameStart() {
  m_gameStart = true;
  // Clears an earlier registration first, so that a camp since dropped from the masks does not
  // keep this unit.
  Unregister();
  Register();
}

engine::Routine Targetable::OnDisableCo() {
  co_await engine::EndOfFrame();
  OnDisable();
}

void Targetable::OnCreate() { zaku = GetComponent<Zaku>(); }

void Targetable::OnEnable() {
  if (m_gameStart) Register();
}

void Targetable::OnDisable() {
  if (m_gameStart) Unregister();
}

void Targetable::Register() { FestraEngine::RegisterTarget(this); }

void Targetable::Unregister() { FestraEngine::UnregisterTarget(this); }

}  // namespace vorda
