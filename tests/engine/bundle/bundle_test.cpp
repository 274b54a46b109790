/*
 * Packs a small set of content into bundles, then opens, loads, unloads and damages them. The text
 * and the recipe share one bundle, while the sign lies in another and refers to the recipe. Some
 * tests go through bundles and requests, which report an error and give nothing when a file is
 * bad. Others use the archive format below them, which throws instead.
 */
#include "engine/bundle/bundle.h"

#include <gmock/gmock.h>

#include "engine/bundle/bundle_request.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "fixtures/packed.h"
#include "support/content.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace engine {
namespace {

class BundleTest : public testing::Test {
 protected:
  void SetUp() override {
    test::PackContent({{"text/Inn/Soup.txt", "Stir."},
                       {"data/Inn/Soup.yaml", "{type: test::Recipe, method: Inn/Soup}"},
                       {"templates/Inn/Sign.yaml", "components: {Signboard: {recipe: Inn/Soup}}"}});
    soupFile = Folders::FindContent("inn/soup_bun");
  }

  std::string soupFile;
};

TEST_F(BundleTest, GivesAssetsByClassAndTakesThemAwayWhenUnloaded) {
  const Owned<Bundle> bundle = Bundle::Open(soupFile);
  const auto recipe = bundle->Load<test::Recipe>("soup");
  EXPECT_EQ(recipe->Name(), "Soup");
  // Names are matched without regard to case, and the class tells two assets of one name apart.
  // The recipe's reference and a direct load must give the same object.
  EXPECT_EQ(recipe->method, bundle->Load<TextAsset>("SOUP"));
  EXPECT_FALSE(bundle->Load<GameObject>("soup"));
  EXPECT_FALSE(bundle->Load<TextAsset>("stew"));

  bundle->Unload();
  // Unloading empties handles that were given out before, although the bundle object itself still
  // exists.
  EXPECT_FALSE(recipe);
  EXPECT_FALSE(Bundle::FindInAll("Inn/Soup", ClassOf<TextAsset>()));
}

TEST_F(BundleTest, AnAssetWhoseDependencyIsNotOpenIsAnError) {
  test::ExpectError("Inn/Soup");
  // The sign needs the recipe from the other bundle, which is not open here, so the load fails as
  // a whole instead of giving a sign without its recipe.
  EXPECT_FALSE(Bundle::Open(Folders::FindContent("inn/sign_bun"))->Load<GameObject>("sign"));
}

TEST_F(BundleTest, RequestsAreDoneOnTheNextFrame) {
  BundleRequest opening(soupFile);
  EXPECT_FALSE(opening.IsDone());
  test::StepFrames();
  ASSERT_TRUE(opening.IsDone());
  // Take hands over ownership, so the bundle lives on in this variable and no longer depends on
  // the request.
  Owned<Bundle> bundle = opening.Take();

  const AssetRequest loading(bundle, "soup", ClassOf<TextAsset>());
  EXPECT_FALSE(loading.IsDone());
  test::StepFrames();
  EXPECT_EQ(loading.Result().As<TextAsset>()->Text(), "Stir.");
  // The request does not keep its asset alive: once the bundle is gone, its result is empty.
  bundle.reset();
  EXPECT_FALSE(loading.Result());
}

// A bundle is read from its file straight into its entries, and checked as it comes.
TEST_F(BundleTest, AnArchiveReadsTheSameFromItsFileAsFromMemory) {
  // Covers an entry with fields and payload, one with nothing at all, and one with a large payload
  // but no fields.
  const std::vector<ArchiveEntry> entries = {{"a", "TextAsset", PackedData::Of(Data::Map{{"text", "one"}}), {1, 2, 3}},
                                             {"", "", {}, {}},
                                             {"c", "TextAsset", {}, Bytes(100'000, 7)}};
  const Bytes file = Archive::Write(entries);
  File::WriteAllBytes(soupFile, file);
  for (const std::vector<ArchiveEntry>& read : {Archive::Read(file), Archive::ReadFile(soupFile)}) {
    ASSERT_EQ(read.size(), entries.size());
    for (size_t i = 0; i < read.size(); ++i) {
      EXPECT_EQ(read[i].name, entries[i].name);
      EXPECT_EQ(read[i].type, entries[i].type);
      EXPECT_EQ(read[i].fields.ToData(), entries[i].fields.ToData());
      EXPECT_EQ(read[i].payload, entries[i].payload);
    }
  }
  for (const ArchiveEntry& entry : Archive::ReadFile(soupFile)) {
    // Only an entry with a payload that was read from a file says where to find it again; one read
    // from memory has no path to offer.
    if (entry.payload.empty()) EXPECT_TRUE(entry.payloadPart.path.empty());
    if (!entry.payload.empty()) EXPECT_EQ(File::ReadPart(entry.payloadPart), entry.payload);
  }
  EXPECT_TRUE(Archive::Read(file).back().payloadPart.path.empty());

  // A payload read again is checked on its own, since the rest of the file is not read.
  const File::Part last = Archive::ReadFile(soupFile).back().payloadPart;
  Bytes changed = file;
  // The last byte of the file belongs to what is checked for the last entry, so flipping one bit
  // there is enough. The part was taken while the file was still whole and is used on the changed
  // one.
  changed.back() ^= 1;
  File::WriteAllBytes(soupFile, changed);
  EXPECT_THROW(File::ReadPart(last), ParseError);
  // These are the unchanged bytes less one, so here only the length can give the damage away.
  File::WriteAllBytes(soupFile, std::span(file).first(file.size() - 1));
  EXPECT_THROW(File::ReadPart(last), ParseError);

  changed = file;
  changed.back() ^= 1;
  File::WriteAllBytes(soupFile, changed);
  EXPECT_THROW(Archive::ReadFile(soupFile), ParseError);
  // A file that does not exist is a different error from one that cannot be understood.
  EXPECT_THROW(Archive::ReadFile(soupFile + ".none"), IoError);
}

// A file whose checksum holds but whose fields are not what their packed form promises is refused as a whole.
TEST_F(BundleTest, FieldsThatCannotBeReadRefuseTheBundle) {
  const Bytes fields = Json::WriteBinary(Data::Map{{"text", "one"}});
  Bytes file = Archive::Write({{"a", "TextAsset", PackedData::Of(Data::Map{{"text", "one"}}), {}}});
  // The packed fields stand in the archive just as WriteBinary gives them, so they can be found by
  // their bytes.
  const auto block = std::ranges::search(file, fields).begin();
  ASSERT_NE(block, file.end());
  *(block + 6) = 0xc1;  // in place of the value's code, the one that MessagePack never uses
  // Computed after the byte was changed, or the checksum would refuse the file before its fields
  // are looked at. It covers everything from byte 12 on and is stored in bytes 8 to 11, lowest
  // byte first.
  const uint32_t crc = Encoding::Crc32(std::span(file).subspan(12));
  for (int i = 0; i < 4; ++i) file[8 + i] = static_cast<uint8_t>(crc >> (8 * i));
  EXPECT_THROW(Archive::Read(file), ParseError);
  File::WriteAllBytes(soupFile, file);
  test::ExpectError("bad packed data");
  EXPECT_FALSE(Bundle::Open(soupFile));
}

TEST_F(BundleTest, AnyTruncationOrChangedByteIsAnError) {
  const Bytes whole = File::ReadAllBytes(soupFile);
  // Tries each byte with its top bit flipped and each shorter length, from no bytes at all to one
  // too few.
  for (size_t i = 0; i < whole.size(); ++i) {
    Bytes changed = whole;
    changed[i] ^= 0x80;
    EXPECT_THROW(Archive::Read(changed), ParseError) << i;
    EXPECT_THROW(Archive::Read(std::span(whole).first(i)), ParseError) << i;
  }
  File::WriteAllBytes(soupFile, std::span(whole).first(20));
  test::ExpectError("damaged");
  EXPECT_FALSE(Bundle::Open(soupFile));
  // Take is called here without a frame having passed, and still answers with an empty result.
  EXPECT_FALSE(BundleRequest(soupFile).Take());
}

}  // namespace
}  // namespace engine
