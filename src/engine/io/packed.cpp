/*
 * Turns MessagePack bytes into a flat table of places instead of a tree. `Head::Of` decodes the
 * first bytes of one value. `Reader` walks the whole input once with it, refuses bad bytes, notes
 * a `Place` for every value and links the entries of lists and maps by index. A `PackedValue` is
 * then only a view, the bytes with an index into that table, and decodes the head again at each
 * question. Those later reads rest on the checks of that first walk.
 */
#include "engine/io/packed.h"

#include <fmt/format.h>

#include <bit>
#include <limits>
#include <stdexcept>

#include "engine/io/detail/map_keys.h"
#include "engine/io/json.h"

namespace engine {
namespace {

/// Keeps a hostile document from exhausting the stack.
constexpr size_t kMaxDepth = 256;

// A missing value points at these two constants, so it needs no `PackedData` behind it.
constexpr uint8_t kNullCode[] = {0xc0};
constexpr PackedData::Place kNullPlace{};

[[noreturn]] void Fail(std::string_view reason) { throw ParseError(fmt::format("bad packed data: {}", reason)); }

/// What the first bytes of a value say of it. It takes what the library's writer gives, and refuses what its reader
/// would.
struct Head {
  enum class Kind : uint8_t { Null, Bool, Integer, Number, Text, List, Map };

  Kind kind;
  /// How many bytes it takes, the text's own not included.
  uint8_t size;
  /// The flag or the integer; the length of a text, or the count of a list or a map; a number's bits as a double.
  uint64_t value;

  static Head Of(ByteView rest);
  static bool IsKey(uint8_t code) { return (code >= 0xa0 && code <= 0xbf) || (code >= 0xd9 && code <= 0xdb); }

  int64_t Integer() const { return static_cast<int64_t>(value); }
  double Number() const { return std::bit_cast<double>(value); }

 private:
  static Head Signed(uint8_t size, int64_t number) { return {Kind::Integer, size, static_cast<uint64_t>(number)}; }
  static Head Floating(uint8_t size, double number) { return {Kind::Number, size, std::bit_cast<uint64_t>(number)}; }
  static Head Unsigned(uint64_t number) {
    // 2^63 does not fit `int64_t`, so it reads as the double 9223372036854775808.0 and counts as a
    // `Number`, not an `Integer`.
    if (number > std::numeric_limits<int64_t>::max()) return Floating(9, static_cast<double>(number));
    return {Kind::Integer, 9, number};
  }
};

// Only the head itself is checked to be there. The text or the entries that it announces may still
// run past the end, which the caller has to find out.
Head Head::Of(ByteView rest) {
  if (rest.empty()) Fail("unexpected end");
  const uint8_t code = rest[0];
  // A big-endian number of `size` bytes after the code.
  const auto after = [&](size_t size) {
    // `rest` still holds the code, so `size` bytes after it need `size` + 1 in all.
    if (size >= rest.size()) Fail("unexpected end");
    uint64_t number = 0;
    // The bytes 0xcd 0x01 0x02 give 1 << 8 | 2 = 258, with a head of 3 bytes.
    for (const uint8_t byte : rest.subspan(1, size)) number = number << 8 | byte;
    return number;
  };
  using enum Kind;
  // Each upper bound relies on the tests before it: 0x85 is a map of 5 entries only because codes
  // up to 0x7f are gone by then.
  if (code <= 0x7f) return {Integer, 1, code};
  if (code >= 0xe0) return Signed(1, static_cast<int8_t>(code));
  if (code <= 0x8f) return {Map, 1, code & 0x0fu};
  if (code <= 0x9f) return {List, 1, code & 0x0fu};
  if (code <= 0xbf) return {Text, 1, code & 0x1fu};
  switch (code) {
    case 0xc0: return {Null, 1, 0};
    case 0xc2: return {Bool, 1, 0};
    case 0xc3: return {Bool, 1, 1};
    case 0xca: return Floating(5, std::bit_cast<float>(static_cast<uint32_t>(after(4))));
    case 0xcb: return Floating(9, std::bit_cast<double>(after(8)));
    case 0xcc: return {Integer, 2, after(1)};
    case 0xcd: return {Integer, 3, after(2)};
    case 0xce: return {Integer, 5, after(4)};
    case 0xcf: return Unsigned(after(8));
    // The narrow cast brings the sign back: for 0xd0 0xff, `after` gives 255, which is -1 as
    // `int8_t`.
    case 0xd0: return Signed(2, static_cast<int8_t>(after(1)));
    case 0xd1: return Signed(3, static_cast<int16_t>(after(2)));
    case 0xd2: return Signed(5, static_cast<int32_t>(after(4)));
    case 0xd3: return Signed(9, static_cast<int64_t>(after(8)));
    case 0xd9: return {Text, 2, after(1)};
    case 0xda: return {Text, 3, after(2)};
    case 0xdb: return {Text, 5, after(4)};
    case 0xdc: return {List, 3, after(2)};
    case 0xdd: return {List, 5, after(4)};
    case 0xde: return {Map, 3, after(2)};
    case 0xdf: return {Map, 5, after(4)};
    // Left are 0xc1, which the format does not use, and the binary and extension types, for which
    // there is no `Kind`.
    default: Fail(fmt::format("unexpected value of type 0x{:02x}", code));
  }
}

Head HeadAt(ByteView bytes, uint32_t at) { return Head::Of(bytes.subspan(at)); }

// Relies on `Skip` having found the whole text within the bytes. The view points into them and
// lives no longer than they do.
std::string_view TextOf(ByteView bytes, uint32_t at, const Head& head) {
  return AsText(bytes.subspan(at + head.size, head.value));
}

std::string_view TextAt(ByteView bytes, uint32_t at) { return TextOf(bytes, at, HeadAt(bytes, at)); }

}  // namespace

/// Checks the bytes as it notes the places of their values, in the order in which they come.
class PackedData::Reader {
 public:
  Reader(ByteView bytes, std::vector<Place>& places) : bytes(bytes), places(places) {}

