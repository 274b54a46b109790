#include "pack/packer.h"

#include <algorithm>
#include <filesystem>

#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "pack/converter.h"
#include "pack/package.h"

namespace pack {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr std::string_view kBuiltInPrefix = "builtin/";

/// Changes whenever this program or a file in the folder does.
std::string Fingerprint(const std::string& folder) {
  std::string listing;
  const auto note = [&](const std::string& file) {
    listing += fmt::format("{} {} {}\n", file, File::Size(file), fs::last_write_time(file).time_since_epoch().count());
  };
  note("/proc/self/exe");
  for (const std::string& name : Directory::ListFiles(folder)) note(folder + "/" + name);
  return Encoding::ToHex(Crypto::Md5(AsBytes(listing)));
}

/// Notes, hidden files, files whose name begins with "_", which only other sources read, and top folders whose name
/// begins with "_", which hold the changes of later content versions.
bool IsPassedOver(const fs::path& name) {
  const char first = name.filename().string().front();
  return first == '.' || first == '_' || name.extension() == ".md" || name.string().front() == '_';
}

Source Describe(const std::string& root, std::string_view name) {
  Source source{.root = root, .file = fmt::format("{}/{}", root, name), .builtIn = name.starts_with(kBuiltInPrefix)};
  if (source.builtIn) name.remove_prefix(kBuiltInPrefix.size());
  const size_t slash = name.find('/');
  fs::path rest = name.substr(slash + 1);
  source.folder = slash == name.npos ? "" : name.substr(0, slash);
  source.extension = rest.extension();
  source.path = rest.replace_extension();
  return source;
}

const ConverterInfo& ConverterFor(const Source& source) {
  for (const ConverterInfo& info : Converters()) {
    if (info.folder == source.folder && std::ranges::count(info.extensions, source.extension) > 0) return info;
  }
  throw PackError(source.Where(), "nothing converts \"{}\" files in \"{}/\"", source.extension, source.folder);
}

/// One run of the packer. It goes on after a fault for as long as further faults would be news.
class Job {
 public:
  explicit Job(std::string contentFolder) : root(std::move(contentFolder)) {}

  PackResult Run(const std::string& dataFolder) {
    const Output bundled = Convert(/*builtIn=*/false);
    const Output builtIn = Convert(/*builtIn=*/true);
    if (!result.errors.empty()) return result;

    Linker linker(bundled, builtIn);
    for (const Output* output : {&bundled, &builtIn}) {
      for (const auto& entry : output->Assets()) Attempt({root}, [&] { linker.Check(entry.second); });
    }
    if (!result.errors.empty()) return result;

    Attempt({root}, [&] { result.filesTouched = Package(bundled, builtIn, linker).WriteTo(dataFolder); });
    return result;
  }

 private:
  Output Convert(bool builtIn) {
    Output output;
    std::map<const ConverterInfo*, std::unique_ptr<Converter>> converters;
    for (const std::string& name : Directory::ListFiles(root)) {
      const Source source = Describe(root, name);
      if (source.builtIn != builtIn || IsPassedOver(name)) continue;
      Attempt(source.Where(), [&] {
        const ConverterInfo& info = ConverterFor(source);
        if (!converters[&info]) converters[&info] = info.create();
        converters[&info]->Convert(source, output);
      });
    }
    for (const auto& entry : converters) {
      Attempt({root + "/" + entry.first->folder}, [&] { entry.second->Finish(output); });
    }
    return output;
  }

  void Attempt(const Location& where, const std::function<void()>& step) {
    try {
      Blame(where, step);
    } catch (const PackError& error) {
      result.errors.insert(error.what());
    }
  }

  std::string root;
  PackResult result;
};

}  // namespace

PackResult Pack(const std::string& contentFolder, const std::string& packageFolder) {
  const std::string dataFolder = packageFolder + "/assets";
  const std::string stampFile = packageFolder + "/stamp";
  // The sources are measured before they are read, so that an edit made meanwhile is not taken for packed.
  const std::string sources = Fingerprint(contentFolder);
  if (File::Exists(stampFile) && File::ReadAllText(stampFile) == sources + Fingerprint(dataFolder)) return {};

  const PackResult result = Job(contentFolder).Run(dataFolder);
  if (result.errors.empty()) File::WriteAllText(stampFile, sources + Fingerprint(dataFolder));
  return result;
}

}  // namespace pack
