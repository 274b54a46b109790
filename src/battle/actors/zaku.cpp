#include "battle/actors/zaku.h"

#include "battle/actors/hit_box_script.h"
#include "battle/actors/physics_script.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "engine/clock/timeline.h"
#include "engine/object/global.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace vorda {

namespace {
// TODO(FestraEngine): its class-wide entity_index, which this counter stands for until it exists.
struct EntityIndexCounter {
  int next = 0;
};

bool HasState(int states, ModifierState state) { return (states & static_cast<int>(state)) != 0; }
}  // namespace

Zaku::Zaku() = default;
Zaku::~Zaku() = default;

bool Zaku::isRooted() const { return HasState(modifierState, ModifierState::Rooted); }

bool Zaku::isSilented() const { return HasState(modifierState, ModifierState::Silented); }

bool Zaku::canMove(const Vector3&) const {
  return currentSubState != SubStates::Stunned && (!currentMove || currentMove->isLocoCancelable);
}

void Zaku::LocoCancel() {
  if (currentMove && currentMove->isLocoCancelable) killCurrentMove();
}

void Zaku::killCurrentMove() {
  if (!currentMove) return;
  const Handle<MoveInfo> move = currentMove;
  if (move->isAnimSpeedScaled && clock) clock->SetLocalTimeScale(clock->LocalTimeScale() / move->animSpeedScale);
  // TODO(MoveEvent): raise OnMoveEnd on the actor, with the actor as caster and the ending move.
  ZionContext zctx;
  zctx.evnt = Zion::EventType::ON_MOVE_END;
  zctx.caster = unitRecord.get();
  zctx.move = move->GetMoveZion().get();
  Zion::ApplyRule(zctx);
  move->Release();
  currentMove = nullptr;
  if (isDummy) return;
  if (hitBoxScript) hitBoxScript->HideHitBoxes(false, true);
  if (const Handle<PhysicsScript> body = physics()) body->KillCurrentMove();
}

void Zaku::CreateClock() {
  clock = engine::MakeOwned<Clock>();
  clock->SetParent(Clock::Named("root"));
  timeline = GetGameObject()->GetOrAddComponent<engine::Timeline>();
  timeline->Follow(clock);
}

void Zaku::InitLocalTimeStack() {
  localRelativeTimeStack = TimeScaledStack();
  localTimeStack = TimeScaledStack();
  localRelativeTimeStack.OnSetTimeScale = Bind(this, [this](float scale) {
    if (clock) clock->SetLocalTimeScale(scale);
  });
  localRelativeTimeStack.OnResetTimeScale = Bind(this, [this] {
    if (clock) clock->SetLocalTimeScale(1);
  });
  localTimeStack.OnSetTimeScale = Bind(this, [this](float scale) {
    if (!clock) return;
    clock->SetParent(Clock::Named("indie"));
    clock->SetLocalTimeScale(scale);
  });
  localTimeStack.OnResetTimeScale = Bind(this, [this] {
    if (!clock) return;
    clock->SetParent(Clock::Named("root"));
    clock->SetLocalTimeScale(1);
  });
}

int Zaku::CreateRelativeLocalTimeScale(float scale, float duration) {
  return localRelativeTimeStack.Push(TimeScaleData(scale, duration));
}

int Zaku::GetEntityIndex(bool canInit) {
  if (m_EntityIndex == -1 && canInit) {
    m_EntityIndex = engine::Global<EntityIndexCounter>().next++;
  }
  return m_EntityIndex;
}

void Zaku::AddCombosStatstic(int combo, SkillInput d) {
  if (d == SkillInput::SP) {
    ++combosStatstic[3];
  } else if (combo >= 1 && combo <= 3) {
    ++combosStatstic[combo - 1];
  }
}

Vector3 Zaku::CalculateOffset(const Vector3& offset) const {
  return {offset.x * static_cast<float>(mirror), offset.y, offset.z};
}

Vector3 Zaku::RealPosition() const {
  return character ? character->GetTransform()->Position() : GetTransform()->Position();
}

Handle<PhysicsScript> Zaku::physics() {
  if (!_phyRef) _phyRef = GetComponent<PhysicsScript>();
  return _phyRef;
}

}  // namespace vorda
