#include "engine/io/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine::Json {
namespace {

using Tree = nlohmann::ordered_json;

/// Keeps a hostile document from exhausting the stack.
constexpr size_t kMaxDepth = 256;

/// The keys of a map that is being read, which find the entry of each. A key that comes twice keeps its first place and
/// its last value. The hashes of the keys, in their order, spare comparing the texts of every key before, and a mask of
/// the hashes' low bits spares looking through the hashes at all for most keys, which come once.
class MapKeys {
 public:
  void Clear() {
    hashes.clear();
    seen = 0;
  }

  Data& EntryOf(Data::Map& entries, std::string&& key) {
    const uint64_t hash = HashOf(key);
    const uint64_t bit = uint64_t{1} << (hash >> 58);
    if (seen & bit) {
      for (size_t i = 0; i < hashes.size(); ++i) {
        if (hashes[i] == hash && entries[i].first == key) return entries[i].second;
      }
    }
    seen |= bit;
    hashes.push_back(hash);
    return entries.emplace_back(std::move(key), Data()).second;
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

/// Builds a Data tree from the parser's events.
class Builder : public Tree::json_sax_t {
 public:
  Data Take() { return std::move(root); }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override {
    return value > std::numeric_limits<int64_t>::max() ? Add(static_cast<double>(value)) : Add(value);
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(Tree::binary_t&) override { throw ParseError("bad JSON: unexpected binary value"); }

  bool start_object(size_t) override { return Open(Data::Map()); }
  bool start_array(size_t) override { return Open(Data::List()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    nextKey = std::move(name);
    return true;
  }

  bool parse_error(size_t, const std::string&, const Tree::exception& error) override {
    // Keep the place and the reason. The library's prefix says nothing, and the input it quotes may be a secret.
    std::string_view reason = error.what();
    reason.remove_prefix(reason.find(' ') + 1);
    throw ParseError("bad JSON: " + std::string(reason.substr(0, reason.find("; last read"))));
  }

 private:
  Data& NextSlot() {
    if (open.empty()) return root;
    Data& parent = *open.back();
    if (parent.IsList()) return parent.EditList().emplace_back();
    return keys[open.size() - 1].EntryOf(parent.EditMap(), std::move(nextKey));
  }

  bool Add(Data value) {
    NextSlot() = std::move(value);
    return true;
  }

  bool Open(Data container) {
    if (open.size() == kMaxDepth) throw ParseError("bad JSON: nested too deeply");
    open.push_back(&(NextSlot() = std::move(container)));
    // Each depth keeps its keys' room, so that a deep document allocates for its widest maps alone.
    if (keys.size() < open.size()) keys.emplace_back();
    keys[open.size() - 1].Clear();
    return true;
  }

  bool Close() {
    open.pop_back();
    return true;
  }

  Data root;
  std::vector<Data*> open;
  /// For each depth that is open, its map's keys.
  std::vector<MapKeys> keys;
  std::string nextKey;
};

/// Reads MessagePack straight into a tree: each text is made at its length and each list and map at its count, where
/// the library's reader, through the events above, grows texts a byte at a time and containers an entry at a time.
/// It takes what the library's writer gives, and refuses what its reader would.
class PackedReader {
 public:
  explicit PackedReader(ByteView bytes) : rest(bytes) {}

  Data Document() {
    Data root = Value(0);
    if (!rest.empty()) Fail("bytes after the end");
    return root;
  }

 private:
  [[noreturn]] static void Fail(std::string_view reason) {
    throw ParseError(fmt::format("bad packed data: {}", reason));
  }

  ByteView Take(size_t size) {
    if (size > rest.size()) Fail("unexpected end");
    const ByteView taken = rest.first(size);
    rest = rest.subspan(size);
    return taken;
  }

  /// A big-endian number of `size` bytes.
  uint64_t Number(size_t size) {
    uint64_t number = 0;
    for (const uint8_t byte : Take(size)) number = number << 8 | byte;
    return number;
  }

  Data Value(size_t depth) {
    const uint8_t code = Take(1)[0];
    if (code <= 0x7f) return code;
    if (code >= 0xe0) return static_cast<int8_t>(code);
    if (code <= 0x8f) return Map(code & 0x0f, depth);
    if (code <= 0x9f) return List(code & 0x0f, depth);
    if (code <= 0xbf) return Text(code & 0x1f);
    switch (code) {
      case 0xc0: return {};
      case 0xc2: return false;
      case 0xc3: return true;
      case 0xca: return static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(Number(4))));
      case 0xcb: return std::bit_cast<double>(Number(8));
      case 0xcc: return Number(1);
      case 0xcd: return Number(2);
      case 0xce: return Number(4);
      case 0xcf: return Unsigned(Number(8));
      case 0xd0: return static_cast<int8_t>(Number(1));
      case 0xd1: return static_cast<int16_t>(Number(2));
      case 0xd2: return static_cast<int32_t>(Number(4));
      case 0xd3: return static_cast<int64_t>(Number(8));
      case 0xd9: return Text(Number(1));
      case 0xda: return Text(Number(2));
      case 0xdb: return Text(Number(4));
      case 0xdc: return List(Number(2), depth);
      case 0xdd: return List(Number(4), depth);
      case 0xde: return Map(Number(2), depth);
      case 0xdf: return Map(Number(4), depth);
      default: Fail(fmt::format("unexpected value of type 0x{:02x}", code));
    }
  }

  static Data Unsigned(uint64_t number) {
    if (number > std::numeric_limits<int64_t>::max()) return static_cast<double>(number);
    return static_cast<int64_t>(number);
  }

  std::string Text(size_t size) {
    const ByteView text = Take(size);
    return std::string(AsText(text));
  }

  std::string Key() {
    const uint8_t code = Take(1)[0];
    if (code >= 0xa0 && code <= 0xbf) return Text(code & 0x1f);
    if (code >= 0xd9 && code <= 0xdb) return Text(Number(size_t{1} << (code - 0xd9)));
    Fail("a key that is not a text");
  }

  void Enter(size_t depth) const {
    if (depth == kMaxDepth) Fail("nested too deeply");
  }

  /// Every entry takes a byte at least, so a count that the bytes left cannot hold reserves no more than they could.
  Data List(size_t count, size_t depth) {
    Enter(depth);
    Data::List list;
    list.reserve(std::min(count, rest.size()));
    for (size_t i = 0; i < count; ++i) list.push_back(Value(depth + 1));
    return list;
  }

  Data Map(size_t count, size_t depth) {
    Enter(depth);
    Data::Map map;
    map.reserve(std::min(count, rest.size() / 2));
    if (keys.size() <= depth) keys.resize(depth + 1);
    keys[depth].Clear();
    for (size_t i = 0; i < count; ++i) {
      Data& entry = keys[depth].EntryOf(map, Key());
      entry = Value(depth + 1);
    }
    return map;
  }

  ByteView rest;
  /// For each depth, the keys of the map being read there; each depth keeps its room.
  std::vector<MapKeys> keys;
};

Data Read(std::string_view input, Tree::input_format_t format) {
  Builder builder;
  Tree::sax_parse(input.begin(), input.end(), &builder, format);
  return builder.Take();
}

Tree ToTree(const Data& data) {
  if (data.IsNull()) return nullptr;
  if (data.IsBool()) return data.AsBool();
  if (data.IsInteger()) return data.AsInteger();
  if (data.IsNumber()) return data.AsNumber();
  if (data.IsString()) return data.AsString();
  if (data.IsList()) {
    Tree list = Tree::array();
    for (const Data& item : data.AsList()) list.push_back(ToTree(item));
    return list;
  }
  Tree map = Tree::object();
  for (const auto& [key, entry] : data.AsMap()) map[key] = ToTree(entry);
  return map;
}

}  // namespace

Data Parse(std::string_view text) { return Read(text, Tree::input_format_t::json); }

std::optional<Data> TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const ParseError&) {
    return std::nullopt;
  }
}

std::string Write(const Data& data, Layout layout) {
  const int indent = layout == Layout::Indented ? 2 : -1;
  return ToTree(data).dump(indent, ' ', /*ensure_ascii=*/false, Tree::error_handler_t::replace);
}

Bytes WriteBinary(const Data& data) { return Tree::to_msgpack(ToTree(data)); }

Data ParseBinary(ByteView bytes) { return PackedReader(bytes).Document(); }

}  // namespace engine::Json
