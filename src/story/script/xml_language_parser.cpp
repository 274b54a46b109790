/*
 * Converts between XML nodes and reflected values by switching on the kind of the type. `Reader`
 * fills storage that already holds a constructed value, calling itself for fields, items and
 * vector parts; `Writer` walks the same kinds and builds nodes. `ParseXml` fills a fresh value and
 * returns it only on success, so an error raised midway discards the partial result. Unreadable
 * enumeration text is the exception: it is logged and reading goes on.
 */
#include "story/script/xml_language_parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "core/text/text.h"
#include "design/framework/locale/i18n.h"
#include "engine/io/bytes.h"
#include "engine/object/log.h"
#include "engine/object/reflection.h"

namespace vorda::XMLLanguageParser {
namespace {

using engine::Any;
using engine::Class;
using engine::Kind;
using engine::ParseError;
using engine::Type;
using engine::XmlNode;
using NodeKind = XmlNode::Kind;

constexpr std::string_view kStringItem = "System.String";

[[noreturn]] void CannotSerialize(const Type& type) {
  throw ParseError(fmt::format("can not serialize this type {}", type.name));
}

// Record and shared types need a reflected class; without one there is nothing to look fields up
// in.
const Class& ClassOfRecord(const Type& type) {
  if (!type.GetClass()) CannotSerialize(type);
  return *type.GetClass();
}

// The node must have a child, so callers test for an empty node first.
std::string_view FirstValue(const XmlNode& node) { return node.children.front().value; }

bool ParseBool(std::string_view text) {
  const std::string value = ToLower(Trim(text));
  if (value == "true") return true;
  if (value == "false") return false;
  throw ParseError(fmt::format("\"{}\" is neither true nor false", text));
}

template <class T>
T ParseNumber(std::string_view text) {
  if (const std::optional<T> value = TryParse<T>(text)) return *value;
  throw ParseError(fmt::format("\"{}\" is not a number, or is out of range", text));
}

/// Decimal notation with "." and an optional exponent: the words that the number reader takes too, such as "inf" and
/// "nan", are no numbers of a script.
double ParseDecimal(std::string_view text) {
  // The filter only limits the characters: "1e-3" passes, "inf" and "0x10" do not. `ParseNumber`
  // still judges the form. The cast matters because `isdigit` is undefined for negative `char`
  // values.
  const bool isDecimal = std::ranges::all_of(Trim(text), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || std::string_view("+-.eE").find(c) != std::string_view::npos;
  });
  if (!isDecimal) throw ParseError(fmt::format("\"{}\" is not a number, or is out of range", text));
  return ParseNumber<double>(text);
}

void WriteInteger(const Type& type, void* value, std::string_view text) {
  // Unsigned 64-bit values take their own path, since those above 9223372036854775807 do not fit
  // the signed number used below.
  if (!type.isSigned && type.size == 8) {
    *static_cast<std::uint64_t*>(value) = ParseNumber<std::uint64_t>(text);
    return;
  }
  const auto number = ParseNumber<std::int64_t>(text);
  // Narrow types are checked before the write: 300 for an unsigned 8-bit field raises instead of
  // being cut to 44.
  if (!type.Fits(number)) throw ParseError(fmt::format("{} is out of range", number));
  type.WriteInteger(value, number);
}

/// An enumeration's text: a name, a number, or names joined by ",".
std::int64_t ParseEnum(const Type& type, std::string_view text) {
  // A number is taken as it stands if it fits the underlying type, even if no enumerator has that
  // value.
  if (const auto number = TryParse<std::int64_t>(text); number && type.Fits(*number)) return *number;
  std::int64_t flags = 0;
  for (const std::string& piece : SplitAny(text, ",")) {
    const auto flag = type.GetEnum() ? type.GetEnum()->ValueOf(Trim(piece)) : std::nullopt;
    if (!flag) throw ParseError(fmt::format("{} has no value \"{}\"", engine::WithoutScope(type.name), text));
    // Joined names are combined by bits: with values 1 and 4, "A,B" gives 5. One unknown name
    // rejects the whole text.
    flags |= *flag;
  }
  return flags;
}

class Reader {
 public:
  explicit Reader(bool parseComment) : parseComment(parseComment) {}

