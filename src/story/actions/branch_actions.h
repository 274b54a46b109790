#pragma once

#include <memory>
#include <string>
#include <vector>

#include "script/binding/lua_table.h"
#include "story/actions/c_action_base.h"
#include "story/script/meta_base.h"

namespace vorda {

class BranchStoryAction;
class ConditionBranchStoryAction;
class InsertAVGAction;
class StoryItem;

/// Offers a choice between stories, and plays the chosen one.
class BranchStoryMeta : public MetaBaseOf<BranchStoryAction> {
 public:
  /// The names of the stories offered, in order.
  std::vector<std::string> storyIds;
  /// The choice picks an award of the current home-base task.
  bool hasTaskAwards = false;
};

/// A branch that is played when its condition holds.
class ConditionBranch {
 public:
  std::string condition;
  std::string storyId;
};

/// Plays the first branch whose condition the scripts say holds for a heroine, or else the first branch.
class ConditionBranchStoryMeta : public MetaBaseOf<ConditionBranchStoryAction> {
 public:
  int heroID = 0;
  std::vector<ConditionBranch> branches;
};

/// Plays another story inside this one.
class InsertAVGMeta : public MetaBaseOf<InsertAVGAction> {
 public:
  std::string avgId;
};

class BranchStoryAction : public CActionBaseOf<BranchStoryMeta> {
 protected:
  void onStart() override;
  void onComplete() override;
  void onStop() override;
  void OnDispose() override;

 private:
  void onBranchStorySelected(const CBEvent& e);
  void onProcessComplete(Handle<CProcess> p);
  void TintPortraits(Color color);
  void StopListening();

  Handle<CProcess> _subProcess;
  Handle<StoryPanel> _storyPanel;
  std::shared_ptr<StoryItem> _selectedStoryItem;
};

class ConditionBranchStoryAction : public CActionBaseOf<ConditionBranchStoryMeta> {
 public:
  void Skip() override;
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;

 private:
  std::shared_ptr<StoryItem> ChooseBranch();
  void onProcessComplete(Handle<CProcess> p);

  std::optional<LuaTable> _luaCondition;
  Handle<CProcess> _subProcess;
};

class InsertAVGAction : public CActionBaseOf<InsertAVGMeta> {
 public:
  void Skip() override;
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
  void onStop() override;
  void onComplete() override;

 private:
  void onAvgComplete(Handle<CProcess> p);

  Handle<CProcess> _avgProc;
};

}  // namespace vorda
