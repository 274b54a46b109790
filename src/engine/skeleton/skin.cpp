/*
 * Keeps a list of keyed attachments for each slot index, grown on demand and searched from front
 * to back.
 */
#include "engine/skeleton/skin.h"

#include <algorithm>
#include <utility>

namespace engine {

Skin::Skin(std::string name) : name(std::move(name)) {}

const AttachmentPtr& Skin::GetAttachment(int slotIndex, std::string_view key) const {
  // The result is a reference, so a miss needs an object that outlives the call.
  static constinit const AttachmentPtr kNone;
  if (slotIndex < 0 || slotIndex >= std::ssize(entriesBySlot)) return kNone;
  const std::vector<Entry>& entries = entriesBySlot[slotIndex];
  const auto found = std::ranges::find(entries, key, &Entry::key);
  return found == entries.end() ? kNone : found->attachment;
}

void Skin::SetAttachment(int slotIndex, std::string_view key, AttachmentPtr attachment) {
  if (slotIndex >= std::ssize(entriesBySlot)) entriesBySlot.resize(slotIndex + 1);
  // A negative index passes the resize above and throws here, as `at` checks its range.
  std::vector<Entry>& entries = entriesBySlot.at(slotIndex);
  std::erase_if(entries, [&](const Entry& entry) { return entry.key == key; });
  entries.push_back({std::string(key), std::move(attachment)});
}

}  // namespace engine
