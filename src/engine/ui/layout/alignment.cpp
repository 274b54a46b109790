#include "engine/ui/layout/alignment.h"

#include "engine/object/data.h"

namespace engine {

Vector2 LeadingShare(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  // Relies on the enum's order, three to a row: Right is 5, giving (1, 0.5).
  return Vector2(index % 3, index / 3) * 0.5f;
}

Insets Insets::FromData(const Data& data) {
  const Data::List values = data.IsList() ? data.AsList() : Data::List{data};
  if (values.empty() || 4 % values.size() != 0) throw DataError("expected one, two or four numbers");
  // Indices wrap around, so [10, 20] becomes 10, 20, 10, 20.
  const auto edge = [&](std::size_t index) { return values[index % values.size()].AsFloat(); };
  return {edge(0), edge(1), edge(2), edge(3)};
}

}  // namespace engine
