#include "pack/converter.h"

namespace pack {
namespace {

/// An asset of any class: "type" names it, and the other keys are its fields.
class DataConverter : public Converter {
  void Convert(const Source& source, Output& output) override {
    Node fields = source.ReadYaml();
    const std::string type = fields["type"].AsString();
    fields.Take("type");
    output.AddAsset(source.path, type, std::move(fields));
  }
};

const Registration<DataConverter> kData("data", {".yaml"});

}  // namespace
}  // namespace pack
