// The settlement at the end of an outing, and the way back to the stage choice.
#include "assets/pictures.h"
#include "core/time/coroutine_mgr.h"
#include "design/activities/operation_config.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/olla_configs.h"
#include "design/profile/player_level_config.h"
#include "engine/anim/animator.h"
#include "engine/object/time.h"
#include "engine/scene/routine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/text/text.h"
#include "features/outing/detail/parts.h"
#include "features/outing/olla_panel.h"
#include "features/outing/olla_timeline.h"
#include "features/portrait/favor/add_favor_pop_panel.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/panel/painting_panel.h"
#include "platform/sound/sound_manager.h"
#include "player/activities/activity_helper.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/dialogs/level_up_panels.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/portraits.h"
#include "ui/displays/reward_panels.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using namespace outing;

// The slots are children of yyjl named t1 to t8, so a larger count needs more of them in the
// layout.
constexpr int kItemSlots = 8;
constexpr int kSuccessCue = 12;
constexpr float kBanner = 1.5f;
constexpr float kContinueAfter = 2.0f;
constexpr float kFavorPopWait = 1.0f;
// This wait and the two below it each end in StopSettlementAnimator, so they cap how long their
// cue may run; a shorter value cuts the cue off.
constexpr float kFavorShown = 1.33334f;
constexpr float kGoalsShown = 2.0f;
constexpr float kGoalPass = 0.25f;
constexpr float kBoxComes = 1.0f;
constexpr float kBoxOpens = 1.0f;
constexpr char kTitlePicture[] = "uimain/Txt/olla_txt_yaoyuejiangli";
/// The goal's picture, under which a goal reached on this outing plays its two effects.
constexpr char kGoalPicture[] = "hua";
// Each effect is paired with the seconds it is left playing before the next one starts, so a goal
// takes 0.77 + 0.75 = 1.52 seconds and two goals 3.04.
constexpr std::array<std::pair<const char*, float>, 2> kGoalEffects{
    {{"Effect/prefabe/uieffect_yaoyue01", 0.77f}, {"Effect/prefabe/uieffect_yaoyue02", 0.75f}}};
/// Seconds for the experience bar to fill from empty to full.
constexpr float kFullBar = 2.0f;

}  // namespace

