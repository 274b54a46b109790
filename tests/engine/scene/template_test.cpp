/*
 * Builds object trees from nested data maps, copies them and checks what a copy shares with its
 * source and what it gets anew. Template::Load makes a source tree that belongs to no scene, and
 * Instantiate turns it, or a live object, into a copy whose inner references point within the
 * copy. The scene tests then feed one such template to the scene loader and follow loading and
 * unloading through a diary.
 */
#include "engine/scene/template.h"

#include <gmock/gmock.h>

#include "engine/object/data.h"
#include "engine/object/reflection.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "fixtures/samples.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace engine {
namespace {

using test::Lantern;
using test::StepFrames;
using List = Data::List;
using Map = Data::Map;

// Gives the lantern a child called "Wick", so that a field naming "Wick" has something to resolve
// to inside the same node.
Map LanternNode(std::string name, Map fields) {
  return {{"name", name}, {"components", Map{{"Lantern", fields}}}, {"children", List{Map{{"name", "Wick"}}}}};
}

// Both lanterns have a child "Wick", so the path Street/Right/Wick shows that Right gets its own
// and not Left's, which comes first in the tree. The layer is set on the root alone and reaches
// the wick by inheritance.
TEST(Template, CopiesPointIntoThemselvesAndShareAssets) {
  const auto spell = MakeOwned<test::Spell>();
  const Map street = {{"layer", "UI"},
                      {"children", List{LanternNode("Left", {{"neighbours", List{"Right"}}, {"oil", 5}}),
                                        LanternNode("Right", {{"wick", "Wick"}, {"spell", "spells/ember"}})}}};
  // The resolver answers any asset name with the same spell, so comparing pointers later tells
  // sharing from copying.
  const auto source =
      Template::Load("town/Street", street, [&](std::string_view, const Class&) { return spell.get(); });
  EXPECT_FALSE(source->Root()->GetScene());
  EXPECT_FALSE(Scenes::FindComponent<Lantern>(true));

  const auto copy = Instantiate(source->Root());
  const auto lanterns = copy->GetComponentsInChildren<Lantern>();
  EXPECT_EQ(lanterns[0]->Oil(), 5);
  EXPECT_TRUE(lanterns[0]->IsActiveAndEnabled());
  EXPECT_TRUE(lanterns[0]->neighbours.at(0) == lanterns[1]);
  EXPECT_EQ(lanterns[1]->wick->Path(), "Street/Right/Wick");
  EXPECT_EQ(lanterns[1]->wick->Layer(), Layers::kUi);
  EXPECT_EQ(lanterns[1]->spell.Get(), spell.get());
}

// The list holds the original itself and an outsider: the first must become the copy, the second
// must stay. Listeners, the callback and the drawn counter start afresh, while the disabled flag
// and the local position carry over.
TEST(Template, ALiveCopyKeepsOuterReferencesAndDropsRunTimeState) {
  const auto outside = GameObject::Create("outside")->AddComponent<Lantern>();
  const auto original = GameObject::Create("original")->AddComponent<Lantern>();
  original->neighbours = {original, outside};
  original->onLit.Add([] {});
  original->onOut = [] {};
  original->drawn = 3;
  original->SetEnabled(false);
  original->GetTransform()->SetLocalPosition({1, 2, 3});

  const Handle<Lantern> copy = Instantiate(original, outside->GetTransform());
  EXPECT_TRUE(copy->neighbours == (std::vector{copy, outside}));
  EXPECT_TRUE(copy->onLit.Empty());
  EXPECT_FALSE(copy->onOut);
  EXPECT_EQ(copy->drawn, 0);
  EXPECT_FALSE(copy->IsEnabled());
  EXPECT_EQ(copy->GetTransform()->Position(), Vector3(1, 2, 3));
}

// A copy is made of the copy's own classes, its transform first and the rest in the template's order, and every copy
// of a template is alike.
TEST(Template, CopiesKeepTheClassesAndTheOrderOfTheComponents) {
  // The transform is listed second here yet must come first in the result. The "#2" is a suffix of
  // the key and no part of the class name, and "." refers to the object that holds the component.
  const Map node = {{"components", Map{{"Lantern", Map{{"oil", 2}, {"litBy", "Ada"}}},
                                       {"RectTransform", Map{}},
                                       {"PaperLantern#2", Map{{"neighbours", List{"."}}}}}}};
  const auto source = Template::Load("town/Lamp", node);
  const auto classesOf = [](Handle<GameObject> object) {
    std::vector<std::string_view> classes;
    for (const Owned<Component>& component : object->Components())
      classes.push_back(InstanceOf(*component).type->Name());
    return classes;
  };
  const std::vector<std::string_view> expected = {"RectTransform", "Lantern", "PaperLantern"};
  EXPECT_EQ(classesOf(source->Root()), expected);
  const auto first = Instantiate(source->Root());
  // Made from the first copy and not from the template, so the loop below also covers a copy of a
  // copy.
  const auto second = Instantiate(first);
  for (const Handle<GameObject> copy : {first, second}) {
    EXPECT_EQ(classesOf(copy), expected);
    EXPECT_TRUE(copy->GetTransform() == copy->Components().front().get());
    const auto lanterns = copy->GetComponents<Lantern>();
    // A search for Lantern also finds the PaperLantern, hence two results, in the order of the
    // components.
    ASSERT_EQ(lanterns.size(), 2u);
    EXPECT_EQ(lanterns[0]->Oil(), 2);
    EXPECT_EQ(lanterns[0]->litBy, "Ada");
    EXPECT_TRUE(lanterns[1]->neighbours == std::vector{lanterns[0]});
  }
}

// Each case must throw a DataError whose text contains the given part. The index in the last one
// counts from zero: in the list of "Left" and "Nowhere" the second name fails, so the message says
// [1].
TEST(Template, BadDataNamesTheFileAndLeavesNothingBehind) {
  const std::pair<Map, const char*> cases[] = {
      {{{"components", Map{{"Torch", Map{}}}}}, "town/Street: Street: there is no component \"Torch\""},
      {LanternNode("Left", {{"fuel", 1}}), "town/Street: Left: Lantern has no field \"fuel\""},
      {LanternNode("Left", {{"wick", "Candle"}}), "there is no GameObject \"Candle\""},
      {{{"positon", List{1, 2}}}, "unknown key \"positon\""},
      {{{"components", Map{{"Transform", Map{}}, {"RectTransform", Map{}}}}}, "an object has only one transform"},
      {LanternNode("Left", {{"neighbours", List{"Left", "Nowhere"}}}),
       "Left: neighbours: [1]: there is no Lantern \"Nowhere\""},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Template::Load("town/Street", bad.first); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(bad.second)));
  }
  // Objects made before the error was met must be gone again, or they would pile up on the shelf
  // that holds the templates.
  EXPECT_TRUE(Scenes::detail::TemplateShelf()->Roots().empty());
}

