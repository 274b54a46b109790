/*
 * Runs the result screen after a battle as a chain of steps driven by the animator's clip events.
 * SetLihui prepares the centre heroine and starts the first clip; OnAnimatorEvent then turns event
 * names into the title, star, card and reward steps, while _State tells onAnyClick what a tap
 * means in between. Animator layer 0 carries the main sequence, 1 the title, 2 the player section
 * and 3 the heroine. The steps read the battle's result and status from the stage manager, so they
 * depend on its data still being loaded. AccountsCell holds its button group back until the reward
 * flight reports its end.
 */
#include "battle/result/finish_panel.h"

#include <algorithm>
#include <array>
#include <map>

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/result/finish_panel_level_up.h"
#include "battle/result/finish_panel_reward.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/stage_status.h"
#include "core/events/world_event.h"
#include "core/objects/hierarchy.h"
#include "core/objects/search.h"
#include "core/text/format.h"
#include "core/time/util_time.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/home/hon_jin_config.h"
#include "design/interface/guide_events.h"
#include "design/items/item_config.h"
#include "design/items/potion_config.h"
#include "design/stages/chapter_config.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_detail_configs.h"
#include "design/stages/stage_result_configs.h"
#include "engine/anim/animator.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/render/camera.h"
#include "engine/render/effects/blur_effect.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/incident_mgr.h"
#include "home/main_city/main_city.h"
#include "net/requests/battle_protocols.h"
#include "net/session/login_user_data.h"
#include "platform/sound/sound_manager.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/portraits.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_animator_base.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"
#include "ui/widgets/animation/animation_event_controller.h"

namespace vorda {
namespace {

constexpr int kLayout = 1;
constexpr int kTryAgainCostIcon = 4;
// Row of the fail tips used when the stage ID has no stage config.
constexpr int kArenaTipsKey = 5;
// Stages of these chapters pass through the screen without taps while the player's IsTokoyoAuto is
// on; see IsAutoExploration.
constexpr std::array kAutoExplorationChapters{60001, 60002};
/// The design's aspect ratio, 1334 / 750.
constexpr float kDesignAspect = 1.7786666f;
// A separate window: ExpCard opens it and OnDispose has to close it, as it does not go away with
// this panel by itself.
constexpr char kFavorNotice[] = "HeroFavorLvUpNotificationPanel";
constexpr char kBackGuide[] = "finishPanelBtnBack";
constexpr char kStarBurst[] = "effect/prefabe/uieffect_jiesuan_zaxing";

// The steps that clip events can ask for. Star and Effect come with an index from 0 to 2, so
// star2Effect is Effect with index 1.
enum class ClipEvent { FinishClickEnd, TitleEnd, ShowStarEnd, CloseStar, PlayCharaLevelUp, PlayRewards, Star, Effect };

StageManager& Stage() { return *StageManager::Instance(); }
PlayerResources& Player() { return *PlayerResources::Instance(); }
// A reference into the stage manager, not a copy, and the optional can be empty. Test it before
// each use, and do not keep the reference across a point where the battle may be unloaded.
const std::optional<Game::PvEBattleResult>& Result() { return Stage()._PVEResult; }

bool InArena() {
  const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour;
  return engine && engine->isArena;
}

// False when there is no stage status, so a missing status counts neither as time over nor, below,
// as a success.
bool TimeOver() { return Stage().GetStageStatus() && Stage().GetStageStatus()->timeOver; }
bool StageSucceeded() { return Stage().GetStageStatus() && Stage().GetStageStatus()->success; }

// Skips a null animator, which lets PlayStar hand over a component look-up without testing it.
void Play(Handle<engine::Animator> animator, std::string_view state, int layer, std::optional<float> time = 0.0f) {
  if (animator) animator->Play(state, layer, time);
}

void SetShown(Handle<Transform> transform, bool active) {
  if (transform) transform->GetGameObject()->SetActive(active);
}

// Sent only while the tutorial is still running. The same back-button key goes with the trigger
// event, when the exits appear, and with the cancel event, when the panel is disposed.
void RaiseGuide(std::string_view event) {
  if (engine::Global<PlayerPorts>().isTutorialOver()) return;
  WorldEvent::Dispatcher(event, Any(GuideTrigger(GuideEnums::TriggerType::InitOver, kBackGuide)));
}

}  // namespace

// AccountsCell

void AccountsCell::OnCreate() {
  if (const Handle<Transform> group = GetTransform()->Find("ButtonGroup")) ButtonGroup = group->GetGameObject();
  if (const Handle<Transform> back = GetTransform()->Find("backSelected")) backSelected = back->GetGameObject();
  // The exits stay hidden until the reward flight ends; OnCatDone's default callback brings them
  // back.
  EnableButtonGroup(false);
}

void AccountsCell::OnEnable() { _FinishPanelReward = GetComponent<FinishPanelReward>(); }

void AccountsCell::OnCatDone(Action<bool> onDone) {
  // The flag is set on the first call, before anything can fail or finish, so a repeated clip
  // event cannot start a second flight. The callback of a later call is dropped without being run.
  if (std::exchange(_oncatdone, true)) return;
  if (!onDone) onDone = Bind(this, [this](bool) { EnableButtonGroup(true); });
  if (_FinishPanelReward) return _FinishPanelReward->Fly(std::move(onDone));
  // With no reward section there is nothing to wait for, so the callback runs at once; otherwise
  // the exits, or the automatic way home, would never come.
  onDone(true);
}

// The guide event goes out when the buttons are shown, not when they are hidden, so the tutorial
// does not point at a button that is not there yet.
void AccountsCell::EnableButtonGroup(bool flag) {
  if (ButtonGroup) ButtonGroup->SetActive(flag);
  if (flag) RaiseGuide("guide_trigger_event");
}

// FinishPanel: opening

Handle<FinishPanel> FinishPanel::Show(int center) {
  // SetLihui comes after the window is open because it writes into bound widgets and starts the
  // clips on the panel's animator.
  const Handle<FinishPanel> panel = CBGameUIManager::Instance()->OpenWindow<FinishPanel>();
  if (panel) panel->SetLihui(center);
  return panel;
}

int FinishPanel::GetLayout() const { return kLayout; }

void FinishPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  anyClick->AddClickEvent(Bind(this, &FinishPanel::onAnyClick));
  backHome->AddClickEvent(Bind(this, &FinishPanel::onBackHome));
  BtnGoAccident->AddClickEvent(Bind(this, &FinishPanel::onGoAccident));
  BtnTryAgain->AddClickEvent(Bind(this, &FinishPanel::onTryAgain));
  skipClick->AddClickEvent(Bind(this, &FinishPanel::onSkipClick));
  TakeBlurs();
  // The order is the order in which badges fill the slots: leftCount and rightCount index these
  // lists.
  leftBuffList = {leftBuff01, leftBuff02};
  rightBuffList = {rightBuff01, rightBuff02, rightBuff03};
}

