#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/numeric/expression_value.h"
#include "battle/numeric/zion_context.h"
#include "core/containers/name_map.h"
#include "core/packet/iz_wrapper.h"
#include "design/framework/table/csv_info_indexer.h"
#include "engine/object/handle.h"

namespace vorda {

class FestraCoreEnv;

/// Which tiers of modifiers a look-up applies.
struct TierRange {
  /// The value after this tier is taken off the result; -1 for none.
  int tierMin = -1;
  int tierMax = std::numeric_limits<int>::max();
  bool noLimiter = false;
};

/// The numeric record of anything that takes part in a battle computation: a fighter, a move, a hit, a modifier.
///
/// An attribute is a cell of the record's table row, or else a special value that the record computes. An additive is
/// added to that, and the sum passes through the modifiers. Look-ups can write to the battle record, so their number
/// and order matter: never cache one.
///
/// A record that takes part in a battle is held by `std::shared_ptr`.
class ZionUnit : public IZWrapper, public std::enable_shared_from_this<ZionUnit> {
 public:
  enum class AttrType { All, Basic, Bonus };
  using Attributes = NameMap<ExpressionValue>;

  /// Empties `map` and fills it with the number and formula cells of a row; -1 is no row.
  UNREFLECTED static void LoadData(Attributes& map, const CSVInfo& table, int row);
  /// The attributes of a row of one of the numeric tables, as `LoadData` reads them. Those of a row of numbers are
  /// read once and shared by every record of the row, since no record writes its table's attributes; a formula keeps
  /// the values of its names from one evaluation to the next, so a row with one is read afresh for each record.
  UNREFLECTED static std::shared_ptr<const Attributes> RowAttributes(const CSVInfo& table, int row);

  /// The GUID of the content that the record belongs to.
  const std::optional<std::string>& entityID() const { return entityKey; }
  /// What the battle record calls it; 0 until it is registered.
  int InstanceId() const { return instanceId; }
  Handle<FestraCoreEnv> Env() const { return env; }
  virtual void Register(Handle<FestraCoreEnv> env);

  // `debugMode` is handed on to the formulas that a look-up evaluates.

  /// Before the modifiers.
  Fix64 LookupRawWithContext(const ZionContext& zctx, std::string_view key, bool debugMode = false) const;
  Fix64 LookupWithContext(const ZionContext& zctx, std::string_view key, bool debugMode = false) const;
  /// Up to the first tier of modifiers.
  Fix64 LookupBasicWithContext(const ZionContext& zctx, std::string_view key, bool debugMode = false) const;
  /// What the later tiers add, without their limits.
  Fix64 LookupBonusWithContext(const ZionContext& zctx, std::string_view key, bool debugMode = false) const;
  Fix64 Lookup(std::string_view key, bool debugMode = false) const;
  Fix64 LookupBasic(std::string_view key, bool debugMode = false) const;
  Fix64 LookupBonus(std::string_view key, bool debugMode = false) const;

  /// Table attributes cannot be written. This is not recorded: code calls `Zion::SetZionValue`.
  void SetWithContext(const ZionContext& zctx, std::string_view key, Fix64 value);
  void SetWithContext(const ZionContext& zctx, std::string_view key, const ExpressionValue& expr,
                      bool debugMode = false);

  /// An attribute as the player reads it.
  std::string FormatAttr(std::string_view attr, AttrType typ) const;

  /// The table's name and the row stand for the attributes.
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  virtual Fix64 LookupSpecial(std::string_view key) const = 0;
  virtual void SetSpecial(const ZionContext& zctx, std::string_view key, Fix64 value) = 0;
  virtual Fix64 QueryAdditive(std::string_view key, bool debugMode = false) const;
  virtual Fix64 QueryModification(const ZionContext& zctx, std::string_view key, Fix64 originValue, int tierMin,
                                  int tierMax, bool noLimiter, bool debugMode) const;
  /// Throws `std::logic_error` unless the kind of record has functions.
  virtual Fix64 QueryFunction(std::string_view func, std::string_view parameter) const;

 protected:
  ZionUnit();
  explicit ZionUnit(std::string_view uuid);
  /// Shares the attributes, and is not registered.
  ZionUnit(const ZionUnit& zu);
  /// Throws `std::out_of_range` when the table has no such row.
  ZionUnit(const CSVInfoIndexer_String& table, std::string_view uuid);
  /// Has no attributes when the table has no such row.
  ZionUnit(const CSVInfoIndexer_Int_UnsafeFix64& table, int cmid, int lvl);

  /// Passes on an answer that a replay could not compute, and notes it in the battle record.
  Fix64 Recorded(Fix64 clientData) const;

  std::shared_ptr<const Attributes> properties;

 private:
  std::string tableName;
  int row = -1;
  std::optional<std::string> entityKey;
  int instanceId = 0;
  Handle<FestraCoreEnv> env;
};

/// Names that a record keeps for itself. Nothing in a battle reads them.
struct ReservedKey {
  static constexpr std::string_view UUID = "uuid";
  static constexpr std::string_view LVL = "lvl";
  UNREFLECTED static constexpr std::array All = {UUID, LVL};

  static bool Contains(std::string_view word);
};

namespace ZionUnitExtent {

/// 0 for no record.
int GetInstanceId(const ZionUnit* u);

}  // namespace ZionUnitExtent
}  // namespace vorda