// Runs as one long coroutine: it takes the stage's result out of the store, then plays the cues
// olla_jiesuan01 to 05 with the experience and goals between them. A success goes on to the box
// and ends through EndSettlement; a failure stops at a button. With no result waiting for the
// stage, it only puts the zone choice's parts away.
Routine OllaPanel::OpenJS(int stageid) {
  // The bonus line of a running outing activity.
  const Handle<Transform> bonusMark = txtUp->GetTransform()->Parent()->Find("Image");
  txtUp->GetGameObject()->SetActive(false);
  if (bonusMark) bonusMark->GetGameObject()->SetActive(false);
  const std::vector<const OperationConfig*> bonus =
      PlayerResources::Instance()->GetActivityByType(ActivityHelper::OPERATION_TYPE_OLLA);
  if (!bonus.empty()) {
    // The configured value is in hundredths of what the text shows: 2000 is shown as 20. Only the
    // first running activity is named, even if several run.
    txtUp->SetText(ExtentionNorra::_ToI18nFormate("OLLA_UP_DES", bonus.front()->EffectValue / 100));
    txtUp->GetGameObject()->SetActive(true);
    if (bonusMark) bonusMark->GetGameObject()->SetActive(true);
  }
  gridxdfbg->SetActive(false);
  // The title is started without being awaited, so it moves together with the area list, whose end
  // is awaited.
  CoroutineMgr::Instance()->MyStartCoroutine(TitttShow(false));
  co_await QuyuSHow(false);
  co_await engine::NextFrame();
  StopSettlementAnimator();

  auto& finished = PlayerResources::Instance()->dicOllaFinishData;
  const auto found = finished.find(stageid);
  if (found == finished.end()) co_return;
  // This is a copy because the entry is erased on the next line, and the coroutine reads the
  // result across many frames after that.
  const Game::OllaFinishData pfd = found->second;
  // Erasing before the first long wait means a second call for the same stage finds nothing and
  // cannot play the settlement twice.
  finished.erase(stageid);
  // Holds the box's items from here until the box has opened; a failed outing leaves it empty.
  unshownBox = pfd.Success ? pfd.BoxItems.ItemDatas : std::vector<Game::ItemData>();

  UtilGame::ShowImage(Child(jiesuan, "showtitle")->GetComponent<engine::Image>(), kTitlePicture);
  ShowPart(xuandifang, pfd.Success ? "content/done1" : "content/done2", true);
  if (pfd.Success) SoundManager::Instance()->PlayUISFX(kSuccessCue);
  co_await engine::Seconds(kBanner);
  ShowPart(xuandifang, "content/done1", false);
  ShowPart(xuandifang, "content/done2", false);
  _IsYanchu = false;
  xdfClosed->SetActive(true);
  items->SetEnable(true);

  // The first eight items that she brought back, one slot a frame.
  for (int slot = 1; slot <= kItemSlots; ++slot) {
    ClearChildren(Child(jiesuan, "yyjl/t" + std::to_string(slot)));
    co_await engine::NextFrame();
  }
  // Items past the eighth are not shown. Slots count from 1 and items from 0, so item 0 goes to t1
  // and item 7 to t8.
  for (int k = 0; k < kItemSlots && k < std::ssize(pfd.TotalItems.ItemDatas); ++k) {
    const Game::ItemData& item = pfd.TotalItems.ItemDatas[k];
    const Handle<Transform> holder = Child(jiesuan, "yyjl/t" + std::to_string(k + 1));
    ClearChildren(holder);
    co_await engine::NextFrame();
    // The slot is tested after the wait, because the screen and its parts may be gone by the next
    // frame.
    if (holder) UtilGame::CreateItem(holder.As<RectTransform>(), item.ItemID, item.Count);
  }
  jiesuan->SetActive(true);
  ShowPart(jiesuan, "btnOver", false);
  if (_selectHero) Play(_selectHero->HeroID, pfd.Success);

  // Her experience as it stood at the last confirmation, and the stage's gain.
  const Handle<PlayerResources> player = PlayerResources::Instance();
  const OllaStageConfig* stage = OllaStageConfig::_()->GetData(stageid);
  const Handle<engine::Text> txtLV = Child(jiesuan, "benzhenjingyan/txtLV")->GetComponent<engine::Text>();
  const Handle<engine::Text> txtExp = Child(jiesuan, "benzhenjingyan/txtExp")->GetComponent<engine::Text>();
  txtLV->SetText(std::to_string(player->PlayerLevel()));
  SetPartText(jiesuan, "favoradd/value", " ");
  SetPartText(jiesuan, "imgExp/txtExpPlayerUp", "+" + std::to_string(stage ? stage->AddExp : 0));
  PlaySettlement("olla_jiesuan01");
  // The bar starts from the level and experience the panel kept, not from the player's present
  // ones, so that ExpPlayer has a distance to fill later.
  ShowExp(oldCurExp, ExpNeedOf(playerLevel));
  const bool top = player->PlayerLevel() >= GlobalDesignConfig::PlayerMaxLevel;
  // This has to follow ShowExp, which writes numbers into the same text that the top level message
  // replaces.
  if (top) ShowTopLevel();

  // The popup gets both parts added up, so 10 with 5 extra shows 15. It stays 0 when the result
  // has no entry for her, and the popup is still asked for.
  int favor = 0;
  for (const Game::HeroFavor& gain : pfd.Favors) {
    if (_selectHero && gain.HeroID == _selectHero->HeroID) {
      favor = gain.FavorAdd + gain.FavorAddExtra;
      break;
    }
  }
  if (_selectHero) AddFavorPopPanel::Show(favor, _selectHero->HeroID, nullptr, true, kFavorPopWait);
  co_await engine::Seconds(kFavorShown);

  // It goes on by itself a little after the button shows.
  StopSettlementAnimator();
  // Cleared before the button shows, so a tap left over from an earlier settlement does not skip
  // the wait.
  settleContinue = false;
  ShowPart(jiesuan, "btncontinue", true);
  float waited = 0;
  while (!settleContinue && waited < kContinueAfter) {
    co_await engine::NextFrame();
    waited += engine::Time::Delta();
  }
  // Only a tap sets the flag, and a tap also closes her favor popup.
  if (settleContinue) AddFavorPopPanel::Stop();
  ShowPart(jiesuan, "btncontinue", false);
  ShowPart(jiesuan, "mbjl", true);
  PlaySettlement("olla_jiesuan02");
  co_await engine::Seconds(kGoalsShown);
  StopSettlementAnimator();
  // Nothing is animated when neither the level nor the experience has moved since the panel kept
  // them.
  if (player->PlayerLevel() != playerLevel || player->ExpCur() != oldCurExp) co_await ExpPlayer(txtLV, txtExp);

  // The goals: those reached before show their tick at once, those reached on this outing after their effects; until
  // then their reward stays as the row last showed it. A row that this outing has no goal for would show another
  // outing's goal: it is hidden.
  for (int row = 1; row <= kGoalRows; ++row) ShowPart(jiesuan, "mbjl/Condition" + std::to_string(row), false);
  // Gives the row of goal i, Condition1 for goal 0, or null when there is no such row or the goal
  // has no config. Both passes skip a null, which is also why the config can be dereferenced in
  // the first pass.
  const auto goalRow = [&](size_t i) -> Handle<GameObject> {
    const Handle<Transform> row = i < kGoalRows ? Child(jiesuan, "mbjl/Condition" + std::to_string(i + 1)) : nullptr;
    const bool known = OllaConditionConfig::_()->GetData(pfd.Conds[i].CondData.ConditionID);
    return row && known ? row->GetGameObject() : nullptr;
  };
  for (size_t i = 0; i < pfd.Conds.size(); ++i) {
    const Game::OllaCondFinish& goal = pfd.Conds[i];
    if (const Handle<GameObject> row = goalRow(i)) {
      // State tells that the goal is reached, Cond that it happened on this outing. State with
      // Cond is drawn as not yet reached and gets its tick in the second pass; State without Cond
      // is drawn as reached at once; without State it is drawn as unreached.
      const bool reachedNow = goal.CondData.State && goal.Cond;
      // Both are read before ShowGoal redraws the row, since afterwards the earlier visibility
      // could no longer be put back.
      const bool rewardShown = IsPartShown(row, "pic");
      const bool countShown = IsPartShown(row, "value");
      Game::OllaCondStatus shown = goal.CondData;
      shown.State = goal.CondData.State && !goal.Cond;
      ShowGoal(row, shown, *OllaConditionConfig::_()->GetData(goal.CondData.ConditionID), false,
               PictureOf(row, kGoalPicture));
      if (reachedNow) {
        ShowPart(row, "pic", rewardShown);
        ShowPart(row, "value", countShown);
      }
    }
  }
  PlaySettlement("olla_jiesuan03");
  co_await engine::Seconds(kGoalPass);
  StopSettlementAnimator();
  // The second pass takes the goals one after another, so that each one's effects finish and its
  // tick appears before the next begins.
  for (size_t i = 0; i < pfd.Conds.size(); ++i) {
    const Handle<GameObject> row = goalRow(i);
    if (!row || !pfd.Conds[i].Cond) continue;
    for (const auto& [effect, seconds] : kGoalEffects) {
      const auto played = CBEffectPool::Instance()->PlayEffect(effect);
      if (const Handle<GameObject> shown = played ? played->Effect() : nullptr) {
        shown->GetTransform()->SetParent(Child(row, kGoalPicture), false);
        shown->GetTransform()->SetLocalPosition(Vector3(0));
      }
      // The time is waited out even if the effect could not be played, which keeps the pace of the
      // cues the same.
      co_await engine::Seconds(seconds);
      if (played) CBEffectPool::Instance()->StopEffect(played);
    }
    // The row is tested again because the effects above took several waits, during which it may
    // have been destroyed.
    if (row) {
      ShowPart(row, "done", true);
      ShowPart(row, "pic", false);
      ShowPart(row, "value", false);
    }
  }
  PlaySettlement("olla_jiesuan04");
  co_await engine::Seconds(kGoalPass);
  StopSettlementAnimator();
  co_await engine::NextFrame();
  PlaySettlement("olla_jiesuan05");
  co_await engine::Seconds(kBoxComes);

  // Opens the guard in EndSettlement again, before any path below can reach it; left set from an
  // earlier settlement, it would block this one from ending.
  settlementEnding = false;
  // A failed outing has no box. The result is kept in settling, because this coroutine and its
  // copy end here while the button is still on the screen.
  if (!pfd.Success) {
    box->SetActive(false);
    settling = pfd;
    OverT->SetActive(true);
    ShowPart(OverT, "btnOver", true);
    co_return;
  }
  box->SetActive(true);
  co_await engine::NextFrame();
  PlaySettlement("olla_jiesuan07");
  co_await engine::Seconds(kBoxOpens);
  unshownBox.clear();
  // A box with nothing in it opens no popup, which would leave nothing to end the settlement.
  if (pfd.BoxItems.ItemDatas.empty()) {
    box->SetActive(false);
    EndSettlement(pfd);
    co_return;
  }
  // The callback holds its own copy of the result, since it may run after this coroutine has
  // finished and its locals are gone.
  RewardPanel::ShowExtraReward(pfd.BoxItems.ItemDatas, Bind(this, [this, pfd] {
                                 box->SetActive(false);
                                 EndSettlement(pfd);
                               }));
}

