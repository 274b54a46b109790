// The battle's script module: its functions are called when it has them, and the script host's clean-up lets it go.
#include "battle/numeric/festra_lua.h"

#include <gmock/gmock.h>

#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/content.h"

namespace vorda {
namespace {

TEST(FestraLua, CallsTheModulesFunctionsAndIsRequiredAgainAfterTheCleanUp) {
  test::PackContent({{"scripts/battle/modifier.lua",
                      "loads = (loads or 0) + 1\n"
                      "return {load_card_modifiers = function(level) seen = level end}"}});
  test::StartBundles();
  FestraLua::CallModifierFunction("load_card_modifiers", 7);
  FestraLua::CallModifierFunction("load_hero_modifiers", 8);  // the module has none
  EXPECT_EQ(VordaLua::Globals().Get<int>("seen"), 7);
  EXPECT_EQ(VordaLua::Globals().Get<int>("loads"), 1);

  VordaLua::DoString("assert(vorda.FestraLua.modifierTools.load_card_modifiers, 'scripts read the module')");

  VordaLua::CleanSomethingForLua();
  EXPECT_FALSE(FestraLua::modifierTools);
  FestraLua::CallModifierFunction("load_card_modifiers", 3);
  EXPECT_EQ(VordaLua::Globals().Get<int>("seen"), 3);
  EXPECT_EQ(VordaLua::Globals().Get<int>("loads"), 2);
}

}  // namespace
}  // namespace vorda