// Any scene name but "Missing" yields the same template with one lantern, so the number of
// lanterns equals the number of loaded scenes. The diary marks a load with + and an unload with -.
class SceneLoading : public testing::Test {
 public:
  SceneLoading() {
    Scenes::SetSource([this](std::string_view name) { return name == "Missing" ? nullptr : source.get(); });
    Scenes::OnLoaded().Add([this](Handle<Scene> scene, SceneMode) { diary += '+' + scene->Name(); });
    Scenes::OnUnloaded().Add([this](Handle<Scene> scene) { diary += '-' + scene->Name(); });
  }

  Owned<Template> source = Template::Load("scene", Map{{"children", List{LanternNode("Lamp", {})}}});
  std::string diary;
};

TEST_F(SceneLoading, SingleReplacesAllButPersistentObjects) {
  const auto kept = GameObject::Create("kept");
  kept->MakePersistent();
  Scenes::Load("Town");
  Scenes::Load("Garden", SceneMode::Additive);
  // An additive load does not change where new objects go, so the visitor lands in Town and is
  // later unloaded with it.
  const auto visitor = GameObject::Create("visitor");
  EXPECT_EQ(visitor->GetScene()->Name(), "Town");
  EXPECT_EQ(Scenes::FindComponents<Lantern>().size(), 2u);

  test::ExpectError("no scene \"Missing\"");
  // A name without a source logs an error and leaves the loaded scenes as they are, which the
  // surviving visitor shows.
  Scenes::Load("Missing");
  EXPECT_TRUE(visitor);

  Scenes::Load("Battle");
  // Both old scenes are reported as unloaded before the new one is reported as loaded.
  EXPECT_EQ(diary, "+Town+Garden-Town-Garden+Battle");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(visitor);
}

// While activation is held, progress stops at 0.9 and no scene is announced, however many frames
// pass. Once it is allowed, a single frame finishes the load.
TEST_F(SceneLoading, AnAsynchronousLoadCanBeHeld) {
  const auto load = Scenes::LoadAsync("Town");
  load->allowActivation = false;
  StepFrames(5);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_EQ(diary, "");
  load->allowActivation = true;
  StepFrames();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(diary, "+Town");
}

}  // namespace
}  // namespace engine