// Switches the animator on again before playing, because the wait after the previous cue usually
// ended by switching it off.
void OllaPanel::PlaySettlement(std::string_view state) {
  if (const Handle<Animator> animator = jiesuan->GetComponent<Animator>()) {
    animator->SetEnabled(true);
    animator->Play(state);
  }
}

void OllaPanel::StopSettlementAnimator() {
  if (const Handle<Animator> animator = jiesuan->GetComponent<Animator>()) animator->SetEnabled(false);
}

// Only the first call starts the way back; a repeated one would reset the stage and show the level
// popups twice.
void OllaPanel::EndSettlement(const Game::OllaFinishData& pfd) {
  if (settlementEnding) return;
  settlementEnding = true;
  CoroutineMgr::Instance()->MyStartCoroutine(OverCCCC(pfd));
}

// A level without a row needs 0, which callers take to mean that there is nothing to fill towards
// and never divide by.
int OllaPanel::ExpNeedOf(int level) {
  const PlayerLevelConfig* row = PlayerLevelConfig::_()->GetData(level);
  return row ? row->ExpMax : 0;
}

// With 30 of 120 the bar stands at 0.25. A need of 0 gives a full bar instead of a division by
// zero.
void OllaPanel::ShowExp(int exp, int need) {
  SetPartText(jiesuan, "benzhenjingyan/txtExp", std::to_string(exp) + "/" + std::to_string(need));
  imgExpPlayerBar->SetFillAmount(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f);
}

