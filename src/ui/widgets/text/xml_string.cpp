/*
 * Splits a text into plain and formatted nodes and answers questions about length, characters and
 * ranges across them. The constructor looks for one marker after another, storing the plain text
 * before it and then its formatted part. Nodes hold decoded characters, so positions do not depend
 * on how many bytes a character takes. Tags are kept apart from the characters and are added when
 * SubText builds its result, which is why they do not count in Length.
 */
#include "ui/widgets/text/xml_string.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/text/format.h"
#include "core/text/text.h"
#include "engine/ui/text/rich_text.h"

namespace vorda {
namespace {

constexpr size_t npos = std::string_view::npos;

void CheckRange(int start, int length, int size) {
  // Comparing with size - start avoids the overflow that start + length could cause. An empty
  // range at the very end passes.
  if (start < 0 || length < 0 || length > size - start) throw std::out_of_range("");
}

/// From the keyword to just behind the closing brace.
struct Marker {
  size_t begin, end;
};

std::optional<Marker> FindMarker(std::string_view text) {
  for (size_t at = text.find(XmlString::FONT); at != npos; at = text.find(XmlString::FONT, at + 1)) {
    const size_t close = text.find('}', at);
    // A missing bracket gives npos, which is not below close, so the marker is refused and the
    // search goes on behind it. In "$font(b){x}" the result is begin 1 and end 11.
    if (close != npos && text.find(')', at) < close && text.find('{', at) < close) return Marker{at, close + 1};
  }
  return std::nullopt;
}

std::string WithoutLastCharacter(std::string_view text) {
  // Decoded first, since the last character may take several bytes.
  std::u32string characters = engine::DecodeUtf8(text);
  if (!characters.empty()) characters.pop_back();
  return engine::EncodeUtf8(characters);
}

std::string WithoutFirstCharacter(std::string_view text) {
  return text.empty() ? "" : engine::EncodeUtf8(engine::DecodeUtf8(text).substr(1));
}

}  // namespace

StringNode::StringNode(int i) : _index(i) {}

// Kept out of the constructor, where the virtual call would not reach FontNode's onParse.
void StringNode::Parse(std::string_view v) { _content = engine::DecodeUtf8(onParse(v)); }

std::string StringNode::onParse(std::string_view v) { return std::string(v); }

std::string StringNode::SubString(int start) const { return SubString(start, Length() - start); }

std::string StringNode::SubString(int start, int length) const {
  CheckRange(start, length, Length());
  return engine::EncodeUtf8(std::u32string_view(_content).substr(start, length));
}

std::string StringNode::SubText(int start) const { return SubText(start, Length() - start); }

std::string StringNode::SubText(int start, int length) const { return SubString(start, length); }

// Goes through the virtual two-argument SubText, so a FontNode returns its text with tags here.
std::string StringNode::Content() const { return SubText(0); }

int StringNode::Length() const { return static_cast<int>(_content.size()); }

FontTag::FontTag(std::string_view v)
    : _beginTag(Format("<{0}>", v)), _endTag(Format("</{0}>", v.substr(0, v.find('=')))) {}

std::string FontNode::onParse(std::string_view v) {
  const std::string tags = WithoutFirstCharacter(v.substr(0, v.find(')')));
  // An empty piece is no tag: the label would show its "<>" as text.
  for (const std::string& tag : SplitAny(tags, ",", SplitOptions::RemoveEmpty)) _tags.emplace_back(tag);
  const size_t first = v.find('{') + 1;
  // For "(b){red}" first is 4 and the brace is at 7, which leaves the three characters of "red".
  return std::string(v.substr(first, v.find('}') - first));
}

std::string FontNode::SubText(int start, int length) const {
  std::string text = SubString(start, length);
  // Wrapped from the last tag to the first, so the first one listed ends up outermost: "i,b" gives
  // "<i><b>red</b></i>".
  for (auto tag = _tags.rbegin(); tag != _tags.rend(); ++tag) text = tag->_beginTag + text + tag->_endTag;
  return text;
}

template <class Node>
void XmlString::Append(std::string_view source) {
  _list.push_back(std::make_shared<Node>(static_cast<int>(_list.size())));
  _list.back()->Parse(source);
}

XmlString::XmlString(std::string_view content) {
  const std::string text = ExtentionNorra::ParseNewline(content);
  std::string_view rest = text;
  while (const std::optional<Marker> marker = FindMarker(rest)) {
    const std::string before = WithoutLastCharacter(rest.substr(0, marker->begin));
    if (!before.empty()) Append<StringNode>(before);
    // Hands over what follows the keyword, beginning with the opening bracket that onParse strips.
    Append<FontNode>(rest.substr(0, marker->end).substr(marker->begin + FONT.size()));
    rest.remove_prefix(marker->end);
  }
  // An empty text still gets one empty node, so the list has at least one entry.
  if (!rest.empty() || _list.empty()) Append<StringNode>(rest);
}

int XmlString::Length() const {
  int length = 0;
  for (const auto& node : _list) length += node->Length();
  return length;
}

std::string XmlString::Text() const {
  std::string text;
  for (const auto& node : _list) text += node->Content();
  return text;
}

std::shared_ptr<StringNode> XmlString::GetNodeByIndex(int index) const {
  for (const auto& node : _list) {
    index -= node->Length();
    // An empty node cannot bring the index below zero, so it is passed over.
    if (index < 0) return node;
  }
  return nullptr;
}

std::string XmlString::SubString(int start, int length) const { return Cut(start, length, false); }

std::string XmlString::SubText(int start, int length) const { return Cut(start, length, true); }

// The range check throws before front() could meet an empty string.
char32_t XmlString::GetCharByIndex(int index) const { return engine::DecodeUtf8(SubString(index, 1)).front(); }

std::string XmlString::Cut(int start, int length, bool withTags) const {
  CheckRange(start, length, Length());
  std::string text;
  for (const auto& node : _list) {
    // start is relative to the current node and turns negative once the range began in an earlier
    // one. With nodes of 2 and 3 characters, Cut(1, 3) takes 1 from the first; start is then -1,
    // and 2 come from the second.
    const int first = std::max(start, 0);
    const int count = std::min(start + length, node->Length()) - first;
    if (count > 0) text += withTags ? node->SubText(first, count) : node->SubString(first, count);
    start -= node->Length();
  }
  return text;
}

}  // namespace vorda
