/*
 * Checks the reflection data of the sample classes and what is built on it: creating by name,
 * calling by name, converting through Any, loading from data and copying. Lookups and conversions
 * that may fail give an empty result or false, while bad asset data throws a DataError. LoadSpell
 * feeds the loading tests, and the copying tests compare a copy with its original to see what is
 * duplicated and what is shared.
 */
#include "engine/object/reflection.h"

#include <gmock/gmock.h>

#include "engine/object/serializer.h"
#include "fixtures/samples.h"

namespace engine {
namespace {

using test::Burn;
using test::Element;
using test::Lantern;
using test::Potion;
using test::Spell;
using testing::HasSubstr;
using testing::ThrowsMessage;
using List = Data::List;
using Map = Data::Map;

TEST(Reflection, SeesThroughTemplateBasesAndInheritsMarks) {
  const Class& paper = GetClass("PaperLantern");
  EXPECT_TRUE(paper.IsA(ClassOf<Component>()));
  // IsA holds only from the derived class to its base, not the other way.
  EXPECT_FALSE(ClassOf<Lantern>().IsA(paper));
  EXPECT_EQ(paper.FindMark("family"), "lights");
  EXPECT_EQ(paper.FindField("drawn")->field->marks.Find("bind"), "Glass");
  EXPECT_EQ(paper.FindMethods("Number").methods.size(), 1u);
  // Of a template's overloads, those that it reflects, with the types of its instance.
  const Class::Overloads times = paper.FindMethods("Times");
  ASSERT_EQ(times.methods.size(), 1u);
  EXPECT_EQ(times.methods.front()->Parameters().size(), 2u);
}

TEST(Reflection, CreatesByNameOnlyWhatFits) {
  const Owned<Component> made = CreateByName<Component>("PaperLantern");
  EXPECT_TRUE(Handle<Component>(made).As<test::PaperLantern>());
  // Spell is a known class but not a Component, so the result is empty, just as for an unknown
  // name; neither throws.
  EXPECT_FALSE(CreateByName<Component>("Spell"));
  EXPECT_FALSE(CreateByName<Component>("NoSuchClass"));
}

TEST(Reflection, NamesEnumerators) {
  EXPECT_EQ(EnumName(Element::Wind), "Wind");
  // A value without an enumerator is written as its number, and parsing is case-sensitive.
  EXPECT_EQ(EnumName(static_cast<Element>(118)), "118");
  EXPECT_EQ(ParseEnum<Element>("Water"), Element::Water);
  EXPECT_EQ(ParseEnum<Element>("water"), std::nullopt);
}

TEST(Reflection, CallsPrivateMethodsAndFillsInDefaultArguments) {
  test::PaperLantern lantern;
  EXPECT_TRUE(CallMethod(lantern, "Refill", std::array{Any(2.0)}));
  EXPECT_TRUE(CallMethod(lantern, "Light", std::array{Any("Mio")}));
  // An argument that cannot be converted makes the call fail without running the method, so the
  // oil stays at 2.
  EXPECT_FALSE(CallMethod(lantern, "Refill", std::array{Any("two")}));
  EXPECT_EQ(lantern.Oil(), 2);
  // The 1 after the name comes from a default argument that the caller left out.
  EXPECT_EQ(lantern.litBy, "Mio1");
}

TEST(Any, ConvertsNumbersHandlesAndPointersButNothingElse) {
  EXPECT_EQ(Any(std::int64_t{4}).As<Element>(), Element::Wind);
  EXPECT_EQ(Any("text").Get<std::string>(), "text");
  // Text is not parsed into a number. As reports a failed conversion with an empty optional, where
  // Get throws.
  EXPECT_EQ(Any("4").As<int>(), std::nullopt);
  EXPECT_THROW(Any().Get<int>(), std::invalid_argument);

  Lantern lantern;
  EXPECT_EQ(Any(&lantern).Get<Handle<Component>>().Get(), &lantern);
  EXPECT_FALSE(Any(&lantern).As<Handle<Spell>>().has_value());

  const std::shared_ptr<test::Effect> effect = std::make_shared<Burn>();
  // The value is held as a pointer to the base, and the conversion goes by the object's real
  // class; a plain Effect, below, does not become a Burn.
  EXPECT_EQ(Any(effect).Get<std::shared_ptr<Burn>>(), effect);
  // An empty Any converts to a null pointer, though asking it for an int throws.
  EXPECT_EQ(Any().Get<std::shared_ptr<Burn>>(), nullptr);
  EXPECT_FALSE(Any(std::make_shared<test::Effect>()).As<Burn*>().has_value());
}

Owned<Spell> LoadSpell(Map fields) {
  // The type entry decides which class is made, and that makes the cast below valid. Release hands
  // the ownership on to the returned pointer.
  fields.emplace_back("type", "Spell");
  return Owned<Spell>(static_cast<Spell*>(LoadDataAsset("spells/ember", fields).release()));
}

TEST(Serializer, FillsEveryKindOfField) {
  const auto spell = LoadSpell({{"element", "Fire|Wind"},
                                {"color", "#f008"},
                                {"area", List{1, 2, 3, 4.5}},
                                {"chant", 12},
                                {"range", List{3, 9}},
                                {"stars", Map{{"2", List{true, false}}}},
                                {"effects", List{Map{{"type", "Burn"}, {"seconds", 1.5}}, Map{{"power", 4}}}}});
  // The names are combined as flags: Fire is 1 and Wind is 4, which gives 5.
  EXPECT_EQ(static_cast<int>(spell->element), 5);
  // Each digit of the short colour form is a fraction of 15, so the last one, 8, gives an opacity
  // of 8/15.
  EXPECT_EQ(spell->color, (Color{1, 0, 0, 8 / 15.0f}));
  EXPECT_EQ(spell->area, (Rect{1, 2, 3, 4.5f}));
  EXPECT_EQ(spell->chant, "12");
  EXPECT_EQ(spell->range[1], 9);
  EXPECT_EQ(spell->stars.at(2), (std::vector{true, false}));
  // The data gives 1.5 seconds and no ticks; the 3 is derived from it. The second effect names no
  // type and is made as a plain Effect.
  EXPECT_EQ(dynamic_cast<Burn&>(*spell->effects.at(0)).ticks, 3);
  EXPECT_EQ(spell->effects.at(1)->power, 4);
}

TEST(Serializer, NamesTheSourceAndThePathOfBadData) {
  const std::pair<Map, const char*> cases[] = {
      {{{"colour", "#fff"}}, "spells/ember: Spell has no field \"colour\""},
      {{{"level", 256}}, "level: 256 is out of range"},
      {{{"element", "Earth"}}, "Element has no value \"Earth\""},
      {{{"range", List{1, 2, 3}}}, "range: [2]: too many values"},
      {{{"effects", List{Map{{"power", "much"}}}}}, "effects: [0]: power: expected an integer"},
      {{{"finisher", Map{{"type", "Lantern"}}}}, "\"Lantern\" is not a kind of Effect"},
      {{{"follows", "spells/gone"}}, "there is no Spell \"spells/gone\""},
  };
  for (const auto& bad : cases) {
    // Only a part of each message is compared. Nested places are joined by colons and indices
    // count from zero, so [2] is the third value of a range that holds two.
    EXPECT_THAT([&] { LoadSpell(bad.first); }, ThrowsMessage<DataError>(HasSubstr(bad.second)));
  }
}

TEST(Serializer, CopiesAnAssetsRecordsButSharesOtherAssets) {
  const auto other = MakeOwned<Spell>();
  const auto original = LoadSpell({{"finisher", Map{{"type", "Burn"}, {"power", 9}}}});
  // Both entries point to one Burn. The copy must get a single new Burn that its two entries share
  // as well, not two separate ones.
  original->effects.assign(2, std::make_shared<Burn>());
  original->follows = other;

  const Owned<Spell> copy = CopyAsset(Handle<Spell>(original));
  EXPECT_NE(copy->effects[0], original->effects[0]);
  EXPECT_EQ(copy->effects[0], copy->effects[1]);
  EXPECT_EQ(dynamic_cast<Burn&>(*copy->finisher).power, 9);
  // Another asset is referred to, not duplicated, so the copy follows the very same object.
  EXPECT_EQ(copy->follows.Get(), other.get());
}

// The fields that a copy of a class takes are worked out from the first instance copied, and hold for every other.
TEST(Serializer, CopiesARecordsPrivateFieldsButNotItsTransientOnesWhereverItLies) {
  const auto spell = MakeOwned<Spell>();
  const auto other = MakeOwned<Spell>();
  std::vector<Potion> originals(2);
  originals[0].name = "tonic";
  originals[0].SetStrength(3);
  originals[0].sips = 5;
  originals[1].name = "a draught whose name is longer than a short text";
  originals[1].SetStrength(7);
  originals[1].spell = spell;
  // References to spell are redirected to other, and any other id passes through unchanged.
  const CopyOptions remap{.remap = [&](ObjectId id) { return id == spell->Id() ? other->Id() : id; }};

  // The order matters: the first potion has a short name and no spell, so what is worked out from
  // it must still serve the second, which has a long name and a spell.
  for (const Potion& original : originals) {
    Potion copy;
    CopyValue(TypeOf<Potion>(), &copy, &original, remap);
    EXPECT_EQ(copy.name, original.name);
    EXPECT_EQ(copy.Strength(), original.Strength());
    // This field is transient, so the 5 set on the first original does not reach its copy.
    EXPECT_EQ(copy.sips, 0);
    EXPECT_EQ(copy.spell.Get(), original.spell ? other.get() : nullptr);
  }
}

}  // namespace
}  // namespace engine
