/*
 * Runs behaviour trees written as YAML and compares a text trace of what their tasks did. Load
 * wraps a root node in a common asset with variables and named subtrees, then starts it. Probe
 * tasks write to the lamp on the tree's object: "<x" when x starts and "x>" when it ends, while
 * Run adds a dot after each frame and empties the text. A trace therefore shows both the order of
 * tasks and the frame in which they ran.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/object/serializer.h"
#include "fixtures/animation_probes.h"
#include "support/content.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace engine {
namespace {

class BehaviourTreeTest : public testing::Test {
 protected:
  // The root is appended to the last line of the YAML, so it has to be in flow style. The subtree
  // "knot" contains itself, yet does no harm until a root refers to it. The fixture owns the asset
  // and the tree gets a handle to it.
  void Load(const std::string& root) {
    asset = LoadDataAsset("AI/Test", test::Yaml(R"(
type: BehaviourTreeAsset
variables: {click: false, count: 2, walk: stroll, target: null}
subtrees:
  long: {task: Probe, name: L, ticks: 99}
  clicked: {task: Compare, variable: $click, value: true}
  knot: {task: Inverter, child: {subtree: knot}}
root: )" + root));
    tree->SetAsset(Handle<Asset>(asset).As<BehaviourTreeAsset>());
    tree->Start();
  }

  /// What the probes noted, with a dot after each frame.
  std::string Run(int frames) {
    for (; frames > 0; --frames) {
      test::StepFrames(1, 0.25);
      lamp->heard += '.';
    }
    // Hands the trace over and clears it, so a later call shows new notes alone.
    return std::exchange(lamp->heard, "");
  }

  Handle<test::Lamp> lamp = GameObject::Create("chibi")->AddComponent<test::Lamp>();
  Handle<BehaviourTree> tree = lamp->GetGameObject()->AddComponent<BehaviourTree>();
  Owned<Asset> asset;
};

TEST_F(BehaviourTreeTest, StockTasksRunTheirChildren) {
  const std::string a = "{task: Probe, name: a}", slow = "{task: Probe, name: s, ticks: 1}",
                    fail = "{task: Probe, name: f, fails: true}", endless = "{subtree: long}";
  const auto node = [](std::string head, std::vector<std::string> children) {
    return fmt::format("{{task: {}, children: [{}]}}", head, fmt::join(children, ","));
  };
  // In the first case a ends at once and s starts in frame one; in frame two s ends and f fails,
  // which stops the sequence before its last child. Two idle frames follow.
  const std::pair<std::string, std::string> cases[] = {
      {node("Sequence", {a, slow, fail, a}), "<aa><s.s><ff>..."},
      {node("Selector", {fail, slow, a}), "<ff><s.s>..."},
      {node("Sequence", {node("Parallel", {slow, a}), a}), "<s<aa>.s><aa>..."},
      {node("Sequence", {node("Parallel", {endless, fail}), a}), "<L<ff>L>...."},
      {node("Parallel, until: AnySucceeds", {fail, endless, slow}), "<ff><L<s.s>L>..."},
      {node("Parallel, until: AnyFinishes", {endless, fail}), "<L<ff>L>...."},
      {node("Repeater, count: $count", {a}), "<aa>.<aa>..."},
      {node("Repeater, endOnFailure: true", {fail}), "<ff>...."},
      {node("UntilSuccess", {fail}), "<ff>.<ff>.<ff>.<ff>."},
      {node("Sequence", {node("Inverter", {fail}), node("ReturnSuccess", {fail}), a}), "<ff><ff><aa>...."},
      {node("Sequence", {"{task: Wait, seconds: 0.5}", a}), "..<aa>.."},
      {node("Sequence", {"{task: SetVariable, variable: $count, value: 5}",
                         "{task: SendMessage, target: $target, message: OnNumber, argument: $count}",
                         "{task: Compare, variable: $walk, value: run}", a}),
       "5...."},
  };
  for (const auto& [root, expected] : cases) {
    Load(root);
    EXPECT_EQ(Run(4), expected) << root;
  }
}

TEST_F(BehaviourTreeTest, ReactiveCompositesAnswerToVariables) {
  // The selector rechecks its first branch while the second is running. When click becomes true
  // the new branch starts before the old one is stopped, hence "<wL>". When it becomes false, w
  // ends first and L starts afresh.
  Load(R"({task: Selector, reactive: true, children: [
            {task: Sequence, reactive: true, children: [{subtree: clicked}, {task: Probe, name: $walk, ticks: 99}]},
            {subtree: long}]})");
  EXPECT_EQ(Run(2), "<L..");
  tree->SetVariable("click", true);
  tree->SetVariable("walk", "w");
  EXPECT_EQ(Run(2), "<wL>..");
  tree->SetVariable("click", false);
  EXPECT_EQ(Run(1), "w><L.");
}

TEST_F(BehaviourTreeTest, PauseKeepsItsPlaceAndStopLosesIt) {
  Load("{task: Probe, name: p, ticks: 1}");
  tree->resetValuesOnRestart = true;
  EXPECT_EQ(Run(1), "<p.");
  tree->Pause();
  EXPECT_EQ(Run(2), "..");
  // On a paused tree Start goes on where it stood: p ends without a second "<p". On the finished
  // tree below, it begins again and restores count to 2.
  tree->Start();
  EXPECT_EQ(Run(2), "p>..");

  tree->SetVariable("count", 9.5f);
  tree->Start();
  EXPECT_EQ(tree->GetVariable("count").Get<int>(), 2);
  EXPECT_EQ(Run(1), "<p.");
  // Deactivating the object stops the running task, which still notes its end.
  tree->GetGameObject()->SetActive(false);
  EXPECT_EQ(Run(1), "p>.");
}

TEST_F(BehaviourTreeTest, ATaskMayRestartItsOwnTree) {
  Load("{task: Sequence, children: [{task: Probe, name: r, restartsTree: true}, {task: Probe, name: never}]}");
  // The restart waits for the next frame, so r runs once in each and the second child is not
  // reached.
  EXPECT_EQ(Run(2), "<rr>.<rr>.");
}

TEST_F(BehaviourTreeTest, VariablesKeepTheirKind) {
  Load("{task: Idle}");
  test::ExpectError("\"click\"");
  tree->SetVariable("click", "yes");
  // The refused text leaves the old value in place; it is not converted to a bool.
  EXPECT_FALSE(tree->GetVariable("click").Get<bool>());
  tree->SetVariable("target", lamp->GetGameObject());
  EXPECT_EQ(tree->GetVariable("target").Get<Handle<GameObject>>(), lamp->GetGameObject());
  EXPECT_FALSE(tree->HasVariable("speed"));
}

TEST_F(BehaviourTreeTest, BadTreesAreRefusedByName) {
  const std::pair<std::string, std::string> cases[] = {
      {"{task: Inverter, child: {task: Dance}}", "no task \"Dance\""},
      {"{task: Lamp}", "no task \"Lamp\""},
      {"{task: Probe, name: $mood}", "no variable \"mood\""},
      {"{task: Probe, ticks: $walk}", "\"walk\" is of another kind"},
      {"{task: Probe, colour: red}", "no field \"colour\""},
      {"{task: Repeater}", "one child"},
      {"{subtree: knot}", "\"knot\" contains itself"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Load(bad.first); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(bad.second)));
  }
}

TEST_F(BehaviourTreeTest, ThePackerRefusesACyclicTree) {
  // The cycle runs through two subtrees, so checking a subtree for its own name alone would not
  // find it. Packing reports it as a single message instead of leaving it to the first load.
  const char* knot = "{type: BehaviourTreeAsset, subtrees: {a: {subtree: b}, b: {subtree: a}}, root: {subtree: a}}";
  EXPECT_THAT(test::TryPackContent({{"data/AI/Knot.yaml", knot}}),
              testing::ElementsAre(testing::HasSubstr("\"a\" contains itself")));
}

}  // namespace
}  // namespace engine
