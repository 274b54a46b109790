#include "pack/template_expander.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "engine/io/file.h"

namespace pack {
namespace {

constexpr std::string_view kTemplateFolders[] = {"templates", "builtin/templates"};
/// Its parameters are known to every template.
constexpr std::string_view kPaletteFile = "templates/kit/_palette.yaml";

std::vector<Shorthand::Function>& Shorthands() {
  static std::vector<Shorthand::Function> shorthands;
  return shorthands;
}

/// The parameters in force for an object: its own, then those of the objects above it.
struct Scope {
  const Node& Find(std::string_view name, const Location& where) const {
    for (const Scope* scope = this; scope; scope = scope->outer) {
      if (const Node* value = scope->values.Find(name)) return *value;
    }
    throw PackError(where, "no parameter is called \"{}\"", name);
  }

  Node values;
  const Scope* outer = nullptr;
};

/// The name in a value of the form "$name", else empty.
std::string ParameterName(const Node& value) {
  const std::string text = value.IsString() ? value.AsString() : "";
  const auto isNameLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
  const bool named = text.size() > 1 && text[0] == '$' && !std::isdigit(static_cast<unsigned char>(text[1])) &&
                     std::all_of(text.begin() + 1, text.end(), isNameLetter);
  return named ? text.substr(1) : "";
}

/// Replaces each "${name}" within a text.
void Interpolate(Node& value, const Scope& scope) {
  std::string text = value.AsString();
  for (size_t start = text.find("${"); start != text.npos; start = text.find("${", start)) {
    const size_t end = text.find('}', start);
    if (end == text.npos) throw PackError(value.Where(), "\"${{\" is not closed");
    const std::string part = scope.Find(text.substr(start + 2, end - start - 2), value.Where()).AsString();
    text.replace(start, end + 1 - start, part);
    start += part.size();
  }
  value.Assign(Node(text, value.Where()));
}

/// Puts the parameters into `value`. An entry of a map that is set to a parameter without a value is dropped.
void Substitute(Node& value, const Scope& scope) {
  if (const std::string name = ParameterName(value); !name.empty()) {
    value.Assign(scope.Find(name, value.Where()));
  } else if (value.IsString()) {
    Interpolate(value, scope);
  } else if (value.IsList()) {
    for (Node& item : value.EditList()) Substitute(item, scope);
  } else if (value.IsMap()) {
    std::erase_if(value.EditMap(), [&](const Node& entry) {
      const std::string name = ParameterName(entry);
      return !name.empty() && scope.Find(name, entry.Where()).IsNull();
    });
    for (Node& entry : value.EditMap()) Substitute(entry, scope);
  }
}

/// Applies parameters and shorthands to an object and everything below it.
void Complete(Node& object, const Scope* outer) {
  Scope scope{.outer = outer};
  // A parameter may be given in terms of those before it, and of those further out.
  Node parameters = object.Take("params").value_or(Node());
  for (Node& parameter : parameters.EditMap()) {
    Substitute(parameter, scope);
    scope.values.Set(parameter.Key(), parameter);
  }

  std::optional<Node> children = object.Take("children");
  Substitute(object, scope);
  if (children) {
    for (Node& child : children->EditList()) Complete(child, &scope);
    object.Set("children", *std::move(children));
  }
  for (const Shorthand::Function expand : Shorthands()) Blame(object.Where(), [&] { expand(object); });
}

Node* FindNamed(std::span<Node> objects, std::string_view name) {
  const auto found = std::ranges::find(objects, name, [](const Node& node) { return node.Get("name", "").AsString(); });
  return found == objects.end() ? nullptr : &*found;
}

/// Turns {name: a/b, ...} into {name: a, children: [{name: b, ...}]}, after making sure that a/b exists.
Node Nested(Node written, std::span<Node> objects) {
  const Node& name = written["name"];
  const std::string path = name.AsString();
  const size_t slash = path.find('/');
  Node* first = FindNamed(objects, path.substr(0, slash));
  if (!first) throw PackError(name.Where(), "the used template has no object \"{}\"", path.substr(0, slash));
  if (slash == path.npos) return written;

  const Location where = name.Where();
  written.Set("name", Node(path.substr(slash + 1), where));
  Node parent(engine::Data::Map{{"name", path.substr(0, slash)}}, where);
  parent.Edit("children").EditList().push_back(Nested(std::move(written), first->Edit("children").EditList()));
  return parent;
}

/// Where the name that an object takes from its file stands: on no line of it.
Location NameOfFile(const std::string& file) { return {.file = file, .line = 0}; }

}  // namespace

bool HasWrittenName(const Node& object) {
  const Node* name = object.Find("name");
  return name && name->Where().line != NameOfFile(name->Where().file).line;
}

Shorthand::Shorthand(Function expand) { Shorthands().push_back(expand); }

TemplateExpander::TemplateExpander(std::string contentRoot) : contentRoot(std::move(contentRoot)) {}

Node TemplateExpander::Expand(const std::string& file) {
  Node root = Load(file, {file});
  const std::string palette = fmt::format("{}/{}", contentRoot, kPaletteFile);
  const Scope shared{.values = engine::File::Exists(palette) ? Load(palette, {file}).Get("params") : Node()};
  Complete(root, &shared);
  return root;
}

const Node& TemplateExpander::Load(const std::string& file, const Location& user) {
  const auto [entry, isNew] = loaded.try_emplace(file);
  if (!isNew && entry->second.IsNull()) throw PackError(user, "a template cannot use itself");
  if (!isNew) return entry->second;
  try {
    Node written = Node::ParseYaml(engine::File::ReadAllText(file), file);
    if (!written.Find("name")) written.Set("name", Node(std::filesystem::path(file).stem().string(), NameOfFile(file)));
    return entry->second = Resolve(written);
  } catch (...) {
    loaded.erase(entry);
    throw;
  }
}

Node TemplateExpander::Resolve(const Node& written) {
  Node object(engine::Data::Map(), written.Where());
  if (const Node* use = written.Find("use")) object.EditMap() = LoadUsed(*use).AsMap();
  Override(object, written);
  return object;
}

Node TemplateExpander::LoadUsed(const Node& use) {
  for (const std::string_view folder : kTemplateFolders) {
    const std::string file = fmt::format("{}/{}/{}.yaml", contentRoot, folder, use.AsString());
    if (engine::File::Exists(file)) return Load(file, use.Where());
  }
  throw PackError(use.Where(), "there is no template \"{}\"", use.AsString());
}

void TemplateExpander::Override(Node& object, const Node& written) {
  Node inherited = object.Take("params").value_or(Node());
  Node parameters = written.Get("params");
  for (const Node& entry : written.AsMap()) {
    const std::string& key = entry.Key();
    if (key == "use" || key == "params") continue;
    if (Node* parameter = inherited.Find(key)) {
      parameter->Assign(entry);
    } else if (key == "children") {
      OverrideChildren(object, entry);
    } else {
      object.Edit(key).Merge(entry);
    }
  }
  // New parameters come first, so that they can be handed on to inherited ones.
  for (const Node& parameter : inherited.AsMap()) {
    if (!parameters.Find(parameter.Key())) parameters.Set(parameter.Key(), parameter);
  }
  if (!parameters.IsNull()) object.Set("params", std::move(parameters));
}

void TemplateExpander::OverrideChildren(Node& object, const Node& written) {
  std::vector<Node>& children = object.Edit("children").EditList();
  std::vector<Node> added;
  for (const Node& item : written.AsList()) {
    const bool mustExist = item.Find("remove") || item.Get("name", "").AsString().find('/') != std::string::npos;
    const Node child = mustExist ? Nested(item, children) : item;
    Node* inherited = child.Find("name") ? FindNamed(children, child["name"].AsString()) : nullptr;
    if (!inherited) {
      added.push_back(Resolve(child));
    } else if (child.Get("remove", false).AsBool()) {
      children.erase(children.begin() + (inherited - children.data()));
    } else if (child.Find("use")) {
      *inherited = Resolve(child);
    } else {
      // The name only finds the inherited object: it stays where that object was named.
      const Node name = (*inherited)["name"];
      Override(*inherited, child);
      inherited->Set("name", name);
    }
  }
  std::ranges::move(added, std::back_inserter(children));
}

}  // namespace pack