  /// Fills `value` from the node. False when the node holds nothing for it, which leaves the value as it was.
  bool Fill(const Type& type, void* value, const XmlNode& node) {
    // False is not an error. Record fields ignore it, so `<Id/>` leaves a story's `Id` at "0";
    // lists drop the item, and `ParseXml` returns none.
    switch (type.kind) {
      case Kind::Bool:
        if (node.children.empty()) return false;
        type.WriteInteger(value, ParseBool(FirstValue(node)));
        return true;
      case Kind::Integer:
        if (node.children.empty()) return false;
        WriteInteger(type, value, FirstValue(node));
        return true;
      case Kind::Float:
        if (node.children.empty()) return false;
        type.WriteNumber(value, ParseDecimal(FirstValue(node)));
        return true;
      case Kind::String: return FillText(*static_cast<std::string*>(value), node);
      case Kind::List: FillList(type, value, node); return true;
      case Kind::Enum: FillEnum(type, value, node); return true;
      case Kind::Floats: FillFloats({static_cast<float*>(value), type.size / sizeof(float)}, node); return true;
      case Kind::Record: return FillRecord({&ClassOfRecord(type), value}, node);
      case Kind::Shared: return FillShared(type, ClassOfRecord(type), value, node);
      case Kind::Optional: return FillOptional(type, value, node);
      default: CannotSerialize(type);
    }
  }

 private:
  static bool FillText(std::string& text, const XmlNode& node) {
    if (node.children.empty()) return false;
    const std::string_view value = FirstValue(node);
    // Text is a translation key if the element has a `description` attribute, whatever its value,
    // or if it contains the player-name keyword. A key for which the lookup yields nothing gives
    // an empty string.
    const bool isKey = node.Attribute("description") || value.find(KeyWordsHandler::PlayerName) != value.npos;
    text = isKey ? I18n::Instance()->__(value).value_or("") : std::string(value);
    return true;
  }

  /// Lists and arrays alike: item i is the child at position i, and a list keeps only the items that hold something.
  void FillList(const Type& type, void* list, const XmlNode& node) {
    // Clearing drops the defaults, and makes a repeated list element replace the earlier one
    // instead of adding to it.
    type.container->clear(list);
    for (std::size_t position = 0; position < node.children.size(); ++position) {
      const XmlNode& child = node.children[position];
      if (child.kind == NodeKind::Comment) continue;
      if (child.kind != NodeKind::Element) throw ParseError("a list holds text");
      Any item = Any::Make(*type.element);
      if (!FillItem(*type.element, item.Address(), child)) continue;
      // A fixed-size array reports a position beyond its end this way; callers then have a single
      // error type to handle.
      try {
        type.container->insert(list, position, nullptr, item.Address());
      } catch (const std::out_of_range&) {
        throw ParseError(fmt::format("too many items in <{}>", node.name));
      }
    }
  }

  /// An item's element names its kind, which must fit the list.
  bool FillItem(const Type& type, void* item, const XmlNode& child) {
    if (child.name == kStringItem) {
      if (type.kind != Kind::String) throw ParseError(fmt::format("a text does not fit a list of {}", type.name));
      return Fill(type, item, child);
    }
    const Class* kind = engine::FindClass(child.name);
    // Only records and shared pointers have a wanted class, so an element other than
    // "System.String" in a list of numbers or enumerations is refused.
    const Class* wanted = type.kind == Kind::Record || type.kind == Kind::Shared ? type.GetClass() : nullptr;
    if (!kind || !wanted || !kind->IsA(*wanted)) {
      throw ParseError(fmt::format("<{}> is no kind of item of this list", child.name));
    }
    // A shared item may be of a derived class, because the pointer holds whichever object is made:
    // `<TalkMeta>` fits a list of `MetaBase`. A record item lives in the list's own storage, so
    // below its class must match exactly.
    if (type.kind == Kind::Shared) return FillShared(type, *kind, item, child);
    if (kind != wanted) throw ParseError(fmt::format("<{}> is no {}", child.name, wanted->Name()));
    return FillRecord({kind, item}, child);
  }

  // Each child that parses overwrites the number, so the last readable one wins. A failed child
  // leaves the number as it was, and with no readable child the result is 0.
  static void FillEnum(const Type& type, void* value, const XmlNode& node) {
    std::int64_t number = 0;
    for (const XmlNode& child : node.children) {
      try {
        number = ParseEnum(type, child.kind == NodeKind::Element ? child.InnerText() : child.value);
      } catch (const ParseError& error) {
        Log::Error("错误：{}", error.what());
      }
    }
    type.WriteInteger(value, number);
  }

