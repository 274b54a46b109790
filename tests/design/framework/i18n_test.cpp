/*
 * Checks how a key becomes shown text: the dictionary that I18n reads from the locale's sheets
 * gives an id, and StringPoolManager gives the text for that id. The locale, the sheet tables, the
 * pools and the player's name are shared state, so the order of starting bundles, changing that
 * state and looking up decides what is seen. Scripts work on the same state through vorda.I18n.
 */
#include <gmock/gmock.h>

#include "design/framework/locale/string_pool.h"
#include "design/framework/locale/to_i18n.h"
#include "design/framework/ports.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "script/binding/lua_env.h"
#include "support/bundles.h"
#include "support/content.h"
#include "support/frames.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void NamePlayer(std::string name) {
  engine::Global<DesignPorts>().playerName = [name] { return name; };
}

class Localisation : public testing::Test {
 protected:
  Localisation() {
    test::PackContent({{"locale/Honjin/a.yaml", "first: One\nshared: Both"},
                       {"locale/Honjin/b.yaml", "shared: Both\ngift: \"#PlayerName# got {0} of {1}\""},
                       {"locale/voice/c.yaml", "hello: Hello"}});
  }
};

TEST_F(Localisation, KeysResolveThroughTheirSheetsOnceBundlesAreReady) {
  // Without bundles a look-up falls back to the key, and that miss does not stick: the same call
  // works once they are started.
  EXPECT_EQ(ToI18n("hello"), "hello");
  test::StartBundles();
  EXPECT_EQ(ToI18n("hello"), "Hello");
  EXPECT_EQ(ToI18n("First"), "First");
  // An id is the text's position in its sheet times 100, plus the file number less one. "gift" is
  // third in the Honjin sheet, file 4, so 2 * 100 + 3 = 203. By the same count 303 lies past the
  // last text and 10 past the last file.
  EXPECT_EQ(I18n::Instance()->AllDic().Find("gift"), 203);
  EXPECT_EQ(StringPoolExtension::FromPool(103), "Both");
  for (const int nowhere : {303, 10, -1}) EXPECT_FALSE(StringPoolManager::Instance()->GetValue(nowhere)) << nowhere;
  // A filled slot is not overwritten: the store answers -1 and keeps the first text.
  EXPECT_EQ(StringPoolManager::Instance()->StoreValue(103, "Other"), -1);
  EXPECT_EQ(StringPoolExtension::FromPool(103), "Both");

  // By now the pool's bundle has been let go, yet the texts read from it remain.
  test::StepSeconds(6);
  EXPECT_FALSE(AssetBundleManager::Instance()->GetAssetBundleInfo("global/locales/cn/4_cn-CN-Honjin-pool"));
  EXPECT_EQ(ToI18n("first"), "One");
}

TEST_F(Localisation, ConfigureKeepsWhetherMissingTextsAreLoggedWhereScriptsReadItAndStillLoads) {
  const engine::Class::Member* field = engine::ClassOf<I18n>().FindField("_isLoggingMissing");
  ASSERT_NE(field, nullptr);
  // This refers to the static itself and is no copy, so it shows each later Configure.
  const bool& logging = *static_cast<const bool*>(field->field->staticAddress);
  EXPECT_TRUE(logging);
  test::StartBundles();
  I18n::Configure("", "", false);
  EXPECT_FALSE(logging);
  EXPECT_EQ(ToI18n("hello"), "Hello");
  I18n::Configure("", "", true);
  EXPECT_TRUE(logging);
}

TEST_F(Localisation, ThePlayersNameGoesInBeforeTheFormatAsPlainTextAndNeverIntoAFormattedLookUp) {
  test::StartBundles();
  EXPECT_EQ(ToI18n("gift"), " got {0} of {1}");
  NamePlayer("{0} Mio{");
  // Braces in the name must not be taken for format slots: its "{0}" survives while the text's own
  // {0} becomes 3.
  EXPECT_EQ(_ToI18nFormate("gift", 3, "tea"), "{0} Mio{ got 3 of tea");
  EXPECT_EQ(_ToI18nFormate("gift", 3, "#PlayerName#"), "{0} Mio{ got 3 of #PlayerName#")
      << "an argument, another player's name say, is put in as it is";
  // The member look-up formats but leaves the name's placeholder in place, and a key without a
  // text comes back unformatted.
  EXPECT_EQ(I18n::Instance()->__("gift", 3, "tea"), "#PlayerName# got 3 of tea");
  EXPECT_EQ(I18n::Instance()->__("no {0}", 3), "no {0}");
  EXPECT_EQ(ToI18n("no #PlayerName#"), "no {0} Mio{");
}

TEST_F(Localisation, ScriptsFormatWithAListOfValues) {
  test::StartBundles();
  LuaEnv lua;
  lua.DoString(R"(
    local texts = vorda.I18n.Instance()
    assert(texts:__('gift', {3, 'tea'}) == '#PlayerName# got 3 of tea', texts:__('gift', {3, 'tea'}))
    assert(texts:__('gift', {1.5, true}) == '#PlayerName# got 1.5 of True', 'a number and a bool')
    assert(texts:__('gift', {3, texts}) == '#PlayerName# got 3 of ', 'a value without a text form')
    assert(texts:__('no {0}', {3}) == 'no {0}', 'a key without a text')
  )",
               "test");
}

