// The searches of a tree skip the branches whose counts hold none of the class they want; these tests hold every
// search to what a plain walk of the whole tree, casting each component, finds, as the tree changes.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/object/data.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "fixtures/samples.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace engine {
namespace {

using test::Ember;
using test::Firefly;
using test::Glowing;
using test::Lantern;
using test::PaperLantern;
using test::Shade;
using test::StepFrames;

/// Runs what a test sets when it is destroyed.
class Dying : public Component {
 public:
  Action<> onDestroy;

 private:
  void OnDestroy() override { onDestroy(); }
};

// The searches as they were: every branch walked, every component cast.

template <class T>
void WalkAll(const GameObject& object, bool includeInactive, std::vector<Handle<T>>& found) {
  // An object's own components come before those of its children. The order matters, since the
  // lists made from this walk are compared element by element.
  for (const Owned<Component>& component : object.Components()) {
    if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  for (const Owned<GameObject>& child : object.Children()) {
    // Only children are tested for being active, so a walk that starts at an inactive object still
    // takes that object's components. An inactive child cuts off its whole branch.
    if (includeInactive || child->IsActiveSelf()) WalkAll(*child, includeInactive, found);
  }
}

// Gives the first match in the same order as WalkAll, or a null handle where there is none.
template <class T>
Handle<T> WalkFirst(const GameObject& object, bool includeInactive) {
  Handle<T> found;
  for (const Owned<Component>& component : object.Components()) {
    if (T* match = dynamic_cast<T*>(component.get())) {
      found = match;
      break;
    }
  }
  // The test of found ends the loop at the first child whose branch holds a match, so a later
  // sibling cannot replace it.
  for (auto child = object.Children().begin(); !found && child != object.Children().end(); ++child) {
    if (includeInactive || (*child)->IsActiveSelf()) found = WalkFirst<T>(**child, includeInactive);
  }
  return found;
}

// Turns handles into text such as "crowd#12", which a failed comparison can print. The path alone
// would be the same for both Lanterns on "crowd", so the id's index is added.
template <class T>
std::vector<std::string> Describe(const std::vector<Handle<T>>& found) {
  std::vector<std::string> described;
  for (const Handle<T> each : found) {
    const auto& component = dynamic_cast<const Component&>(*each);
    described.push_back(fmt::format("{}#{}", component.GetGameObject()->Path(), component.Id().index));
  }
  return described;
}

// Holds the three searches for one class to the plain walks, from this object and then from each
// object below it, so that a wrong count deep in the tree shows even where the root's answer is
// right.
template <class T>
void ExpectSearchesAsWalked(const GameObject& object) {
  std::vector<Handle<T>> everything;
  WalkAll(object, true, everything);
  // HasInTree takes no flag and counts inactive branches too, so it is held to the walk that
  // includes them.
  EXPECT_EQ(object.HasInTree<T>(), !everything.empty()) << object.Path();
  for (const bool includeInactive : {false, true}) {
    std::vector<Handle<T>> walked;
    WalkAll(object, includeInactive, walked);
    EXPECT_EQ(Describe(object.GetComponentsInChildren<T>(includeInactive)), Describe(walked)) << object.Path();
    EXPECT_TRUE(object.GetComponentInChildren<T>(includeInactive) == WalkFirst<T>(object, includeInactive))
        << object.Path();
  }
  // Inactive children are entered as well, since a search may start at one of them.
  for (const Owned<GameObject>& child : object.Children()) ExpectSearchesAsWalked<T>(*child);
}

// A call without a template argument lands here, because T cannot be deduced from the parameter.
// The list mixes broad classes with narrow ones: a PaperLantern must also be found as a Lantern. A
// class that a new test relies on has to be added here to be checked.
void ExpectSearchesAsWalked(const GameObject& root) {
  ExpectSearchesAsWalked<Component>(root);
  ExpectSearchesAsWalked<Transform>(root);
  ExpectSearchesAsWalked<Lantern>(root);
  ExpectSearchesAsWalked<PaperLantern>(root);
  ExpectSearchesAsWalked<Glowing>(root);
  ExpectSearchesAsWalked<Firefly>(root);
  ExpectSearchesAsWalked<Dying>(root);
}

void ExpectEverySearchAsWalked() {
  for (const Handle<GameObject> root : Scenes::AllRoots()) ExpectSearchesAsWalked(*root);
}

/// The first root of that name, active or not.
Handle<GameObject> Root(std::string_view name) {
  for (const Handle<GameObject> root : Scenes::AllRoots()) {
    if (root->Name() == name) return root;
  }
  return nullptr;
}

/// Makes objects from lines such as "town/!lane: Lantern Firefly": a path of names, where "!" makes an object inactive,
/// and the classes of its components.
void Plant(std::string_view lines) {
  std::istringstream text{std::string(lines)};
  // Lines build on each other. "wide/!b: Firefly Ember" makes b inactive, and the later "wide/b/c:
  // Lantern" finds that same b and hangs c below it. Blanks before the colon would become part of
  // a name; those after it only separate classes.
  for (std::string line; std::getline(text, line);) {
    const std::size_t colon = line.find(':');
    Handle<GameObject> parent;
    std::istringstream path(line.substr(0, colon));
    for (std::string name; std::getline(path, name, '/');) {
      const bool isActive = !name.starts_with('!');
      // The mark is taken off before the lookup, so "!asleep" in a second line finds the object
      // that the first line made. It has an effect only when the object is created.
      if (!isActive) name.erase(0, 1);
      Handle<GameObject> next = parent ? parent->FindChild(name) : Root(name);
      if (!next) {
        next = GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
        next->SetActive(isActive);
      }
      parent = next;
    }
    std::istringstream classes(colon == std::string::npos ? "" : line.substr(colon + 1));
    // After the loop above, parent is the last object of the path, and it alone gets the
    // components.
    for (std::string className; classes >> className;) parent->AddComponent(className);
  }
}

// Finds an object by its path from a root, with names written without "!". "street/left/wick"
// becomes the root "street" and its child "left/wick". For a path with a slash the root must
// exist.
Handle<GameObject> At(std::string_view path) {
  const std::size_t slash = path.find('/');
  const Handle<GameObject> root = Root(path.substr(0, slash));
  return slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1));
}

