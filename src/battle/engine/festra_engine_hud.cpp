// The pop-up numbers of a battle, and the player's settings of what the HUD shows.
#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/hud/battle_hud_controller.h"
#include "battle/numeric/tag_system.h"
#include "battle/numeric/zion.h"
#include "core/containers/flags256.h"
#include "core/text/string_tools.h"
#include "core/util/preferences.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/object/global.h"

namespace vorda {

namespace {
using Reserved = TagSystem::ReservedTag;

bool ReadSetting(const char* key, bool absent) {
  return UtilNorra::HasKey(key) ? UtilNorra::ReadPlayerPrefs<int32_t>(key) != 0 : absent;
}

bool HasTag(const Flags256& tags, std::string_view reserved) {
  return Flags256::Compare(tags, Zion::HitTagSystem().Convert(reserved)) >= 1;
}

/// The kind, and its texts, for a change of `damage`; no kind for a change that shows nothing.
struct PopUp {
  const char* kind = nullptr;
  std::string_view number;
  std::string type;
};

/// The texts point into `tools`, which keeps one number's text at a time: a hit allocates no text of its own.
PopUp ChoosePopUp(StringTools& tools, int damage, const Flags256& tags) {
  if (damage < 0) return {"heal", tools.Get(-damage, true), ""};
  if (damage > 0 && HasTag(tags, Reserved::SHIELD)) return {"shield", tools.Get(-damage, true), ToI18n("hud_shield")};
  if (damage > 0 && HasTag(tags, Reserved::CRITICAL)) return {"crit", tools.Get(damage), ToI18n("hud_crit")};
  if (damage > 0) return {"hit", tools.Get(-damage, true), ""};
  if (HasTag(tags, Reserved::MISS)) return {"miss", "", ToI18n("hud_miss")};
  return {};
}
}  // namespace

Vector2 FestraEngine::s_HUD_Range = engine::FirstValue<s_HUD_Range>(Vector2(0, 3));

bool FestraEngine::showHeadInfo = engine::FirstValue<showHeadInfo>(false);

bool FestraEngine::OperationTips = engine::FirstValue<OperationTips>(true);

void FestraEngine::LoadBattleSettings() {
  showHeadInfo = ReadSetting(kShowHeadInfoKey, false);
  OperationTips = ReadSetting(kOperationTipsKey, true);
}

void FestraEngine::SaveBattleSetting(const char* key, bool value) { UtilNorra::WritePlayerPrefs(key, value ? 1 : 0); }

Handle<BattleHUDController> FestraEngine::hudController() {
  const Handle<FestraEngine> running = gameEngineBehaviour;
  return running ? running->m_hudController : nullptr;
}

void FestraEngine::PreloadHUD() {
  if (m_hudController) m_hudController->PreloadHUDViews();
}

void FestraEngine::CastFloating(Zaku& receiver, int damage, const Flags256& tags) {
  const Handle<BattleHUDController> hud = m_hudController;
  if (!hud) return;
  // The draws come whether or not a number shows: the enemies' choices share the generator.
  const Vector3 head = receiver.GetHeadPosition();
  const bool needOffset = s_HUD_Range.x <= head.y && head.y < s_HUD_Range.y;
  const float halfWidth = receiver.GetHalfWidth();
  const float x = RandomRange(head.x - halfWidth, head.x + halfWidth);
  const float rise = RandomRange(0.0f, 0.5f);
  const Vector3 start{x, std::clamp(head.y, s_HUD_Range.x, s_HUD_Range.y) + rise, 0};
  if (!m_stringTools) m_stringTools = StringToolsPool::Get();
  const PopUp popUp = ChoosePopUp(*m_stringTools, damage, tags);
  if (popUp.kind) hud->Play(popUp.number, popUp.type, popUp.kind, start, nullptr, needOffset);
}

}  // namespace vorda
