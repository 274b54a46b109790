/*
 * Shows the wave banners and runs the pause menu. A banner cell redraws when it is handed a stage
 * status; the replayed kind copies itself so that its animation starts over. Opening the menu
 * stops the battle and keeps the function that resumes it, which closing the menu then calls.
 * Continuing just closes the menu, while a confirmed quit drops that function and ends the stage.
 */
#include "battle/hud/pause_info.h"

#include "battle/engine/festra_engine.h"
#include "battle/hud/detail/running_stage.h"
#include "battle/stage/stage_status.h"
#include "core/events/world_event.h"
#include "core/visuals/figures.h"
#include "design/framework/locale/to_i18n.h"
#include "design/stages/stage_config.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/toggle.h"
#include "platform/sound/audio_manager.h"
#include "platform/sound/sound_manager.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"

namespace vorda {

namespace {
/// A stage of this type is a cooking stage.
constexpr int kFoodStage = 4;
}  // namespace

// Wave banners.

void EnemyWaveCell::OnReady() {
  CBItemCell::OnReady();
  if (textLabel) textLabel->SetText(ToI18n("battle-wave-banner-text"));
}

void EnemyWaveCell::onTemplate(const std::shared_ptr<StageStatus>& target) {
  if (target && wavelabel) wavelabel->SetText(fmt::format("{0}/{1}", target->waveindex, target->totalwave));
}

void ReplayedWaveCell::onTemplate(const std::shared_ptr<StageStatus>& target) {
  // The copy from the last replay goes first, so copies do not pile up. The status itself is not
  // read: even an empty one replays the banner and starts the music.
  if (_clone) engine::Destroy(_clone);
  const Handle<Transform> parent = Source()->GetTransform()->Parent();
  _clone = engine::Instantiate(Source(), parent);
  _clone->GetTransform()->SetLocalScale(Vector3(1));
  _clone->SetActive(true);
  ExtentionNorra::PlayAnimator(_clone, stateName);
  SoundManager::Instance()->PlayMusic(BGM::boss01, 0, 0);
}

// The pause menu.

void PauseInfo::OnReady() {
  CBView::OnReady();
  btn_Continue->AddClickEvent(Bind(this, &PauseInfo::OnContinue));
  btn_Quit->AddClickEvent(Bind(this, &PauseInfo::OnQuit));
  const Handle<AudioManager> audio = AudioManager::Instance();
  // The audio manager stores what is closed, so a switch shows the opposite. The start values are
  // set before the handlers are added, so that setting them cannot change or save a setting.
  toggle_Music->SetIsOn(!audio->GetClose(AudioType::BGMusic));
  toggle_SoundEffect->SetIsOn(!audio->GetClose(AudioType::SoundEffect));
  toggle_HeadSkillInfo->SetIsOn(FestraEngine::showHeadInfo);
  toggle_Tips->SetIsOn(FestraEngine::OperationTips);
  toggle_Music->onValueChanged.Add(Bind(this, &PauseInfo::onMusicValueChanged));
  toggle_SoundEffect->onValueChanged.Add(Bind(this, &PauseInfo::onSoundEffectValueChanged));
  toggle_HeadSkillInfo->onValueChanged.Add(Bind(this, &PauseInfo::onHeadSkillInfoValueChanged));
  toggle_Tips->onValueChanged.Add(Bind(this, &PauseInfo::onTipsValueChanged));
}

void PauseInfo::onActive() {
  CBView::onActive();
  unpause = FestraEngine::PauseTheGame();
}

void PauseInfo::onUnActive() {
  CBView::onUnActive();
  // The function is emptied before it is called, so a second closing cannot resume the battle
  // twice.
  if (unpause) std::exchange(unpause, nullptr)();
}

void PauseInfo::OnContinue() { SetActive(false); }

void PauseInfo::OnQuit() {
  if (!PlayerResources::Instance()->IsFunctionOpen(FunctionID::FunctionID_BattleExit, true, false)) return;
  const auto stage = detail::CurrentStage();
  const int stageId = stage ? stage->stageId : 0;
  DialogPanel::Show(QuitText(stageId), Bind(this, &PauseInfo::OnConfirmQuit), nullptr);
}

std::string PauseInfo::QuitText(int stageId) {
  const StageConfig* stage = StageConfig::Instance()->GetData(stageId);
  if (!stage) return ToI18n("quit_pvp_tips");
  // The type is tested before the cost, so a cooking stage gets its own text whatever its
  // FirstEnergy. Otherwise a cost of 6 is filled into the last text, and a cost of 0 takes the
  // text without a number.
  if (stage->type == kFoodStage) return ToI18n("quit_stage_food_tips");
  if (stage->FirstEnergy < 1) return ToI18n("quit_stage_no_cost_tips");
  return _ToI18nFormate("quit_stage_tips", stage->FirstEnergy);
}

void PauseInfo::OnConfirmQuit() {
  // The pause goes with every other time effect, so the menu must not resume it on the way out.
  unpause = nullptr;
  FestraEngine::StopParticleCoroutine();
  FestraEngine::ClearAllTimeEffect();
  detail::ForceEndStage();
}

// The switch's new value is not passed on: ChangeClose is told only the channel, so each call has
// to match one real change of the switch.
void PauseInfo::onMusicValueChanged(bool) { AudioManager::Instance()->ChangeClose(AudioType::BGMusic); }

void PauseInfo::onSoundEffectValueChanged(bool) { AudioManager::Instance()->ChangeClose(AudioType::SoundEffect); }

void PauseInfo::onHeadSkillInfoValueChanged(bool select) {
  FestraEngine::showHeadInfo = select;
  FestraEngine::SaveBattleSetting(FestraEngine::kShowHeadInfoKey, select);
}

void PauseInfo::onTipsValueChanged(bool select) {
  FestraEngine::OperationTips = select;
  FestraEngine::SaveBattleSetting(FestraEngine::kOperationTipsKey, select);
  WorldEvent::Dispatcher(EventConfig::UPDATE_BATTLE_OPERATION_TIPS);
}

}  // namespace vorda
