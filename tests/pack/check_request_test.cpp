/*
 * Links the same packed assets twice, once directly and once through a request and answer made of
 * bytes, and expects the same needs and faults from both. A helper turns the linked pointers into
 * paths so that the expected needs can be written as text. The second test replays an answer made
 * for an empty request and expects it to be refused.
 */
#include "pack/check_request.h"

#include <gmock/gmock.h>

#include "engine/io/bytes.h"
#include "fixtures/packed.h"

namespace pack {
namespace {

using namespace engine;
using testing::Pair;

/// The paths of the assets, for messages that can be read.
std::map<std::string, std::set<std::string>> NeedsByPath(const Links& links) {
  std::map<std::string, std::set<std::string>> needs;
  for (const auto& [asset, own] : links.needs) {
    // The type is part of the key because two assets may share a path, as both Inn/Sign assets do
    // below. Indexing also creates an entry for an asset that needs nothing.
    auto& paths = needs[asset->path + " " + asset->type];
    for (const PackedAsset* need : own) paths.insert(need->path);
  }
  return needs;
}

TEST(CheckRequest, TheCheckProgramFindsWhatMakingTheAssetsHereFinds) {
  Output bundled, builtIn;
  const auto add = [](Output& output, const char* path, const char* type, const char* yaml) {
    output.AddAsset(path, type, Node::ParseYaml(yaml, path));
  };
  bundled.AddAsset({"Inn/Method"}, {.path = "Inn/Method", .type = "TextAsset", .payload = ToBytes("Stir.")});
  add(bundled, "Inn/Soup", "test::Recipe", "{amounts: [1, 2], method: Inn/Method}");
  add(bundled, "Inn/Stew", "test::Recipe", "{base: Inn/Soup}");
  add(bundled, "Inn/Broth", "test::Recipe", "{amounts: [few]}");
  add(bundled, "Inn/Gruel", "test::Recipe", "{base: Inn/Broth}");
  // Two assets of one path, whose order the answer must keep.
  add(bundled, "Inn/Sign", "Template", "components: {Signboard: {recipe: Inn/Stew}}");
  add(bundled, "Inn/Sign", "test::Recipe", "{method: Inn/Method}");
  // This asset sits in the other output but needs a bundled one, so links across the two outputs
  // are covered.
  add(builtIn, "Motto", "test::Recipe", "{base: Inn/Soup}");

  const Links here = LinkHere(bundled, builtIn);
  const Links there = LinkThrough(AnswerCheckRequest, bundled, builtIn);
  EXPECT_EQ(there.needs, here.needs);
  EXPECT_EQ(there.faults, here.faults);

  // Needs are direct only: the Sign template lists Stew, but not the Soup that Stew is based on.
  EXPECT_THAT(NeedsByPath(there),
              testing::IsSupersetOf({Pair("Inn/Sign Template", std::set<std::string>{"Inn/Stew"}),
                                     Pair("Inn/Sign test::Recipe", std::set<std::string>{"Inn/Method"}),
                                     Pair("Motto test::Recipe", std::set<std::string>{"Inn/Soup"})}));
  ASSERT_EQ(there.faults.size(), 1u);  // Gruel fails only because Broth does.
  EXPECT_EQ(there.faults.begin()->asset->path, "Inn/Broth");
  EXPECT_THAT(there.faults.begin()->message, testing::HasSubstr("integer"));
}

TEST(CheckRequest, AnAnswerForOtherAssetsIsRefused) {
  Bytes answerForNone;
  // With two empty outputs the request names no assets; its answer is kept and given back below
  // for a request that has one.
  LinkThrough([&](ByteView request) { return answerForNone = AnswerCheckRequest(request); }, Output(), Output());
  Output bundled;
  bundled.AddAsset({"a/b"}, {.path = "a/b", .type = "TextAsset"});
  EXPECT_THROW(LinkThrough([&](ByteView) { return answerForNone; }, bundled, Output()), DataError);
  EXPECT_THROW(AnswerCheckRequest(ToBytes("not an archive")), std::exception);
}

}  // namespace
}  // namespace pack
