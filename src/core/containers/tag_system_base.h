#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/flags256.h"
#include "core/containers/name_map.h"

namespace vorda {

/// A vocabulary of tags, which gives each name a bit of `Flags256`. Names beyond the 255th are known but have none.
class TagSystemBase {
 public:
  /// `nullValue` is the name of the empty set.
  TagSystemBase(std::string_view nullValue, const std::vector<std::string>& tags, bool reloadTagString);
  virtual ~TagSystemBase() = default;

  /// Gives each new name the next bit.
  void Add(const std::vector<std::string>& tags, bool reloadTagString);
  /// Rebuilds the list that `GetValidTags` gives.
  virtual void LoadTags();
  const std::vector<std::string>& GetValidTags() const { return validTags; }

  /// A name outside the vocabulary adds nothing.
  Flags256 Convert(std::string_view tag) const;
  Flags256 Convert(std::span<const std::string> tags) const;

 protected:
  NameMap<Flags256> tagFlags;
  std::vector<std::string> validTags;
};

}  // namespace vorda
