/*
 * Checks that a manifest text is turned into answers by bundle name, that a malformed or unsafe
 * text is refused as a whole, and that two entries count as equal by digest or by hash.
 */
#include <gmock/gmock.h>

#include "assets/ab_manifest_data.h"
#include "assets/asset_bundle_data_reader.h"
#include "engine/io/bytes.h"

namespace vorda {
namespace {

using testing::ElementsAre;

// The dots in a..b are part of a longer name, which is allowed; only a path part that is exactly
// two dots is refused.
constexpr char kManifest[] = R"({"Infoes": [
  {"ABName": "fonts_bun"},
  {"ABName": "ui/hud_bun", "DepIndex": [2, 0], "MD5": "m", "Hash": "h", "Size": 12},
  {"ABName": "ui/a..b_bun", "DepIndex": [0]}]})";

TEST(BundleManifest, AnswersByName) {
  const ABManifestData manifest(kManifest);
  EXPECT_THAT(manifest.GetAllAssetBundles(), ElementsAre("fonts_bun", "ui/hud_bun", "ui/a..b_bun"));
  // DepIndex holds positions in Infoes, and its order is kept: [2, 0] gives entry 2, then entry 0.
  EXPECT_THAT(manifest.GetDirectDependencies("ui/hud_bun"), ElementsAre("ui/a..b_bun", "fonts_bun"));
  EXPECT_EQ(manifest.GetAssetBundleMD5("ui/hud_bun"), "m");
  EXPECT_EQ(manifest.GetAssetBundleHash("ui/hud_bun"), "h");
  EXPECT_EQ(manifest.GetAssetBundleSize("ui/hud_bun"), 12);
  // An unknown name gives an empty list or 0, not an error.
  EXPECT_THAT(manifest.GetDirectDependencies("other_bun"), ElementsAre());
  EXPECT_EQ(manifest.GetAssetBundleSize("other_bun"), 0);

  const ABManifestInterface view(manifest);
  EXPECT_FALSE(view.IsNorraManifest());
  EXPECT_THAT(view.GetDirectDependencies("ui/hud_bun"), ElementsAre("ui/a..b_bun", "fonts_bun"));
  EXPECT_EQ(view.GetAssetBundleMD5("ui/hud_bun"), "m");
  EXPECT_EQ(view.GetAssetBundleHash("ui/hud_bun"), "h");
  EXPECT_EQ(view.GetAssetBundleSize("ui/hud_bun"), 12);
}

TEST(BundleManifest, RefusesMalformedAndUnsafeTexts) {
  // 4294967296 is 2 to the power 32: cut to 32 bits it would become 0 and pass as a valid index.
  // Self-dependencies and cycles are refused too.
  for (const char* json : {
           "<html>",
           "{}",
           R"({"Infoes": [{"ABName": "a", "DepIndex": "b"}]})",
           R"({"Infoes": [{"ABName": "a"}, {"ABName": "a"}]})",
           R"({"Infoes": [{"ABName": "a", "DepIndex": [1]}]})",
           R"({"Infoes": [{"ABName": "a"}, {"ABName": "b", "DepIndex": [4294967296]}]})",
           R"({"Infoes": [{"ABName": "a", "DepIndex": [0]}]})",
           R"({"Infoes": [{"ABName": "a", "DepIndex": [1]}, {"ABName": "b", "DepIndex": [0]}]})",
           R"({"Infoes": [{"ABName": "ui/../../a"}]})",
           R"({"Infoes": [{"ABName": "/etc/a"}]})",
           R"({"Infoes": [{"ABName": "..\\a"}]})",
       }) {
    AssetBundleDataReader reader;
    // Starts from a good table each time, to show that a refused text also clears what was read
    // before.
    reader.Read(kManifest);
    ASSERT_TRUE(reader.ContainsAssetBundle("UI/Hud_bun"));
    EXPECT_THROW(reader.Read(json), engine::ParseError) << json;
    EXPECT_FALSE(reader.ContainsAssetBundle("UI/Hud_bun"));
  }
}

TEST(BundleManifest, EntriesAreEqualByDigestOrByHash) {
  // Equality is not transitive: a matches b by digest and b matches c by hash, yet a and c share
  // neither.
  const ABManifestInfo a{.MD5 = "1", .Hash = "x"}, b{.MD5 = "1", .Hash = "y"}, c{.MD5 = "2", .Hash = "y"};
  EXPECT_TRUE(ABManifestHelperic::IsEqual(&a, &b));
  EXPECT_TRUE(ABManifestHelperic::IsEqual(&b, &c));
  EXPECT_FALSE(ABManifestHelperic::IsEqual(&a, &c));
  EXPECT_FALSE(ABManifestHelperic::IsEqual(&a, nullptr));
}

}  // namespace
}  // namespace vorda
