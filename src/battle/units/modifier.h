// Buffs and debuffs: the content record, its pooled instances, and the battle's cache of them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/zaku.h"
#include "battle/content/particle_info.h"
#include "battle/engine/battle_component.h"
#include "battle/numeric/expression_value.h"
#include "battle/record/entity_id.h"
#include "battle/units/lorke_object_source.h"
#include "engine/object/asset.h"
#include "script/binding/lua_table.h"

namespace vorda {

class ModifierZion;
class MoveEvent;

/// How a second application on the same actor is treated: replaced, added beside, or stacked.
enum class ModifierAttribute { Single = 0, Multiple = 1, Stackable = 2 };

enum class ShieldType { None = 0, Physic = 1, Magic = 2, Other = 4 };

/// A buff or a debuff as content describes it. A battle never applies the record itself, but instances of it, which
/// the battle's cache makes and pools.
class Modifier : public engine::Asset {
 public:
  static constexpr std::string_view NONE_UNIT = "NONE";

  /// Compiles the shield condition, and the passive condition of a passive modifier.
  virtual void OnAfterDeserialize();
  /// Nothing is written back before the record is stored.
  virtual void OnBeforeSerialize() {}
  /// The engine's name for the hook of an asset whose fields are complete.
  void OnAfterLoad() override { OnAfterDeserialize(); }

  /// A copy with a numeric record of its own, registered and noted in the battle record.
  engine::Owned<Modifier> CreateInstance();
  /// An empty hook that sees every instance made; scripts may hook it.
  void InitModifierLuaDummy() {}
  /// Destroys the instance: its handles test false from now on.
  void DestroyInstance();
  void Retain() { ++refCount; }
  /// The last release gives the instance back to the cache.
  void Release();
  int RefCount() const { return refCount; }
  /// Runs its move events of that type, in the name of its caster.
  void CallSuchEvent(MoveEventType eventType);
  /// Clears what an application left, before it is handed out again.
  void ResetDatas();
  const EntityID& GetEntityID() const { return entityid; }
  bool IsInsance() const { return isInstanceCopy; }
  void SetIsInsance(bool value) { isInstanceCopy = value; }

  /// The definition's name, on instances too.
  const std::string& CachedName();
  void SetCachedName(std::string name) { _cachedName = std::move(name); }

  Fix64 level() const;
  Fix64 ShieldMax() const;
  Fix64 ShieldValue() const;
  Fix64 stackCount() const;
  const std::shared_ptr<ModifierZion>& GetModifierZion() const { return mzion; }
  /// The OR of `states`.
  int StateBits() const;

  /// Keys its instances' pool and their numeric records; a definition made without one has one of its own.
  EntityID entityid = EntityID::NewIdentity();
  /// 1 to 3 show on the health bar, one of each.
  int showType = 0;
  ModifierAttribute attribute = ModifierAttribute::Single;
  /// Seconds left; 0 or less never runs out.
  float duration = 0;
  bool passive = false;
  std::string strPassiveCondition = "1";
  bool isDebuff = false;
  bool isPurgable = false;
  ShieldType shieldType = ShieldType::None;
  std::string shieldConditionExpression = "1";
  bool isTeamBuff = false;
  bool retainAfterLeave = false;
  int stackMax = 1;
  /// Seconds between two thinks; 0 or less never thinks.
  float thinkInterval = 0;
  std::vector<std::shared_ptr<MoveEvent>> moveEvents;
  /// Its rows of attributes in the numeric tables; "NONE" for none.
  std::string modifierPropertyKey{NONE_UNIT};
  std::vector<ModifierState> states;
  bool overrideHitEffects = false;
  ParticleInfo statusParticle;
  bool isInstance = false;
  std::vector<std::string> modTags;
  /// What scripts keep beside the record.
  TRANSIENT LuaTable luaExtension;

  /// Made from the texts once loaded, and empty until then; copies share them.
  ExpressionValue passiveCondition;
  ExpressionValue shieldCondition;

  // What an application fills in.
  TRANSIENT float durationCurrent = 0;
  TRANSIENT float thinkIntervalCurrnet = 0;
  TRANSIENT LorkeObjectSource source;
  TRANSIENT bool isActive = false;
  TRANSIENT Handle<Zaku> casterZaku;
  TRANSIENT Handle<MoveInfo> moveInfo;
  TRANSIENT Handle<Zaku> receiverZaku;

 private:
  Fix64 Read(std::string_view key) const;

  TRANSIENT std::shared_ptr<ModifierZion> mzion;
  TRANSIENT int refCount = 0;
  TRANSIENT std::string _cachedName;
  TRANSIENT bool isInstanceCopy = false;
};

/// Released instances of the battle's modifiers, one stack per definition, handed out again.
class ModifierCacheManager : public IBattleComponent {
 public:
  ModifierCacheManager() = default;
  ModifierCacheManager(const ModifierCacheManager&) = delete;
  ~ModifierCacheManager() override;

  void Initialize() override {}
  void DoSomeUpdate(float) override {}
  /// Destroys every cached instance.
  void EndBattle() override;
  std::vector<Handle<Modifier>>& GetModifierStack(const std::string& id);
  /// A reset instance of `modifierTemplate`, cached or new; none without a template.
  Handle<Modifier> GetOrCreate(Handle<Modifier> modifierTemplate);
  /// Takes back an instance that nobody holds.
  void Recycle(Handle<Modifier> modifier);

 private:
  std::map<std::string, std::vector<Handle<Modifier>>> m_dicModifiers;
  /// Every instance made, which the cache owns until the battle ends.
  std::vector<engine::Owned<Modifier>> owned;
};

}  // namespace vorda
