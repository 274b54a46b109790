/*
 * Spreads a tag set over four 64-bit words, which the set operations and `Decode` walk through one
 * table of member pointers. Overlap is judged by counting the bits of an intersection, and
 * `GetTags` filters a tag system's names that way.
 */
#include "core/containers/flags256.h"

#include <bit>

#include "core/containers/tag_system_base.h"
#include "core/packet/structural_packet.h"

namespace vorda {
namespace {

constexpr int kWordBits = 64;
// The order matters: entry i holds bits 64i to 64i+63, and `Decode` reads the words in it.
constexpr uint64_t Flags256::*kWords[] = {&Flags256::v0, &Flags256::v1, &Flags256::v2, &Flags256::v3};

}  // namespace

Flags256::Flags256(int flag) {
  // Flag 70 sets bit 6 of `v1`: 70 / 64 is 1, remainder 6.
  if (flag > 0 && flag < LIMIT) this->*kWords[flag / kWordBits] = uint64_t{1} << (flag % kWordBits);
}

Flags256 Flags256::operator|(const Flags256& b) const {
  Flags256 result = *this;
  for (const auto word : kWords) result.*word |= b.*word;
  return result;
}

Flags256 Flags256::operator&(const Flags256& b) const {
  Flags256 result = *this;
  for (const auto word : kWords) result.*word &= b.*word;
  return result;
}

int Flags256::PopCnt() const { return std::popcount(v0) + std::popcount(v1) + std::popcount(v2) + std::popcount(v3); }

int Flags256::Compare(const Flags256& a, const Flags256& b) { return (a & b).PopCnt(); }

std::vector<std::string> Flags256::GetTags(const TagSystemBase& ts) const {
  std::vector<std::string> tags = ts.GetValidTags();
  // A name that converts to the empty set overlaps nothing, so it is dropped.
  std::erase_if(tags, [&](const std::string& tag) { return !Overlaps(ts.Convert(tag)); });
  return tags;
}

void Flags256::Decode(ZPacket& pck) {
  for (const auto word : kWords) this->*word = pck.GetUlong();
}

void Flags256::Encode(StructuralPacket& pck) const {
  pck.PutUlong("v0", v0);
  pck.PutUlong("v1", v1);
  pck.PutUlong("v2", v2);
  pck.PutUlong("v3", v3);
}

}  // namespace vorda