// The object imgExp stays active: two of its children are hidden and its own picture is made
// transparent.
void OllaPanel::ShowTopLevel() {
  ShowPart(jiesuan, "imgExp/txtExpPlayerUp", false);
  ShowPart(jiesuan, "imgExp/Image", false);
  if (const Handle<Transform> gain = Child(jiesuan, "imgExp")) {
    if (const Handle<engine::Image> picture = gain->GetComponent<engine::Image>()) picture->SetColor(Color(0, 0, 0, 0));
  }
  SetPartText(jiesuan, "benzhenjingyan/txtExp", ExtentionNorra::ToI18n("ReachMaxLevel"));
}

// The time follows the distance, so every fill moves at one speed: from 0.25 to 1 takes 0.75 * 2 =
// 1.5 seconds. It expects a target no lower than the start.
Routine OllaPanel::FillExp(float from, float to, int need, Handle<engine::Text> txtExp) {
  const float seconds = (to - from) * kFullBar;
  imgExpPlayerBar->SetFillAmount(from);
  Tweens::To(
      imgExpPlayerBar, [bar = imgExpPlayerBar] { return bar->FillAmount(); },
      [bar = imgExpPlayerBar, txtExp, need](float fill) {
        // The number is worked out from the bar on each step and rounded down, so half of 125
        // reads 62/125.
        bar->SetFillAmount(fill);
        txtExp->SetText(std::to_string(static_cast<int>(fill * static_cast<float>(need))) + "/" + std::to_string(need));
      },
      to, seconds)
      ->SetEase(engine::Ease::Linear);
  // Waits as long as the tween runs, so that the caller's next fill does not start while this one
  // still moves the bar.
  co_await engine::Seconds(seconds);
}

// Plays the gain as a chain of fills. From level 5 at 80/100 to level 7 at 30/150, the bar goes
// from 0.8 to 1, then from 0 to 1, then from 0 to 0.2. The kept level and experience are only read
// here; CheckLevelUp moves them on.
Routine OllaPanel::ExpPlayer(Handle<engine::Text> txtLV, Handle<engine::Text> txtExp) {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  txtLV->SetText(std::to_string(playerLevel));
  ShowExp(oldCurExp, ExpNeedOf(playerLevel));
  co_await engine::NextFrame();
  int level = playerLevel;
  int exp = oldCurExp;
  // A full bar for each level gained, from where the experience stood.
  while (level < player->PlayerLevel()) {
    const int need = ExpNeedOf(level);
    // A level with no need set cannot be filled, so the passes stop and the last line of the
    // method sets the true level.
    if (need <= 0) break;
    co_await FillExp(static_cast<float>(exp) / static_cast<float>(need), 1, need, txtExp);
    txtLV->SetText(std::to_string(++level));
    // Each later bar starts empty, as the experience left from before belongs to the level just
    // filled.
    exp = 0;
  }
  // At the top level there is no next level to fill towards.
  const int need = player->ExpMax();
  if (need <= 0) {
    ShowTopLevel();
    co_return;
  }
  co_await FillExp(static_cast<float>(exp) / static_cast<float>(need),
                   static_cast<float>(player->ExpCur()) / static_cast<float>(need), need, txtExp);
  txtLV->SetText(std::to_string(player->PlayerLevel()));
}