void FinishPanel::TakeBlurs() {
  if (const Handle<engine::Camera> ui = CBGameUIManager::Instance()->UICamera()) {
    if (const auto blur = ui->GetComponent<engine::BlurEffect>()) blur->SetEnabled(false);
  }
  const Handle<engine::CameraController2D> controller = engine::CameraController2D::Instance();
  const Handle<engine::Camera> battle = controller ? controller->GameCamera() : nullptr;
  if (!battle) return;
  // The effect sits on the battle camera's object, not on the panel's, so it is kept in _BlurStage
  // for OnDispose to destroy. Without a battle camera the handle stays null.
  _BlurStage = battle->GetGameObject()->AddComponent<engine::BlurEffect>();
  _BlurStage->blurSize = 0;
  _BlurStage->SetEnabled(false);
}

// The result's own flag decides when there is a result, even if the stage status says otherwise;
// the status is the fallback without one.
bool FinishPanel::Won() const { return Result() ? Result()->Result : StageSucceeded(); }

std::string FinishPanel::TitlePath() const {
  if (!Result()) return "UIMain/Txt/Finish_Lose";
  if (Result()->Result) return "UIMain/Txt/Finish_txt_shengli";
  return TimeOver() ? "UIMain/Txt/shijianhaojin" : "UIMain/Txt/Finish_Lose";
}

void FinishPanel::onActive() {
  CBBridgePanelBase::onActive();
  // Bound before the skipActive test, so the arena's reduced form gets its clip events too.
  // onUnActive clears the link, hence it is set again on every activation.
  if (_CBAnimatorBase) _CBAnimatorBase->_CBBridgePanelBase = this;
  anyClick->SetActive(false);
  if (skipActive) return;
  ShowTryAgain();
  if (Stage().actionType == 1 || Stage().actionType == 2) BtnGoAccident->SetActive(true);
  if (StageManager::walkID > 0) {
    if (const Handle<HonJinGod> god = HonJinGod::Instance()) god->CloseLockPanel();
    walkertips->SetActive(true);
    IncidentMgr::Instance()->triggerShop = true;
    // Runs on _Controller, and ShowTime gets the formatted remaining time. ShowTime stops it when
    // the finish time has passed, OnDispose when the panel goes first.
    _Controller->StartRoutine(UtilTime::UpdateTimePerSecond(Player().WalkShopFinishTime,
                                                            Bind(this, &FinishPanel::ShowTime), "{1:00}:{0:00}"));
  }
  if (!InArena()) Win->SetActive(true);
  if (shengli) shengli->SetSprite(UtilGame::LoadAtlasSprite(shengli, TitlePath()));
}

