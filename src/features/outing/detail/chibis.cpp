/*
 * Adds and configures a figure's behaviour tree, agent and animation controller; each helper
 * finishes the settings before the component goes live.
 */
#include "features/outing/detail/chibis.h"

#include "assets/asset_bundle_manager.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/behaviour_tree_asset.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/chibi/sd_stage_agent.h"

namespace vorda::outing {

Handle<SDOllaAgent> GiveAgent(Handle<GameObject> figure, const std::string& idle, const std::string& walk,
                              float speed) {
  const Handle<engine::BehaviourTree> tree = figure->AddComponent<engine::BehaviourTree>();
  // The tree is held disabled while its asset and variables are set, so that it cannot run half
  // configured. With startWhenEnabled off, the SetEnabled(true) below readies it without starting
  // it.
  tree->startWhenEnabled = false;
  tree->SetEnabled(false);
  tree->SetAsset(AssetBundleManager::Instance()->LoadAsset<engine::BehaviourTreeAsset>(figure, "AI/OllaSD"));
  tree->SetVariable("speed", engine::Any(speed));
  tree->SetVariable("distance", engine::Any(0.05f));
  tree->SetVariable("idlename", engine::Any(idle));
  tree->SetVariable("walkname", engine::Any(walk));
  tree->SetEnabled(true);
  return figure->AddComponent<SDOllaAgent>();
}

Handle<SDSpineAnimationController> GiveController(Handle<GameObject> figure, const std::string& idle,
                                                  const std::string& walk, float pace) {
  const Handle<SDSpineAnimationController> controller = figure->GetOrAddComponent<SDSpineAnimationController>();
  // A controller that the figure already has is reused, and its names and pace are set before
  // Initialize.
  controller->SetIdleWalk(idle, walk);
  controller->EditorMoveSpeed = pace;
  controller->Initialize();
  return controller;
}

}  // namespace vorda::outing
