#include "engine/io/json.h"

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine::Json {
namespace {

using Tree = nlohmann::ordered_json;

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
  /// Keeps a hostile document from exhausting the stack.
  static constexpr size_t kMaxDepth = 256;

  Data& NextSlot() {
    if (open.empty()) return root;
    Data& parent = *open.back();
    return parent.IsList() ? parent.EditList().emplace_back() : EntryOfNextKey(parent, keyHashes[open.size() - 1]);
  }

  /// A key that comes twice keeps its first place and its last value. The hashes of the map's keys, in their order,
  /// spare comparing the texts of every key before.
  Data& EntryOfNextKey(Data& map, std::vector<size_t>& hashes) {
    const size_t hash = std::hash<std::string_view>()(nextKey);
    Data::Map& entries = map.EditMap();
    for (size_t i = 0; i < hashes.size(); ++i) {
      if (hashes[i] == hash && entries[i].first == nextKey) return entries[i].second;
    }
    hashes.push_back(hash);
    return entries.emplace_back(std::move(nextKey), Data()).second;
  }

  bool Add(Data value) {
    NextSlot() = std::move(value);
    return true;
  }

  bool Open(Data container) {
    if (open.size() == kMaxDepth) throw ParseError("bad JSON: nested too deeply");
    open.push_back(&(NextSlot() = std::move(container)));
    // Each depth keeps its vector, so that a deep document allocates for its widest maps alone.
    if (keyHashes.size() < open.size()) keyHashes.emplace_back();
    keyHashes[open.size() - 1].clear();
    return true;
  }

  bool Close() {
    open.pop_back();
    return true;
  }

  Data root;
  std::vector<Data*> open;
  /// For each depth that is open, the hashes of its map's keys.
  std::vector<std::vector<size_t>> keyHashes;
  std::string nextKey;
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

Data ParseBinary(ByteView bytes) { return Read(AsText(bytes), Tree::input_format_t::msgpack); }

}  // namespace engine::Json
