#pragma once

#include <optional>

#include "design/framework/table/singleton_config.h"
#include "design/items/prop_data.h"

namespace vorda {

enum class CondimentType { Satiety = 1, BigSuccess };

struct CondimentEffect {
  /// `type` is a `CondimentType` by its number.
  CondimentEffect(int type, float value);

  std::string TypeDes() const;
  std::string ValueDes() const;

  CondimentType type{};
  /// A factor on the dish's fullness, or the added chance of a big success.
  float value = 0;
};

/// What can be cooked into a dish to improve it. Its id is also that of its item.
class CondimentConfig : public SingletonConfig<int, CondimentConfig> {
 public:
  /// Goes in front of the dish's name.
  std::string PrefixName() const;
  /// The first entry of `descriptionList` as one line; none when there is none.
  std::optional<std::string> Description() const;

  COLUMN_NAMED("condimentID") int id = 0;
  std::vector<PropData> propList;
  std::vector<CondimentEffect> effectList;
  /// The bonuses and then the effects.
  std::vector<PropDes> descriptionList;

 private:
  void InitInstance() override;
  void ParsePropData(const std::vector<int>& ids, const std::vector<UnsafeFix64>& values);
  void ParseEffectData(const RowCells& cells);
  void ParseDescription();

  /// Made on first read and kept, the empty prefix too.
  mutable std::optional<std::string> prefixName;
};

}  // namespace vorda
