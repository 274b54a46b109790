/*
 * Packs small content folders and checks what comes out: the manifest, how assets are grouped into
 * bundles, the built-in copies, repacking, error positions, templates and cached conversions. Many
 * tests start from the same inn, where a sign needs a recipe and the recipe needs a text, so that
 * links can be followed from end to end. A converter registered here adds a file type of its own
 * to test shared bundles.
 */
#include "pack/packer.h"

#include <gmock/gmock.h>

#include "engine/bundle/resources.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/scene/scene.h"
#include "fixtures/packed.h"
#include "pack/converter.h"
#include "support/content.h"
#include "support/isolation.h"

namespace pack {
namespace {

using namespace engine;
using test::Signboard;
using testing::ElementsAre;
using testing::StartsWith;

// The sign spells its recipe as inn/SOUP although the file is Inn/Soup, so loading it also shows
// that case does not matter in such a reference.
const std::map<std::string, std::string> kInn = {
    {"text/Inn/Method.txt", "Stir."},
    {"data/Inn/Soup.yaml", "{type: test::Recipe, amounts: [1, 2], method: Inn/Method}"},
    {"templates/Inn/Sign.yaml", "components: {Signboard: {recipe: inn/SOUP}}"},
    {"builtin/scenes/Start.yaml", "children: [{name: sign, use: Inn/Sign}]"},
    {"builtin/text/Motto.txt", "Welcome"},
};

/// Packs each word as a text asset that shares its folder's bundle.
class WordConverter : public Converter {
  void Convert(const Source& source, Output& output) override {
    output.AddAsset(
        source.Where(),
        {.path = source.path, .type = "TextAsset", .payload = source.ReadBytes(), .sharesFolderBundle = true});
  }
};
// Registration happens when this static object is built, before any test runs, so .word files can
// be converted in every test here.
const Registration<WordConverter> kWords("words", {".word"});

Data::List ManifestEntries() {
  return Json::Parse(File::ReadAllText(Folders::FindContent("abmanifest.txt")))["Infoes"].AsList();
}

TEST(Packer, TheManifestListsBundlesWithTheirDirectDependencies) {
  test::PackContent(kInn);
  std::vector<std::string> listed;
  for (const Data& entry : ManifestEntries()) {
    // Each DepIndex is a position in this same list. Sign gives [2], which is soup, and soup gives
    // [0], which is method; sign does not list method, because it needs it only through soup.
    listed.push_back(entry["ABName"].AsString() + Json::Write(entry["DepIndex"]));
    const Bytes file = File::ReadAllBytes(Folders::FindContent(entry["ABName"].AsString()));
    EXPECT_EQ(entry["MD5"].AsString(), Encoding::ToHex(Crypto::Md5(file)));
    // Sizes are rounded up, so 1 byte counts as 1 and 1025 bytes count as 2.
    EXPECT_EQ(entry["Size"].AsInteger(), (std::ssize(file) + 1023) / 1024);  // In kilobytes.
  }
  EXPECT_THAT(listed, ElementsAre("inn/method_bun[]", "inn/sign_bun[2]", "inn/soup_bun[0]"));
  EXPECT_EQ(test::LoadAsset<Signboard>("Inn/Sign")->recipe->method->Text(), "Stir.");
}

TEST(Packer, AssetsShareAFolderBundleOnlyWhereTheGameWillLookForThem) {
  // Here a/b is both an asset and the folder that holds c, so its name could lead to either. The
  // four assets must end up in two bundles and all still be found by path.
  test::PackContent(
      {{"words/a/x.word", "x"}, {"words/a/y.word", "y"}, {"words/a/b.word", "b"}, {"words/a/b/c.word", "c"}});
  EXPECT_EQ(ManifestEntries().size(), 2u);
  for (const char* path : {"a/b", "a/b/c", "a/x", "a/y"}) EXPECT_TRUE(test::LoadAsset<TextAsset>(path)) << path;
}

TEST(Packer, BuiltInScenesAndResourcesNeedNoBundles) {
  test::PackContent(kInn);
  // With the bundles gone, whatever loads below must come from the built-in copies, including the
  // recipe and text that the scene reaches through its sign.
  Directory::Delete(Folders::Packaged() + "/Saved");
  EXPECT_EQ(Resources::Load<TextAsset>("Motto")->Text(), "Welcome");
  ASSERT_TRUE(Scenes::Load("Start"));
  EXPECT_EQ(Scenes::FindComponent<Signboard>()->recipe->method->Text(), "Stir.");
}

TEST(Packer, RepackingTouchesOnlyWhatDiffers) {
  test::PackContent(kInn);
  const std::string content = test::ScratchFolder() + "/content";
  const auto repack = [&] { return Pack(content, Folders::Package()).filesTouched; };
  // A file that yields no asset makes the packer run again, yet nothing in the package may be
  // written. The steps after this one build on each other, since all of them repack into the same
  // package.
  File::WriteAllText(content + "/README.md", "Makes the packer look again.");
  EXPECT_EQ(repack(), 0);
  File::Delete(Folders::FindContent("inn/soup_bun"));
  // Only the deleted bundle is written back; the manifest already describes it correctly.
  EXPECT_EQ(repack(), 1);
  File::WriteAllText(content + "/text/Inn/Method.txt", "Stir well.");
  EXPECT_EQ(repack(), 3);  // Its bundle, the manifest, and the copy among the built-in resources.
  // The scene uses Inn/Sign, so it has to go together with the template, or packing would fail on
  // the missing reference.
  File::Delete(content + "/builtin/scenes/Start.yaml");
  File::Delete(content + "/templates/Inn/Sign.yaml");
  repack();
  EXPECT_FALSE(File::Exists(Folders::FindContent("inn/sign_bun")));
}

TEST(Packer, AnErrorNamesItsFileAndLine) {
  const struct {
    const char* file;
    const char* text;
    int line;
    const char* message;
  } cases[] = {
      {"templates/a/t.yaml", "name: t\nchildren: [\n  }", 3, "illegal"},
      {"templates/a/t.yaml", "tag: a\ntag: b", 2, "given twice"},
      {"templates/a/t.yaml", "children:\n- name: c\n  colour: red", 3, "unknown key"},
      {"templates/a/t.yaml", "children:\n- name: c\n  components:\n    Sinboard: {}", 4, "no component"},
      {"templates/a/t.yaml", "components:\n  Signboard:\n    text: x\n    sise: 2", 4, "no field"},
      {"templates/a/t.yaml", "children:\n- name: c\n  components:\n    Signboard:\n      size: big", 5, "integer"},
      {"templates/a/t.yaml", "components:\n  Signboard:\n    size: 1\n    recipe: a/none", 4, "a/none"},
      {"templates/a/t.yaml", "components:\n  Signboard:\n    size: 1\n    target: nobody", 4, "nobody"},
      {"templates/a/t.yaml", "tag: x\nuse: a/none", 2, "no template"},
      {"templates/a/t.yaml", "children:\n- use: a/t", 2, "itself"},
      {"templates/a/t.yaml", "name: t\ntag: $none", 2, "no parameter"},
      {"templates/a/t.yaml", "children:\n- {name: x/y}", 2, "no object"},
      {"data/a/r.yaml", "type: test::Recipe\namounts:\n- 1\n- few", 4, "integer"},
      {"data/a/r.yaml", "type: test::Recipe\nbase: a/r", 2, "circular"},
      {"data/a/r.yaml", "type: Signboard", 1, "not a kind of asset"},
      {"stories/s.xml", "<a>\n\n</b>", 3, "bad XML"},
      {"text/a/j.json", "{\n,}", 2, "bad JSON"},
      {"text/rootless.txt", "", 1, "without a folder"},
      {"text/a/b.doc", "", 1, "nothing converts"},
      {"sound/UI.yaml", "category: UI\ncues:\n- name: a\n  notes: C4 H4", 4, "not a pitch"},
  };
  for (const auto& [file, text, line, message] : cases) {
    // The error must begin with the file and line, as in "templates/a/t.yaml:4: ", and there must
    // be exactly one, so a single mistake may not set off further errors.
    EXPECT_THAT(test::TryPackContent({{file, text}}),
                ElementsAre(AllOf(StartsWith(fmt::format("{}:{}: ", file, line)), testing::HasSubstr(message))));
  }
}

TEST(Packer, TemplatesUseOneAnotherWithParametersAndOverrides) {
  // Three layers are stacked: a label with parameters, a window that uses it twice, and a screen
  // that uses the window. The screen adds a body, changes two nested children by their paths and
  // removes a third.
  test::PackContent({
      {"templates/kit/_label.yaml", R"(
params: {label: none, points: null}
components: {Signboard: {text: $label, size: $points}})"},
      {"templates/kit/window.yaml", R"(
params: {title: Untitled}
children:
  - name: bar
    children:
      - {name: heading, use: kit/_label, label: "- ${title} -", points: 30}
      - {name: hint, use: kit/_label}
  - {name: shade})"},
      {"templates/ui/Notes.yaml", R"(
use: kit/window
title: Notes
children:
  - {name: body, use: kit/_label, label: 010}
  - {name: bar/heading, components: {Signboard: {target: body}}}
  - {name: bar/hint, label: $title}
  - {name: shade, remove: true})"},
  });
  const auto root = test::LoadAsset<GameObject>("ui/Notes");
  EXPECT_EQ(root->Name(), "Notes");
  std::vector<std::string> signs;
  for (const auto sign : root->GetComponentsInChildren<Signboard>(true)) {
    signs.push_back(fmt::format("{}|{}|{}", sign->Name(), sign->text, sign->size));
  }
  // Heading puts the title into "- ${title} -" and keeps its 30 points. Hint has its label
  // replaced by the title, and null points leave its size at 0. The body's 010 stays text and does
  // not become a number.
  EXPECT_THAT(signs, ElementsAre("heading|- Notes -|30", "hint|Notes|0", "body|010|0"));
  // The override adds a target to heading without disturbing the text and size it got from the
  // window.
  EXPECT_EQ(root->FindChild("bar/heading")->GetComponent<Signboard>()->target, root->FindChild("body"));
  EXPECT_FALSE(root->FindChild("shade"));
}

TEST(Packer, SlowConversionsRunOncePerInputAndRecipe) {
  int runs = 0;
  const auto shout = [&](std::string_view recipe, std::string_view text) {
    const Bytes result = Cached(recipe, AsBytes(text), [&] {
      ++runs;
      return RunProgram({"tr", "a-z", "A-Z"}, AsBytes(text));
    });
    return std::string(AsText(result));
  };
  // The second call is answered from the cache, while a new recipe or a new input runs the program
  // again, which makes 3 runs for 4 calls. The count holds in whatever order the calls are
  // evaluated, but only if the cache starts without these entries.
  EXPECT_EQ(shout("1", "ho") + shout("1", "ho") + shout("2", "ho") + shout("1", "hi"), "HOHOHOHI");
  EXPECT_EQ(runs, 3);
  // The program called false does nothing but exit with a failure, which must arrive as an
  // exception.
  EXPECT_THROW(RunProgram({"false"}, {}), IoError);
}

}  // namespace
}  // namespace pack
