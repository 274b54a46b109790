// What a converter needs. To teach the packer a new kind of source, add one file to converters/:
//
//   class PoemConverter : public Converter {
//     void Convert(const Source& source, Output& output) override {
//       output.AddAsset(source.Where(), {.path = source.path, .type = "TextAsset", .payload = source.ReadBytes()});
//     }
//   };
//   const Registration<PoemConverter> kPoems("poems", {".txt"});
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/bytes.h"
#include "pack/node.h"
#include "pack/output.h"

namespace pack {

/// One file of the content, such as content/templates/UIMain/Panels/NotesPanel.yaml.
struct Source {
  Location Where(int line = 1) const;
  engine::Bytes ReadBytes() const;
  std::string ReadText() const;
  Node ReadYaml() const;

  std::string root;       ///< The content folder.
  std::string file;       ///< The path to open.
  std::string folder;     ///< The top folder, which tells the kind: "templates".
  std::string path;       ///< The rest, without extension; as a rule the asset's path: "UIMain/Panels/NotesPanel".
  std::string extension;  ///< ".yaml"
  bool builtIn = false;   ///< It lies under content/builtin/. Output files its assets accordingly.
};

/// Turns sources of one kind into assets. An exception that is no PackError is blamed on the source in hand.
class Converter {
 public:
  virtual ~Converter() = default;

  /// Called for each source, in the order of their file names.
  virtual void Convert(const Source& source, Output& output) = 0;
  /// Called after the last source, for a converter that makes one asset out of several.
  virtual void Finish(Output& output) {}
};

/// Which files a converter takes: those with one of `extensions` in or below content/`folder`.
struct ConverterInfo {
  std::string folder;
  std::vector<std::string> extensions;
  std::function<std::unique_ptr<Converter>()> create;
};

std::vector<ConverterInfo>& Converters();

template <class T>
struct Registration {
  Registration(std::string folder, std::vector<std::string> extensions) {
    Converters().push_back({std::move(folder), std::move(extensions), [] { return std::make_unique<T>(); }});
  }
};

/// The result of a slow conversion, kept in the user's cache folder under the hash of `recipe` and `input`.
/// The recipe names the conversion, its options and its version ("svg 1 scale=2"): change it when the code changes.
engine::Bytes Cached(std::string_view recipe, engine::ByteView input, const std::function<engine::Bytes()>& convert);

/// Runs a program with `input` as its standard input, and returns its standard output. Throws when it fails.
engine::Bytes RunProgram(const std::vector<std::string>& arguments, engine::ByteView input);

}  // namespace pack
