#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/name_map.h"
#include "core/containers/tag_system_base.h"

namespace vorda {

/// The vocabulary of hit tags: the designers' words, and the reserved ones that the damage code relies on.
class TagSystem : public TagSystemBase {
 public:
  struct ReservedTag {
    static constexpr std::string_view NULL_TAG = "null";
    static constexpr std::string_view CRITICAL = "critical";
    static constexpr std::string_view MISS = "miss";
    static constexpr std::string_view SHIELD = "shield";
    static constexpr std::string_view IMMUNE_PHYSIC = "immune_physic";
    static constexpr std::string_view IMMUNE_MAGIC = "immune_magic";
    static constexpr std::string_view INVINCIBLE = "invincible";
    UNREFLECTED static constexpr std::array All = {NULL_TAG,      CRITICAL,     MISS,      SHIELD,
                                                   IMMUNE_PHYSIC, IMMUNE_MAGIC, INVINCIBLE};

    static bool Contains(std::string_view word);
    /// The reserved tag of that name; empty when the name is not reserved.
    static std::string_view findByName(std::string_view name);
  };

  /// A named table that swaps tags for their mirror images, such as a push to the left for one to the right when a
  /// blow comes from behind. The hit options fill it.
  class ReversibleCase {
   public:
    UNREFLECTED static constexpr std::array<std::string_view, 1> All = {"backstab"};

    static ReversibleCase& BACKSTAB();
    /// The case at that position of `All`. Throws `std::out_of_range`.
    static ReversibleCase& At(int position);
    static bool Contains(std::string_view word);
    /// The case of that name; none when there is no such case.
    static ReversibleCase* findByName(std::string_view name);

    std::string ToString() const { return value; }

    /// Makes each of the two the mirror of the other.
    void Import(const std::string& first, const std::string& second);
    /// `tag` itself when it has no mirror.
    std::string_view Map(std::string_view tag) const;

    /// Its name.
    std::string value;

   private:
    NameMap<std::string> mapping;
  };

  /// A reserved tag that `tags` lacks takes the bit of its own position, even when another name has that already. So a
  /// list should start with the reserved tags, in their order.
  explicit TagSystem(const std::vector<std::string>& tags);

  /// Moves the reserved names to the front.
  void LoadTags() override;

  using TagSystemBase::Convert;
  Flags256 Convert(std::string_view tag, const ReversibleCase& rc) const;
  Flags256 Convert(const std::vector<std::string>& tags, const ReversibleCase& rc) const;
};

}  // namespace vorda
