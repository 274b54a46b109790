#include <optional>

#include "pack/converter.h"
#include "pack/label_binding.h"
#include "pack/template_expander.h"

namespace pack {
namespace {

/// Object templates, and scenes, which are templates whose root's children become the scene's roots.
class TemplateConverter : public Converter {
  void Convert(const Source& source, Output& output) override {
    if (!expander) expander.emplace(source.root);
    const std::string path = source.folder == "scenes" ? "scenes/" + source.path : source.path;
    Node root = expander->Expand(source.file);
    if (source.folder == "scenes") {
      for (Node& sceneRoot : root.Edit("children").EditList()) BindLabels(sceneRoot);
    } else {
      BindLabels(root);
    }
    output.AddAsset(path, "Template", root);
  }

  std::optional<TemplateExpander> expander;
};

const Registration<TemplateConverter> kTemplates("templates", {".yaml"});
const Registration<TemplateConverter> kScenes("scenes", {".yaml"});

}  // namespace
}  // namespace pack