TEST(ComponentSearch, FindsWhatAPlainWalkFindsInEveryShapeOfTree) {
  const std::string_view trees[] = {
      "bare",
      "chain/a/b/c/d: Firefly",
      R"(wide: Lantern
wide/a: PaperLantern
wide/!b: Firefly Ember
wide/b/c: Lantern
wide/d
wide/e: Firefly)",
      R"(crowd: Lantern Firefly Lantern Ember
crowd/a: Ember Ember
crowd/a/b: Shade)",
      R"(shady: Shade
shady/a: Shade Shade
shady/!b/c: Shade Firefly)",
      R"(!asleep/a: Firefly
!asleep/b/c: Lantern)",
  };
  // Nothing is cleared between rounds, so each new tree is checked together with all those planted
  // before it.
  for (const auto& tree : trees) {
    Plant(tree);
    ExpectEverySearchAsWalked();
  }
}

// Ember occurs once, below the inactive middle, so removing it takes that count down to zero,
// while Firefly occurs in two branches and survives the loss of either.
constexpr std::string_view kStreet = R"(street: Lantern
street/left: Firefly PaperLantern
street/left/wick
street/!middle/a: Ember
street/middle/b: Lantern
street/right/c/d: Firefly
square
square/well: Shade)";

TEST(ComponentSearch, KeepsItsCountsThroughEveryChangeOfTheTree) {
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a component added deep", [] { At("street/left/wick")->AddComponent("Ember"); }},
      {"a component added to a root", [] { At("square")->AddComponent<Firefly>(); }},
      {"a component removed", [] { DestroyNow(At("street/right/c/d")->GetComponent<Firefly>()); }},
      {"the last of its kind removed", [] { DestroyNow(At("street/middle/a")->GetComponent<Ember>()); }},
      {"a branch destroyed", [] { DestroyNow(At("street/middle")); }},
      {"a root destroyed", [] { DestroyNow(At("street")); }},
      {"a branch moved within its tree",
       [] { At("street/right/c")->GetTransform()->SetParent(At("street/left/wick")->GetTransform()); }},
      {"a branch moved to another tree",
       [] { At("street/middle")->GetTransform()->SetParent(At("square/well")->GetTransform()); }},
      {"a branch made a root", [] { At("street/left")->GetTransform()->SetParent(nullptr); }},
      {"a root moved under another",
       [] { At("square")->GetTransform()->SetParent(At("street/right/c")->GetTransform()); }},
      {"a branch moved to the persistent scene",
       [] {
         // The branch becomes a root, and its path shortens to "right", before it is made
         // persistent. It then goes back under an object that was never made persistent, so its
         // counts leave one tree and join another twice.
         At("street/right")->GetTransform()->SetParent(nullptr);
         At("right")->MakePersistent();
         At("right")->GetTransform()->SetParent(At("street/left")->GetTransform());
       }},
      {"children put in another order", [] { At("street/right")->GetTransform()->SetAsFirstSibling(); }},
      {"a branch switched off", [] { At("street/left")->SetActive(false); }},
      {"a branch copied", [] { Instantiate(At("street/middle"), At("square/well")->GetTransform()); }},
      {"a root copied", [] { Instantiate(At("street")); }},
  };
  // Each change starts from a newly planted street, so the changes do not depend on their order in
  // the list.
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    Plant(kStreet);
    make();
    ExpectEverySearchAsWalked();
    // Plant reuses objects that it finds by name, so a street left over here would carry its
    // changes into the next round and get its components a second time.
    for (const Handle<GameObject> root : Scenes::AllRoots()) DestroyNow(root);
    StepFrames();
  }
}

