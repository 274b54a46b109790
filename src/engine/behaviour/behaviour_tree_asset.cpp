/*
 * Turns the nodes of a tree's data into task objects. MakeTasks hands the root to a builder, which
 * creates each task by class name, fills its fields and children recursively, and then checks the
 * number of children. Fields that are shared variables are configured against the blackboard and
 * may end up sharing its slots. Bad data raises DataError.
 */
#include "engine/behaviour/behaviour_tree_asset.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/behaviour/task.h"
#include "engine/object/serializer.h"

namespace engine {

class TaskBuilder {
 public:
  TaskBuilder(const Data& subtrees, const Blackboard& variables) : subtrees(subtrees), variables(variables) {}

  Owned<Task> Build(const Data& node) {
    // A subtree reference wins over the node's other keys, which are not read.
    if (node.Find("subtree")) return BuildSubtree(node["subtree"].AsString());
    if (!node.Find("task")) throw DataError("a node needs a \"task\" or a \"subtree\"");

    const std::string name = node["task"].AsString();
    Owned<Task> task = Create(name);
    // Each level puts its own name in front, so the message gives the path to the fault: a bad
    // field in a nested task reads "Sequence: Wait: seconds: the value is of another kind".
    try {
      for (const auto& [key, value] : node.AsMap()) Fill(*task, key, value);
      CheckChildren(*task);
    } catch (const DataError& error) {
      throw DataError(fmt::format("{}: {}", name, error.what()));
    }
    return task;
  }

 private:
  Owned<Task> BuildSubtree(const std::string& name) {
    if (!subtrees.Find(name)) throw DataError(fmt::format("there is no subtree \"{}\"", name));
    // Holds only the names on the current path, so a subtree may be used twice side by side but
    // not within itself. Without this check the recursion would not end.
    if (std::ranges::count(open, name) > 0) throw DataError(fmt::format("the subtree \"{}\" contains itself", name));
    open.push_back(name);
    Owned<Task> task = Build(subtrees[name]);
    open.pop_back();
    return task;
  }

  /// Tasks have namespaces of their own, since names such as Wait and Destroy are taken outside them.
  static Owned<Task> Create(const std::string& name) {
    for (const char* scope : {"vorda::tasks::", "engine::tasks::", ""}) {
      const Class* type = FindClass(scope + name);
      // A class that is not a task, or cannot be constructed, does not end the search; the next
      // scope is tried.
      if (type && type->construct && type->IsA(ClassOf<Task>())) return Owned<Task>(type->New().As<Task>());
    }
    throw DataError(fmt::format("there is no task \"{}\"", name));
  }

  void Fill(Task& task, const std::string& key, const Data& value) {
    if (key == "task") return;
    if (key == "child") return task.children.push_back(Build(value));
    if (key != "children") return FillField(InstanceOf(task), key, value);
    for (const Data& child : value.AsList()) task.children.push_back(Build(child));
  }

  void FillField(Instance task, const std::string& key, const Data& value) const {
    const Class::Member* member = task.type->FindField(key);
    // Reflection describes every Shared<T> as SharedVariable, so this one comparison covers them
    // all.
    if (!member || member->field->type->GetClass() != &ClassOf<SharedVariable>()) {
      return FillFields(task, Data::Map{{key, value}});
    }
    try {
      static_cast<SharedVariable*>(member->AddressIn(task))->Configure(value, variables);
    } catch (const DataError& error) {
      throw DataError(fmt::format("{}: {}", key, error.what()));
    }
  }

  static void CheckChildren(const Task& task) {
    const std::size_t count = task.children.size();
    if (dynamic_cast<const CompositeTask*>(&task)) {
      if (count == 0) throw DataError("it needs children");
    } else if (dynamic_cast<const DecoratorTask*>(&task)) {
      if (count != 1) throw DataError("it needs one child");
    } else if (count != 0) {
      throw DataError("it cannot have children");
    }
  }

  const Data& subtrees;
  const Blackboard& variables;
  /// The subtrees being built, outermost first.
  std::vector<std::string> open;
};

// The tasks are dropped at once. Building them against a temporary blackboard makes errors in the
// data show at load, not at the first start.
void BehaviourTreeAsset::OnAfterLoad() { MakeTasks(Blackboard(variables)); }

Owned<Task> BehaviourTreeAsset::MakeTasks(const Blackboard& blackboard) const {
  return TaskBuilder(subtrees, blackboard).Build(root);
}

}  // namespace engine
