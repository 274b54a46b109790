#include "battle/record/entity_id.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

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

EntityID::EntityID(std::string text) : guid(std::move(text)) {
  if (!IsGuid(guid)) throw FormatError(fmt::format("\"{}\" is not a GUID.", guid));
}

EntityID EntityID::FromData(const engine::Data& data) { return EntityID(data.AsString()); }

}  // namespace vorda