TEST(ComponentSearch, KeepsItsCountsThroughDestructionsInTheMiddleOfAFrame) {
  Plant(kStreet);
  const Handle<Dying> dying = At("street/left/wick")->AddComponent<Dying>();
  // This runs during StepFrames, while street/left is being destroyed. It changes another tree,
  // another branch of the same tree, and the very branch that is going.
  dying->onDestroy = [] {
    // Its own tree, going, still holds it; the hooks may change what stays.
    ExpectEverySearchAsWalked();
    At("square/well")->AddComponent<Firefly>();
    DestroyNow(At("street/right/c"));
    GameObject::Create("late", At("street/left")->GetTransform())->AddComponent<Ember>();
  };

  // Destroy only puts the object down for destruction. Until StepFrames runs, the searches must
  // still find everything, the Dying component included.
  Destroy(At("street/left"));
  Destroy(At("street/middle/b")->GetComponent<Lantern>());
  ExpectEverySearchAsWalked();
  EXPECT_TRUE(At("street")->HasInTree<Dying>());

  StepFrames();
  ExpectEverySearchAsWalked();
  EXPECT_FALSE(At("street")->HasInTree<Dying>());
  // The object middle is inactive, but HasInTree counts inactive branches, so a false here means
  // that the Lantern's count has really dropped.
  EXPECT_FALSE(At("street/middle/b")->HasInTree<Lantern>());
  // The street is planted without a Firefly in square, so this also shows that the hook ran.
  EXPECT_TRUE(At("square")->HasInTree<Firefly>());
}

TEST(ComponentSearch, CountsTreesMadeFromTemplates) {
  using Map = Data::Map;
  using List = Data::List;
  const Map town = {
      {"components", Map{{"Lantern", Map{}}}},
      {"children", List{Map{{"name", "Lane"}, {"active", false}, {"components", Map{{"Ember", Map{}}}}},
                        Map{{"name", "Yard"}, {"children", List{Map{{"components", Map{{"Firefly", Map{}}}}}}}}}},
  };
  const auto source = Template::Load("town/Town", town, {});
  // The template's own tree is checked directly, before any copy of it exists.
  ExpectSearchesAsWalked(*source->Root());
  EXPECT_TRUE(source->Root()->HasInTree<Glowing>());
  EXPECT_FALSE(source->Root()->HasInTree<Shade>());

  // The inner call makes a first copy, and the second is placed under it, so both form one tree.
  // Each brings two Glowing components, which makes the 4 expected below.
  const auto copy = Instantiate(source->Root(), Instantiate(source->Root())->GetTransform());
  ExpectEverySearchAsWalked();
  EXPECT_EQ(copy->GetTransform()->Root()->GetGameObject()->GetComponentsInChildren<Glowing>(true).size(), 4u);
}

}  // namespace
}  // namespace engine