// The retry button appears for stages of type 0, and for type 13 when a cost item is set. Type 13
// with costItemID 0 returns early, and the button keeps its initial inactive state. The label
// reads stamina owned over stamina needed, such as 35/12.
void FinishPanel::ShowTryAgain() {
  const StageConfig* stage = StageLoading::Instance()->StageConfig;
  if (!stage) return;
  const bool withItem = stage->type == 13 && stage->costItemID > 0;
  if (stage->type != 0 && !withItem) return;
  BtnTryAgain->SetActive(true);
  txtStamina->SetText(Format("{0}/{1}", Player().Stamina, stage->allEnergy()));
  if (!withItem) return;
  const auto icon = ExtentionNorra::GetComponentFromPath<engine::Image>(BtnTryAgain->Source()->GetTransform(), "Image");
  UtilGame::SetItemIcon(icon, nullptr, kTryAgainCostIcon, 0, true, false);
}

// Called by the countdown with the time already formatted. The finish time is compared with the
// server's clock rather than the device's, so a wrong local clock does not keep the trader on
// screen.
void FinishPanel::ShowTime(const std::string& text) {
  // The countdown's last call reports 0: the trader has gone by then.
  if (Player().WalkShopFinishTime <= UtilTime::GetCurServerTime()) {
    _Controller->StopAllRoutines();
    walkertips->SetActive(false);
    return;
  }
  txtwalkertips->SetText(Format(ToI18n("walkshoptime"), text));
}

void FinishPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  // Hidden until Playrewards, so the drops do not show during the title and card steps.
  accounts->GetGameObject()->SetActive(false);
  const Handle<engine::CameraController2D> controller = engine::CameraController2D::Instance();
  // The battle camera stops rendering under the result screen. The badges that follow belong to
  // normal stages, so the arena leaves before them.
  if (const Handle<engine::Camera> battle = controller ? controller->GameCamera() : nullptr) battle->SetEnabled(false);
  if (InArena()) return;
  ShowGoldAddTip();
  ShowVipExpAddTip();
}

void FinishPanel::onUnActive() {
  CBBridgePanelBase::onUnActive();
  // The clips stop reaching the panel, but the bridge stays known: a panel shown again binds it again, where one that
  // forgot it would get no clip event from then on and never come to its exits.
  if (_CBAnimatorBase) _CBAnimatorBase->_CBBridgePanelBase = nullptr;
}

void FinishPanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  if (const Handle<CBGameUIManager> ui = CBGameUIManager::Instance()) ui->CloseWindow(kFavorNotice);
  // A way home that the level-up offers unloads the battle, and its result with it, before the screens close.
  if (StageManager::HasInstance() && Result()) {
    for (const Game::HeroAddFavor& favor : Result()->Favors) {
      const std::shared_ptr<Hero> hero = Player().GetHero(favor.HeroID);
      if (!hero) continue;
      hero->SetPreFavorLevel(0);
      hero->IsFavorLevelup();
    }
  }
  if (_Controller) _Controller->StopAllRoutines();
  // Destroying the panel would not remove this component, since it lives on the battle camera's
  // object.
  if (_BlurStage) engine::Destroy(_BlurStage);
  RaiseGuide("guide_trigger_cancel_event");
}

// The heroine at the centre

