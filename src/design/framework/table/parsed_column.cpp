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

void Append(std::monostate, std::string_view) {}

void Append(std::vector<int>& values, std::string_view text) { values.push_back(IsEmpty(text) ? 0 : Parse<int>(text)); }

void Append(std::vector<float>& values, std::string_view text) {
  values.push_back(IsEmpty(text) ? 0 : Parse<float>(text));
}

void Append(std::vector<UnsafeFix64>& values, std::string_view text) { values.push_back(UnsafeFix64::Parse(text)); }

void Append(std::vector<std::string>& values, std::string_view text) { values.emplace_back(IsEmpty(text) ? "" : text); }

template <class Scalar>
void Append(std::vector<std::vector<Scalar>>& lists, std::string_view text) {
  std::vector<Scalar> list;
  if (!IsEmpty(text)) {
    for (const std::string& piece : SplitAny(text, "|")) Append(list, piece);
  }
  lists.push_back(std::move(list));
}

}  // namespace

ParsedColumn::ParsedColumn(std::string_view descriptor) { InitWithType(descriptor); }

void ParsedColumn::InitWithType(std::string_view typename_) {
  key.clear();
  cells = NoCellsFor(typename_);
}

void ParsedColumn::ParseNewValue(std::string_view value) {
  std::visit([&](auto& values) { Append(values, value); }, cells);
}

}  // namespace vorda
