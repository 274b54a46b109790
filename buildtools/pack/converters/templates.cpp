#include <optional>

#include "pack/converter.h"
#include "pack/template_expander.h"

namespace pack {
namespace {

/// Object templates, and scenes, which are templates whose root's children become the scene's roots.
class TemplateConverter : public Converter {
  void Convert(const Source& source, Output& output) override {
    if (!expander) expander.emplace(source.root);
    const std::string path = source.folder == "scenes" ? "scenes/" + source.path : source.path;
    output.AddAsset(path, "Template", expander->Expand(source.file));
  }

  std::optional<TemplateExpander> expander;
};

const Registration<TemplateConverter> kTemplates("templates", {".yaml"});
const Registration<TemplateConverter> kScenes("scenes", {".yaml"});

}  // namespace
}  // namespace pack