void FinishPanel::SetLihui(int center) {
  _Center = center;
  const std::vector<Handle<Zaku>>& heroes = FestraEngine::heroList;
  // An index outside the team gives a null actor instead of a read past the end: with five heroes,
  // 5 and -1 both end up here as null. The look-ups below pass that null along, and the heroine's
  // set-up is then skipped.
  const Handle<Zaku> actor = center >= 0 && center < std::ssize(heroes) ? heroes[center] : nullptr;
  const Card* card = actor ? actor->card.get() : nullptr;
  const CardConfig* row = card ? card->config : nullptr;
  if (row) {
    _CharaPingyinName = row->IntrinsicPinyinName();
    const bool won = Won();
    const DialogConfig* line = DialogConfig::_()->GetData(won ? row->dlg_battleWin : row->dlg_battleFail);
    if (line) {
      txtDlgCOnent->SetText(ToI18n(line->Text()));
      _SoundId = line->soundID;
    }
    // The advanced series' painting is used when the card has that option on and the series has a
    // row; otherwise the card's own painting is shown.
    const CardSeriesDesign* advance = card->SkillAdvancePainting ? row->AdvanceSeriesConfig() : nullptr;
    const int painting = advance ? advance->PaintingID : row->PaintingID();
    const HonjinAssConfig* ass = HonjinAssConfig::_()->GetData(painting);
    const float screenAspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // Enlarges the portrait on screens narrower than the design and never shrinks it. At 4:3 the
    // factor is 1.7787 / 1.3333, about 1.33; at 2:1 the quotient of about 0.89 is raised to 1. A
    // painting without its own row takes 1 for both of its scale values.
    const float aspect = std::max(1.0f, kDesignAspect / screenAspect);
    UtilGame::SetCharater(character, painting, aspect * (ass ? ass->Common_Scale : 1), ass ? ass->ScreenRatio : 1,
                          won ? "idle" : "idle2", SceneType{4}, Bind(this, [this](Handle<engine::SkeletonGraphic> g) {
                            if (!g) return;
                            characterSpnie = g->GetTransform();
                            characterSpnie->GetGameObject()->SetActive(false);
                          }));
    txtDlgname->SetText(row->HeroName());
    if (const HeroConfig* hero = row->HeroConf()) {
      UtilGame::ShowImage(imgCharaName, hero->ArtNameImage);
      txtCvName->SetText(ToI18n(hero->CVName));
    }
  }
  // The sequence starts even without a heroine to show: its clips lead to the exits.
  Play(_Animator, "FinishClick", 0);
}

// Reveals the heroine, waits, then opens her dialogue and plays her voice line. The counter
// changes nothing on screen and only measures the pause: it grows by twice the frame time up to 1,
// which takes about half a second.
engine::Routine FinishPanel::PlayChara() {
  const Handle<Transform> shown = characterSpnie ? characterSpnie : artist->GetTransform();
  shown->GetGameObject()->SetActive(true);
  for (float counter = 0; counter < 1;) {
    counter = std::min(1.0f, counter + 2 * engine::Time::Delta());
    co_await engine::NextFrame();
  }
  Dlg->SetActive(true);
  const float length = SoundManager::Instance()->Recite(_CharaPingyinName, _SoundId, this, true);
  co_await engine::Seconds(std::max(1.0f, length));
}

// Fades the portrait's alpha to zero. The step is taken once, from the frame time at the start: at
// 1/60 s it is 1/30, so a full alpha needs about 30 frames. Without a skeleton portrait the
// routine ends at once; the artist image is not faded.
engine::Routine FinishPanel::CharaterExit() {
  const Handle<engine::SkeletonGraphic> graphic =
      characterSpnie ? characterSpnie->GetGameObject()->GetComponent<engine::SkeletonGraphic>() : nullptr;
  if (!graphic) co_return;
  const float step = 2 * engine::Time::Delta();
  Color color = graphic->GetColor();
  while (color.a > 0) {
    color.a = std::max(0.0f, color.a - step);
    graphic->SetColor(color);
    co_await engine::NextFrame();
  }
}

float FinishPanel::MaskFinish() {
  // A length of 0 tells the caller that there is no clip to wait for.
  if (!_Animator) return 0;
  _Animator->SetBool("finish", true);
  const engine::AnimatorStateInfo next = _Animator->NextState(0);
  _Animator->Play(engine::Animator::StringToHash(next.name), 0, 0.0f);
  return next.length;
}

// Goes straight to the card clip, past the title and star steps, and uses the variant without the
// experience pool whether or not that function is open. _State is not touched, so a tap has no
// step to advance here.
void FinishPanel::PVPShowCard() {
  if (_CBAnimatorBase) _CBAnimatorBase->StartRoutine(PlayChara());
  Play(_Animator, "Finish_artist", 3);
  Play(_Animator, "FinishShowCardNoExpPool", 0);
  characterExp->FillPVPLevelUpData();
}

// The sequence

