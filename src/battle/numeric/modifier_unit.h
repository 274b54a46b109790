#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/numeric/zion_unit.h"

namespace vorda {

/// A list of changes to attributes. An id may occur more than once, and then counts each time.
class ModifierUnitConf : public IZWrapper {
 public:
  struct Attr {
    /// A row of "ModAttr".
    int id = 0;
    ExpressionValue value;
  };

  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  std::vector<Attr> attrs;
};

/// What one applied modifier, one weapon or one heroine's growth does to the attributes of a unit.
///
/// Nothing is computed when it is applied. Each look-up evaluates its values afresh, in the context of the application.
class ModifierUnit : public IZWrapper {
 public:
  /// How a modifier unit's name is made of two parts.
  static constexpr std::string_view MODIFIER_UNIT_NAME = "{0}&{1}";
  /// The list of each key of "Modifiers", which every unit made for the key shares.
  static TextMap<std::shared_ptr<ModifierUnitConf>> modifierDictionay;

  /// With an empty list of its own.
  ModifierUnit();
  /// Shares `conf`: changing the one's list changes the other's.
  explicit ModifierUnit(std::shared_ptr<ModifierUnitConf> conf);

  /// Appends a row of "Modifiers" to the list of its key.
  static void AddFixedIterative(const CSVInfo& content, int index);
  /// Gives `mzion` a new unit with the list of `key`, or none when "Modifiers" lacks that key.
  static void CreateNewUnitForModifier(std::string_view key, Unit* caster, const MoveZion* move, Unit* receiver,
                                       ModifierZion& mzion);

  /// Passes `originValue` through the tiers up to `tierMax`, less its value after `tierMin`. The modifiers that count
  /// are those of `ownerUnit`; without one, as for the value of a hit, they are those of the context's caster and
  /// receiver. Their values are evaluated without diagnostics, whatever `debugMode` asks.
  static Fix64 AccumulateFor(const ZionContext& zctx, std::string_view contextKeyName, const Unit* ownerUnit,
                             Fix64 originValue, int tierMin, int tierMax, bool noLimiter, bool debugMode);

  const std::vector<ModifierUnitConf::Attr>& attrs() const { return innerConf->attrs; }
  int Count() const { return static_cast<int>(attrs().size()); }
  void AddModAttr(int modattr, Fix64 value);
  void Clear();

  /// The first value with that id as the player reads it; "0" when there is none.
  std::string FormatAttrById(int attr) const;
  std::string FormatAttrByIndex(int index) const;

  /// The unit that it was last added to, until it is removed.
  Unit* Owner() const { return owner; }
  /// The context of the application, in which its values are evaluated. Members that are gone read as absent.
  ZionContext CreationContext() const;
  void SetCreationContext(const ZionContext& context);

  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  int stack = 1;
  /// The GUID of the move that applied the modifier.
  std::optional<std::string> moveEntityId;

 private:
  friend class Unit;

  std::shared_ptr<ModifierUnitConf> innerConf;
  Unit* owner = nullptr;
  /// The creation context, each member weak, since each may hold this unit.
  struct HeldContext {
    Zion::EventType evnt = Zion::EventType::CONSTANT;
    std::weak_ptr<ZionUnit> caster, receiver, target, self, move, hit, mzion, local;
  };
  HeldContext creationContext;
};

using ModifierUnits = std::vector<std::shared_ptr<ModifierUnit>>;

}  // namespace vorda