  void Document() {
    if (bytes.size() > std::numeric_limits<uint32_t>::max()) Fail("more than 4 GiB");
    // Every value takes a byte at least, and most take several.
    places.reserve(bytes.size() / 8 + 1);
    Value(0);
    if (at != bytes.size()) Fail("bytes after the end");
  }

 private:
  Head Take() {
    const Head head = HeadAt(bytes, at);
    at += head.size;
    return head;
  }

  void Skip(uint64_t size) {
    // Subtracting keeps the test from wrapping around; `at` is never beyond the size, because
    // `HeadAt` fails on a head that is cut short.
    if (size > bytes.size() - at) Fail("unexpected end");
    at += static_cast<uint32_t>(size);
  }

  /// Gives the place of the value.
  uint32_t Value(size_t depth) {
    // Taken before the entries are read, so the root gets 0 and no entry ever does. It is an index
    // because the recursion grows `places` and may move it.
    const auto index = static_cast<uint32_t>(places.size());
    places.push_back({at, 0, 0, 0});
    const Head head = Take();
    if (head.kind == Head::Kind::Text) Skip(head.value);
    if (head.kind == Head::Kind::List) List(index, head.value, depth);
    if (head.kind == Head::Kind::Map) Map(index, head.value, depth);
    return index;
  }

  void Enter(size_t depth) const {
    // The root has depth 0, so 256 containers may lie one in another and the next one fails.
    // Scalars do not come here.
    if (depth == kMaxDepth) Fail("nested too deeply");
  }

  /// Makes `entry` the entry after `last`, or the first of `container` when there is none before it.
  void Link(uint32_t container, uint32_t last, uint32_t entry) {
    (last == 0 ? places[container].first : places[last].next) = entry;
  }

  void List(uint32_t list, uint64_t count, size_t depth) {
    Enter(depth);
    uint32_t last = 0;
    // A false count of billions reserves nothing: `Value` fails at the first entry that is not
    // there.
    for (uint64_t i = 0; i < count; ++i) {
      const uint32_t entry = Value(depth + 1);
      Link(list, last, entry);
      last = entry;
    }
  }