void FinishPanel::OnAnimatorEvent(const std::string& eventName) {
  CBBridgePanelBase::OnAnimatorEvent(eventName);
  static const std::map<std::string, std::pair<ClipEvent, int>, std::less<>> events{
      {"FinishClickEnd", {ClipEvent::FinishClickEnd, 0}},
      {"TitleEnd", {ClipEvent::TitleEnd, 0}},
      {"ShowStarEnd", {ClipEvent::ShowStarEnd, 0}},
      {"CloseStar", {ClipEvent::CloseStar, 0}},
      {"playCharaLevelUp", {ClipEvent::PlayCharaLevelUp, 0}},
      {"playRewards", {ClipEvent::PlayRewards, 0}},
      {"star1", {ClipEvent::Star, 0}},
      {"star2", {ClipEvent::Star, 1}},
      {"star3", {ClipEvent::Star, 2}},
      {"star1Effect", {ClipEvent::Effect, 0}},
      {"star2Effect", {ClipEvent::Effect, 1}},
      {"star3Effect", {ClipEvent::Effect, 2}}};
  // Names outside the table are ignored after the base class has seen them, so a clip may raise
  // events that mean nothing to this panel.
  const auto found = events.find(eventName);
  if (found == events.end()) return;
  const auto [event, index] = found->second;
  switch (event) {
    case ClipEvent::FinishClickEnd: return PlayTitle();
    case ClipEvent::TitleEnd: return ShowStar();
    case ClipEvent::CloseStar:
      // After a tap in the star step the cards wait for this event; onAnyClick does not call
      // ShowCard in that state.
      ShowCard();
      _State = PlayState::ShowChara;
      return;
    case ClipEvent::PlayCharaLevelUp: return PlayCardLevelUp();
    case ClipEvent::Star: return PlayStar(index);
    case ClipEvent::Effect: return StarEffectActive(index);
    // Known events that need no action; the sequence does not wait for them.
    case ClipEvent::PlayRewards:
    case ClipEvent::ShowStarEnd: return;
  }
}

// Starts three things side by side: the heroine on layer 3, the title on layer 1 and the player
// section on layer 2. Separate layers let them run without replacing one another. Layer 1 takes
// the fail clip on a loss or when time ran out, and is left alone without a result.
void FinishPanel::PlayTitle() {
  if (_CBAnimatorBase) _CBAnimatorBase->StartRoutine(PlayChara());
  Play(_Animator, "Finish_artist", 3);
  _State = PlayState::ShowChara;
  if (Result()) Play(_Animator, !Result()->Result || TimeOver() ? "finish_showfail" : "finish_win", 1);
  Play(_Animator, "FinishShowPlayer", 2);
  characterExp->FillLevelUpData();
}

// Needs the player's automatic mode, a known stage and a chapter from the list. A stage of chapter
// 60001 with the mode off is treated as a normal one.
bool FinishPanel::IsAutoExploration() const {
  const StageConfig* stage = StageConfig::_()->GetData(Stage()._StageID);
  return Player().IsTokoyoAuto && stage &&
         std::ranges::find(kAutoExplorationChapters, stage->chapterID) != kAutoExplorationChapters.end();
}

// Picks how the title step is left. New star awards lead to the star step, where the tap area
// opens later, from StarEffectActive. Without them, automatic exploration makes the tap itself;
// PlayTitle has set ShowChara, so that goes on to ShowCard. Otherwise the panel waits for the
// player.
void FinishPanel::ShowStar() {
  characterExp->PlayerLevelUp();
  if (Stage().NewStarAward()) {
    FillStarItems();
    _State = PlayState::ShowStar;
    Play(_Animator, "FinishShowStar", 0);
  } else if (IsAutoExploration()) {
    onAnyClick();
  } else {
    anyClick->SetActive(true);
  }
  ShowFailTips();
}

void FinishPanel::FillStarItems() {
  const std::array anchors{transChanllege1, transChanllege2, transChanllege3};
  chanllegeList.clear();
  const StageConfig* stage = StageConfig::_()->GetData(Stage()._StageID);
  if (!stage) return;
  for (int i = 0; i < std::ssize(stage->StartRewardList); ++i) {
    const Handle<GameObject> item = engine::Instantiate(challengeTemp->GetGameObject());
    // Stored before the checks below, so that entry n stays condition n for PlayStar even when an
    // earlier one has no row or there is no anchor left for it.
    chanllegeList.push_back(item);
    if (i >= std::ssize(anchors)) continue;
    FillStarItem(i, item->GetTransform());
    if (!StageStarConfig::_()->GetData(stage->StartRewardList[i])) continue;
    ExtentionNorra::SetUIParent(item, anchors[i]);
    // The template is bound inactive, so a copy has to be switched on. A condition without a
    // config row never gets here and stays invisible.
    item->SetActive(true);
    item->GetTransform()->SetLocalPosition(Vector3(0));
    item->GetTransform()->SetLocalScale(Vector3(1));
  }
}

