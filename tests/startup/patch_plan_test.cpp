/*
 * Checks the parts of the update that need no server: reading the update description and size
 * list, comparing versions, the path and number helpers, unpacking zip packs, and planning what to
 * fetch. The parsing tests hand text straight to the parser or updater, while the pack and record
 * tests work on real files under the persistent data folder, which Saved() names. The Planning
 * tests share a fixture that loads a small server manifest first, then the pack contents, then the
 * pack sizes. Each test there changes limits or records and looks at the plan that
 * ParseVerUpdateInfo makes of them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "assets/ab_manifest_data.h"
#include "assets/asset_bundle_path_resolver.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/zip.h"
#include "startup/update/dwonload_ab_config.h"
#include "startup/update/pl_ini_file.h"
#include "startup/update/pl_update_assistant.h"
#include "startup/update/pl_zip_pack.h"
#include "startup/update/ver_update_info.h"
#include "support/isolation.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Without a name this is the folder itself with no slash at its end, the form in which
// UnpackContinue takes its target.
std::string Saved(const std::string& name = "") {
  return DwonloadAbConfig::GetPersistentDataPath_FileStream() + (name.empty() ? "" : "/" + name);
}

TEST(UpdateDescription, ReadsSectionsPairsAndCommentsAsTheServerWritesThem) {
  const PlIniFile ini(
      "[copyright];newest\r\n"
      "ABVer = 2\r"
      "CDNUrl=http://cdn/a=b ; the mirror\n"
      "ABVer=3\n"
      "[]\n"
      "[unclosed\n"
      "TimeOut=30\n"
      "[review]\n"
      "ReviewVer=1.0.5",
      "update.txt");
  const CIniSection* copyright = ini.GetSection("copyright");
  ASSERT_NE(copyright, nullptr);
  EXPECT_EQ(copyright->GetValue("ABVer"), "2");
  EXPECT_EQ(copyright->GetValue("CDNUrl"), "http://cdn/a=b");
  EXPECT_EQ(copyright->GetValue("TimeOut"), "30");
  EXPECT_EQ(ini.GetSection("review")->GetValue("ReviewVer"), "1.0.5");
  EXPECT_EQ(ini.GetSection("zip"), nullptr);
  EXPECT_TRUE(PlIniFile("", "update.txt").sections.empty());
}

TEST(UpdateDescription, StopsAtTheFirstLineThatBreaksTheFormat) {
  struct Case {
    std::string text, error;
    std::vector<std::string> sections;
  };
  const std::vector<Case> cases = {
      {"[a] ;note\nk=v\n[b]", "section [a] followed by string:  ", {}},
      {"[a]\nk=v\n[a]\n[b]", "section [a] already exsists", {"a"}},
      {"k=v\n[a]", "unexpected string (k=v) was found before first section.", {}},
      {"[a]\nk=v\nnot a pair\n[b]", "format error: not a pair", {"a"}},
  };
  for (const Case& c : cases) {
    test::ExpectError(c.error);
    PlIniFile ini(c.text, "update.txt");
    std::vector<std::string> names;
    for (const auto& [name, section] : ini.sections) names.push_back(name);
    EXPECT_EQ(names, c.sections) << c.text;
    // The pair read before the break is still there, not just the name of its section.
    if (!c.sections.empty()) EXPECT_EQ(ini.GetSection(c.sections[0])->GetValue("k"), "v");
  }
}

TEST(UpdateDescription, TakesASectionOut) {
  // Not const, since asking with true as the second argument removes the section from the file
  // while handing it to the caller; the next question finds nothing.
  PlIniFile ini("[zip]\ncount=1", "size.txt");
  EXPECT_EQ(ini.GetSection("zip", true)->GetValue("count"), "1");
  EXPECT_EQ(ini.GetSection("zip"), nullptr);
}

// Numbers are compared as numbers: as text, "1.0.10" would sort before "1.0.9". A missing number
// is lower than 0, so "1.2" and "1.2.0" are different versions.
TEST(PackageVersion, ComparesNumberByNumberWithAbsentNumbersFirst) {
  EXPECT_LT(PackageVersion("1.0.9"), PackageVersion("1.0.10"));
  EXPECT_EQ(PackageVersion("1.0.5"), PackageVersion("1.0.5"));
  EXPECT_LT(PackageVersion("1.2"), PackageVersion("1.2.0"));
  EXPECT_NE(PackageVersion("1.2"), PackageVersion("1.2.0"));
  EXPECT_GT(PackageVersion("2.0"), PackageVersion("1.9.9.9"));
  // Two to four numbers make a version. One, five, a sign, a letter or an empty place between dots
  // throws ParseError.
  for (const char* bad : {"", "1", "1.2.3.4.5", "1.x", "1.-2", "1..2"}) {
    EXPECT_THROW(PackageVersion{bad}, engine::ParseError) << bad;
  }
}

// The description's numbers are signed decimal integers with white space around them; any other text reads 0.
TEST(UpdateDescription, ReadsEveryOtherTextThanADecimalIntegerAsZero) {
  const auto describe = [](const std::string& number) {
    return PlIniFile(fmt::format("[copyright]\nPackVer=1.0.0\nABVer=1\novertopCount={0}\novertopAbSize={0}\n"
                                 "ContinueFileSize={0}\nTimeOut={0}\nreTryDownLoadMaxCount={0}\n"
                                 "[review]\nReviewVer=0.0.1\nReviewABVer={0}",
                                 number),
                     "update.txt");
  };
  // 99999999999 does not fit an int and reads 0 here, whereas DwonloadAbConfig::ParseInt cuts it
  // down to the largest int. The two readers also differ on decimals: "2.5" gives 0 here, but
  // ParseInt makes 3 of "3.7".
  const std::pair<const char*, int> cases[] = {{"12", 12},         {" -4 ", -4}, {"+7", 7}, {"2.5", 0}, {"1e3", 0},
                                               {"99999999999", 0}, {"0x10", 0},  {"x", 0},  {"", 0}};
  const Handle<PlUpdateAssistant> updater = GameObject::Create("Updater")->AddComponent<PlUpdateAssistant>();
  for (const auto& [text, number] : cases) {
    SCOPED_TRACE(text);
    // Set to a value that no case expects, so that the 30 seen after "-4" or "x" must come from
    // the parse and not from the pass before.
    updater->m_TimeOut = 5;
    const PlIniFile ini = describe(text);
    ASSERT_TRUE(updater->ParseCopyRight(ini.GetSection("copyright")));
    ASSERT_TRUE(updater->ReView(ini.GetSection("review")));
    EXPECT_EQ(updater->m_overtopCount, number);
    EXPECT_EQ(updater->m_overtopAbSize, number);
    EXPECT_EQ(updater->m_ContinueFileSize, number);
    EXPECT_EQ(updater->m_ReviewABVer, number);
    // A time-out that is not above 0 stays at the built-in one.
    EXPECT_EQ(updater->m_TimeOut, number > 0 ? number : 30);
    if (*text != '\0') EXPECT_EQ(updater->m_reTryDownLoadMaxCount, number);
  }
}

// Out-of-range numbers stop at the largest value of the type, decimals lose their fraction, and
// text without a number gives 0.
TEST(UpdateHelpers, ReadNumbersTolerantly) {
  EXPECT_EQ(DwonloadAbConfig::ParseInt("12"), 12);
  EXPECT_EQ(DwonloadAbConfig::ParseInt(" -4 "), -4);
  EXPECT_EQ(DwonloadAbConfig::ParseInt("3.7"), 3);
  EXPECT_EQ(DwonloadAbConfig::ParseInt("x"), 0);
  EXPECT_EQ(DwonloadAbConfig::ParseInt(""), 0);
  EXPECT_EQ(DwonloadAbConfig::ParseInt("99999999999"), 2147483647);
  EXPECT_EQ(DwonloadAbConfig::ParseLong("99999999999"), 99999999999);
  EXPECT_EQ(DwonloadAbConfig::ParseLong("99999999999999999999"), 9223372036854775807);
}

TEST(UpdateHelpers, NameThePlatformsFolderOfBundles) {
  using enum DwonloadAbConfig::RuntimePlatform;
  // The editor and the player of a system share one folder, and LinuxPlayer uses Android's.
  // GetPlatform() below answers for the platform that the tests run as.
  const std::pair<DwonloadAbConfig::RuntimePlatform, const char*> cases[] = {
      {OSXEditor, "osx"},         {OSXPlayer, "osx"},          {WindowsPlayer, "windows"},
      {WindowsEditor, "windows"}, {OSXWebPlayer, "webplayer"}, {WindowsWebPlayer, "webplayer"},
      {IPhonePlayer, "iOS"},      {Android, "Android"},        {LinuxPlayer, "Android"}};
  for (const auto& [platform, folder] : cases)
    EXPECT_EQ(DwonloadAbConfig::GetPlatformFolderForAssetBundles(platform), folder);
  EXPECT_EQ(DwonloadAbConfig::GetPlatform(), "Android");
}

TEST(UpdateHelpers, NameThePackagedBundleFolderAsAPathInsideThePackage) {
  // In a jar address "!/" divides the package file from the path within it.
  EXPECT_EQ(DwonloadAbConfig::StreamingAssetsPathURL_WWW(),
            "jar:file://" + engine::Folders::Packaged() + "!/assets/" + AssetBundlePathResolver::BundleSaveDirName);
}

TEST(UpdateHelpers, SplitPathsAtTheLastSlashAndDot) {
  struct Case {
    std::string path, dir, name, extension;
  };
  // The folder keeps its last slash, and the extension loses its dot. A name that starts with its
  // only dot is all extension, so "x/.hidden" has an empty name.
  for (const Case& c : std::vector<Case>{{"a/b/c.bundle", "a/b/", "c", "bundle"},
                                         {"a/b/", "a/b/", "", ""},
                                         {"c", "", "c", ""},
                                         {"x/.hidden", "x/", "", "hidden"},
                                         {"", "", "", ""}}) {
    // Starts from "?" to show that empty parts are written too, instead of leaving the caller's
    // old text.
    std::string dir = "?", name = "?", extension = "?";
    DwonloadAbConfig::SplitPath(c.path, dir, name, extension);
    EXPECT_EQ(dir, c.dir) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
    EXPECT_EQ(extension, c.extension) << c.path;
    std::string dirOnly = "?", nameOnly = "?";
    DwonloadAbConfig::SplitPath(c.path, dirOnly, nameOnly);
    EXPECT_EQ(dirOnly, c.dir) << c.path;
    EXPECT_EQ(nameOnly, c.name) << c.path;
  }
}

TEST(UpdateHelpers, KeepServerNamesInsideTheFolder) {
  // A name may step back as long as it does not climb above the folder: "a/../b" goes down one, up
  // one and down again, and is joined as it stands. "a/../../x" goes up once too often and is
  // refused. Backslashes divide names just as slashes do, and an empty name is refused.
  for (const char* fine : {"a.bundle", "ui/hud_bun", "x/", "a/../b"}) {
    EXPECT_EQ(DwonloadAbConfig::PathInside("/s", fine), std::string("/s/") + fine);
  }
  for (const char* hostile : {"", "/etc/passwd", "../x", "a/../../x", "..", "a\\..\\..\\x"}) {
    EXPECT_FALSE(DwonloadAbConfig::PathInside("/s", hostile)) << hostile;
  }
}

TEST(UpdateHelpers, TellSuccessfulAnswers) {
  using namespace HttpResponseCode;
  EXPECT_TRUE(IsResponseCompareSuccessflly(206));
  for (int64_t code : {0, 304, 404, 100}) EXPECT_FALSE(IsResponseCompareSuccessflly(code)) << code;
  // The check for bundles also takes 0 and 100, which the check for the comparison file refuses.
  for (int64_t code : {0, 100, 200, 206}) EXPECT_TRUE(IsResponseAssetBundleSuccessflly(code)) << code;
  for (int64_t code : {304, 404, 503}) EXPECT_FALSE(IsResponseAssetBundleSuccessflly(code)) << code;
  EXPECT_EQ(DwonloadAbConfig::UrlWithRandomSeed(""), "");
  EXPECT_TRUE(DwonloadAbConfig::UrlWithRandomSeed("http://u/update.txt").starts_with("http://u/update.txt?t="));
}

// Keeps the entries in the order given, which the tests of damaged packs rely on to know what was
// written before the damage. A name ending in "/" stands for a folder.
engine::Bytes Pack(std::vector<std::pair<std::string, std::string>> files) {
  std::vector<engine::Zip::Entry> entries;
  for (auto& [name, text] : files) entries.push_back({name, engine::ToBytes(text)});
  return engine::Zip::Write(entries);
}

TEST(ZipPack, UnpacksFoldersAndFilesThenDeletesThePack) {
  engine::File::WriteAllText(Saved("x/a.bundle"), "old");
  // The bytes to unpack come from memory; this file merely stands where the pack was saved, so
  // that its deletion can be seen.
  engine::File::WriteAllText(Saved("p.zip"), "pack");
  // Covers a folder entry, a file that replaces an older one, a file whose folder has no entry of
  // its own, and a ".keep", which on disk leaves just its folder.
  const engine::Bytes pack = Pack({{"x/", ""}, {"x/a.bundle", "new"}, {"y/b.bundle", "b"}, {"z/.keep", "-"}});
  EXPECT_TRUE(PlZipPack::UnpackContinue(pack, Saved(), Saved("p.zip")));
  EXPECT_EQ(engine::File::ReadAllText(Saved("x/a.bundle")), "new");
  EXPECT_EQ(engine::File::ReadAllText(Saved("y/b.bundle")), "b");
  EXPECT_TRUE(engine::Directory::Exists(Saved("z")));
  EXPECT_FALSE(engine::File::Exists(Saved("z/.keep")));
  EXPECT_FALSE(engine::File::Exists(Saved("p.zip")));

  std::map<std::string, engine::Bytes> files;
  // Unpacking into memory returns no value on success and an error text otherwise. It drops the
  // folder entry but keeps "z/.keep", unlike unpacking to disk.
  EXPECT_EQ(PlZipPack::Unpack(pack, files), std::nullopt);
  EXPECT_THAT(files, ElementsAre(Pair("x/a.bundle", engine::ToBytes("new")), Pair("y/b.bundle", engine::ToBytes("b")),
                                 Pair("z/.keep", engine::ToBytes("-"))));
  // The map still holds the names of the first pass, so a second pass into it meets a key that is
  // taken.
  EXPECT_TRUE(PlZipPack::Unpack(pack, files).value().find("same key") != std::string::npos);

  // A pack of no entries is a whole pack: it unpacks nothing and goes.
  const engine::Bytes empty = Pack({});
  engine::File::WriteAllText(Saved("p.zip"), "pack");
  EXPECT_TRUE(PlZipPack::UnpackContinue(empty, Saved(), Saved("p.zip")));
  EXPECT_FALSE(engine::File::Exists(Saved("p.zip")));
  files.clear();
  EXPECT_EQ(PlZipPack::Unpack(empty, files), std::nullopt);
  EXPECT_TRUE(files.empty());
}

TEST(ZipPack, RefusesHostileNamesAndDamagedPacksAndKeepsThePack) {
  engine::File::WriteAllText(Saved("p.zip"), "pack");
  // Each pack starts with a good entry, which shows that names are checked one by one while
  // unpacking and not all beforehand.
  for (const char* hostile : {"../outside.bundle", "/tmp/absolute.bundle", "a/../../outside.bundle"}) {
    EXPECT_FALSE(PlZipPack::UnpackContinue(Pack({{"fine.bundle", "1"}, {hostile, "2"}}), Saved(), Saved("p.zip")));
  }
  // What came before the refused name stays, as before a damaged entry.
  EXPECT_EQ(engine::File::ReadAllText(Saved("fine.bundle")), "1");
  EXPECT_FALSE(engine::File::Exists(Saved("../outside.bundle")));
  EXPECT_FALSE(engine::File::Exists("/tmp/absolute.bundle"));

  engine::Bytes damaged = Pack({{"a.bundle", std::string(5000, 'a')}});
  // Half of the bytes are gone, and with them the closing record that a zip ends with.
  damaged.resize(damaged.size() / 2);
  EXPECT_FALSE(PlZipPack::UnpackContinue(damaged, Saved(), Saved("p.zip")));
  // A pack whose second entry is damaged has written the first one.
  engine::Bytes secondDamaged = Pack({{"first.bundle", "1"}, {"second.bundle", std::string(5000, 'b')}});
  const std::string secondName = "second.bundle";
  // The first match is the name in the entry's own header, because the zip's directory, which
  // repeats the names, comes at the end.
  const auto header = std::search(secondDamaged.begin(), secondDamaged.end(), secondName.begin(), secondName.end());
  ASSERT_NE(header, secondDamaged.end());
  // Inverts one byte a little past the name, 13 + 4 places from its start. The first entry stays
  // readable.
  header[secondName.size() + 4] ^= 0xff;
  EXPECT_FALSE(PlZipPack::UnpackContinue(secondDamaged, Saved(), Saved("p.zip")));
  EXPECT_EQ(engine::File::ReadAllText(Saved("first.bundle")), "1");
  EXPECT_FALSE(engine::File::Exists(Saved("second.bundle")));
  std::map<std::string, engine::Bytes> files;
  EXPECT_EQ(PlZipPack::Unpack(secondDamaged, files), "read ZipInputStream failed.");
  EXPECT_THAT(files, ElementsAre(Pair("first.bundle", engine::ToBytes("1"))));
  // No bytes at all are not a pack, unlike the pack of no entries above, which has a closing
  // record.
  EXPECT_FALSE(PlZipPack::UnpackContinue({}, Saved(), Saved("p.zip")));
  // A file that cannot be written stops the unpacking as well.
  engine::Directory::Create(Saved("blocked.bundle"));
  EXPECT_FALSE(PlZipPack::UnpackContinue(Pack({{"blocked.bundle", "1"}}), Saved(), Saved("p.zip")));
  // One check serves for all the refusals above, since p.zip was written once at the top and any
  // of them could have deleted it.
  EXPECT_TRUE(engine::File::Exists(Saved("p.zip")));

  test::ExpectError("LoadAssetbundleSync " + Saved("missing.zip") + " failed.");
  EXPECT_FALSE(PlZipPack::LoadbyteFromMemory(Saved("missing.zip")));
}

constexpr char kServerManifest[] = R"({"Infoes": [
  {"ABName": "a_bun", "MD5": "ma", "Hash": "ha", "Size": 100},
  {"ABName": "b_bun", "MD5": "mb", "Hash": "hb", "Size": 200},
  {"ABName": "c_bun", "MD5": "mc", "Hash": "hc", "Size": 300}]})";

// Three bundles of 100, 200 and 300 on the server, two of them also in a pack of 250. The list of
// differences names a fourth bundle that the manifest lacks, so every plan here also shows that
// such a name is dropped.
class Planning : public testing::Test {
 public:
  Planning() {
    updater = GameObject::Create("Updater")->AddComponent<PlUpdateAssistant>();
    updater->m_newManifest = std::make_unique<ABManifestData>(kServerManifest);
    updater->AddPackFiles("ab.zip:a_bun|b_bun");
    updater->AddPackFiles("empty.zip:");
    // Entries are divided by "|" and their fields by ",", the third field being the size. An entry
    // may stop after its name, as empty.zip does, but one that stops after the size is refused.
    EXPECT_TRUE(updater->ZipAndABUpdateInfo(PlIniFile("[zip]\ncount=2\nsize=1,ab.zip,250,mz|2,empty.zip", "size.txt")));
    updater->m_diffFileList = {"a_bun", "b_bun", "c_bun", "unknown_bun"};
  }

  std::vector<std::pair<int, std::string>> Plan() const {
    std::vector<std::pair<int, std::string>> plan;
    for (const auto& entry : updater->m_verUpdateInfoList->m_info) plan.emplace_back(entry->abIndex, entry->abName);
    return plan;
  }

  Handle<PlUpdateAssistant> updater;
};

TEST_F(Planning, ReadsThePackAndSizeLists) {
  EXPECT_THAT(updater->m_packAssets["empty.zip"], ElementsAre());
  EXPECT_EQ(updater->m_packAssetsReverse["b_bun"], "ab.zip");
  EXPECT_EQ(updater->dicAbInfo["ab.zip"].AbSize, 250);
  // Bundles are numbered from 1 in the order of the server's manifest.
  EXPECT_EQ(updater->dicAbInfo["c_bun"].IndexID, 3);
  EXPECT_EQ(updater->dicAbInfo["c_bun"].hashValue, "hc");

  test::ExpectError("size.txt配置解析错误");
  EXPECT_FALSE(updater->ZipAndABUpdateInfo(PlIniFile("[zip]\ncount=1\nsize=1,ab.zip,250", "size.txt")));
  test::ExpectError("size.txt配置解析错误");
  // The count promises five packs and the list has one.
  EXPECT_FALSE(updater->ZipAndABUpdateInfo(PlIniFile("[zip]\ncount=5\nsize=1,ab.zip,250,m", "size.txt")));
  EXPECT_FALSE(updater->ZipAndABUpdateInfo(PlIniFile("[other]\ncount=0", "size.txt")));
  // A count below one reads no pack.
  EXPECT_TRUE(updater->ZipAndABUpdateInfo(PlIniFile("[zip]\ncount=-1\nsize=9,other.zip,1,m", "size.txt")));
  EXPECT_FALSE(updater->dicAbInfo.contains("other.zip"));
}

TEST_F(Planning, FetchesSingleBundlesUpToTheThresholds) {
  // Three known bundles are not more than 3, so they are fetched singly although their total of
  // 600 is far above the size limit of 1.
  updater->m_overtopCount = 3;
  updater->m_overtopAbSize = 1;
  ASSERT_TRUE(updater->ParseVerUpdateInfo());
  EXPECT_THAT(Plan(), ElementsAre(Pair(1, "a_bun"), Pair(2, "b_bun"), Pair(3, "c_bun")));
  EXPECT_EQ(updater->m_verUpdateInfoList, updater->m_CheckAbInfoList);
  EXPECT_EQ(updater->m_verUpdateInfoList->GetTotalSize(), 600);
}

TEST_F(Planning, FetchesPacksWhenTheBundlesAreTooMany) {
  updater->m_overtopCount = 2;
  updater->m_overtopAbSize = 100;
  ASSERT_TRUE(updater->ParseVerUpdateInfo());
  // Now both limits are passed. ab.zip stands once for its two bundles, and c_bun, which is in no
  // pack, is fetched by itself: 250 + 300 = 550. The list for the final check still names all
  // three bundles.
  EXPECT_THAT(Plan(), ElementsAre(Pair(1, "ab.zip"), Pair(2, "c_bun")));
  EXPECT_EQ(updater->m_verUpdateInfoList->GetTotalSize(), 550);
  EXPECT_EQ(updater->m_CheckAbInfoList->m_info.size(), 3u);
}

TEST_F(Planning, SkipsBundlesThatAnUnfinishedUpdateVerified) {
  updater->m_overtopCount = 3;
  updater->m_overtopAbSize = 1;
  // c_bun gets no file. Of the records read below, a_bun has the server's hash and a file and is
  // skipped; b_bun has a file but another hash; c_bun has the right hash but no file. The plan is
  // numbered anew from 1.
  engine::File::WriteAllText(Saved("a_bun"), "a");
  engine::File::WriteAllText(Saved("b_bun"), "b");
  // The same hash with another digest still counts as the same bundle; a missing file does not.
  updater->ReadFileList("a_bun,other,ha|b_bun,x,y|c_bun,mc,hc|broken|");
  ASSERT_TRUE(updater->ParseVerUpdateInfo());
  EXPECT_THAT(Plan(), ElementsAre(Pair(1, "b_bun"), Pair(2, "c_bun")));
  // Without a list of differences there is nothing to plan from, and planning reports failure.
  updater->m_diffFileList.reset();
  EXPECT_FALSE(updater->ParseVerUpdateInfo());
}

TEST_F(Planning, HasNothingToPlanFromAServerManifestWithoutBundles) {
  updater->m_newManifest = std::make_unique<ABManifestData>(R"({"Infoes": []})");
  updater->CreateDiffFileList();
  EXPECT_FALSE(updater->ParseVerUpdateInfo());
}

TEST_F(Planning, RecordsVerifiedBundlesOnceEach) {
  const std::string list = Saved("filelist.txt");
  // A bundle that the update does not know ends the record there.
  updater->AddPackFiles("odd.zip:c_bun|ghost_bun|b_bun");
  test::ExpectError("WriteTextFileSync failed. /n url=" + list + ", /n Exception = ghost_bun");
  // A pack's name records each bundle in it. c_bun is written, ghost_bun raises the error, and
  // b_bun after it is not reached.
  updater->WriteFileListSync(list, "odd.zip");
  EXPECT_EQ(engine::File::ReadAllText(list), "c_bun,mc,hc|");
  updater->WriteFileListSync(list, "c_bun");
  updater->WriteFileListSync(list, "ab.zip");
  updater->WriteFileListSync(list, "ab.zip");
  // Bundles already on record are not added twice, and a name that is neither a bundle nor a pack
  // adds nothing.
  updater->WriteFileListSync(list, "unknown.zip");
  EXPECT_EQ(engine::File::ReadAllText(list), "c_bun,mc,hc|a_bun,ma,ha|b_bun,mb,hb|");
  // An empty name empties the list.
  updater->WriteFileListSync(list, "");
  EXPECT_EQ(engine::File::ReadAllText(list), "");
}

}  // namespace
}  // namespace vorda
