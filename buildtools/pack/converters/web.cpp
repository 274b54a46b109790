#include "pack/converter.h"

namespace pack {
namespace {

/// A page that the game's web view opens from the installed files, such as the notice's error page, which must show
/// when the services cannot be reached, or the stylesheet that the pages share. It lies beside the bundles as
/// `web/<path>.html` (or `.css`).
class WebPageConverter : public Converter {
  void Convert(const Source& source, Output& output) override {
    output.AddFile(source.Where(), "web/" + source.path + source.extension, source.ReadBytes());
  }
};

const Registration<WebPageConverter> kWebPages("web", {".html", ".css"});

}  // namespace
}  // namespace pack
