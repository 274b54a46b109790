/*
 * Plays the timed celebration of a favor rise and then closes the screen. Show starts Sequence on
 * the shared coroutine host, and Sequence calls Enter, FillContents, ShowStageUp, Speak and Finish
 * in that order with waits between them. The host can outlive the screen, so Sequence checks its
 * handle after the waits before it touches the screen again. _showCoroutineId and _overCallback
 * are shared with OnDispose: what the sequence has already cleared there tells OnDispose that
 * nothing is left to end or report.
 */
#include "features/portrait/favor/favor_up_panel.h"

#include "core/objects/hierarchy.h"
#include "core/time/coroutine_mgr.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/favor_config.h"
#include "design/heroes/hero_config.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/portrait/favor/portrait_effects.h"
#include "features/portrait/painting/painting_mgr.h"
#include "platform/share/share_panel.h"
#include "player/function_ids.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr char kStageEffect[] = "effect/prefabe/uieffect_jiban01";
constexpr float kNoteSpacing = 50;

/// Restarts an effect from its first frame.
void Replay(Handle<GameObject> effect) {
  if (!effect) return;
  // An effect that is already active would not start again from SetActive(true) alone, so it goes
  // off first.
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace

void FavorUpPanel::Show(std::shared_ptr<Hero> hero, const DialogConfig* dialog, Action<> overCallback) {
  _hero = std::move(hero);
  _overCallback = std::move(overCallback);
  _luaGetFavorStepFunc = VordaLua::Globals().GetInPath<LuaFunction>("util.getFavorStep");
  _luaShowFavorStepFunc = VordaLua::Globals().GetInPath<LuaFunction>("util.showFavorLev");
  _tipsText->SetText("");
  // The screen can be shown more than once, and without the clear each show would add another
  // handler, opening the share panel several times for one click.
  btnShare->onClick.Clear();
  btnShare->onClick.Add([] { SharePanel::Show(SharePanel::ShareType::FavorUp); });
  // A sequence still running from an earlier show is stopped first, or two of them would drive the
  // same controls.
  if (_showCoroutineId) CoroutineMgr::Instance()->MyStopCoroutine(std::exchange(_showCoroutineId, nullptr));
  _showCoroutineId = CoroutineMgr::Instance()->MyStartCoroutine(ShowCoroutine(dialog));
}

Routine FavorUpPanel::ShowCoroutine(const DialogConfig* dialog) { return Sequence(this, dialog); }

Routine FavorUpPanel::Sequence(Handle<FavorUpPanel> self, const DialogConfig* dialog) {
  // `dialog` is first used after several waits, so the row it points to must stay alive for the
  // whole sequence.
  if (!self || !self->_hero) co_return;
  self->Enter();
  // Half a second is also the length of the slide that Enter starts, so the texts fill in as she
  // comes to rest.
  co_await engine::Seconds(0.5f);
  if (!self) co_return;
  self->FillContents();
  // With a new stage the badges add 1.4 + 3 seconds, so her line comes 4.9 seconds after the start
  // instead of 0.5.
  if (self->ShowStageUp()) {
    co_await engine::Seconds(1.4f);
    if (!self) co_return;
    PortraitEffects::Play(kStageEffect, 2, self->curFavorStepImg->GetTransform(), {}, true);
    co_await engine::Seconds(3);
    if (!self) co_return;
    self->favorStepUp->SetActive(false);
  }
  self->Speak(dialog);
  co_await engine::Seconds(3);
  // An open share panel holds the screen for as long as it stays. The condition reads no member,
  // so it is fine to wait on after the screen has gone; the check follows.
  co_await engine::Until([] { return !SharePanel::IsOpen; });
  if (!self) co_return;
  // Cleared before Finish closes the screen, since OnDispose takes a set id for a sequence cut
  // short and would stop this very routine. The callback is moved to a local for a like reason:
  // OnDispose then finds none to run, and the local outlives the screen.
  self->_showCoroutineId = nullptr;
  // The screen reports back once it has closed, at the end of that frame.
  const Action<> over = std::exchange(self->_overCallback, nullptr);
  self->Finish();
  co_await engine::EndOfFrame();
  over();
}

void FavorUpPanel::Enter() {
  CBGameUIManager::Instance()->ResetEffectLayer(Source(), 1, true);
  CBGameUIManager::Instance()->ResetPaintingLayer(Source(), -1);
  const auto painting = PaintingMgr::Instance();
  // The reset comes before the height is read, so the slide keeps her resting height and moves her
  // across alone, from x -10 to -2.5.
  painting->ResetCharacterTrans(0);
  const float y = painting->bodyWrapTrans->LocalPosition().y;
  painting->MoveInScreen({-10, y}, {-2.5f, y}, 0.5f);
  Replay(_jibanjiashenEffect);
  Replay(_feihuaEffect);
}

void FavorUpPanel::FillContents() {
  const Hero& hero = *_hero;
  if (const auto pre = _favorupInfoTrans->GetTransform()->Find("preLevelTxt")) {
    pre->GetComponent<engine::Text>()->SetText(std::to_string(hero.PreFavorLevel()));
  }
  if (const auto now = _favorupInfoTrans->GetTransform()->Find("newLevelTxt")) {
    now->GetComponent<engine::Text>()->SetText(std::to_string(hero.FavorLevel));
  }
  const float endX = endPosTrans->GetTransform()->LocalPosition().x;
  if (hero.IsCriticalFavorLevelup) Replay(_xinyixiangtongEffect);
  _tipsText->GetTransform()->SetLocalScale({1, 1, 1});
  _tipsText->SetText(ExtentionNorra::_ToI18nFormate("favorup_tips_somebody", hero.Config ? hero.Config->HeroName : ""));
  ShowUnlockNotes();
  // The flying object goes back to the start marker's x, keeping its own height, because an
  // earlier show left it at the end marker.
  const auto fly = flyObjTrans->GetTransform();
  Vector3 start = fly->LocalPosition();
  start.x = startPosTrans->GetTransform()->LocalPosition().x;
  fly->SetLocalPosition(start);
  engine::Tweens::LocalMoveX(fly, endX, 0.3f);
}

void FavorUpPanel::ShowUnlockNotes() {
  // The lines copied for an earlier rise go first: a screen shown again would keep them under the new notes.
  for (const Handle<GameObject> line : std::exchange(_copiedNoteLines, {})) engine::Destroy(line);
  // Notes are looked up by heroine and new level; without a row or tips the whole note line hides.
  const FavorUnlockTipsConfig* row = FavorUnlockTipsConfig::_()->GetData(_hero->HeroID, _hero->FavorLevel);
  if (!row || row->Tips.empty()) {
    _unlockTipsInfoTrans->SetActive(false);
    return;
  }
  _unlockTipsInfoTrans->SetActive(true);
  const auto first = _unlockTipsInfoTrans->GetTransform();
  const auto write = [](Handle<Transform> line, const std::string& text) {
    if (const auto info = line->Find("info")) info->GetComponent<engine::Text>()->SetText(text);
  };
  write(first, row->Tips[0]);
  for (std::size_t i = 1; i < row->Tips.size(); ++i) {
    // The copies are made from the first line after it was activated, so they show without a call
    // of their own.
    const auto copy = engine::Instantiate(_unlockTipsInfoTrans, first->Parent());
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    // Each copy hangs below the first line by its index: with a spacing of 50, the third tip (i =
    // 2) stands 100 lower.
    copy->GetTransform()->SetLocalPosition(first->LocalPosition() + Vector3(0, -kNoteSpacing * i, 0));
    write(copy->GetTransform(), row->Tips[i]);
    _copiedNoteLines.push_back(copy);
  }
}

bool FavorUpPanel::ShowStageUp() {
  const int pre = _hero->PreFavorLevel();
  const int now = _hero->FavorLevel;
  // Levels are compared by their stage, not directly: a rise from 4 to 5 inside one stage returns
  // false and leaves the badges alone.
  if (_luaGetFavorStepFunc.Call<int>(pre) >= _luaGetFavorStepFunc.Call<int>(now)) return false;
  _luaShowFavorStepFunc.Call(pre, preFavorStepImg, std::string());
  _luaShowFavorStepFunc.Call(now, curFavorStepImg, std::string());
  favorStepUp->GetTransform()->SetAsLastSibling();
  favorStepUp->SetActive(true);
  return true;
}

void FavorUpPanel::Speak(const DialogConfig* dialog) {
  PaintingMgr::Instance()->ShowDialog(dialog, {});
  PlayerResources::Instance()->CheckOpenFunction(btnShare, FunctionID::FunctionID_Share);
}

void FavorUpPanel::Finish() {
  const auto painting = PaintingMgr::Instance();
  painting->ResetCharacterTrans(0);
  painting->HideDialog(false, false);
  // Held in a local because Close may take the screen's own members with it, while the heroine is
  // still needed on the last line.
  const std::shared_ptr<Hero> hero = _hero;
  Close();
  hero->SetPreFavorLevel(0);
}

void FavorUpPanel::OnDispose() {
  // A screen that goes before its sequence ends takes the sequence with it, as each step of it works on the screen's
  // controls, and still ends the rise and reports back, once: the favor flow that opened it waits for that report.
  // Her portrait is put back and her line hidden, as at the sequence's own end; her slide aside, if it still runs,
  // stops first, or it would carry her off again.
  const bool stopped = _showCoroutineId != nullptr;
  if (stopped) {
    CoroutineMgr::Instance()->MyStopCoroutine(std::exchange(_showCoroutineId, nullptr));
    if (PaintingMgr::HasInstance()) {
      engine::Tweens::Kill(PaintingMgr::Instance()->bodyWrapTrans);
      PaintingMgr::Instance()->ResetCharacterTrans(0);
      PaintingMgr::Instance()->HideDialog(false, false);
    }
  }
  CBBridgePanelBase::OnDispose();
  if (PaintingMgr::HasInstance()) PaintingMgr::Instance()->ResetPaintingPanelLayer();
  // The heroine can be absent here: Sequence returns at its first check without her, and leaves
  // the id set.
  if (stopped && _hero) _hero->SetPreFavorLevel(0);
  // The exchange empties the member before the call, so the report cannot run twice.
  if (const Action<> over = std::exchange(_overCallback, nullptr)) over();
}

}  // namespace vorda
