#include "battle/units/targetable.h"

namespace vorda {

void Targetable::SetCampSetting(CampEnum value) { camp = value; }

void Targetable::SetCampData(CampEnum asFirend, CampEnum asFoe, CampEnum camp) {
  AsFirend = asFirend;
  AsFoe = asFoe;
  SetCampSetting(camp);
}

void Targetable::GameStart() {
  m_gameStart = true;
  Unregister();
  Register();
}

engine::Routine Targetable::OnDisableCo() {
  co_await engine::EndOfFrame();
  OnDisable();
}

void Targetable::OnCreate() {
  // TODO(Zaku): take the actor of this object as `zaku`.
}

void Targetable::OnEnable() {
  if (m_gameStart) Register();
}

void Targetable::OnDisable() {
  if (m_gameStart) Unregister();
}

void Targetable::Register() {
  // TODO(FestraEngine): RegisterTarget(this), which enters it in the Target of each camp.
}

void Targetable::Unregister() {
  // TODO(FestraEngine): UnregisterTarget(this).
}

}  // namespace vorda