  void FillFloats(std::span<float> components, const XmlNode& node) {
    static constexpr std::array<std::string_view, 4> kNames{"x", "y", "z", "w"};
    // Parts left out become 0: `<x>1</x><z>3</z>` in a three-part vector gives (1, 0, 3).
    std::ranges::fill(components, 0.0f);
    for (const XmlNode& child : node.children) {
      if (child.kind == NodeKind::Comment) continue;
      // The search covers only as many names as the vector has parts, so "w" is refused for three.
      // The names allow for at most four parts.
      const auto name = std::ranges::find(kNames.begin(), kNames.begin() + components.size(), child.name);
      if (child.kind != NodeKind::Element || name == kNames.begin() + components.size()) {
        throw ParseError(fmt::format("a vector has no part <{}>", child.name));
      }
      Fill(engine::TypeOf<float>(), &components[name - kNames.begin()], child);
    }
  }

  /// Starts from a record with all defaults, so a field that is left out keeps its default.
  bool FillRecord(engine::Instance record, const XmlNode& node) {
    // The value is rebuilt in place, so its storage must hold a live object on entry. This also
    // resets whatever the enclosing object's constructor had put there.
    record.type->destroy(record.address);
    record.type->construct(record.address);
    FillFields(record, node);
    return true;
  }

  void FillFields(engine::Instance record, const XmlNode& node) {
    for (const XmlNode& child : node.children) {
      if (child.kind == NodeKind::Comment) {
        if (parseComment) KeepComment(record, child.value);
        continue;
      }
      if (child.kind != NodeKind::Element) {
        throw ParseError(fmt::format("{} holds text where a field should be", record.type->Name()));
      }
      const Class::Member* member = record.type->FindField(child.name);
      // A misspelt or non-public field stops the read instead of being passed over.
      if (!member || !member->field->Is(engine::Field::kPublic)) {
        throw ParseError(fmt::format("{} has no field <{}>", record.type->Name(), child.name));
      }
      Fill(*member->field->type, member->AddressIn(record), child);
    }
  }

  // Each comment overwrites the one before, so the last in the element stays. A record without a
  // text field `comment` ignores them.
  static void KeepComment(engine::Instance record, const std::string& text) {
    const Class::Member* member = record.type->FindField("comment");
    if (member && member->field->type->kind == Kind::String) {
      *static_cast<std::string*>(member->AddressIn(record)) = text;
    }
  }

  // `kind` is the class to create and may derive from the class that `type` points to. The pointer
  // is set only after the fields are filled, so an error leaves the old target in place.
  bool FillShared(const Type& type, const Class& kind, void* pointer, const XmlNode& node) {
    const std::shared_ptr<void> owner = kind.NewShared();
    const engine::Instance record{&kind, owner.get()};
    FillFields(record, node);
    // The stored pointer shares ownership with `owner` but holds the address converted to the
    // declared class, which may differ from the start of the object.
    type.pointer->set(pointer, {owner, record.As(ClassOfRecord(type))});
    return true;
  }

  bool FillOptional(const Type& type, void* optional, const XmlNode& node) {
    // The value is filled on the side, so an empty node leaves the optional as it was.
    Any value = Any::Make(*type.element);
    if (!Fill(*type.element, value.Address(), node)) return false;
    type.container->clear(optional);
    type.container->insert(optional, 0, nullptr, value.Address());
    return true;
  }

  bool parseComment;
};

class Writer {
 public:
  XmlNode Write(const Type& type, const void* value, std::string_view nodeName) {
    XmlNode node = XmlNode::Element(std::string(nodeName));
    switch (type.kind) {
      case Kind::Bool: node.children.push_back(XmlNode::Text(type.ReadInteger(value) ? "True" : "False")); break;
      case Kind::Integer: node.children.push_back(XmlNode::Text(IntegerText(type, value))); break;
      case Kind::Float: node.children.push_back(XmlNode::Text(fmt::format("{}", type.ReadNumber(value)))); break;
      case Kind::String: node.children.push_back(XmlNode::Text(*static_cast<const std::string*>(value))); break;
      case Kind::Enum:
        node.children.push_back(XmlNode::Element("value"));
        // The number sits in a child element, whose inner text `FillEnum` reads.
        node.children.back().children.push_back(XmlNode::Text(std::to_string(type.ReadInteger(value))));
        break;
      case Kind::List:
        type.ForEach(value, [&](const void*, const void* item) { WriteItem(node, *type.element, item); });
        break;
      case Kind::Floats: WriteFloats(node, {static_cast<const float*>(value), type.size / sizeof(float)}); break;
      case Kind::Record: WriteFields(node, {&ClassOfRecord(type), const_cast<void*>(value)}); break;
      case Kind::Shared: WriteShared(node, type, value); break;
      case Kind::Optional:
        // The inner value's node replaces the outer one under the same name, so an optional adds
        // no level of nesting. An empty one leaves a bare element.
        type.ForEach(value, [&](const void*, const void* inner) { node = Write(*type.element, inner, nodeName); });
        break;
      default: CannotSerialize(type);
    }
    return node;
  }

