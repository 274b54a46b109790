#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Data;
}

namespace vorda {

/// The identity of a piece of battle content: a GUID, by whose text the asset database, the numeric tables and the
/// pools know it. In data it is that text.
class EntityID {
 public:
  /// The all-zero GUID.
  EntityID();
  /// A random GUID, told apart from every other identity: what a record made without one takes.
  static EntityID NewIdentity();
  /// Takes every text of a GUID: 32 digits, alone or grouped 8-4-4-4-12 by hyphens, the groups in braces or
  /// parentheses, or the hexadecimal numbers of its parts in braces. Throws `FormatError` for any other text. The text
  /// is kept as given.
  explicit EntityID(std::string text);
  static EntityID FromData(const engine::Data& data);

  /// Writes the text of `GUID`, in lower case, as the record is to be saved.
  void OnBeforeSerialize();
  /// Reads `GUID` from the text, as the record has been loaded. Throws `FormatError` as the constructor does.
  void OnAfterDeserialize();

  const std::string& GUID_STR() const { return _GUID_STR; }

  /// Compares the texts, so letter case counts.
  bool Is(std::string_view text) const { return _GUID_STR == text; }
  bool Is(const EntityID& other) const { return Is(other._GUID_STR); }

  /// The identity, its bytes in the order of its text.
  std::array<std::uint8_t, 16> GUID{};

 private:
  std::string _GUID_STR;
};

}  // namespace vorda
