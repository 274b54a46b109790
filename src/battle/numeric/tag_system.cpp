/*
 * Gives the reserved hit tags fixed bits and places, and swaps tags for their mirrors before they
 * are converted to flags. The reversible cases live in one global table, so pairs imported through
 * one reference are seen by later conversions.
 */
#include "battle/numeric/tag_system.h"

#include <algorithm>

#include "engine/object/global.h"

namespace vorda {

bool TagSystem::ReservedTag::Contains(std::string_view word) { return std::ranges::count(All, word) > 0; }

std::string_view TagSystem::ReservedTag::findByName(std::string_view name) {
  const auto found = std::ranges::find(All, name);
  return found == All.end() ? std::string_view() : *found;
}

TagSystem::ReversibleCase& TagSystem::ReversibleCase::BACKSTAB() { return At(0); }

namespace {

/// Every case, each under its name.
struct Cases {
  Cases() {
    for (size_t position = 0; position < all.size(); ++position) {
      all[position].value = TagSystem::ReversibleCase::All[position];
    }
  }

  std::array<TagSystem::ReversibleCase, TagSystem::ReversibleCase::All.size()> all;
};

}  // namespace

TagSystem::ReversibleCase& TagSystem::ReversibleCase::At(int position) {
  // A negative position turns into a huge index, so `at` throws for it as well.
  return engine::Global<Cases>().all.at(position);
}

TagSystem::ReversibleCase* TagSystem::ReversibleCase::findByName(std::string_view name) {
  const auto found = std::ranges::find(All, name);
  return found == All.end() ? nullptr : &At(static_cast<int>(found - All.begin()));
}

bool TagSystem::ReversibleCase::Contains(std::string_view word) { return std::ranges::count(All, word) > 0; }

void TagSystem::ReversibleCase::Import(const std::string& first, const std::string& second) {
  mapping.GetOrCreate(first) = second;
  mapping.GetOrCreate(second) = first;
}

std::string_view TagSystem::ReversibleCase::Map(std::string_view tag) const {
  const std::string* mirror = mapping.Find(tag);
  // The view points into the table or at the caller's own text, and is good only as long as that
  // text stays unchanged.
  return mirror ? std::string_view(*mirror) : tag;
}

TagSystem::TagSystem(const std::vector<std::string>& tags) : TagSystemBase(ReservedTag::NULL_TAG, tags, false) {
  for (int position = 0; position < std::ssize(ReservedTag::All); ++position) {
    tagFlags.Add(ReservedTag::All[position], Flags256(position));
  }
  // Comes after the additions, because `LoadTags` dereferences the place of each reserved name in
  // `validTags`.
  TagSystem::LoadTags();
}

void TagSystem::LoadTags() {
  TagSystemBase::LoadTags();
  for (size_t position = 0; position < ReservedTag::All.size(); ++position) {
    // The names are distinct, so a swap leaves the places already settled alone. From "fire",
    // "null", "critical" the first swap gives "null", "fire", "critical", and the second "null",
    // "critical", "fire".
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
