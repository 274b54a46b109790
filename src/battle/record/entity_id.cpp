#include "battle/record/entity_id.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>

#include "core/text/format.h"
#include "engine/object/data.h"

namespace vorda {
namespace {

constexpr std::string_view kZeroGuid = "00000000-0000-0000-0000-000000000000";

bool IsGuid(std::string_view text) {
  return std::ranges::equal(text, kZeroGuid, [](unsigned char given, char pattern) {
    return pattern == '-' ? given == '-' : std::isxdigit(given) != 0;
  });
}

}  // namespace

EntityID::EntityID() : guid(kZeroGuid) {}

EntityID::EntityID(std::string text) : guid(std::move(text)) { OnAfterDeserialize(); }

void EntityID::OnBeforeSerialize() {
  guid.clear();
  for (std::size_t i = 0; i < GUID.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) guid += '-';
    guid += fmt::format("{:02x}", GUID[i]);
  }
}

void EntityID::OnAfterDeserialize() {
  if (!IsGuid(guid)) throw FormatError(fmt::format("\"{}\" is not a GUID.", guid));
  std::string digits;
  std::ranges::copy_if(guid, std::back_inserter(digits), [](char c) { return c != '-'; });
  for (std::size_t i = 0; i < GUID.size(); ++i) {
    std::from_chars(digits.data() + 2 * i, digits.data() + 2 * i + 2, GUID[i], 16);
  }
}

EntityID EntityID::FromData(const engine::Data& data) { return EntityID(data.AsString()); }

}  // namespace vorda