// The caller must have checked that the stage row exists and that the index lies inside
// StartRewardList; neither is tested again here.
void FinishPanel::FillStarItem(int index, Handle<Transform> item) {
  const StageConfig& stage = *StageConfig::_()->GetData(Stage()._StageID);
  const StageStarConfig* row = StageStarConfig::_()->GetData(stage.StartRewardList[index]);
  if (!row) return;
  const std::array gifts{item->Find("itemList/transGift1"), item->Find("itemList/transGift2"),
                         item->Find("itemList/transGift3")};
  const Handle<Transform> met = item->Find("itemList/imgChallengeGet");
  const Handle<Transform> notMet = item->Find("itemList/txtChallengeNotGet");
  const Handle<Transform> star = item->Find("star");
  const Handle<Transform> emptyStar = item->Find("emptyStar");
  // The result may list fewer awards than the stage has conditions, or be missing; a default award
  // then stands in.
  const Game::StageStarWrap award =
      Result() && index < std::ssize(Result()->StarAward) ? Result()->StarAward[index] : Game::StageStarWrap{};
  // A newly earned star is first drawn as empty, with its gifts, so that the effect and the tap
  // can reveal it. Stars that are not new show their final state straight away, by award.OK.
  if (award.IsNew) {
    SetShown(met, false);
    // Bounded by both lists: with five awards and three gift slots, three gifts are made.
    for (int j = 0; j < std::ssize(row->AwardList) && j < std::ssize(gifts); ++j) {
      const Handle<GameObject> gift = engine::Instantiate(giftTemp->GetGameObject());
      gift->SetActive(true);
      const Item& reward = *row->AwardList[j];
      if (const auto count = ExtentionNorra::GetComponentFromPath<engine::Text>(gift->GetTransform(), "txtGiftCount")) {
        count->SetText(std::to_string(reward.Count));
      }
      if (const ItemConfig* itemRow = ItemConfig::_()->GetData(reward.ItemID)) {
        UtilGame::ShowImage(gift->GetComponent<engine::Image>(), itemRow->SmallIcon());
      }
      ExtentionNorra::SetUIParent(gift, gifts[j]);
      gift->GetTransform()->SetLocalPosition(Vector3(0));
      gift->GetTransform()->SetLocalScale(Vector3(1));
    }
    SetShown(star, false);
    SetShown(emptyStar, true);
    SetShown(notMet, false);
    // Stores the child inside emptyStar, not emptyStar itself. onAnyClick relies on this depth:
    // the parent is the empty star to hide, and the grandparent is the item that holds the full
    // star.
    if (emptyStar) starEffectRootList.push_back(emptyStar->Find("emptyStar"));
  } else {
    SetShown(met, award.OK);
    SetShown(star, award.OK);
    SetShown(notMet, !award.OK);
    SetShown(emptyStar, !award.OK);
  }
  if (const auto text = ExtentionNorra::GetComponentFromPath<engine::Text>(item, "txtChallenge")) {
    text->SetText(row->GetDes(stage.BossName()));
  }
}

void FinishPanel::PlayStar(int n) {
  // The clip can name more stars than the stage has conditions; the extra ones are ignored.
  if (n >= std::ssize(chanllegeList) || !chanllegeList[n]) return;
  Play(chanllegeList[n]->GetComponent<engine::Animator>(), "finishpanel_challegeTemp", 0);
}

void FinishPanel::StarEffectActive(int n) {
  if (n < std::ssize(starEffectRootList) && starEffectRootList[n]) {
    if (const Handle<GameObject> effect = AssetBundleManager::Instance()->InstantiatePrefab(kStarBurst)) {
      ExtentionNorra::SetUIParent(effect, starEffectRootList[n]);
      CBGameUIManager::Instance()->ResetEffectLayer(effect, 1, true);
      effect->GetTransform()->SetLocalScale(Vector3(1));
    }
  }
  // Opened even when no effect was made, for example for index 2 with a single new star, because
  // the star step can be left only by a tap.
  anyClick->SetActive(true);
}

// Continues from the step that _State names; None changes nothing but the visibility below.
void FinishPanel::onAnyClick() {
  if (_State == PlayState::ShowStar) {
    for (const Handle<Transform>& anchor : starEffectRootList) {
      if (!anchor || !anchor->Parent()) continue;
      // Swaps the empty star for the full one, climbing from the stored anchor to its item.
      // Anchors whose parents are missing are skipped.
      if (const Handle<Transform> grand = anchor->Parent()->Parent()) SetShown(grand->Find("star"), true);
      SetShown(anchor->Parent(), false);
    }
    Play(_Animator, "FinishShowOutWithStar", 1);
    Play(_Animator, "FinishClosePlayerWithStar", 2);
  } else if (_State == PlayState::ShowChara) {
    ShowCard();
  }
  // The tap area closes after each use, so a double tap cannot run the same step twice; a later
  // step opens it again if it needs one.
  anyClick->SetActive(false);
  tips->SetActive(false);
}

