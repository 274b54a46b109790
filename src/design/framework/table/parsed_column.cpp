#include "design/framework/table/parsed_column.h"

#include "core/text/text.h"

namespace vorda {
namespace {

using ExtentionBase::IsEmpty;

}  // namespace

struct ParsedColumn::Appender {
  const ParsedColumn& column;
  std::string_view text;

  void operator()(std::monostate) const {}
  void operator()(std::vector<int>& values) const { values.push_back(column.ParseToInt(text)); }
  void operator()(std::vector<float>& values) const { values.push_back(column.ParseToFloat(text)); }
  void operator()(std::vector<UnsafeFix64>& values) const { values.push_back(column.ParseToUnsafeFix64(text)); }
  void operator()(std::vector<std::string>& values) const { values.push_back(*column.ParseToString(text)); }

  template <class Record>
    requires requires(Record record) { record.items; }
  void operator()(std::vector<Record>& lists) const {
    decltype(Record::items) list;
    if (!IsStringEmpty(text)) {
      for (const std::string& piece : SplitAny(text, "|")) Appender{column, piece}(list);
    }
    lists.emplace_back(std::move(list));
  }
};

ParsedColumn::ParsedColumn(std::string_view descriptor) { InitWithType(descriptor); }

void ParsedColumn::Init() {
  isArray = false;
  type = u'N';
  key.clear();
  strValues = {};
  intValues = {};
  floatValues = {};
  decimalValues = {};
  strsValues = {};
  intsValues = {};
  floatsValues = {};
  decimalsValues = {};
}

void ParsedColumn::InitWithType(std::string_view typename_) {
  Init();
  isArray = typename_.ends_with("[]");
  type = static_cast<unsigned char>(typename_.at(0));
}

void ParsedColumn::ParseNewValue(std::string_view value) { VisitCells(Appender{*this, value}); }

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