  void Map(uint32_t map, uint64_t count, size_t depth) {
    Enter(depth);
    // A map nested in this one uses a later slot, while the next map at the same depth clears this
    // one and uses it again.
    if (keys.size() <= depth) keys.resize(depth + 1);
    keys[depth].Clear();
    uint32_t last = 0;
    for (uint64_t i = 0; i < count; ++i) {
      const uint32_t key = at;
      const std::string_view text = Key();
      // Has to come before `held` is taken: a map inside this entry may resize `keys`, which would
      // leave an earlier reference dangling.
      const uint32_t entry = Value(depth + 1);
      places[entry].key = key;
      // The entries of this map that hold a key of their own, in their order.
      std::vector<uint32_t>& held = keys[depth].entries;
      const auto textAt = [&](size_t k) { return TextAt(bytes, places[held[k]].key); };
      if (const auto earlier = keys[depth].keys.Earlier(text, textAt)) {
        // The earlier entry's place in the map goes to this one.
        const uint32_t replaced = held[*earlier];
        // In a root map with scalars under a, b and a again, the entries are 1, 2 and 3. The third
        // finds position 0, so entry 3 becomes the map's first and takes over entry 1's next,
        // which is 2. Entry 1 stays in `places`, but nothing leads to it.
        Link(map, *earlier == 0 ? 0 : held[*earlier - 1], entry);
        places[entry].next = places[replaced].next;
        // If `last` stayed on the dropped entry, the next new key would be linked behind it and
        // lost.
        if (last == replaced) last = entry;
        held[*earlier] = entry;
      } else {
        Link(map, last, entry);
        last = entry;
        held.push_back(entry);
      }
    }
  }

  std::string_view Key() {
    if (at == bytes.size()) Fail("unexpected end");
    if (!Head::IsKey(bytes[at])) Fail("a key that is not a text");
    const Head head = Take();
    const uint32_t start = at;
    Skip(head.value);
    return AsText(bytes.subspan(start, head.value));
  }

  /// For each depth, the keys of the map being read there; each depth keeps its room.
  struct Keys {
    MapKeys keys;
    std::vector<uint32_t> entries;

    void Clear() {
      keys.Clear();
      entries.clear();
    }
  };

