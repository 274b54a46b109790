/*
 * Loads the condiments and makes the texts that describe them. Each row gets its bonuses and its
 * effects first, and the description list is then built from both. The prefix is chosen later, on
 * first read, from the same two lists.
 */
#include "design/food/condiment_config.h"

#include "core/text/text.h"
#include "design/detail/list_cells.h"
#include "design/framework/locale/to_i18n.h"

namespace vorda {

CondimentEffect::CondimentEffect(int type, float value) : type(static_cast<CondimentType>(type)), value(value) {}

std::string CondimentEffect::TypeDes() const {
  // Just the exact factor 0.5 gives the "half" text; any other value, 0.25 for instance, gives the
  // "none" text.
  if (type == CondimentType::Satiety) return ToI18n(value == 0.5f ? "satiety_half" : "satiety_none");
  return type == CondimentType::BigSuccess ? ToI18n("big_success_prob") : "";
}

std::string CondimentEffect::ValueDes() const {
  // The chance is stored as a fraction: 0.25 is shown as 25%.
  return type == CondimentType::BigSuccess ? Format("{0}%", value * 100) : "";
}

std::string CondimentConfig::PrefixName() const {
  if (!prefixName) {
    // A satiety effect decides the prefix even when the condiment has bonuses too.
    if (std::ranges::count(effectList, CondimentType::Satiety, &CondimentEffect::type) > 0) {
      prefixName = ToI18n("prefix_satiety");
    } else {
      prefixName = propList.empty() ? "" : ToI18n("prefix_prop");
    }
  }
  return *prefixName;
}

std::optional<std::string> CondimentConfig::Description() const {
  if (descriptionList.empty()) return std::nullopt;
  const auto& [key, value] = descriptionList.front();
  // An entry without a value, such as a satiety effect, is shown by its key alone, without a
  // trailing " +".
  return ExtentionBase::IsEmpty(value) ? key : Format("{0} +{1}", key, value);
}

void CondimentConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Condiment")) {
    detail::RequireParallel(cells, "propID", "propValue");
    const auto& ids = cells.Ints("propID");
    row->ParsePropData(ids, cells.Fixeds("propValue"));
    row->ParseEffectData(cells);
    // Has to come after both parse calls, since it reads the lists they fill.
    row->ParseDescription();
    TryAddItem(row->id, row);
  }
}

void CondimentConfig::ParsePropData(const std::vector<int>& ids, const std::vector<UnsafeFix64>& values) {
  propList.clear();
  PropData::ParsePropData(ids, values, propList);
}

void CondimentConfig::ParseEffectData(const RowCells& cells) {
  // The loop below indexes `values` by the positions of `types`, so a shorter `values` must be
  // refused first.
  detail::RequireParallel(cells, "type", "value");
  const std::vector<int>& types = cells.Ints("type");
  const std::vector<float>& values = cells.Floats("value");
  for (size_t i = 0; i < types.size(); ++i) effectList.emplace_back(types[i], values[i]);
}

void CondimentConfig::ParseDescription() {
  descriptionList.clear();
  for (const PropData& prop : propList) descriptionList.push_back({prop.KeyDes(), prop.ValueDes()});
  for (const CondimentEffect& effect : effectList) descriptionList.push_back({effect.TypeDes(), effect.ValueDes()});
}

}  // namespace vorda
