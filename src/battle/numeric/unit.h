#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/numeric/hp.h"
#include "battle/numeric/modifier_unit.h"
#include "battle/numeric/zion_unit.h"

namespace vorda {

class Modifier;
class Zaku;

/// The numeric record of a fighter, or of a card on a screen. Each attribute is that of its level's row of "Unit", plus
/// that of its rank's row of "Ranking", passed through its own modifiers and those of its environment.
///
/// A card or a monster is prepared once, and every actor that plays it gets a copy.
class Unit : public ZionUnit {
 public:
  /// Supplies the modifiers that a unit has without carrying them: its heroine's equipment and growth.
  class EnvModifierProxy {
   public:
    virtual ~EnvModifierProxy() = default;
    virtual const ModifierUnits& GetModifiers() const = 0;
  };

  /// A fixed list, as a replay finds it in the record.
  class MockProxy : public EnvModifierProxy {
   public:
    explicit MockProxy(ModifierUnits mus);
    const ModifierUnits& GetModifiers() const override;

   private:
    ModifierUnits mus;
  };

  /// Seconds of its actor's time between two `ON_UNIT_THINK`.
  static constexpr float THINK_INTERVAL = 0.1f;

  /// To be decoded into.
  Unit();
  /// A row that the tables lack is no error: the unit lacks those values.
  Unit(int cmid, int level, int rank, std::shared_ptr<EnvModifierProxy> proxy = {});
  /// Shares the attributes of `u` and starts with its modifiers, at full HP.
  Unit(const Unit& u, Handle<Zaku> zaku);
  Unit(const Unit&) = delete;
  ~Unit() override;

  std::shared_ptr<Unit> InstantiateForZaku(Handle<Zaku> zaku) const;
  void Register(Handle<FestraCoreEnv> env) override;

  Handle<Zaku> GetZaku() const { return _zaku; }
  int Level() const { return level; }
  int Rank() const { return rank; }

  /// Full HP and no MP.
  void InitHpMp();
  /// Follows a change of "hp_max" or "mp_max". With `effectCur` the HP keeps its share.
  void RenewHpMpMax(bool effectCur);
  /// Drops the listeners of `hp` and `mp`.
  void ClearEvent();

  void AddModifier(std::shared_ptr<ModifierUnit> mu);
  /// False when the unit does not carry it.
  bool RemoveModifier(std::shared_ptr<ModifierUnit> mu);

  /// The attributes that a rank raises, in the order of the table.
  static std::vector<std::string> QueryValidAdditives(int cid, int rank);

  /// Called in each fixed step, with its actor's time.
  void DoSomeUpdate(float targetDeltaTime);

  /// Decides with one draw whether `zctx.hit` misses, is critical or is plain, and then lets shields absorb it.
  static void CalculateRealDamage(const FestraCoreContext& core, const ZionContext& zctx);
  /// Applies `ON_SHIELD_ABSORB` for each shield of the receiver whose condition holds, the newest first.
  static void FixDamageWithShield(const ZionContext& zctx);
  /// The shields on its actor, the oldest first, in a list of the unit's own that the next call fills again.
  const std::vector<Handle<Modifier>>& GetShieldModifiers();

  Fix64 LookupSpecial(std::string_view key) const override;
  /// Only "hp" and "mp" can be written, and a dead unit's "hp" cannot.
  void SetSpecial(const ZionContext& zctx, std::string_view key, Fix64 value) override;
  Fix64 QueryAdditive(std::string_view key, bool debugMode = false) const override;
  Fix64 QueryModification(const ZionContext& zctx, std::string_view key, Fix64 originValue, int tierMin, int tierMax,
                          bool noLimiter, bool debugMode) const override;
  Fix64 QueryFunction(std::string_view func, std::string_view parameter) const override;

  /// What only the actor knows, and 0 without one. Every answer is noted in the battle record.
  Fix64 LookupSpecialClientData(std::string_view key) const;
  Fix64 QueryFuncClientData(std::string_view func, std::string_view parameter) const;

  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  /// In the order of their application.
  ModifierUnits localModifiers;
  HP hp;
  MP mp;
  std::shared_ptr<EnvModifierProxy> envModProxy;
  /// The card or monster whose rows the unit was made of.
  int CardOrMonsterId = 0;

 private:
  std::shared_ptr<const Attributes> additives = std::make_shared<Attributes>();
  Handle<Zaku> _zaku;
  std::vector<Handle<Modifier>> _shieldModifiers;
  int rank = 0;
  int level = 0;
  float thinkTimer = 0;
};

}  // namespace vorda