  ByteView bytes;
  std::vector<Place>& places;
  uint32_t at = 0;
  std::vector<Keys> keys;
};

PackedData::PackedData() : bytes(kNullCode) {}

PackedData PackedData::Read(ByteView bytes) {
  PackedData read;
  read.bytes = bytes;
  Reader(bytes, read.places).Document();
  return read;
}

PackedData PackedData::Read(std::unique_ptr<uint8_t[]> block, size_t size) {
  // If this throws, the parameter still owns the block and frees it. Otherwise the move below
  // hands over only the pointer, so the view stays right.
  PackedData read = Read(ByteView(block.get(), size));
  read.block = std::move(block);
  return read;
}

PackedData PackedData::Of(const Data& data) {
  const engine::Bytes packed = Json::WriteBinary(data);
  auto block = std::make_unique_for_overwrite<uint8_t[]>(packed.size());
  std::ranges::copy(packed, block.get());
  return Read(std::move(block), packed.size());
}

// Places are offsets, so they serve the new block unchanged, and only `bytes` has to be turned to
// it. Without a block, both objects view the same bytes, which neither owns.
PackedData::PackedData(const PackedData& other) : bytes(other.bytes), places(other.places) {
  if (!other.block) return;
  block = std::make_unique_for_overwrite<uint8_t[]>(bytes.size());
  std::ranges::copy(bytes, block.get());
  bytes = ByteView(block.get(), bytes.size());
}

PackedData& PackedData::operator=(const PackedData& other) {
  // The copy is complete before it is moved in, so a failed allocation leaves this object as it
  // was.
  if (this != &other) *this = PackedData(other);
  return *this;
}

PackedData::PackedData(PackedData&&) noexcept = default;
PackedData& PackedData::operator=(PackedData&&) noexcept = default;
PackedData::~PackedData() = default;

PackedValue PackedData::Root() const {
  return places.empty() ? PackedValue::Null() : PackedValue(bytes, places.data(), 0);
}

Data PackedData::ToData() const { return Root().ToData(); }

// Values

bool PackedValue::IsNull() const { return HeadAt(bytes, Here().at).kind == Head::Kind::Null; }
bool PackedValue::IsBool() const { return HeadAt(bytes, Here().at).kind == Head::Kind::Bool; }
bool PackedValue::IsInteger() const { return HeadAt(bytes, Here().at).kind == Head::Kind::Integer; }
bool PackedValue::IsString() const { return HeadAt(bytes, Here().at).kind == Head::Kind::Text; }
bool PackedValue::IsList() const { return HeadAt(bytes, Here().at).kind == Head::Kind::List; }
bool PackedValue::IsMap() const { return HeadAt(bytes, Here().at).kind == Head::Kind::Map; }

bool PackedValue::IsNumber() const {
  const Head::Kind kind = HeadAt(bytes, Here().at).kind;
  return kind == Head::Kind::Integer || kind == Head::Kind::Number;
}

// A value of the kind asked for is answered from its head. Only another kind costs a `Data`, whose
// conversion or error then decides.
bool PackedValue::AsBool() const {
  const Head head = HeadAt(bytes, Here().at);
  return head.kind == Head::Kind::Bool ? head.value != 0 : Scalar().AsBool();
}

std::int64_t PackedValue::AsInteger() const {
  const Head head = HeadAt(bytes, Here().at);
  return head.kind == Head::Kind::Integer ? head.Integer() : Scalar().AsInteger();
}

double PackedValue::AsNumber() const {
  const Head head = HeadAt(bytes, Here().at);
  if (head.kind == Head::Kind::Integer) return static_cast<double>(head.Integer());
  return head.kind == Head::Kind::Number ? head.Number() : Scalar().AsNumber();
}

std::string PackedValue::AsString() const {
  const Head head = HeadAt(bytes, Here().at);
  return head.kind == Head::Kind::Text ? std::string(TextOf(bytes, Here().at, head)) : Scalar().AsString();
}

std::string_view PackedValue::AsText() const {
  const Head head = HeadAt(bytes, Here().at);
  if (head.kind != Head::Kind::Text) throw std::logic_error("AsText of a value that is not a text");
  return TextOf(bytes, Here().at, head);
}

PackedValue::List PackedValue::AsList() const {
  const Head::Kind kind = HeadAt(bytes, Here().at).kind;
  // Called for its error alone, as the result is dropped. A null passes and has no entries, since
  // its `first` is 0.
  if (kind != Head::Kind::List && kind != Head::Kind::Null) Scalar().AsList();
  return List(*this);
}

PackedValue::Map PackedValue::AsMap() const {
  const Head::Kind kind = HeadAt(bytes, Here().at).kind;
  if (kind != Head::Kind::Map && kind != Head::Kind::Null) Scalar().AsMap();
  return Map(*this);
}

std::optional<PackedValue> PackedValue::Find(std::string_view key) const {
  AsMap();
  // The cost grows with the number of entries. A key that came twice is met once, with its last
  // value.
  for (uint32_t entry = Here().first; entry != 0; entry = places[entry].next) {
    if (At(entry).Key() == key) return At(entry);
  }
  return std::nullopt;
}

// Null finds nothing in its turn, so looking up a and then b in the result gives null when a is
// missing.
PackedValue PackedValue::operator[](std::string_view key) const { return Find(key).value_or(Null()); }

PackedValue PackedValue::Null() { return {kNullCode, &kNullPlace, 0}; }

Data PackedValue::ToData() const {
  const Head head = HeadAt(bytes, Here().at);
  if (head.kind == Head::Kind::List) {
    Data::List list;
    // The count can be relied on here, because the reader has found that many entries.
    list.reserve(head.value);
    for (const PackedValue entry : AsList()) list.push_back(entry.ToData());
    return list;
  }
  if (head.kind == Head::Kind::Map) {
    Data::Map map;
    // May be more than the loop adds: the keys a, b, a reserve 3 and give 2.
    map.reserve(head.value);
    for (const auto& [key, entry] : AsMap()) map.emplace_back(key, entry.ToData());
    return map;
  }
  return Scalar();
}

// Only for an entry of a map: elsewhere `key` is 0, which is where the root begins.
std::string_view PackedValue::Key() const { return TextAt(bytes, Here().key); }

size_t PackedValue::Count() const {
  const Head head = HeadAt(bytes, Here().at);
  return head.kind == Head::Kind::Null ? 0 : head.value;
}

Data PackedValue::Scalar() const {
  const Head head = HeadAt(bytes, Here().at);
  switch (head.kind) {
    case Head::Kind::Null: return {};
    case Head::Kind::Bool: return head.value != 0;
    case Head::Kind::Integer: return head.Integer();
    case Head::Kind::Number: return head.Number();
    case Head::Kind::Text: return TextOf(bytes, Here().at, head);
    // Only what it is, for an error that names it.
    case Head::Kind::List: return Data::List();
    case Head::Kind::Map: return Data::Map();
  }
  return {};
}

}  // namespace engine
