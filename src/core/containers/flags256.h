#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorda {

class StructuralPacket;
class TagSystemBase;
class ZPacket;

/// A set of up to 255 tags, one bit each. A `TagSystemBase` says which bit a name has.
struct Flags256 {
  static constexpr int LIMIT = 256;
  static const Flags256 EMPTY;

  constexpr Flags256() = default;
  /// The set of one tag index; empty outside 1 to 255.
  explicit Flags256(int flag);
  /// The union of two sets.
  Flags256(const Flags256& a, const Flags256& b) : Flags256(a | b) {}

  void Union(const Flags256& a) { *this = *this | a; }
  void Intersection(const Flags256& a) { *this = *this & a; }
  Flags256 operator|(const Flags256& b) const;
  Flags256 operator&(const Flags256& b) const;
  bool operator==(const Flags256&) const = default;

  int PopCnt() const;
  /// How many tags the two sets share.
  static int Compare(const Flags256& a, const Flags256& b);
  bool Overlaps(const Flags256& other) const { return Compare(*this, other) > 0; }

  /// The names of the tags, in the order in which `ts` presents them.
  std::vector<std::string> GetTags(const TagSystemBase& ts) const;

  void Decode(ZPacket& pck);
  void Encode(StructuralPacket& pck) const;

  uint64_t v0 = 0;
  uint64_t v1 = 0;
  uint64_t v2 = 0;
  uint64_t v3 = 0;
};

inline constexpr Flags256 Flags256::EMPTY{};

}  // namespace vorda