// The result is taken by value: a coroutine holding a reference would outlive the caller's object
// at its first wait.
Routine OllaPanel::OverCCCC(Game::OllaFinishData pfd) {
  co_await engine::NextFrame();
  ResetStage();
  // A leave popup opened during the settlement would offer to give up an outing that is over.
  likai->SetActive(false);
  shijianjiangli->SetActive(false);
  OverT->SetActive(false);
  ShowPart(jiesuan, "yyjl", false);
  jiesuan->SetActive(false);
  gridxdf->SetActive(true);
  ShowPart(jiesuan, "btnOver", false);
  // Awaited so that the player's own level popup comes only after the last of the heroines' favor
  // popups has been dealt with.
  co_await JBLevel(pfd);
  CheckLevelUp();
}

// Shows one painting window for each hero whose favor level rose, and holds the loop until that
// window reports back. Heroes without a rise cost one frame each.
Routine OllaPanel::JBLevel(Game::OllaFinishData pfd) {
  co_await engine::NextFrame();
  for (const Game::HeroFavor& gain : pfd.Favors) {
    const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(gain.HeroID);
    if (!hero || !hero->IsFavorLevelup()) {
      co_await engine::NextFrame();
      continue;
    }
    const Handle<PaintingPanel> painting = CBGameUIManager::Instance()->OpenWindow<PaintingPanel>();
    if (!painting) continue;
    // Cleared before the window is told to show, so that a callback which comes at once is not
    // overwritten and then waited for without end.
    favorShown = false;
    painting->ShowFavorLevelUp(gain.HeroID, SceneType::Normal, -1, Bind(this, [this] { favorShown = true; }));
    co_await engine::Until(Bind(this, [this] { return favorShown; }));
    co_await engine::NextFrame();
  }
}

// Moves the kept level and experience on after a rise in level. It has to run after ExpPlayer,
// which would otherwise find no difference to animate. The screen closes from the callback handed
// to the popup.
void OllaPanel::CheckLevelUp() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  if (player->PlayerLevel() > playerLevel) {
    playerLevel = player->PlayerLevel();
    oldCurExp = player->ExpCur();
  }
  PlayerLevelUpPanel::TryShow(Bind(this, [this] { Close(); }));
}

// Looks up her line through the painting she has now, choosing the success or failure one. A
// missing row ends the method early, so the dialog keeps whatever it showed before.
void OllaPanel::Play(int heroid, bool suc) {
  if (heroid < 0) return;
  const int painting = PaintingMgr::HeroPaintingID(heroid);
  const PaintingConfig* row = PaintingConfig::_()->GetData(painting, SceneType::Normal);
  const DialogConfig* line = row ? DialogConfig::_()->GetData(suc ? row->ollasuc : row->ollafail) : nullptr;
  if (!line) return;
  const HeroConfig* hero = HeroConfig::_()->GetData(heroid);
  SetPartText(jiesuan, "Dlg/name", hero ? ExtentionNorra::ToI18n(hero->HeroName) : "");
  SetPartText(jiesuan, "Dlg/value", line->Text());
  // Her line is her present series', her portrait her first card's.
  const CardConfig* card = hero ? hero->DefaultCard() : nullptr;
  const HonjinAssConfig* place = card ? HonjinAssConfig::_()->GetData(card->PaintingID()) : nullptr;
  // Without a placement row the name and line are already set, and only the portrait is left as it
  // was.
  if (!place) return;
  spineAnimation = UtilGame::SetCharater(RawImage->GetTransform(), card->PaintingID(), place->Common_Scale,
                                         place->ScreenRatio, line->inLoopEmotion, SceneType::Normal);
}

// Puts away the zone picture, the zone choice and the settlement before the events are loaded
// again; the timeline is told only if there is one.
void OllaPanel::ResetStage() {
  CLear(false);
  if (_OllaTimeline) _OllaTimeline->StageShowOver();
  rawImge->GetGameObject()->SetActive(false);
  xuandifang->SetActive(false);
  xuanwushi->SetActive(false);
  jiesuan->SetActive(false);
  _MoodMaxReset();
  LoadEvents();
}

}  // namespace vorda
