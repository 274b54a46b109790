/*
 * Publishes a content version: a full copy of the new bundles, plus zip archives of those that
 * differ from the base package. PackPatch lays an overlay over the content in a work folder, packs
 * the result and calls WritePatch, which compares the two manifests and writes the archives with
 * their two index files. The work folder is kept between runs, so that unchanged input leaves it
 * untouched and the patch need not be written again.
 */
#include "pack/patch.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <map>
#include <vector>

#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/io/zip.h"
#include "pack/pack_error.h"
#include "pack/packer.h"

namespace pack {
namespace {

using namespace engine;

constexpr char kManifestName[] = "abmanifest.txt";
constexpr char kPackFolder[] = "assets_ZIP";

struct Digests {
  std::string md5, hash;
};

/// Bundle name to digests, in the manifest's order.
std::vector<std::pair<std::string, Digests>> ReadManifest(const std::string& bundles) {
  std::vector<std::pair<std::string, Digests>> entries;
  const std::string path = bundles + "/" + kManifestName;
  // With no base manifest the list is empty, so every new bundle counts as changed.
  if (!File::Exists(path)) return entries;
  const Data manifest = Json::Parse(File::ReadAllText(path));
  for (const Data& entry : manifest["Infoes"].AsList()) {
    entries.emplace_back(entry["ABName"].AsString(), Digests{entry["MD5"].AsString(), entry["Hash"].AsString()});
  }
  return entries;
}

/// A bundle has changed when the clients lack it or hold it with another digest and another hash.
std::vector<std::string> ChangedBundles(const PatchPlan& plan) {
  std::map<std::string, Digests> base;
  for (auto& [name, digests] : ReadManifest(plan.baseBundles)) base[name] = digests;
  std::vector<std::string> changed;
  // Only the new manifest is walked, so a bundle that was dropped since the base is not reported.
  for (const auto& [name, digests] : ReadManifest(plan.newBundles)) {
    const auto old = base.find(name);
    if (old == base.end() || (old->second.md5 != digests.md5 && old->second.hash != digests.hash)) {
      changed.push_back(name);
    }
  }
  return changed;
}

/// Bundles of one top folder travel in one pack.
std::string PackOf(const std::string& bundle) {
  // "ui/a_bun" goes into "ui.zip", and a bundle outside any folder into "root.zip".
  const size_t slash = bundle.find('/');
  return (slash == std::string::npos ? "root" : bundle.substr(0, slash)) + ".zip";
}

int64_t Kilobytes(size_t bytes) { return static_cast<int64_t>((bytes + 1023) / 1024); }

}  // namespace

int WritePatch(const PatchPlan& plan) {
  const std::string target = fmt::format("{}/{}/{}", plan.serverFolder, plan.version, Folders::kBundleFolder);
  // Files of an earlier run would otherwise stay beside the new ones. `newBundles` must lie
  // outside this folder, since it is read only afterwards.
  Directory::Delete(target);
  for (const std::string& name : Directory::ListFiles(plan.newBundles)) {
    File::WriteAllBytes(target + "/" + name, File::ReadAllBytes(plan.newBundles + "/" + name));
  }
  const std::vector<std::string> changed = ChangedBundles(plan);
  std::map<std::string, std::vector<std::string>> packs;
  for (const std::string& bundle : changed) packs[PackOf(bundle)].push_back(bundle);

  std::vector<std::string> packRecords, sizeRecords;
  for (const auto& [pack, bundles] : packs) {
    std::vector<Zip::Entry> entries;
    for (const std::string& bundle : bundles) entries.push_back({bundle, File::ReadAllBytes(target + "/" + bundle)});
    const Bytes archive = Zip::Write(entries);
    File::WriteAllBytes(fmt::format("{}/{}/{}", target, kPackFolder, pack), archive);
    // A record reads "ui.zip:ui/a_bun|ui/b_bun", and "$" parts the records in pack.txt.
    packRecords.push_back(fmt::format("{}:{}", pack, fmt::join(bundles, "|")));
    // The number is taken before the record is added, so records count from 1: a first archive of
    // 2049 bytes gives 1, its name, 3 and its MD5.
    sizeRecords.push_back(fmt::format("{},{},{},{}", sizeRecords.size() + 1, pack, Kilobytes(archive.size()),
                                      Encoding::ToHex(Crypto::Md5(archive))));
  }
  // Both index files are written even when nothing changed; then pack.txt is empty and the count
  // is 0.
  File::WriteAllText(fmt::format("{}/{}/pack.txt", target, kPackFolder),
                     fmt::format("{}", fmt::join(packRecords, "$")));
  File::WriteAllText(fmt::format("{}/{}/size.txt", target, kPackFolder),
                     fmt::format("[zip]\ncount={}\nsize={}\n", sizeRecords.size(), fmt::join(sizeRecords, "|")));
  return static_cast<int>(changed.size());
}

int PackPatch(const std::string& contentFolder, const std::string& overlayFolder, const std::string& basePackage,
              const std::string& serverFolder, int version, const std::vector<std::string>& checker) {
  const std::string work = fmt::format("{}/work-{}", serverFolder, version);
  const std::string content = work + "/content";
  // The work folder still holds the last run's files. One that neither source has any more must
  // go, or it would be packed again.
  for (const std::string& name : Directory::ListFiles(content)) {
    if (!File::Exists(contentFolder + "/" + name) && !File::Exists(overlayFolder + "/" + name)) {
      File::Delete(content + "/" + name);
    }
  }
  for (const std::string& folder : {contentFolder, overlayFolder}) {
    for (const std::string& name : Directory::ListFiles(folder)) {
      const Bytes file = File::ReadAllBytes(folder + "/" + name);
      const std::string copy = content + "/" + name;
      // Untouched copies keep their times, so that the packer's own check can see that nothing changed.
      if (folder == overlayFolder || !File::Exists(overlayFolder + "/" + name)) {
        if (!File::Exists(copy) || File::ReadAllBytes(copy) != file) File::WriteAllBytes(copy, file);
      }
    }
  }
  const PackResult packed = Pack(content, work + "/package", checker);
  if (!packed.errors.empty()) throw PackError({overlayFolder}, "{}", fmt::join(packed.errors, "\n"));
  const std::string bundles = std::string("/assets/") + Folders::kBundleFolder;
  // The base package is packed from the same sources, so it cannot have changed either.
  const std::string written = fmt::format("{}/{}/{}/{}", serverFolder, version, Folders::kBundleFolder, kManifestName);
  // -1 says that nothing was published, unlike 0, which is a patch written without changed
  // bundles. If the published manifest is gone, the patch is written again although packing
  // touched nothing.
  if (packed.filesTouched == 0 && File::Exists(written)) return -1;
  return WritePatch({.baseBundles = basePackage + bundles,
                     .newBundles = work + "/package" + bundles,
                     .serverFolder = serverFolder,
                     .version = version});
}

}  // namespace pack
