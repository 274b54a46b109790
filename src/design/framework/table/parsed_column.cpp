#include "design/framework/table/parsed_column.h"

#include "core/text/text.h"

namespace vorda {
namespace {

using ExtentionBase::IsEmpty;

template <class Scalar>
ParsedColumn::Cells NoCells(bool isArray) {
  if (isArray) return std::vector<std::vector<Scalar>>();
  return std::vector<Scalar>();
}

ParsedColumn::Cells NoCellsFor(std::string_view descriptor) {
  const bool isArray = descriptor.ends_with("[]");
  switch (descriptor.at(0)) {
    case 'N': return NoCells<int>(isArray);
    case 'F': return NoCells<float>(isArray);
    case 'D': return NoCells<UnsafeFix64>(isArray);
    case 'S':
    case 'E': return NoCells<std::string>(isArray);
    default: return {};
  }
}

}  // namespace

struct ParsedColumn::Appender {
  const ParsedColumn& column;
  std::string_view text;

  void operator()(std::monostate) const {}
  void operator()(std::vector<int>& values) const { values.push_back(column.ParseToInt(text)); }
  void operator()(std::vector<float>& values) const { values.push_back(column.ParseToFloat(text)); }
  void operator()(std::vector<UnsafeFix64>& values) const { values.push_back(column.ParseToUnsafeFix64(text)); }
  void operator()(std::vector<std::string>& values) const { values.push_back(*column.ParseToString(text)); }

  template <class Scalar>
  void operator()(std::vector<std::vector<Scalar>>& lists) const {
    std::vector<Scalar> list;
    if (!IsStringEmpty(text)) {
      for (const std::string& piece : SplitAny(text, "|")) Appender{column, piece}(list);
    }
    lists.push_back(std::move(list));
  }
};

ParsedColumn::ParsedColumn(std::string_view descriptor) { InitWithType(descriptor); }

void ParsedColumn::InitWithType(std::string_view typename_) {
  key.clear();
  cells = NoCellsFor(typename_);
}

void ParsedColumn::ParseNewValue(std::string_view value) { std::visit(Appender{*this, value}, cells); }

bool ParsedColumn::IsStringEmpty(std::string_view str) { return IsEmpty(str); }

std::optional<std::string> ParsedColumn::ParseToString(std::string_view value) const {
  if (!IsOfKind<std::string>()) return std::nullopt;
  return IsStringEmpty(value) ? "" : std::string(value);
}

int ParsedColumn::ParseToInt(std::string_view value) const {
  if (!IsOfKind<int>()) return 0;
  return IsStringEmpty(value) ? 0 : Parse<int>(value);
}

float ParsedColumn::ParseToFloat(std::string_view value) const {
  if (!IsOfKind<float>()) return 0;
  return IsStringEmpty(value) ? 0 : Parse<float>(value);
}

UnsafeFix64 ParsedColumn::ParseToUnsafeFix64(std::string_view value) const {
  if (!IsOfKind<UnsafeFix64>()) return UnsafeFix64();
  return UnsafeFix64::Parse(value);
}

}  // namespace vorda
