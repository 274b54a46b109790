#include <gmock/gmock.h>

#include <map>

#include "core/util/argument_errors.h"
#include "core/util/big_endian_helper.h"
#include "core/util/collections.h"
#include "core/util/constants.h"
#include "core/util/digests.h"
#include "core/util/files.h"
#include "core/util/mt_random.h"
#include "core/util/ordering.h"
#include "core/util/values.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/object/random.h"
#include "engine/object/reflection.h"
#include "engine/render/screen.h"
#include "support/isolation.h"

namespace vorda {
namespace {

using namespace ExtentionBase;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

TEST(CollectionHelpers, MissesGiveTheDefault) {
  const std::vector list{4, 5};
  EXPECT_THAT((std::vector{GetAt(list, -1), GetAt(list, 1), GetAt(list, 2), _GetLast(list)}), ElementsAre(0, 5, 0, 5));
  EXPECT_EQ(_GetLast(std::vector<std::string>()), "");
  const std::map<std::string, int> dic{{"a", 1}};
  EXPECT_EQ(_GetValue(dic, "a", 7), 1);
  EXPECT_EQ(_GetValue(dic, "b", 7), 7);
  EXPECT_THAT(_ToList(_ToHash(std::vector{2, 2, 1})), ElementsAre(2, 1));
  const std::vector<engine::Any> objects = _ToObjectList(std::vector<std::string>{"x", "y"});
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[1].As<std::string>(), "y");
  EXPECT_EQ(_Log(list), "arrary length = 2 \n [0] = 4 \n [1] = 5 \n");
  EXPECT_EQ(ExtentionBase::format("{0}:{1:D2}", "a", 3), "a:03");
  EXPECT_EQ(ExtentionBase::_Format("{0}:{1:D2}", "a", 3), "a:03");
}

TEST(CollectionHelpers, UniqueRandomAvoidsThePreviousItem) {
  Random = MersenneTwister(1);
  std::set<int> seen;
  for (int i = 0; i < 50; ++i) seen.insert(GetUniqueRandom(std::vector{1, 2, 3}, 2));
  EXPECT_THAT(seen, ElementsAre(1, 3));
  EXPECT_EQ(GetUniqueRandom(std::vector{2}, 2), 2);
}

TEST(CollectionHelpers, PicksDrawFromTheLibrarysOwnGeneratorAndOnlyWhenThereIsAChoice) {
  const std::vector list{1, 2, 3};
  for (int32_t seed = 0; seed < 20; ++seed) {
    MersenneTwister reference(seed);
    uint32_t expected = reference.NextUInt32(3);
    while (expected == 1) expected = reference.NextUInt32(3);
    const uint32_t next = reference.NextUInt32();
    Random = MersenneTwister(seed);
    engine::Random::Seed(5);
    const uint32_t general = engine::Random::Bits();
    engine::Random::Seed(5);
    EXPECT_EQ(GetUniqueRandom(list, 2), list[expected]) << seed;
    EXPECT_EQ(GetRandom(std::vector{9}), 9);
    EXPECT_EQ(Random.NextUInt32(), next) << seed;
    EXPECT_EQ(engine::Random::Bits(), general) << "the engine's generator moved on";
  }
}

TEST(Ordering, SortsByAComparisonAndKeepsTiesInTheirOrder) {
  const std::vector<std::pair<int, char>> entries{{2, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}};
  std::vector<const std::pair<int, char>*> sorted{&entries[0], &entries[1], &entries[2], &entries[3]};
  SortBy(sorted, [](const auto& a, const auto& b) { return Compare(a.first, b.first); });
  std::string names;
  for (const auto* entry : sorted) names += entry->second;
  EXPECT_EQ(names, "dbac");
}

// A comparison that a script answers at random still leaves every entry in the list once.
TEST(Ordering, AComparisonThatAnswersAtRandomKeepsEveryEntryOnce) {
  std::vector<int> values(40);
  for (int i = 0; i < 40; ++i) values[i] = i;
  std::vector<std::shared_ptr<int>> list;
  for (const int value : values) list.push_back(std::make_shared<int>(value));
  for (int round = 0; round < 50; ++round) {
    SortBy(list, [](int, int) { return DrawPlace(3) - 1; });
    std::vector<int> seen;
    for (const auto& entry : list) seen.push_back(entry ? *entry : -1);
    ASSERT_THAT(seen, UnorderedElementsAreArray(values)) << round;
  }
}

TEST(ScreenDraws, ComeFromTheScreensOwnGeneratorAndLeaveTheEnginesAlone) {
  MersenneTwister reference(11);
  UtilGame::random = MersenneTwister(11);
  engine::Random::Seed(5);
  const uint32_t general = engine::Random::Bits();
  engine::Random::Seed(5);
  for (const int max : {10000, 7, 1}) EXPECT_EQ(UtilGame::Random(max), static_cast<int>(reference.NextUInt32(max)));
  EXPECT_EQ(engine::Random::Bits(), general) << "the engine's generator moved on";
}

TEST(GestureThresholds, AreMeasuredOnTheScreenOfTheirFirstUse) {
  Screen::SetDpi(100);
  EXPECT_FLOAT_EQ(ControlConf::MaxDeltaPositionForTap(), 10);
  Screen::SetDpi(200);
  EXPECT_FLOAT_EQ(ControlConf::MaxDeltaPositionForTap(), 10);
  EXPECT_FLOAT_EQ(ControlConf::MinDeltaPositionForSwipe(), 40);
}

TEST(ValueHelpers, ReadColorsAndVectors) {
  EXPECT_EQ(ExtentionNorra::ToColor32(0x11223344), (Color32{0x11, 0x22, 0x33, 255}));
  EXPECT_EQ(ExtentionNorra::ToHex({2, 0.5f, 0, 1}), "FF7F00FF");
  EXPECT_EQ(ExtentionNorra::ParseToRect(std::vector<float>{1, 2, 3}), Rect());
  EXPECT_EQ(UtilNorra::String2Vector3("1.5,2", ','), Vector3(1.5f, 2, 0));
  EXPECT_THROW(UtilNorra::String2Vector2("1,x", ','), FormatError);
  EXPECT_EQ(UtilNorra::Clamp(-1, 10, 0), 0);
}

TEST(FileHelpers, TakePathsApart) {
  EXPECT_EQ(_GetFileName("icons/star.big.png"), "star.");
  EXPECT_EQ(_GetFileName("readme"), "readme");
  EXPECT_EQ(_GetFileName("nil"), "");
  EXPECT_EQ(_ToBundleName("Resources/Art/Resources/ui/login.bytes"), "ui/login");
  std::vector<std::string> paths{"", "a", "/b"};
  _CombinePrefix(paths, "root");
  EXPECT_THAT(paths, ElementsAre("root", "root/a", "/b"));
}

TEST(FileHelpers, DeleteByNameAndExtensionAtAnyDepth) {
  const std::string dir = engine::Folders::Persistent() + "/tree";
  for (const char* name : {"a.tmp", "keep.txt", "LICENSE", "sub/b.log", "sub/named.txt"}) {
    engine::File::WriteAllText(dir + "/" + name, "");
  }
  _DeleteFiles(dir, "sub/named.txt", ".tmp;.log;");
  EXPECT_THAT(engine::Directory::ListFiles(dir), ElementsAre("LICENSE", "keep.txt"));
}

TEST(Digests, KeepTheirTextForms) {
  const std::string file = engine::Folders::Persistent() + "/abc";
  engine::File::WriteAllText(file, "abc");
  EXPECT_EQ(UtilIO::GetFileMD5(file), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(FileCheckHelper::GetMD5HashFromFile(file), "kAFQmDzST7DWlj99KOF/cg==@3");
  EXPECT_EQ(FileCheckHelper::GetSha1FromFile(file), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=@3");
  EXPECT_EQ(SysUtil::GetMD5Str("é1"), UtilIO::GetContentMD5("?1"));

  EXPECT_THAT([&] { FileCheckHelper::GetSha1FromFile(file + "d"); },
              testing::ThrowsMessage<engine::IoError>(testing::StartsWith("GetSha1FromFile() fail,error:")));
  test::ExpectError("abcd");
  EXPECT_EQ(UtilIO::GetFileMD5(file + "d"), "");
}

TEST(Digests, EncodingsKeepSmallBytes) {
  EXPECT_EQ(SysUtil::UrlEncode("A\né"), "%41%a%c3%a9");
  EXPECT_EQ(SysUtil::UrlEncode(std::string("\0", 1)), "%0");
  EXPECT_EQ(SysUtil::Base64Decode("YQAAYg=="), std::string("a\0\0b", 4));
  EXPECT_EQ(SysUtil::Base64Decode(""), "");
  for (const auto& [text, why] : {std::pair{"YWJjZ", "不是正确的BASE64编码，请检查。"},
                                  {"YW*j", "包含不正确的BASE64编码，请检查。"},
                                  {"Y=Jj", "包含不正确的BASE64编码，请检查。"}}) {
    EXPECT_THAT([text] { SysUtil::Base64Decode(text); }, testing::ThrowsMessage<std::invalid_argument>(why)) << text;
    try {
      SysUtil::Base64Decode(text);
    } catch (const ArgumentError& error) {
      EXPECT_EQ(error.ParamName(), "Message");
    }
  }
}

TEST(BigEndianHelper, PutsTheHighByteFirst) {
  EXPECT_THAT(BigEndianHelper::GetBytes(int16_t{-2}), ElementsAre(0xFF, 0xFE));
  const uint8_t bytes[] = {9, 0x3F, 0x80, 0, 0};
  EXPECT_EQ(BigEndianHelper::ToSingle(bytes, 1), 1.0f);
  for (const int start : {-1, 2}) EXPECT_THROW(BigEndianHelper::ToUInt32(bytes, start), std::out_of_range);
}

TEST(MTRandom, AllObjectsShareTheLatestSeed) {
  MTRandom first(1);
  MTRandom second(5489);
  EXPECT_EQ(first.Int63(), 14514284786278117030u);
  EXPECT_THROW(second.IntN(0), std::invalid_argument);
}

TEST(ValueHelpers, ScriptsCanCallTheVectorTextAndTheItemListsOfRecords) {
  const auto vectors = engine::FindClass("UtilNorra")->FindMethods("String2Vector3").methods;
  ASSERT_EQ(vectors.size(), 1u);
  EXPECT_TRUE(vectors[0]->calling);
  const auto items = engine::FindClass("UtilGame")->FindMethods("ParseItem").methods;
  EXPECT_EQ(items.size(), 4u) << "ids and counts, ids, item records, material records";
  for (const engine::Method* method : items) EXPECT_TRUE(method->calling);
}

}  // namespace
}  // namespace vorda
