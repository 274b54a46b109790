#include "battle/numeric/tag_system.h"

#include <algorithm>

#include "engine/object/global.h"

namespace vorda {

bool TagSystem::ReservedTag::Contains(std::string_view word) { return std::ranges::count(All, word) > 0; }

TagSystem::ReversibleCase& TagSystem::ReversibleCase::BACKSTAB() { return At(0); }

TagSystem::ReversibleCase& TagSystem::ReversibleCase::At(int position) {
  return engine::Global<std::array<ReversibleCase, All.size()>>().at(position);
}

bool TagSystem::ReversibleCase::Contains(std::string_view word) { return std::ranges::count(All, word) > 0; }

void TagSystem::ReversibleCase::Import(const std::string& first, const std::string& second) {
  mapping.GetOrCreate(first) = second;
  mapping.GetOrCreate(second) = first;
}

std::string_view TagSystem::ReversibleCase::Map(std::string_view tag) const {
  const std::string* mirror = mapping.Find(tag);
  return mirror ? std::string_view(*mirror) : tag;
}

TagSystem::TagSystem(const std::vector<std::string>& tags) : TagSystemBase(ReservedTag::NULL_TAG, tags, false) {
  for (int position = 0; position < std::ssize(ReservedTag::All); ++position) {
    tagFlags.Add(ReservedTag::All[position], Flags256(position));
  }
  TagSystem::LoadTags();
}

void TagSystem::LoadTags() {
  TagSystemBase::LoadTags();
  for (size_t position = 0; position < ReservedTag::All.size(); ++position) {
    std::swap(*std::ranges::find(validTags, ReservedTag::All[position]), validTags[position]);
  }
}

Flags256 TagSystem::Convert(std::string_view tag, const ReversibleCase& rc) const { return Convert(rc.Map(tag)); }

Flags256 TagSystem::Convert(const std::vector<std::string>& tags, const ReversibleCase& rc) const {
  Flags256 result;
  for (const std::string& tag : tags) result.Union(Convert(tag, rc));
  return result;
}

}  // namespace vorda
