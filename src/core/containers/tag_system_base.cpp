/*
 * Keeps a name-to-bit table in which the null value takes entry 0 with no bits, so the first tag
 * gets bit 1 and the second bit 2. Conversion looks names up and unites their bits.
 */
#include "core/containers/tag_system_base.h"

namespace vorda {

TagSystemBase::TagSystemBase(std::string_view nullValue, const std::vector<std::string>& tags, bool reloadTagString) {
  tagFlags.Add(nullValue, Flags256::EMPTY);
  Add(tags, reloadTagString);
}

// When the constructor calls this, LoadTags runs in its base form, since a derived override is not
// yet active.
void TagSystemBase::Add(const std::vector<std::string>& tags, bool reloadTagString) {
  for (const std::string& tag : tags) tagFlags.Add(tag, Flags256(tagFlags.Count()));
  if (reloadTagString) LoadTags();
}

void TagSystemBase::LoadTags() { validTags = tagFlags.Names(); }

Flags256 TagSystemBase::Convert(std::string_view tag) const {
  const Flags256* flags = tagFlags.Find(tag);
  return flags ? *flags : Flags256::EMPTY;
}

Flags256 TagSystemBase::Convert(std::span<const std::string> tags) const {
  Flags256 result;
  for (const std::string& tag : tags) result.Union(Convert(tag));
  return result;
}

}  // namespace vorda