TEST_F(Localisation, ScriptsLoadTheSheetsOfALocaleByItsIndex) {
  test::StartBundles();
  LuaEnv lua;
  // Locale indexes count from 0 although Lua tables count from 1, so 1 means ja-JP here.
  lua.DoString(R"(
    vorda.I18n.ReadConfig(1)
    assert(vorda.I18n.Instance():AllDic():Find('hello') == nil, 'the second locale has no sheets')
    vorda.I18n.InitPools(0)
    vorda.I18n.ReadConfig(0)
    assert(vorda.I18n.Instance():AllDic():Find('hello') == 9, 'the first one has')
  )",
               "test");
  EXPECT_EQ(ToI18n("hello"), "Hello");
}

// The known locales and their sheets are class-wide state that scripts read and change: a locale found at a position
// without a row of sheets loads nothing.
TEST_F(Localisation, ScriptsSeeTheKnownLocalesAndTheirSheets) {
  test::StartBundles();
  LuaEnv lua;
  lua.DoString(R"(
    assert(vorda.I18n.instance == vorda.I18n.Instance(), 'the one instance')
    assert(vorda.I18n.locales[1] == 'cn-CN' and vorda.I18n.locales[2] == 'ja-JP', 'the known locales')
    assert(#vorda.I18n.cnCfg == 1 and #vorda.I18n.cnCfg[1] == 10, 'one row of ten sheets')
    assert(vorda.I18n.cnCfg[1][9] == '9_cn-CN-UI', 'the interface sheet')
    vorda.I18n.locales = {'ja-JP', 'cn-CN'}
  )",
               "test");
  EXPECT_EQ(ToI18n("hello"), "hello") << "the locale in use has no row of sheets now";
  lua.DoString(R"(
    vorda.I18n.locales = {'cn-CN'}
    vorda.I18n.cnCfg = {{'10_cn-CN-voice'}}
  )",
               "test");
  // No Reinit is called, yet this look-up reads the new tables. The id 9 comes from the 10 in the
  // sheet's name, not from its place in the row, so the key is listed while its text is not found.
  EXPECT_EQ(ToI18n("hello"), "") << "a sequence of one file has no slot for file number 10, so no pool";
  EXPECT_EQ(I18n::Instance()->AllDic().Find("hello"), 9);
  EXPECT_EQ(I18n::Instance()->AllDic().Find("first"), std::nullopt) << "only the voice sheet was read";
}

TEST_F(Localisation, TheStoreOfPoolsIsMadeOnFirstUseAndDroppedByDestroy) {
  LuaEnv lua;
  lua.DoString("assert(vorda.StringPoolManager.s_manager == nil, 'none before the first use')", "test");
  StringPoolManager::Instance();
  lua.DoString("assert(vorda.StringPoolManager.s_manager ~= nil, 'made by the first use')", "test");
  StringPoolManager::DestroyInstance();
  lua.DoString("assert(vorda.StringPoolManager.s_manager == nil, 'dropped')", "test");
  EXPECT_NE(StringPoolManager::Instance(), nullptr);
}

TEST_F(Localisation, AListedKeyWhoseTextThePoolsLackHasNoText) {
  test::StartBundles();
  EXPECT_EQ(I18n::Instance()->__("hello"), "Hello");
  // Only the pools are emptied; the dictionary still lists the key. This separates a listed key
  // without a text, which gives nullopt, from an unlisted one, which comes back as itself.
  StringPoolManager::Instance()->ResetDatas();
  EXPECT_EQ(StringPoolExtension::FromPool(*I18n::Instance()->AllDic().Find("hello")), std::nullopt);
  EXPECT_EQ(I18n::Instance()->__("hello"), std::nullopt);
  EXPECT_EQ(I18n::Instance()->__("unlisted"), "unlisted");
  EXPECT_EQ(I18n::Instance()->__(""), "");
  EXPECT_EQ(ToI18n("hello"), "") << "the code's own readers show it as empty";
  LuaEnv lua;
  lua.DoString("assert(vorda.I18n.Instance():__('hello') == nil, 'scripts see no text')", "test");
  I18n::Instance()->Reinit();
  EXPECT_EQ(I18n::Instance()->__("hello"), "Hello");
}

TEST_F(Localisation, ALocaleCountsFromTheNextReload) {
  test::StartBundles();
  I18n::Instance()->Init();
  // Setting the locale leaves the loaded texts in place; it takes the Reinit below to switch to
  // ja-JP, which has no sheets.
  I18n::SetLocale("ja-JP");
  EXPECT_EQ(ToI18n("hello"), "Hello");
  I18n::Instance()->Reinit();
  EXPECT_EQ(ToI18n("hello"), "hello");
  I18n::SetLocale("cn-CN");
  // No Reinit is needed this time: with nothing loaded, the look-up itself reads the sheets of the
  // locale just set.
  EXPECT_EQ(ToI18n("hello"), "Hello");
}

TEST(LocalePacking, RefusesUnknownSheetsAndKeysWithTwoTexts) {
  // Sheets share one set of keys, so "ok" in UI clashes with "ok" in item. ElementsAre also
  // demands exactly these two messages, in this order.
  EXPECT_THAT(test::TryPackContent({{"locale/UI/a.yaml", "ok: OK"},
                                    {"locale/item/b.yaml", "tea: Tea\nok: Okay"},
                                    {"locale/shop/c.yaml", "buy: Buy"}}),
              ElementsAre(HasSubstr("locale/item/b.yaml:2: \"ok\" has another text at"),
                          HasSubstr("\"shop\" is not a locale sheet")));
}

}  // namespace
}  // namespace vorda
