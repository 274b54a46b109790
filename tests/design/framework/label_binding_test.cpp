/*
 * Checks how a view's labels get their texts from the locale, and how the authoring export turns
 * authored texts into keys. A test packs a small locale file and a template, instantiates the view
 * and compares its label texts with what the keys should give. The export tests then run the
 * export on the view's component and read the outcome from the LoadTextValue marks on the labels
 * and from the static maps of GetTxtNameHashSet. The whole run shares those maps, so these tests
 * clear them first. The last tests check what reflection and Lua see of the export and the
 * binding.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "design/framework/locale/auto_bind_class_mono.h"
#include "design/framework/locale/text_export.h"
#include "design/framework/ports.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/object/reflection.h"
#include "engine/ui/text/text.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/content.h"
#include "support/isolation.h"

namespace vorda {
namespace {

// Packs the locale and the template before the bundles start, because the prefab is then loaded
// from those bundles.
Handle<GameObject> InstantiateView(const std::string& texts, const std::string& view) {
  test::PackContent({{"locale/UI/view.yaml", texts}, {"templates/ui/Notice.yaml", view}});
  return test::StartBundles()->InstantiatePrefab("ui/Notice");
}

/// Every line of the log.
struct LogRecorder : engine::Object {
  void OnLog(engine::LogLevel, std::string_view line) { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

// Passing true takes in inactive labels too, so a label under `active: false` still has its place
// in the expected lists.
std::vector<std::string> TextsOf(Handle<GameObject> view) {
  std::vector<std::string> texts;
  for (const auto label : view->GetComponentsInChildren<engine::Text>(true)) texts.push_back(label->GetText());
  return texts;
}

/// The export's maps outlive every reset of the globals, so each test of the export starts them anew.
void ForgetEarlierExports() {
  GetTxtNameHashSet::hs.clear();
  GetTxtNameHashSet::dicTextValue.clear();
  GetTxtNameHashSet::NewdicTextValue.clear();
}

// The text `_txt_hi` is replaced by its translation, while the plain text `ok` stays as authored
// although the locale has that key. A LoadTextValue mark needs no prefix: TextKey `ok` gives "OK",
// and an unknown key leaves "Authored" standing.
TEST(LabelBinding, ATemplatesLabelsShowTheirTextsOrKeepTheAuthoredOnes) {
  engine::Global<DesignPorts>().playerName = [] { return "Mio"; };
  // Neither the raw string nor YAML's single quotes turn \n into a line break, so the locale
  // receives a backslash and an n. The expected "Hi,\nMio" holds a real line break, which shows
  // that the text is unescaped as well as having its player name filled in.
  const Handle<GameObject> view = InstantiateView(R"({_txt_hi: 'Hi,\n#PlayerName#', ok: OK})", R"(
children:
  - {name: a, components: {RectTransform: {}, Text: {text: _txt_hi}}}
  - {name: a, active: false, components: {RectTransform: {}, Text: {text: _txt_hi}}}
  - {name: b, components: {RectTransform: {}, Text: {text: ok}}}
  - {name: c, components: {RectTransform: {}, Text: {text: Fine}, LoadTextValue: {TextKey: ok}}}
  - {name: d, components: {RectTransform: {}, Text: {text: Authored}, LoadTextValue: {TextKey: unknown}}}
)");
  EXPECT_THAT(TextsOf(view), testing::ElementsAre("Hi,\nMio", "Hi,\nMio", "ok", "OK", "Authored"));
}

// Three cases of naming: a label with its own name keeps it, a label without a name is called by
// its key, and a label named inside a kit gives that name up for the key passed to the kit. The
// view still addresses the last one as txtTitle when it sets the font size, so the renaming must
// not break that match.
TEST(LabelBinding, ALabelNamedWhereItsKeyIsWrittenKeepsItsNameAndOneAKitNamesTakesTheKeys) {
  test::PackContent({
      {"locale/UI/view.yaml", "{_txt_hi: Hi, _txt_bye: Bye}"},
      {"templates/kit/titled.yaml", "params: {title: ''}\nchildren: [{name: txtTitle, text: $title}]"},
      {"templates/ui/Notice.yaml", R"(
children:
  - {name: txtHint, text: _txt_hi}
  - {text: _txt_hi}
  - {name: box, use: kit/titled, title: _txt_bye, children: [{name: txtTitle, fontSize: 30}]}
)"},
  });
  const Handle<GameObject> view = test::StartBundles()->InstantiatePrefab("ui/Notice");
  const auto textOf = [&](std::string_view path) {
    const Handle<GameObject> label = view->FindChild(path);
    // A missing child gives "(none)", so a wrong name fails as a readable mismatch and not as a
    // call on a null handle.
    return label ? label->GetComponent<engine::Text>()->GetText() : "(none)";
  };
  EXPECT_EQ(textOf("txtHint"), "Hi") << "a screen binds it by its own name";
  EXPECT_EQ(textOf("_txt_hi"), "Hi");
  EXPECT_EQ(textOf("box/_txt_bye"), "Bye") << "the kit's title takes its user's key as its name";
}

// Three keys meet two values here, so two entries result and `extra` is dropped without an error.
// The values name the child labels: `a` shows the text of `hi`, and `b` that of `ok`.
TEST(LabelBinding, ATemplateStoresItsLabelsAsKeysAndValuesAndTheShorterListCounts) {
  const Handle<GameObject> view = InstantiateView("{hi: Hello, ok: OK}", R"(
components:
  AutoBindClassMono:
    classListText: {_keys: [hi, ok, extra], _values: [a, b]}
children:
  - {name: a, components: {RectTransform: {}, Text: {text: x}}}
  - {name: b, components: {RectTransform: {}, Text: {text: y}}}
)");
  const auto& labels = view->GetComponent<AutoBindClassMono>()->classListText;
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels.begin()->first, "hi");
  EXPECT_THAT(TextsOf(view), testing::ElementsAre("Hello", "OK"));

  // Works on a copy, so the component's own list stays as it was loaded.
  AutoBindClassText stored = labels;
  stored.OnBeforeSerialize();
  EXPECT_THAT(stored._keys, testing::ElementsAre("hi", "ok"));
  EXPECT_EQ(stored._values.size(), 2u);
  // Two values are still stored, so the lists match in length and the repeated key alone makes the
  // rebuild throw.
  stored._keys = {"hi", "hi"};
  EXPECT_THROW(stored.OnAfterDeserialize(), std::invalid_argument);
  EXPECT_THROW(stored.OnAfterLoad(), std::invalid_argument) << "the engine's hook rebuilds it";
}

// Six labels give five marks. 是 is already the text of yes_key, so that key is reused, and the
// Latin text gets no mark. The other four need new keys, with the space in "Big Title" written as
// an underscore.
TEST(LabelBinding, TheExportReusesKnownKeysAndKeepsNewOnesApart) {
  ForgetEarlierExports();
  const Handle<GameObject> view = InstantiateView("{yes_key: 是, _txt_Notice_Note: Taken}", R"(
components: {AutoBindClassMono: {fullName: NoticeView}}
children:
  - {name: Big Title, components: {RectTransform: {}, Text: {text: 一}}}
  - {name: Big Title, components: {RectTransform: {}, Text: {text: 二}}}
  - {name: Big Title, components: {RectTransform: {}, Text: {text: 三}}}
  - {name: Note, components: {RectTransform: {}, Text: {text: 四}}}
  - {name: Known, components: {RectTransform: {}, Text: {text: 是}}}
  - {name: Latin, components: {RectTransform: {}, Text: {text: Lv 1}}}
)");
  view->SetName("Notice");
  // Announced before the export runs, since NoticeView names no existing type. The export reports
  // this and still marks the labels.
  test::ExpectError("不存在类型 NoticeView");
  view->GetComponent<AutoBindClassMono>()->GetUIText(view);

  std::vector<std::string> keys;
  for (const auto mark : view->GetComponentsInChildren<LoadTextValue>()) keys.push_back(mark->TextKey);
  // The marks are listed in label order, so the last of the three equal names holds the bare key
  // and the earlier ones carry _1 and _2. Note gets _0 because the locale already uses
  // `_txt_Notice_Note` for another text.
  EXPECT_THAT(keys, testing::ElementsAre("_txt_Notice_Big_Title_2", "_txt_Notice_Big_Title_1", "_txt_Notice_Big_Title",
                                         "_txt_Notice_Note_0", "yes_key"));
  EXPECT_EQ(GetTxtNameHashSet::NewdicTextValue.size(), 4u);
  // Three labels share this base name, hence 3. Looking up an unknown name answers 0 and must not
  // add it to the set.
  EXPECT_EQ(GetTxtNameHashSet::TryGetValueDic("_txt_Notice_Big_Title"), 3);
  EXPECT_EQ(GetTxtNameHashSet::TryGetValueDic("unknown"), 0);
  EXPECT_FALSE(GetTxtNameHashSet::hs.contains("unknown"));
}

TEST(LabelBinding, TheExportReadsTheInterfaceSheetOnlyWhenTheTextsAreLoaded) {
  ForgetEarlierExports();
  const Handle<GameObject> view = InstantiateView("{yes_key: 是}", R"(
components: {AutoBindClassMono: {fullName: NoticeView}}
children:
  - {name: Known, components: {RectTransform: {}, Text: {text: 是}}}
)");
  view->SetName("Notice");
  const engine::Owned<LogRecorder> log = engine::MakeOwned<LogRecorder>();
  // The recorder joins after the view is made, so its lines begin with the export.
  engine::Log::Listeners().Add(Bind(log.get(), &LogRecorder::OnLog));
  test::ExpectError("the texts are not loaded");
  view->GetComponent<AutoBindClassMono>()->ExportLanguageNoType("NoticeView", view);
  // The label's text equals that of yes_key, yet it gets a key of its own, because the known texts
  // were not there to compare with.
  EXPECT_EQ(view->GetComponentInChildren<LoadTextValue>()->TextKey, "_txt_Notice_Known");
  EXPECT_THAT(log->lines, testing::Contains("the texts are not loaded"))
      << "the error's own message, and nothing of the export's own before it";
}

// The authoring scripts read and write the export's maps as fields of the class, which the whole run shares.
TEST(LabelBinding, ShowScriptsTheExportsMapsAsFieldsOfTheClass) {
  const engine::Class& exporter = engine::ClassOf<GetTxtNameHashSet>();
  for (const auto& [name, address] : {std::pair<const char*, const void*>{"hs", &GetTxtNameHashSet::hs},
                                      {"dicTextValue", &GetTxtNameHashSet::dicTextValue},
                                      {"NewdicTextValue", &GetTxtNameHashSet::NewdicTextValue}}) {
    const engine::Class::Member* map = exporter.FindField(name);
    ASSERT_TRUE(map) << name;
    // Equal addresses prove that scripts reach the very maps the export uses, not copies of them.
    EXPECT_EQ(map->field->staticAddress, address) << name;
  }
}

// Hot-fixes and the authoring scripts find the export's steps on the view's component, and only its state and lookup on
// the class that keeps that state.
TEST(LabelBinding, KeepsTheExportsStepsOnTheComponentAndItsStateApart) {
  const engine::Class& state = engine::ClassOf<GetTxtNameHashSet>();
  ASSERT_EQ(state.methods.size(), 1u);
  EXPECT_EQ(state.methods[0]->name, "TryGetValueDic");
  const engine::Class& component = engine::ClassOf<AutoBindTypeMono>();
  // Each name is listed with the parameter counts of its overloads: AddName has two, taking 2 and
  // 3 parameters.
  for (const auto& [name, parameters] : {std::pair<const char*, std::vector<std::size_t>>{"ResetName", {3}},
                                         {"AddName", {2, 3}},
                                         {"ExportLanguageNoType", {2}}}) {
    std::vector<std::size_t> found;
    for (const engine::Method* method : component.FindMethods(name).methods)
      found.push_back(method->Parameters().size());
    // Sorted so that the order in which reflection lists the overloads does not matter.
    std::ranges::sort(found);
    EXPECT_EQ(found, parameters) << name;
  }
}

// The component's own refresh runs the binding step itself, not through the refresh of a template.
TEST(LabelBinding, RefreshingTheBindingRunsItsStepAtOnce) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  const Handle<AutoBindClassMono> binding = GameObject::Create("view")->AddComponent<AutoBindClassMono>();
  // Both refresh steps are replaced by functions that note their name, so a detour through the
  // template's refresh would show up as "prefab".
  VordaLua::DoString(R"(
    heard = {}
    hotfix(vorda.AutoBindClassMono, "RefreshApplyPrefab", function(self, go) heard[#heard + 1] = "prefab" end)
    hotfix(vorda.AutoBindTypeMono, "RefreshBindInfo", function(self, viewClass, obj) heard[#heard + 1] = "bind" end)
  )");
  binding->RefreshBindInfo();
  const std::vector<Any> heard = VordaLua::DoString("return table.concat(heard, ' ')");
  // The replacements are taken out before the assertions, because a failed ASSERT leaves the test
  // at once and would let them reach later tests.
  VordaLua::DoString(
      "hotfix(vorda.AutoBindClassMono, 'RefreshApplyPrefab', nil) hotfix(vorda.AutoBindTypeMono, 'RefreshBindInfo', "
      "nil)");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].As<std::string>(), "bind");
}

}  // namespace
}  // namespace vorda
