#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/bytes.h"
#include "engine/object/data.h"

namespace engine {

class PackedValue;

/// A tree of values in MessagePack, read where it lies. Reading checks the bytes whole and notes where each value
/// begins and where the next entry of its list or map does, so that a value is found, and another passed over, without
/// a tree of `Data` being made and its texts copied. Its values read as `Data` reads, conversions and errors included:
/// a key that comes twice in a map keeps its first place and its last value.
class PackedData {
 public:
  /// A null.
  PackedData();
  /// Raises `ParseError` unless `bytes` are one value. The bytes are not copied: they must outlive it and its values.
  static PackedData Read(ByteView bytes);
  /// The same, keeping the block.
  static PackedData Read(std::unique_ptr<uint8_t[]> block, size_t size);
  /// The tree of `data`, in the bytes that `Json::WriteBinary` gives.
  static PackedData Of(const Data& data);

  /// A copy keeps a block of its own where the original does.
  PackedData(const PackedData& other);
  PackedData& operator=(const PackedData& other);
  PackedData(PackedData&&) noexcept;
  PackedData& operator=(PackedData&&) noexcept;
  ~PackedData();

  PackedValue Root() const;
  ByteView Bytes() const { return bytes; }
  Data ToData() const;

  /// Where a value begins, and where its first entry and the next entry of what holds it are noted; 0 for none, since
  /// the root is the entry of nothing. An entry of a map also knows where its key begins.
  struct Place {
    uint32_t at;
    uint32_t key;
    uint32_t first;
    uint32_t next;
  };

 private:
  class Reader;

  std::unique_ptr<uint8_t[]> block;
  ByteView bytes;
  std::vector<Place> places;
};

template <class Entry>
class PackedEntries;

/// A value of a `PackedData`, valid while it lives. Missing and null values read as in `Data`.
class PackedValue {
 public:
  /// The entries of a list, or the keys and values of a map, in their order.
  using List = PackedEntries<PackedValue>;
  using Map = PackedEntries<std::pair<std::string_view, PackedValue>>;

  bool IsNull() const;
  bool IsBool() const;
  bool IsInteger() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsList() const;
  bool IsMap() const;

  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  std::string AsString() const;
  /// A text where it lies, for a value that is one.
  std::string_view AsText() const;
  List AsList() const;
  Map AsMap() const;

  std::optional<PackedValue> Find(std::string_view key) const;
  PackedValue operator[](std::string_view key) const;

  Data ToData() const;

 private:
  friend class PackedData;
  template <class>
  friend class PackedEntries;

  PackedValue(ByteView bytes, const PackedData::Place* places, uint32_t index)
      : bytes(bytes), places(places), index(index) {}
  static PackedValue Null();

  const PackedData::Place& Here() const { return places[index]; }
  PackedValue At(uint32_t other) const { return {bytes, places, other}; }
  /// Of an entry of a map.
  std::string_view Key() const;
  /// The count that the bytes give, keys that come twice included.
  size_t Count() const;

  /// A scalar as `Data`, for the conversions and the errors, which are `Data`'s.
  Data Scalar() const;

  ByteView bytes;
  const PackedData::Place* places;
  uint32_t index;
};

template <class Entry>
class PackedEntries {
 public:
  class iterator {
   public:
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;

    iterator() : entry(PackedValue::Null()) {}
    explicit iterator(PackedValue entry) : entry(entry) {}

    Entry operator*() const {
      if constexpr (std::is_same_v<Entry, PackedValue>) {
        return entry;
      } else {
        return {entry.Key(), entry};
      }
    }
    iterator& operator++() {
      entry.index = entry.Here().next;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return entry.index == other.entry.index; }

   private:
    /// Its index is 0 past the last.
    PackedValue entry;
  };

  explicit PackedEntries(PackedValue owner) : owner(owner) {}

  iterator begin() const { return iterator(owner.At(owner.Here().first)); }
  iterator end() const { return iterator(owner.At(0)); }
  bool empty() const { return owner.Here().first == 0; }
  /// Of a map, keys that come twice are counted twice.
  size_t size() const { return owner.Count(); }

 private:
  PackedValue owner;
};

}  // namespace engine
