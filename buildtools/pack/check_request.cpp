/*
 * Carries the linking of assets to another process and back as bytes. LinkThrough writes both
 * outputs into one archive, hands it to the program and turns the reply into Links;
 * AnswerCheckRequest is the far end, which rebuilds the outputs, links them and replies. Assets
 * come back as bare numbers, so both ends must walk their outputs in the same order, which
 * Numbered settles.
 */
#include "pack/check_request.h"

#include "engine/bundle/archive.h"
#include "engine/io/json.h"

namespace pack {
namespace {

using namespace engine;

constexpr char kBundled[] = "bundled";
constexpr char kBuiltIn[] = "builtin";

/// The assets of both outputs, numbered as the request and its answer number them.
std::vector<const PackedAsset*> Numbered(const Output& bundled, const Output& builtIn) {
  std::vector<const PackedAsset*> assets;
  // Bundled assets come first: with three of them and two built-in ones, the built-in ones are
  // numbers 3 and 4. The pointers lead into the outputs, which must outlive them.
  for (const Output* output : {&bundled, &builtIn}) {
    for (const auto& [key, asset] : output->Assets()) assets.push_back(&asset);
  }
  return assets;
}

Bytes WriteAssets(const Output& output) {
  std::vector<ArchiveEntry> entries;
  for (const auto& [key, asset] : output.Assets())
    entries.push_back({asset.path, asset.type, PackedData::Of(asset.fields), asset.payload});
  return Archive::Write(entries);
}

/// Inserting them in the request's order keeps that order among assets of one path.
Output ReadAssets(ByteView archive) {
  Output output;
  for (ArchiveEntry& entry : Archive::Read(archive)) {
    output.AddAsset(
        {entry.name},
        {.path = entry.name, .type = entry.type, .fields = entry.fields.ToData(), .payload = entry.payload});
  }
  return output;
}

Bytes WriteRequest(const Output& bundled, const Output& builtIn) {
  return Archive::Write({{kBundled, {}, {}, WriteAssets(bundled)}, {kBuiltIn, {}, {}, WriteAssets(builtIn)}});
}

Bytes WriteAnswer(const Links& links, const std::vector<const PackedAsset*>& assets) {
  std::map<const PackedAsset*, int64_t> numbers;
  // Numbers run from 0, because the size is taken before the insertion.
  for (const PackedAsset* asset : assets) numbers.emplace(asset, numbers.size());
  Data::List needs, faults;
  for (const PackedAsset* asset : assets) {
    Data::List own;
    // `at` throws for an asset without an entry in `links.needs`, so one that needs nothing must
    // still have an empty entry.
    for (const PackedAsset* need : links.needs.at(asset)) own.push_back(numbers.at(need));
    needs.push_back(std::move(own));
  }
  for (const Fault& fault : links.faults)
    faults.push_back(Data::Map{{"asset", numbers.at(fault.asset)}, {"message", fault.message}});
  return Json::WriteBinary(Data::Map{{"needs", std::move(needs)}, {"faults", std::move(faults)}});
}

Links ReadAnswer(ByteView answer, const std::vector<const PackedAsset*>& assets) {
  const Data read = Json::ParseBinary(answer);
  const auto asset = [&](const Data& number) { return assets.at(number.AsInteger()); };
  const Data::List& needs = read["needs"].AsList();
  // Needs are matched to assets by position alone, so a list of another length cannot be read.
  if (needs.size() != assets.size()) throw DataError("the check program answered for other assets than asked");
  Links links;
  for (size_t i = 0; i < assets.size(); ++i) {
    // This makes the entry even where the list of needs is empty.
    auto& own = links.needs[assets[i]];
    for (const Data& need : needs[i].AsList()) own.insert(asset(need));
  }
  for (const Data& fault : read["faults"].AsList())
    links.faults.insert({asset(fault["asset"]), fault["message"].AsString()});
  return links;
}

}  // namespace

Links LinkThrough(const CheckProgram& program, const Output& bundled, const Output& builtIn) {
  return ReadAnswer(program(WriteRequest(bundled, builtIn)), Numbered(bundled, builtIn));
}

Bytes AnswerCheckRequest(ByteView request) {
  const std::vector<ArchiveEntry> parts = Archive::Read(request);
  if (parts.size() != 2 || parts[0].name != kBundled || parts[1].name != kBuiltIn) {
    throw DataError("this is not a request to check assets");
  }
  const Output bundled = ReadAssets(parts[0].payload);
  const Output builtIn = ReadAssets(parts[1].payload);
  return WriteAnswer(LinkHere(bundled, builtIn), Numbered(bundled, builtIn));
}

}  // namespace pack