void FinishPanel::ShowCard() {
  // With new stars, onAnyClick has already played the closing clips of layers 1 and 2. Playing the
  // plain ones here as well would start a second exit on the same layers.
  if (!Stage().NewStarAward()) {
    if (Result()) Play(_Animator, !Result()->Result || TimeOver() ? "FinishShowOutFail" : "finish_showout", 1);
    Play(_Animator, "FinishClosePlayer", 2);
  }
  const bool pool = Player().IsFunctionOpen(FunctionID::FunctionID_ExpPool);
  Play(_Animator, pool ? "FinishShowCard" : "FinishShowCardNoExpPool", 0);
  // The potion badges come in with the cards and not in OnShow, where the gold and VIP badges are
  // placed.
  if (!InArena()) ShowPotionEffectInfo();
}

// Starts the experience routine and the rewards together; the rewards do not wait for the
// experience to finish. The arena has no experience routine but still gets the rewards.
void FinishPanel::PlayCardLevelUp() {
  if (!InArena() && _CBAnimatorBase) _CBAnimatorBase->StartRoutine(ExpCard());
  characterExp->EnableCardEffect();
  Playrewards();
}

void FinishPanel::Playrewards() {
  accounts->GetGameObject()->SetActive(true);
  // Automatic exploration replaces the default ending of the flight: instead of showing the exits,
  // its end leads home. The empty callback in the other case selects the default.
  if (IsAutoExploration()) return accounts->OnCatDone(Bind(this, [this](bool) { onBackHome(); }));
  accounts->OnCatDone({});
}

engine::Routine FinishPanel::ExpCard() {
  // Only the section is touched: the routine runs on the animator's bridge, which the panel outlives.
  const Handle<FinishPanelLevelUp> section = characterExp;
  // Waits for the cards and the player, then for the overflow if the experience pool is open, and
  // last reports favour. The section is tested again on every frame because the panel may close
  // during a wait; each loop then ends instead of reading a destroyed object.
  section->CardLevelUp();
  while (section && !(section->IsCardExpDone() && section->IsPlayerExpDone())) co_await engine::NextFrame();
  if (section && Player().IsFunctionOpen(FunctionID::FunctionID_ExpPool)) {
    section->CardExpOverFlow();
    while (section && !section->IsOverFlowDone()) co_await engine::NextFrame();
  }
  if (!Result()) co_return;
  const auto& favors = Result()->Favors;
  // The notice opens only if at least one heroine gained a level, such as 3 to 4; favour gained
  // within a level is not announced.
  if (std::ranges::none_of(favors, [](const Game::HeroAddFavor& f) { return f.OldLevel < f.NewLevel; })) co_return;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (const auto notice = ui->OpenWindow(kFavorNotice, false).As<CBLuaPanel>()) {
    notice->ExcAction("Setup", {Any(*Result())});
  }
}

// Badges

void FinishPanel::PlaceBadge(Handle<Transform> badge, Handle<Transform> slot) {
  // A missing badge or slot is skipped. The badges start inactive, so placing one is also what
  // makes it visible.
  if (!badge || !slot) return;
  badge->SetParent(slot, false);
  badge->SetLocalPosition(Vector3(0));
  badge->GetGameObject()->SetActive(true);
}

void FinishPanel::ShowGoldAddTip() {
  if (!Player().HasStartGift) return;
  const auto text = ExtentionNorra::GetComponentFromPath<engine::Text>(startGiftGoldAdd, "txtGiftGoldAdd");
  if (Player().Platform() == PlatformEnum::ZR) {
    SetShown(startGiftGoldAdd->Find("zrIcon"), true);
    if (text) text->SetText(ToI18n("zr_start_gift"));
  } else if (Player().Platform() == PlatformEnum::Talvo) {
    SetShown(startGiftGoldAdd->Find("kvIcon"), true);
    if (text) text->SetText(ToI18n("talvo_start_gift"));
  }
  // leftCount is shared with ShowVipExpAddTip: with a start gift this badge takes leftBuff01 and
  // the VIP badge leftBuff02; without one the VIP badge moves up to leftBuff01.
  if (leftCount < std::ssize(leftBuffList)) PlaceBadge(startGiftGoldAdd, leftBuffList[leftCount]);
  ++leftCount;
}

void FinishPanel::ShowVipExpAddTip() {
  if (Player().Platform() != PlatformEnum::ZR) return;
  const auto text = ExtentionNorra::GetComponentFromPath<engine::Text>(expVipAdd, "txtExpVipAdd");
  // SVIP is tested first, so a player for whom both tests hold gets the SVIP icon and text.
  if (Player().IsZrSVIP()) {
    SetShown(expVipAdd->Find("zrSVipIcon"), true);
    if (text) text->SetText(ToI18n("zr_svip_hero_exp_add"));
  } else if (Player().IsZrVIP()) {
    SetShown(expVipAdd->Find("zrVipIcon"), true);
    if (text) text->SetText(ToI18n("zr_vip_hero_exp_add"));
  }
  if (leftCount < std::ssize(leftBuffList)) PlaceBadge(expVipAdd, leftBuffList[leftCount]);
  ++leftCount;
}

