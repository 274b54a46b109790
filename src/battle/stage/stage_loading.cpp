/*
 * Switches to the scene that prepares a stage or an arena battle, and keeps the object with the
 * hand-over alive across scene loads.
 */
#include "battle/stage/stage_loading.h"

#include "core/scene/util_scene.h"
#include "player/progress/tokoyo_layer_wrap.h"

namespace vorda {

void StageLoading::OnAwake() { KeepAcrossSceneLoads(); }
namespace {

constexpr char kPreBattle[] = "PreBattle";
constexpr char kPreArena[] = "PreArena";

}  // namespace

void StageLoading::Enter(float) { UtilScene::LoadScene(kPreBattle, SceneMode::Single, true); }

void StageLoading::Enter(float delay, std::shared_ptr<TokoyoLayerWrap> value) {
  // Stored before the switch, so the layer is in place when the new scene loads.
  layer = std::move(value);
  Enter(delay);
}

void StageLoading::EnterArena(float delay) { StartRoutine(LoadArenaAfter(delay)); }

engine::Routine StageLoading::LoadArenaAfter(float delay) {
  co_await engine::Seconds(delay);
  UtilScene::LoadScene(kPreArena, SceneMode::Single, true);
}

}  // namespace vorda
