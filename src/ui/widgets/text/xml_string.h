#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/marks.h"

namespace vorda {

/// A stretch of plain text in an `XmlString`. Positions count characters; a range outside it throws std::out_of_range.
class StringNode {
 public:
  explicit StringNode(int i);
  virtual ~StringNode() = default;

  void Parse(std::string_view v);

  /// The characters without tags.
  std::string SubString(int start) const;
  std::string SubString(int start, int length) const;
  /// The same within the node's tags.
  std::string SubText(int start) const;
  virtual std::string SubText(int start, int length) const;
  std::string Content() const;

  int Index() const { return _index; }
  int Length() const;

 protected:
  /// Gives the part of `v` that is to be seen.
  virtual std::string onParse(std::string_view v);

 private:
  UNREFLECTED std::u32string _content;
  int _index;
};

/// One rich-text tag, made from "b" or "color=#F26B55".
struct FontTag {
  explicit FontTag(std::string_view v);

  const std::string& BeginTag() const { return _beginTag; }
  const std::string& EndTag() const { return _endTag; }

  std::string _beginTag;
  std::string _endTag;
};

/// A formatted stretch. It parses "(tag,tag){text}".
class FontNode : public StringNode {
 public:
  using StringNode::StringNode;
  using StringNode::SubText;

  std::string SubText(int start, int length) const override;

 private:
  std::string onParse(std::string_view v) override;

  UNREFLECTED std::vector<FontTag> _tags;
};

/// A text of the design tables with its formatting markers resolved, so that it can be counted and cut by what the
/// player sees:
///
///     Light the $font(color=#F26B55,b){red} one.\n
///
/// Whatever character stands before "font" is dropped. A marker that is incomplete stays in the text as it is.
class XmlString {
 public:
  static constexpr std::string_view FONT = "font";

  explicit XmlString(std::string_view content = "");

  /// In characters that are seen.
  int Length() const;
  /// With rich-text tags, for a label.
  std::string Text() const;
  /// Null at the end and beyond.
  std::shared_ptr<StringNode> GetNodeByIndex(int index) const;

  // These throw std::out_of_range for a range outside the text.
  std::string SubString(int start, int length) const;
  /// Each formatted part is wrapped in its own tags.
  std::string SubText(int start, int length) const;
  char32_t GetCharByIndex(int index) const;

 private:
  template <class Node>
  void Append(std::string_view source);
  std::string Cut(int start, int length, bool withTags) const;

  std::vector<std::shared_ptr<StringNode>> _list;
};

}  // namespace vorda
