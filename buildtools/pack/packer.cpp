/*
 * Turns a content folder into a package, or does nothing when a stamp shows that nothing changed.
 * Pack compares digests and hands the work to a Job, whose Run learns the classes from the checker
 * if there is one, converts the bundled and the built-in sources, links them and writes the
 * package. Attempt collects faults as messages in `result`, and Run returns before linking or
 * writing if there are any, since those steps need complete input.
 */
#include "pack/packer.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/json.h"
#include "pack/check_request.h"
#include "pack/class_kinds.h"
#include "pack/converter.h"
#include "pack/fault_locator.h"
#include "pack/package.h"

namespace pack {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr std::string_view kBuiltInPrefix = "builtin/";

/// A digest of the files' names, sizes and times, which changes whenever one of them does.
std::string Listing(const std::vector<std::string>& files) {
  std::string listing;
  for (const std::string& file : files) {
    listing += fmt::format("{} {} {}\n", file, File::Size(file), fs::last_write_time(file).time_since_epoch().count());
  }
  return Encoding::ToHex(Crypto::Md5(AsBytes(listing)));
}

std::string FolderListing(const std::string& folder) {
  std::vector<std::string> files;
  for (const std::string& name : Directory::ListFiles(folder)) files.push_back(folder + "/" + name);
  return Listing(files);
}

/// This program and the files of the checker's command.
std::string ProgramListing(const std::vector<std::string>& checker) {
  std::vector<std::string> files{"/proc/self/exe"};
  // Words that name no file, such as options, are skipped. A checker or emulator given by its path
  // is measured, so replacing it leads to a new run.
  std::ranges::copy_if(checker, std::back_inserter(files), [](const std::string& word) { return File::Exists(word); });
  return Listing(files);
}

/// Notes, hidden files, files whose name begins with "_", which only other sources read, and top folders whose name
/// begins with "_", which hold the changes of later content versions.
bool IsPassedOver(const fs::path& name) {
  const char first = name.filename().string().front();
  // The last test sees only the top folder: "_v2/ui/a.png" is passed over, but "ui/_x/b.png" is
  // not.
  return first == '.' || first == '_' || name.extension() == ".md" || name.string().front() == '_';
}

Source Describe(const std::string& root, std::string_view name) {
  Source source{.root = root, .file = fmt::format("{}/{}", root, name), .builtIn = name.starts_with(kBuiltInPrefix)};
  if (source.builtIn) name.remove_prefix(kBuiltInPrefix.size());
  const size_t slash = name.find('/');
  // "builtin/ui/menu/a.png" gives the folder "ui", the extension ".png" and the path "menu/a".
  // Without a slash, npos + 1 wraps to 0, so `rest` is the whole name and the folder is empty.
  fs::path rest = name.substr(slash + 1);
  source.folder = slash == name.npos ? "" : name.substr(0, slash);
  // Read before the next line, which strips the extension from `rest` in place.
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
  Job(std::string contentFolder, std::vector<std::string> checker)
      : root(std::move(contentFolder)), checker(std::move(checker)) {}

  PackResult Run(const std::string& dataFolder) {
    std::optional<ClassKinds::Learnt> classes;
    if (!checker.empty()) Attempt({root}, [&] { classes.emplace(AskForClasses()); });
    if (!result.errors.empty()) return result;

    const Output bundled = Convert(/*builtIn=*/false);
    const Output builtIn = Convert(/*builtIn=*/true);
    if (!result.errors.empty()) return result;

    Links links;
    Attempt({root}, [&] { links = Link(bundled, builtIn); });
    for (const Fault& fault : links.faults) {
      // The exception is built only for its message, which thus starts with the place that
      // LocateFault finds.
      result.errors.insert(PackError(LocateFault(fault.asset->source, fault.message), "{}", fault.message).what());
    }
    if (!result.errors.empty()) return result;

    Attempt({root}, [&] { result.filesTouched = Package(bundled, builtIn, links).WriteTo(dataFolder); });
    return result;
  }

 private:
  Output Convert(bool builtIn) {
    Output output;
    std::map<const ConverterInfo*, std::unique_ptr<Converter>> converters;
    for (const std::string& name : Directory::ListFiles(root)) {
      const Source source = Describe(root, name);
      if (source.builtIn != builtIn || IsPassedOver(name)) continue;
      // Each source is attempted on its own, so that one run reports the faults of many files. A
      // converter is created at its first source and kept for the later ones, so it can gather
      // them until Finish.
      Attempt(source.Where(), [&] {
        const ConverterInfo& info = ConverterFor(source);
        if (!converters[&info]) converters[&info] = info.create();
        converters[&info]->Convert(source, output);
      });
    }
    // Finish comes after all the sources, and only for converters that were given one. It runs
    // even if some source failed, so its faults are reported in the same run.
    for (const auto& entry : converters) {
      Attempt({root + "/" + entry.first->folder}, [&] { entry.second->Finish(output); });
    }
    return output;
  }

  Data AskForClasses() const {
    std::vector<std::string> command = checker;
    command.push_back(kClassesOption);
    return Json::ParseBinary(RunProgram(command, {}));
  }

  Links Link(const Output& bundled, const Output& builtIn) const {
    if (checker.empty()) return LinkHere(bundled, builtIn);
    return LinkThrough([&](ByteView request) { return RunProgram(checker, request); }, bundled, builtIn);
  }

  void Attempt(const Location& where, const std::function<void()>& step) {
    try {
      // Blame turns any standard exception into a PackError, so the catch below takes them all.
      // The set drops repeated messages.
      Blame(where, step);
    } catch (const PackError& error) {
      result.errors.insert(error.what());
    }
  }

  std::string root;
  std::vector<std::string> checker;
  PackResult result;
};

}  // namespace

PackResult Pack(const std::string& contentFolder, const std::string& packageFolder,
                const std::vector<std::string>& checker) {
  const std::string dataFolder = packageFolder + "/assets";
  const std::string stampFile = packageFolder + "/stamp";
  // The sources are measured before they are read, so that an edit made meanwhile is not taken for packed.
  const std::string sources = ProgramListing(checker) + FolderListing(contentFolder);
  // The data folder is measured anew at each call: before packing to compare, and afterwards to
  // record what was written. `sources` keeps its first value.
  const auto stamp = [&] { return sources + FolderListing(dataFolder); };
  if (File::Exists(stampFile) && File::ReadAllText(stampFile) == stamp()) return {};

  const PackResult result = Job(contentFolder, checker).Run(dataFolder);
  // A failed run writes no stamp, so calling again with the same faulty sources reports the faults
  // again.
  if (result.errors.empty()) File::WriteAllText(stampFile, stamp());
  return result;
}

}  // namespace pack
