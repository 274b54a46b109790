/*
 * Makes battle instances of modifier records, runs their events and pools them by definition.
 * GetOrCreate hands out a reset instance, holders count themselves with Retain and Release, and
 * the last release sends it back to its stack. The cache owns the instances throughout; stacks and
 * callers hold plain handles. Ending the battle destroys the pooled instances and then drops
 * ownership of them all.
 */
#include "battle/units/modifier.h"

#include "battle/engine/festra_engine.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/record/festra_core_env.h"
#include "battle/record/registration_events.h"
#include "battle/units/move_event.h"
#include "engine/object/serializer.h"
#include "engine/scene/game_object.h"

namespace vorda {

// A text that does not compile ends the compiling there: what is not compiled keeps its value.
void Modifier::OnAfterDeserialize() {
  try {
    shieldCondition = ExpressionValue(shieldConditionExpression);
    if (passive) passiveCondition = ExpressionValue(strPassiveCondition);
  } catch (const std::exception&) {
  }
}

ModifierZion::ModifierZion(Handle<Modifier> m) : ModifierZion(m->entityid.GUID_STR(), m->stackMax) { modifier = m; }

engine::Owned<Modifier> Modifier::CreateInstance() {
  engine::Owned<Modifier> copy = engine::CopyAsset(Handle<Modifier>(this));
  copy->SetName(CachedName());
  copy->SetCachedName(CachedName());
  // Replaces the numeric record, so that the instance's values are its own and not shared with the
  // definition.
  copy->mzion = std::make_shared<ModifierZion>(Handle<Modifier>(copy.get()));
  copy->InitModifierLuaDummy();
  // Without a current environment the instance is still made, but is neither registered nor
  // recorded.
  if (const Handle<FestraCoreEnv> env = FestraCoreEnv::Current()) {
    copy->mzion->Register(env);
    env->Record(CoreEventRegisterModifier::CreateEvent(copy->mzion));
  }
  return copy;
}

void Modifier::DestroyInstance() { MarkDead(); }

void Modifier::Release() {
  // The count drops before the hand-back, since Recycle refuses an instance with a count of 1 or
  // more.
  if (--refCount <= 0) FestraEngine::RecycleModifier(this);
}

void Modifier::CallSuchEvent(MoveEventType eventType) {
  for (const std::shared_ptr<MoveEvent>& event : moveEvents) {
    if (!event || event->moveEventType != eventType || !casterZaku) continue;
    // Built anew for each event, so nothing an event leaves in the context reaches the next one.
    FestraContext ctx;
    ctx.SetCaster(casterZaku);
    ctx.move = moveInfo;
    ctx.modifier = this;
    ctx.SetReceiver(receiverZaku);
    event->Act(*casterZaku, moveInfo, ctx);
  }
}

// The numeric record and the reference count are not touched, so a reused instance keeps the
// record it was made with.
void Modifier::ResetDatas() {
  durationCurrent = 0;
  thinkIntervalCurrnet = 0;
  isActive = false;
  casterZaku = nullptr;
  moveInfo = nullptr;
  receiverZaku = nullptr;
  for (const std::shared_ptr<MoveEvent>& event : moveEvents) {
    if (!event) continue;
    event->handler = {};
    event->ResetData();
  }
}

const std::string& Modifier::CachedName() {
  if (_cachedName.empty()) _cachedName = Name();
  return _cachedName;
}

Fix64 Modifier::Read(std::string_view key) const {
  // A definition that was never instanced has no numeric record and reads as 0.
  return mzion ? mzion->LookupWithContext(ZionContext::Empty, key) : Fix64::Zero;
}

Fix64 Modifier::level() const { return Read("mod_level"); }
Fix64 Modifier::ShieldMax() const { return Read("mod_shield_max"); }
Fix64 Modifier::ShieldValue() const { return Read("mod_shield"); }
Fix64 Modifier::stackCount() const { return Read("mod_stack"); }

int Modifier::StateBits() const {
  int bits = 0;
  for (ModifierState state : states) bits |= static_cast<int>(state);
  return bits;
}

ModifierCacheManager::~ModifierCacheManager() = default;

std::vector<Handle<Modifier>>& ModifierCacheManager::GetModifierStack(const std::string& id) {
  return m_dicModifiers[id];
}

Handle<Modifier> ModifierCacheManager::GetOrCreate(Handle<Modifier> modifierTemplate) {
  if (!modifierTemplate) return nullptr;
  // The reference stays valid if other stacks are added meanwhile, as a std::map does not move its
  // elements.
  std::vector<Handle<Modifier>>& stack = GetModifierStack(modifierTemplate->GetEntityID().GUID_STR());
  Handle<Modifier> instance;
  if (stack.empty()) {
    engine::Owned<Modifier> made = modifierTemplate->CreateInstance();
    made->SetIsInsance(true);
    // The handle is taken before ownership moves into the list below.
    instance = made;
    owned.push_back(std::move(made));
  } else {
    instance = stack.back();
    stack.pop_back();
  }
  // New instances are reset too, as they were copied from the definition along with its fields.
  instance->ResetDatas();
  return instance;
}

void ModifierCacheManager::Recycle(Handle<Modifier> modifier) {
  // Definitions and instances still held must stay out of the pool, or one object could serve two
  // applications.
  if (!modifier || !modifier->IsInsance() || modifier->RefCount() >= 1) return;
  modifier->ResetDatas();
  GetModifierStack(modifier->GetEntityID().GUID_STR()).push_back(modifier);
}

void ModifierCacheManager::EndBattle() {
  for (auto& [id, stack] : m_dicModifiers) {
    for (const Handle<Modifier>& instance : stack) {
      if (!instance) continue;
      instance->ResetDatas();
      instance->DestroyInstance();
    }
    stack.clear();
  }
  m_dicModifiers.clear();
  // Instances still in use are in no stack, so they are released here.
  owned.clear();
}

}  // namespace vorda