 private:
  // Mirrors `WriteInteger`: large unsigned 64-bit values are read through their own type.
  static std::string IntegerText(const Type& type, const void* value) {
    if (!type.isSigned && type.size == 8) return std::to_string(*static_cast<const std::uint64_t*>(value));
    return std::to_string(type.ReadInteger(value));
  }

  /// An item is written under the name of its kind, and an empty shared one not at all.
  void WriteItem(XmlNode& list, const Type& type, const void* item) {
    if (type.kind == Kind::String) {
      list.children.push_back(Write(type, item, kStringItem));
    } else if (type.kind == Kind::Shared) {
      if (const std::shared_ptr<void> target = type.pointer->get(item)) {
        // The element takes the name of the object's actual class, which `FillItem` needs to
        // create the same class again.
        const engine::Instance whole = engine::Instance{&ClassOfRecord(type), target.get()}.MostDerived();
        XmlNode element = XmlNode::Element(std::string(whole.type->Name()));
        WriteFields(element, whole);
        list.children.push_back(std::move(element));
      }
    } else {
      // Items that are neither text, shared nor records have no class to name them, so this
      // raises.
      list.children.push_back(Write(type, item, ClassOfRecord(type).Name()));
    }
  }

  void WriteShared(XmlNode& node, const Type& type, const void* pointer) {
    if (const std::shared_ptr<void> target = type.pointer->get(pointer)) {
      WriteFields(node, engine::Instance{&ClassOfRecord(type), target.get()}.MostDerived());
    }
  }

  void WriteFloats(XmlNode& node, std::span<const float> components) {
    static constexpr std::array<std::string_view, 4> kNames{"x", "y", "z", "w"};
    for (std::size_t i = 0; i < components.size(); ++i) {
      node.children.push_back(Write(engine::TypeOf<float>(), &components[i], kNames[i]));
    }
  }

  void WriteFields(XmlNode& node, engine::Instance record) {
    for (const Class::Member& member : record.type->fields) {
      // The reader refuses elements for non-public fields, and static ones do not belong to the
      // single record.
      if (!member.field->Is(engine::Field::kPublic) || member.field->staticAddress) continue;
      const Type& type = *member.field->type;
      const void* value = member.AddressIn(record);
      // An empty pointer must be left out altogether: on reading, even an empty element makes
      // `FillShared` create an object.
      if (type.kind == Kind::Shared && !type.pointer->get(value)) continue;
      if (type.kind == Kind::Optional && !HasEntry(type, value)) continue;
      node.children.push_back(Write(type, value, member.field->name));
    }
  }

  // `ForEach` visits an optional's value only if there is one, so a visit means it is set.
  static bool HasEntry(const Type& type, const void* value) {
    bool found = false;
    type.ForEach(value, [&](const void*, const void*) { found = true; });
    return found;
  }
};

}  // namespace

engine::Any ParseXml(const engine::XmlNode& node, const engine::Type& t, bool parseComment) {
  // These kinds are turned away before a value is made. Nested ones reach the default case of
  // `Fill` and raise there.
  if (t.kind == Kind::Opaque || t.kind == Kind::Handle || t.kind == Kind::Callback || t.kind == Kind::Pointer) {
    CannotSerialize(t);
  }
  Any value = Any::Make(t);
  if (!Reader(parseComment).Fill(t, value.Address(), node)) return {};
  return value;
}

engine::XmlNode UnParseXml(const engine::Any& o, std::string_view nodeName) {
  // A missing value still gives an element, with no children.
  if (!o.HasValue()) return XmlNode::Element(std::string(nodeName));
  return Writer().Write(*o.GetType(), o.Address(), nodeName);
}

// "a<b>" becomes "a&lt;b&gt;". The order of the replacements does not matter, as neither produces
// text that the other looks for.
std::string Encode(std::string_view txt) { return ReplaceAll(ReplaceAll(txt, "<", "&lt;"), ">", "&gt;"); }

std::string Unencode(std::string_view encoded) { return ReplaceAll(ReplaceAll(encoded, "&lt;", "<"), "&gt;", ">"); }

bool IsWithBOM(std::optional<std::span<const std::byte>> bytes) {
  static constexpr std::array kMark{std::byte{0xEF}, std::byte{0xBB}, std::byte{0xBF}};
  // The size test must come first, since taking the first three bytes of a shorter span is
  // undefined. Exactly three bytes give false.
  return bytes && bytes->size() > kMark.size() && std::ranges::equal(bytes->first(kMark.size()), kMark);
}

}  // namespace vorda::XMLLanguageParser
