#pragma once

#include "battle/numeric/zion_unit.h"
#include "core/containers/object_pool.h"

namespace vorda {

/// The scratch values of one application of rules. A value becomes an attribute when it is first written, and
/// attributes cannot be written, so it stays until the unit is cleared.
class LocalZionUnit : public ZionUnit {
 public:
  LocalZionUnit();

  bool ContainsKey(std::string_view key) const;
  void ClearLocalValues();

  Fix64 LookupSpecial(std::string_view key) const override;
  void SetSpecial(const ZionContext& zctx, std::string_view key, Fix64 value) override;

 private:
  /// The record's attributes, which only this unit writes.
  std::shared_ptr<Attributes> values = std::make_shared<Attributes>();
};

using LocalZionPool = SharedPool<LocalZionUnit, &LocalZionUnit::ClearLocalValues>;

}  // namespace vorda
