/*
 * Runs short Lua chunks against a small C++ Shop to pin down how values convert, how overloads are
 * picked, who owns an object, what mistakes report and how hotfix swaps a method for a Lua
 * function. The LuaBinding fixture gives each test its own LuaEnv and its own shop, set as the
 * global shop, while classes are reached through the vorda table. The lifetime tests keep an
 * object in a Lua global, let go of it on one side and expect an error that names its class. The
 * Hotfix tests use the same fixture under another name.
 */
#include <gmock/gmock.h>

#include "core/math/mersenne_twister.h"
#include "core/math/numerics.h"
#include "core/util/collections.h"
#include "engine/object/global.h"
#include "fixtures/shop.h"
#include "script/binding/lua_env.h"

namespace vorda {
namespace {

using test::Shop;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LuaBinding : public testing::Test {
 public:
  // The members are made before this body runs, so both exist here although they are declared
  // further down.
  LuaBinding() { lua->Global().Set("shop", shop.get()); }

  // The second argument names the chunk, and the name comes back in messages: a syntax error in
  // the first line reads \"test:1:\".
  void Run(std::string_view source) { lua->DoString(source, "test"); }

  // The error has to be a LuaError that holds both the text and a stack traceback, even for a
  // chunk that does not compile.
  void ExpectError(std::string_view source, const std::string& text) {
    EXPECT_THAT([&] { Run(source); }, ThrowsMessage<LuaError>(AllOf(HasSubstr(text), HasSubstr("stack traceback:"))));
  }

  // Declared before the environment and so destroyed after it: the Lua side goes while the shop it
  // refers to still exists.
  Owned<Shop> shop = MakeOwned<Shop>();
  std::unique_ptr<LuaEnv> lua = std::make_unique<LuaEnv>();
};

TEST_F(LuaBinding, ConvertsFieldsBothWays) {
  // Covers the loose forms a script may use: 3.0 fills the till as 3, an enumerator goes by its
  // name, {1, 2} makes a vector whose third part is 0, and a colour is given as text. An empty
  // handle and an unknown class both read as nil. The rounding function gives 57 // 10 * 10 = 50.
  Run(R"(
    shop.keeper, shop.till, shop.mood = "Mio", 3.0, "Cross"
    shop.door, shop.paint = {1, 2}, "#ff0000"
    shop.stock = {tea = {price = 4, sizes = {1, 2}}}
    shop.special.price = 9
    shop.rounding = function(n) return n // 10 * 10 end
    assert(shop.mood == vorda.Shop.Mood.Cross and vorda.Shop.kMotto == "Mind the step")
    assert(shop.door.y == 2 and shop.paint.g == 0 and shop.stock.tea.sizes[2] == 2)
    assert(shop.rounding(57) == 50 and shop.rival == nil and vorda.NoSuchClass == nil)
  )");
  EXPECT_EQ(shop->Till(), 3);
  EXPECT_EQ(shop->door, Vector3(1, 2, 0));
  EXPECT_EQ(shop->special.price, 9);
  EXPECT_EQ(shop->stock.at("tea").price, 4);
  EXPECT_EQ(shop->rounding(19), 10);
}

TEST_F(LuaBinding, KeepsFixedPointNumbersExact) {
  // This raw value needs 61 bits, more than the 53 a double holds exactly, so a trip through a Lua
  // float would change its low digits. The fraction has 32 bits, which makes 1.5 the raw
  // 0x180000000 added below.
  shop->tax = Fix64::FromRaw(0x123456789ABCDEF1);
  Run("shop.tax = -(shop.tax + 1.5); assert(shop.tax < 0 and vorda.Fix64(2) * 3 == vorda.Fix64(6))");
  EXPECT_EQ(shop->tax.RawValue(), -(0x123456789ABCDEF1 + 0x180000000));
}

// The design tables' number computes as the battle's, but is a class of its own with only its own members.
TEST_F(LuaBinding, TheTablesFixedPointNumberIsAClassOfItsOwn) {
  // Both sums come to about 2.14, that is -(1 - 3.14), so u is above half of pi. Their raw values
  // and texts agree, yet they are unequal as objects of two classes, and adding or multiplying
  // across the classes must raise an error. Equality within a class goes by value, as the freshly
  // made numbers show.
  Run(R"(
    local Unsafe, Fix = vorda.UnsafeFix64, vorda.Fix64
    local u, f = -(Unsafe(2) / 3 * 1.5 - Unsafe.Pi), -(Fix(2) / 3 * 1.5 - Fix.Pi)
    assert(u:RawValue() == f:RawValue() and tostring(u) == tostring(f) and u ~= f and u > Unsafe.PiOver2)
    assert(u == Unsafe.FromRaw(f:RawValue()) and Unsafe.Sqrt(Unsafe(4)) == Unsafe(2) and Unsafe.One ~= Fix.One)
    assert(not pcall(function() return u + f end) and not pcall(function() return f * u end))
    local V = vorda.Vector2Int
    assert(V(3, 5):Equals(V(3, 5)) and not V(3, 5):Equals(V(5, 3)))
    assert(u:Equals(Unsafe.FromRaw(f:RawValue())) and f:Equals(-(Fix(2) / 3 * 1.5 - Fix.Pi)) and not f:Equals(Fix.One))
    for _, name in ipairs({"FromLong", "FromFloat", "FromDouble", "ToLong", "ToFloat", "Encode"}) do
      assert(not pcall(function() return u[name] end), name)
    end
  )");
}

TEST_F(LuaBinding, PicksOverloadsAndReturnsOutputs) {
  shop->stock["tea"].price = 4;
  // Lua keeps 1 and 1.0 apart as integer and float, and that picks the overload. An output
  // parameter still needs an argument, here 0, and its result follows the return value.
  Run(R"(
    assert(shop:Describe(1) .. shop:Describe(1.0) .. shop:Describe("1") == "wholefractionwords")
    local found, price = shop:TryFind("tea", 0)
    assert(found and price == 4)
    assert(vorda.Shop.Sum({1, 2, 3}) == 6)
    local ware = vorda.Ware({name = "a name too long for a short string"})
    assert(shop:Sell(ware) == "Welcome, " .. ware.name)
  )");
}

TEST_F(LuaBinding, AScriptReplacesTheGeneratorOfRandomPicks) {
  Run("original = vorda.ExtentionBase.Random; vorda.ExtentionBase.Random = vorda.MersenneTwister(11)");
  const std::vector<int> list{10, 20, 30, 40};
  // A second generator with the same seed foretells the picks. They agree only if each pick draws
  // exactly once, with the list's size, 4, as the limit.
  MersenneTwister reference(11);
  std::vector<int> expected;
  std::vector<int> picked;
  for (int i = 0; i < 8; ++i) {
    expected.push_back(list[reference.NextUInt32(4)]);
    picked.push_back(ExtentionBase::GetRandom(list));
  }
  EXPECT_EQ(picked, expected);
  Run("assert(vorda.ExtentionBase.Random:NextUInt32(4) < 4)");
}

TEST_F(LuaBinding, KeepsIdentityAndRunTimeClasses) {
  // A Lua table finds an object key by identity, not by an equality method, so the lookups below
  // work only if the same C++ object comes back as the same Lua value.
  shop->rival = shop;
  shop->charm = std::make_shared<test::Burn>();
  Run(R"(
    local seen = {[shop] = true, [shop.charm] = true}
    assert(seen[shop.rival] and seen[shop.charm])
    charm = shop.charm
    shop.note, shop.charm = charm, nil
    charm.seconds = 2
  )");
  // The object outlives the emptied charm field because note shares it, and the later write
  // through the script's variable lands in that one object.
  EXPECT_EQ(shop->note.Get<std::shared_ptr<test::Burn>>()->seconds, 2);
}

TEST_F(LuaBinding, AScriptOwnsWhatItMakesUntilItHandsItOver) {
  Run(R"(shop:Hire(vorda.Shop("Rin")); shop.rival = vorda.Shop("Yuna", 8); assert(shop.rival:Till() == 8))");
  // Rin was handed over by Hire and survives the collection. The rival field only refers to Yuna,
  // so she goes with the script's last use of her.
  lua->FullGc();
  EXPECT_FALSE(shop->rival);
  EXPECT_FALSE(shop->branches.at(0)->IsDead());
  EXPECT_EQ(shop->branches.at(0)->Till(), 5);
  ExpectError("shop:Hire(shop)", "Shop.Hire takes");
}

TEST_F(LuaBinding, OneFunctionMakesEqualCallbacks) {
  // The first sale raises the count to 1 and the second comes after Ignore, so 1 must remain.
  // Ignore finds the callback only because converting count twice gives equal ones.
  Run("sales = 0; function count() sales = sales + 1 end; shop:Listen(count); shop:Sell({}); shop:Ignore(count)");
  shop->Sell({});
  EXPECT_EQ(lua->Global().Get<int>("sales"), 1);
  EXPECT_EQ(lua->BridgeCount(), 0);
}

TEST_F(LuaBinding, MistakesAreErrorsThatNameTheMethod) {
  // Each script is paired with a part of its message. 1 << 40 is a whole number but too large for
  // the parameter, so it is refused and not cut short. The ware that Inspect passes may be used
  // during that call only.
  const std::pair<const char*, const char*> cases[] = {
      {"shop:Greeting({})", "Shop.Greeting takes (Shop, string), not (Shop, table)"},
      {"shop.Greeting('Rin')", "Shop.Greeting takes (Shop, string), not (string)"},
      {"vorda.Shop.Discount(1.5)", "Shop.Discount takes (integer), not (number)"},
      {"vorda.Shop.Discount(1 << 40)", "Shop.Discount takes (integer)"},
      {"shop:Haggle(1)", "Shop.Haggle has a type that scripts cannot use"},
      {"shop:Fail()", "Closed for lunch"},
      {"return shop.basement", "Shop has no member \"basement\""},
      {"shop.rival = shop.special", "Shop.rival: expected Shop, got Ware"},
      {"vorda.Shop.kMotto = ''", "no writable field"},
      {"shop:Inspect(function(ware) kept = ware end); return kept.price", "This Ware was only lent for one call"},
      {"if", "test:1:"},
  };
  for (const auto& [source, text] : cases) ExpectError(source, text);
}

TEST_F(LuaBinding, ADeadObjectAndItsPartsRaiseErrors) {
  Run("special = shop.special");
  shop.reset();
  // Letting go of the shop only retires it; this call frees it. The special ware is a part of the
  // shop, so a script's hold on it must end as well.
  engine::FreeRetiredObjects();
  Run("assert(not isAlive(shop))");
  ExpectError("shop:Till()", "This Shop has been destroyed");
  ExpectError("special.price = 1", "This Ware has been destroyed");
}

TEST_F(LuaBinding, APlainPointerKeptAcrossAReturnToStartUpRaisesAnError) {
  // The ware lives on the stack throughout, so the error below comes from the reset and not from
  // the end of the object. A plain pointer has no owner that could report that end.
  test::Ware row{.price = 3};
  shop->featured = &row;
  Run("featured = shop.featured; assert(featured.price == 3)");
  shop.reset();
  engine::ResetGlobals();
  ExpectError("return featured.price", "This Ware was freed when the game started again");
}

TEST_F(LuaBinding, WhatAUniquePointerLetGoOfRaisesAnError) {
  shop->crate = std::make_unique<test::Ware>(test::Ware{.price = 3});
  Shop::storeroom = std::make_unique<test::Ware>(test::Ware{.price = 4});
  Run("crate, storeroom = shop.crate, vorda.Shop.storeroom; assert(crate.price == 3 and storeroom.price == 4)");
  Run("shop.crate = nil; assert(not isAlive(crate))");
  ExpectError("return crate.price", "This Ware has been destroyed");
  // Keeps the old ware alive under another owner, so the new one cannot take its address. The
  // script's reference must fail even so, because the field no longer holds that ware.
  const auto kept = std::move(Shop::storeroom);
  Shop::storeroom = std::make_unique<test::Ware>(test::Ware{.price = 5});
  ExpectError("return storeroom.price", "This Ware has been destroyed");
  Run("assert(vorda.Shop.storeroom.price == 5)");
  // The storeroom belongs to the class and not to this test's shop, so it would otherwise carry
  // over into later tests.
  Shop::storeroom.reset();
}

TEST_F(LuaBinding, WhatAListOfUniquePointersDropsRaisesAnError) {
  const auto fill = [](std::vector<std::unique_ptr<test::Ware>>& shelves) {
    for (int price : {1, 2, 3}) shelves.push_back(std::make_unique<test::Ware>(test::Ware{.price = price}));
  };
  fill(shop->shelves);
  Run("first, last = shop.shelves[1], shop.shelves[3]; assert(first.price == 1 and last.price == 3)");
  // Erasing the front moves the later pointers down one place. The script's reference follows the
  // ware and not its index, so last stays alive.
  shop->shelves.erase(shop->shelves.begin());
  Run("assert(not isAlive(first) and isAlive(last))");
  ExpectError("return first.price", "This Ware has been destroyed");
  // The list grows into new storage; what it holds stays where it was. (A new ware may take the first's address.)
  fill(shop->shelves);
  Run("assert(last.price == 3)");
  shop->shelves.clear();
  ExpectError("return last.price", "This Ware has been destroyed");

  shop->annex = std::make_unique<test::Annex>();
  fill(shop->annex->shelves);
  shop->annex->bins["top"] = std::make_unique<test::Ware>(test::Ware{.price = 9});
  Run("shelved, binned = shop.annex.shelves[2], shop.annex.bins.top; assert(shelved.price + binned.price == 11)");
  shop->annex->bins.clear();
  ExpectError("return binned.price", "This Ware has been destroyed");
  Run("assert(shelved.price == 2)");
  // The annex goes first: what its list held must not be looked for in it.
  shop->annex.reset();
  ExpectError("return shelved.price", "This Ware has been destroyed");
}

// A caller up the stack may still be running on what a script lets go of.
TEST_F(LuaBinding, WhatAnAssignmentLetsGoIsFreedAtTheEndOfTheFrame) {
  // The count is shared by the class and keeps growing, so the test compares against its value at
  // the start.
  const int freed = test::Tally::freed;
  shop->tally = std::make_unique<test::Tally>();
  for (int i = 0; i < 2; ++i) shop->tallies.push_back(std::make_unique<test::Tally>());
  // A value that does not read keeps what the field held.
  ExpectError("shop.tallies = {1}", "Shop.tallies: expected");
  ExpectError("shop.tally = shop.tallies[1]", "Shop.tally: expected");
  EXPECT_EQ(shop->tallies.size(), 2);
  EXPECT_TRUE(shop->tally);

  Run(R"(
    tally, listed = shop.tally, shop.tallies[2]
    shop.tally, shop.tallies = nil, {}
    assert(not isAlive(tally) and not isAlive(listed) and #shop.tallies == 0)
  )");
  ExpectError("return listed.freed", "This Tally has been destroyed");
  EXPECT_EQ(test::Tally::freed, freed);
  engine::FreeRetiredObjects();
  // The tally and the two in the list make three. Until this call they are dead to scripts, but
  // their destructors have not run.
  EXPECT_EQ(test::Tally::freed, freed + 3);

  // What the script made is handed over once, to the field.
  Run(R"(shop.branches = {vorda.Shop("Rin")})");
  ASSERT_EQ(shop->branches.size(), 1);
  EXPECT_EQ(shop->branches[0]->keeper, "Rin");
  EXPECT_FALSE(shop->branches[0]->IsDead());
}

TEST_F(LuaBinding, ReferencesOutliveTheirEnvironmentHarmlessly) {
  Run("util = {twice = function(n) return n * 2 end}; shop.rounding = util.twice; hotfix(vorda.Shop, 'Discount', "
      "util.twice)");
  const LuaTable globals = lua->Global();
  EXPECT_EQ(globals.GetInPath<LuaFunction>("util.twice").Call<int>(4), 8);
  EXPECT_FALSE(globals.GetInPath<LuaFunction>("nothing.here"));
  EXPECT_THROW(globals.Get<int>("util"), LuaError);
  // The table, the callback and the patch all outlive the environment. The callback then gives 0,
  // and Discount runs its C++ body again: 3 for 4, where the script's function would give 8.
  lua.reset();
  EXPECT_FALSE(globals);
  EXPECT_EQ(shop->rounding(4), 0);
  EXPECT_EQ(Shop::Discount(4), 3);
}

using Hotfix = LuaBinding;

TEST_F(Hotfix, RedirectsStaticVirtualAndPrivateMethodsWithinOneFile) {
  Run(R"(
    hotfix(vorda.Shop, "Discount", function(price) return price // 2 end)
    hotfix(vorda.Shop, "Greeting", function(self, customer) return self.keeper .. " greets " .. customer end)
    hotfix(vorda.Shop, "Sweep", function(self) self.keeper = "Kaede" end)
  )");
  // One sale goes through all three replacements. The greeting already names Kaede, so Sweep runs
  // before it, and half of 10 brings the till to 5.
  EXPECT_EQ(shop->Sell({"a customer with quite a long name", 10}), "Kaede greets a customer with quite a long name");
  EXPECT_EQ(shop->Till(), 5);

  Run(R"(for _, name in ipairs({"Discount", "Greeting", "Sweep"}) do hotfix(vorda.Shop, name, nil) end)");
  EXPECT_EQ(shop->Sell({"Rin", 10}), "Welcome, Rin");
  // With nil the C++ methods are back: the discount takes 1 off, so 9 is added to the 5 already
  // there.
  EXPECT_EQ(shop->Till(), 14);
}

TEST_F(Hotfix, AScriptErrorUnwindsToTheCaller) {
  Run(R"(hotfix(vorda.Shop, "Greeting", function() error("no greeting today") end))");
  EXPECT_THAT([&] { shop->Sell({std::string(100, 'x')}); }, ThrowsMessage<LuaError>(HasSubstr("no greeting today")));
  ExpectError("shop:Sell({})", "no greeting today");
}

TEST_F(Hotfix, SetsOutputsAndSaysWhyAMethodHasNoSlot) {
  // The second value the function returns goes to the output parameter: \"cake\" has 4 letters.
  Run(R"(hotfix(vorda.Shop, "TryFind", function(_, name) return true, #name end))");
  int price = 0;
  EXPECT_TRUE(shop->TryFind("cake", price));
  EXPECT_EQ(price, 4);

  ExpectError("hotfix(vorda.Shop, 'Till', print)", "Shop.Till has no hot-fix slot: it is not defined in a .cpp file");
  ExpectError("hotfix(vorda.Shop, 'Haggle', print)", "a type that does not convert");
  ExpectError("hotfix(vorda.GameObject, 'SetName', print)", "it belongs to the engine");
  ExpectError("hotfix(vorda.Shop, 'Open', print)", "there is no such method");
}

TEST_F(Hotfix, ReachesTheNumericHelpers) {
  Run(R"(hotfix(vorda.Numerics, "SquareInt", function(v) return v end))");
  EXPECT_EQ(Numerics::SquareInt(7), 7);
  Run(R"(hotfix(vorda.Numerics, "SquareInt", nil))");
  EXPECT_EQ(Numerics::SquareInt(7), 49);
}

TEST_F(Hotfix, NineMethodsInTenHaveASlot) {
  const SlotSurvey survey = SurveyHotfixSlots();
  std::string list;
  for (const auto& [name, reason] : survey.withoutSlot) list += name + ": " + reason + '\n';
  // Strictly fewer than one in ten: of 200 methods at most 19 may lack a slot, since 20 * 10 is
  // not below 200. The list of names and reasons is shown on failure.
  EXPECT_LT(static_cast<int>(survey.withoutSlot.size()) * 10, survey.methodCount) << list;
}

}  // namespace
}  // namespace vorda
