#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The keys of a map that is being read, in their order, which tell whether a key came before: a key that comes twice
/// keeps its first place and its last value. The hashes of the keys spare comparing the texts of every key before, and
/// a mask of the hashes' low bits spares looking through the hashes at all for most keys, which come once.
class MapKeys {
 public:
  void Clear() {
    hashes.clear();
    seen = 0;
  }

  /// Where among the keys before `key` came, where `textAt(i)` gives the text of the i-th; or none, and `key` is noted
  /// as the next.
  template <class TextAt>
  std::optional<size_t> Earlier(std::string_view key, const TextAt& textAt) {
    const uint64_t hash = HashOf(key);
    const uint64_t bit = uint64_t{1} << (hash >> 58);
    if (seen & bit) {
      for (size_t i = 0; i < hashes.size(); ++i) {
        if (hashes[i] == hash && textAt(i) == key) return i;
      }
    }
    seen |= bit;
    hashes.push_back(hash);
    return std::nullopt;
  }

 private:
  /// Cheap, from the length and the first and last eight bytes, which tell nearly all keys of a map apart; keys that
  /// these do not are told by their texts. The top bits choose the mask's bit.
  static uint64_t HashOf(std::string_view key) {
    uint64_t head = 0;
    uint64_t tail = 0;
    std::memcpy(&head, key.data(), std::min<size_t>(key.size(), 8));
    if (key.size() > 8) std::memcpy(&tail, key.data() + key.size() - 8, 8);
    return ((head ^ key.size()) * 0x9e3779b97f4a7c15 ^ tail) * 0xc2b2ae3d27d4eb4f;
  }

  std::vector<uint64_t> hashes;
  uint64_t seen = 0;
};

}  // namespace engine