// Adds up the potions by effect type first, so several potions of one type share a badge. Potions
// without a config row do not count.
void FinishPanel::ShowPotionEffectInfo() {
  std::map<PotionConfig::PotionType, int> sums;
  for (const Game::PotionData& potion : Player().Potions) {
    if (const PotionConfig* row = PotionConfig::_()->GetData(potion.SeriesID))
      sums[row->effectType] += row->effectValue;
  }
  const std::array badges{
      std::tuple{PotionConfig::PotionType::Exp, "PotionExpAddTip", expPotionAdd, txtExpPotionAdd},
      std::tuple{PotionConfig::PotionType::Coin, "PotionCoinAddTip", goldPotionAdd, txtGoldPotionAdd},
      std::tuple{PotionConfig::PotionType::Favor, "FavorPotionAdd", favorPotionAdd, txtFavorPotionAdd}};
  for (const auto& [type, key, badge, text] : badges) {
    // Looking up a type that no potion has creates a zero entry, which gives no badge. With
    // experience and favour alone, these take rightBuff01 and rightBuff02, leaving no gap for the
    // coin.
    if (sums[type] <= 0) continue;
    // Integer division after summing: values of 1000 and 550 show as 15, and two of 50 as 1, where
    // dividing each first would give 0.
    text->SetText(Format(ToI18n(key), sums[type] / 100));
    PlaceBadge(badge, rightBuffList[rightCount % rightBuffList.size()]);
    ++rightCount;
  }
}

// The texts are filled after a win as well; it is the tips object that appears only without one.
// The row comes from the chapter's type, or from the arena's key when the stage is unknown. If
// neither finds a row, the texts stay as they were.
void FinishPanel::ShowFailTips() {
  if (!Won()) tips->SetActive(true);
  const StageConfig* stage = StageConfig::_()->GetData(Stage()._StageID);
  const FailTipsConfig* row = nullptr;
  if (!stage) {
    row = FailTipsConfig::_()->GetData(kArenaTipsKey);
  } else if (const ChapterConfig* chapter = ChapterConfig::_()->GetData(stage->chapterID)) {
    row = FailTipsConfig::_()->GetData(static_cast<int>(chapter->type));
  }
  if (row) {
    txtTipsTitle->SetText(ToI18n(row->Title));
    txtTipsContent->SetText(ToI18n(row->Content));
  }
  if (stage && stage->FirstEnergy != 0) {
    txtFailEnergyTips->GetGameObject()->SetActive(true);
    txtFailEnergyTips->SetText(Format(ToI18n("fail_energy_tips"), stage->FirstEnergy));
  }
}

// Exits

void FinishPanel::onBackHome() {
  // After a won arena battle the name of the window to open is left on MainCity, a static that
  // outlives this panel. It is written before FinishEnd, which ends the battle.
  if (InArena() && StageSucceeded()) {
    SoundManager::Instance()->StopMusic();
    MainCity::willOpenWindowName = "PVPPanel";
  }
  Stage().FinishEnd();
}

void FinishPanel::onGoAccident() {
  SoundManager::Instance()->StopMusic();
  MainCity::willOpenWindowName = "PlayTriggerPanel";
  // The hub's object may not exist at this point, so the flag is set only if it does; the way out
  // does not depend on it.
  if (const Handle<HonJinGod> god = HonJinGod::Instance()) god->GetCfg()->emergencyclick = true;
  Stage().FinishEnd();
}

void FinishPanel::onTryAgain() {
  StageManager::ClearData();
  const StageConfig* stage = StageLoading::Instance()->StageConfig;
  if (!stage) return;
  // Stamina equal to the cost is enough. With too little, the tip is shown and no request is sent,
  // so the player stays on this screen.
  if (Player().Stamina < stage->allEnergy()) return TipsToolPanel::Show(ToI18n("StaminaNotEnough"), -1);
  SoundManager::Instance()->PlayMusic(BGM::Battle02, 0, 0);
  // The callback captures nothing and reaches its objects through their singletons, so it does not
  // need this panel to be alive when it runs.
  StageStartProtocol::SendRPC([] {
    CBGameUIManager::Instance()->OpenWindow("StageLoadingPanel");
    StageLoading::Instance()->Enter(3);
  });
}

void FinishPanel::onSkipClick() {
  // Hidden first, and nothing in the panel shows it again, so the experience animation is skipped
  // at most once by tap.
  skipClick->SetActive(false);
  characterExp->Skip();
}

}  // namespace vorda
