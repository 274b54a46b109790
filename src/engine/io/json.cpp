#include "engine/io/json.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/io/detail/map_keys.h"
#include "engine/io/packed.h"

namespace engine::Json {
namespace {

using Tree = nlohmann::ordered_json;

/// Keeps a hostile document from exhausting the stack.
constexpr size_t kMaxDepth = 256;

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
    Data::Map& entries = parent.EditMap();
    const auto textAt = [&](size_t i) -> std::string_view { return entries[i].first; };
    if (const auto earlier = keys[open.size() - 1].Earlier(nextKey, textAt)) return entries[*earlier].second;
    return entries.emplace_back(std::move(nextKey), Data()).second;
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

Data ParseBinary(ByteView bytes) { return PackedData::Read(bytes).ToData(); }

}  // namespace engine::Json
