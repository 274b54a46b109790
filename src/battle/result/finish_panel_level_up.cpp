/*
 * Fills the experience part of a battle's result and then plays it forward. FillLevelUpData or
 * FillPVPLevelUpData comes first: it draws the state recorded before the battle and builds
 * _CardinfoList, whose entry i belongs to record i of the before and end lists. CardLevelUp,
 * PlayerLevelUp and CardExpOverFlow then start routines that step bars and texts frame by frame
 * and raise done flags, read through IsCardExpDone, IsPlayerExpDone and IsOverFlowDone. Skip only
 * sets flags that the stepping loops test, so a running routine leaves its loop and finishes by
 * itself.
 */
#include "battle/result/finish_panel_level_up.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "battle/stage/team_prefs.h"
#include "core/events/world_event.h"
#include "core/math/numerics.h"
#include "core/objects/hierarchy.h"
#include "core/objects/search.h"
#include "core/text/format.h"
#include "core/visuals/looks.h"
#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/profile/player_level_config.h"
#include "design/stages/reward_task_config.h"
#include "design/stages/stage_config.h"
#include "engine/anim/animator.h"
#include "engine/object/time.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "platform/sound/sound_manager.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/dialogs/level_up_panels.h"
#include "ui/displays/cards/big_card_widgets.h"

namespace vorda {
namespace {

constexpr int kExpPoolItem = 14;
constexpr char kLevelUpEvent[] = "update_levelup_finish";

PlayerResources& Player() { return *PlayerResources::Instance(); }
StageManager& Stage() { return *StageManager::Instance(); }
const std::optional<Game::PvEBattleResult>& Result() { return Stage()._PVEResult; }

const CardUpgradeConfig* CardLevelRow(int level) { return CardUpgradeConfig::_()->GetData(level); }
const PlayerLevelConfig* PlayerLevelRow(int level) { return PlayerLevelConfig::_()->GetData(level); }

// The gain between two records of one card, which may lie on different levels, so both level and
// experience of each end go to the table.
int CalExp(const StageManager::Card4Result& enter, const StageManager::Card4Result& finish) {
  return CardUpgradeConfig::_()->CalExp(enter._Level, static_cast<int>(enter._Exp), finish._Level,
                                        static_cast<int>(finish._Exp));
}

/// A bar of a level that needs nothing is drawn full.
float Fraction(double value, int need) { return need > 0 ? static_cast<float>(value / need) : 1.0f; }

// A null root gives a null handle. The setters below ignore null handles, so a widget that was not
// found is just not drawn.
template <class T>
Handle<T> At(Handle<Transform> root, std::string_view path) {
  return root ? ExtentionNorra::GetComponentFromPath<T>(root, path) : nullptr;
}

void SetActive(Handle<Transform> transform, bool active) {
  if (transform) transform->GetGameObject()->SetActive(active);
}
void SetActive(Handle<Component> component, bool active) {
  if (component) component->GetGameObject()->SetActive(active);
}
void SetText(Handle<engine::Text> text, const std::string& value) {
  if (text) text->SetText(value);
}
void SetFill(Handle<engine::Image> image, float fill) {
  if (image) image->SetFillAmount(fill);
}

int MaxExpPool() { return Player()._LimitData.MaxExpPool; }
std::string PoolText(int amount) { return Format("{0}/{1}", amount, MaxExpPool()); }
std::string LevelText(int level) { return ToI18n("Level_name") + std::to_string(level); }

}  // namespace

// CardInfo

FinishPanelLevelUp::CardInfo::CardInfo(Handle<Transform> slot)
    : imgRarity(At<engine::Image>(slot, "imgRarity")),
      imgLevelUp(At<engine::Image>(slot, "imgLevelUp")),
      expBar(At<engine::Image>(slot, "Exp/Image/expBar")),
      ExpUp(slot->Find("Exp/ExpUp")),
      levelNow(At<engine::Text>(slot, "Exp/levelNow")),
      levelMax(At<engine::Text>(slot, "Exp/levelMax")),
      txtExpUp(At<engine::Text>(slot, "Exp/ExpUp/txtExpUp")),
      maxLevel(slot->Find("Exp/maxLevel")),
      txtExp(At<engine::Text>(slot, "txtExp")),
      txtFavor(At<engine::Text>(slot, "FavorRoot/txtFavor")),
      favorIcon(At<engine::Image>(slot, "FavorRoot/Image")) {
  // Hidden until RefreshFavor has a favor record for this hero.
  if (const Handle<Transform> favorRoot = slot->Find("FavorRoot")) {
    FavorRootObj = favorRoot->GetGameObject();
    FavorRootObj->SetActive(false);
  }
}

// Draws the card as it stood before the battle. The finish record serves only for the gain and for
// the test of the top level; ExpCard does the counting up later.
void FinishPanelLevelUp::CardInfo::SetCardInfoEnterData(const StageManager::Card4Result& enter,
                                                        const StageManager::Card4Result& finish, const Card& card) {
  HeroID = card.config ? card.config->HeroId : 0;
  SetText(levelNow, std::to_string(enter._Level));
  SetText(levelMax, " / " + std::to_string(Card::GetTopLevel(enter._Uuid, enter._Star)));
  InitData(enter);
  // A level that needs no experience has no meaningful "have/need" figure, so bar and text are
  // left as they were.
  if (const CardUpgradeConfig* row = CardLevelRow(enter._Level); row && row->NeedExp > 0) {
    ShowExp(static_cast<int>(enter._Exp), row);
  }
  SetText(txtExpUp, std::to_string(CalExp(enter, finish)));
  // Tested on the finish record, so a card that reaches its top level in this battle shows the
  // mark from the start: with a top of 50, a card going from 49 to 50 has no gain or experience
  // text while levelNow still counts up.
  if (finish._Level == Card::GetTopLevel(finish._Uuid, finish._Star)) {
    SetActive(maxLevel, true);
    SetActive(ExpUp, false);
    SetActive(txtExp, false);
  }
  // The big card needs imgRarity as its parent; the texts and the bar above do not depend on it.
  if (!imgRarity) return;
  cardObj = UtilGame::CreateBigCardFinish(imgRarity->GetRectTransform(), &card, nullptr, true, true, false);
  if (!cardObj) return;
  // The level beside the bar counts up to the card's new one, so the card's own label would run ahead of it.
  SetActive(cardObj->GetTransform()->Find("txtLv"), false);
}

// The division is done in double, so integer operands cannot cut the share to zero: 30 of 120
// fills the bar to 0.25.
void FinishPanelLevelUp::CardInfo::InitData(const StageManager::Card4Result& record) {
  if (const CardUpgradeConfig* row = CardLevelRow(record._Level); row && row->NeedExp > 0) {
    SetFill(expBar, static_cast<float>(static_cast<double>(record._Exp) / row->NeedExp));
  }
}

void FinishPanelLevelUp::CardInfo::ShowExp(int exp, const CardUpgradeConfig* row) {
  SetText(txtExp, Format("{0}/{1}", exp, row->NeedExp));
}

// Both the natural end and a skip of ExpCard come through here, which corrects whatever the
// stepping left short of the finish record.
void FinishPanelLevelUp::CardInfo::ShowFinal(const StageManager::Card4Result& finish,
                                             const CardUpgradeConfig* reached) {
  SetText(levelNow, std::to_string(finish._Level));
  // A skip may stop short of the final level: the final level's own row keeps bar and text with it.
  if (const CardUpgradeConfig* row = reached && _ExpSkip ? CardLevelRow(finish._Level) : reached) {
    SetText(txtExp, Format("{0}/{1}", finish._Exp, row->NeedExp));
    SetFill(expBar, Fraction(static_cast<double>(finish._Exp), row->NeedExp));
  }
  // Set even when no row was found, because IsCardExpDone waits for every card in the list.
  _ExpDone = true;
}

// The records are taken by value: the routine runs on over many frames, and references could
// dangle if the lists they came from changed.
engine::Routine FinishPanelLevelUp::CardInfo::ExpCard(StageManager::Card4Result enter,
                                                      StageManager::Card4Result finish) {
  // The step is fixed once from the current frame time so that the counting takes about half a
  // second whatever the gain. A gain of 600 at 1/60 s gives 20 a frame, hence 30 frames. The floor
  // of 1 keeps small gains moving, since the step is cut to a whole number when added.
  const float step = std::max(1.0f, 2.0f * static_cast<float>(CalExp(enter, finish)) * engine::Time::Delta());
  int level = enter._Level;
  int exp = static_cast<int>(enter._Exp);
  const CardUpgradeConfig* row = CardLevelRow(level);
  // Runs while the level is below the final one, or on the final level while another step stays
  // under the final experience. With a final value of 50 and a step of 20, exp goes 0, 20, 40 and
  // stops, and ShowFinal writes the 50. The lambda captures by reference, so it sees each new row,
  // level and exp.
  const auto stepping = [&] {
    return row && row->NeedExp > 0 && !_ExpSkip &&
           (level < finish._Level || (level == finish._Level && finish._Exp > exp + step));
  };
  while (stepping()) {
    SetFill(expBar, static_cast<float>(exp) / static_cast<float>(row->NeedExp));
    ShowExp(exp, row);
    exp += static_cast<int>(step);
    // Still inside the level: draw again on the next frame. Otherwise the code below handles the
    // level-up.
    if (exp < row->NeedExp) {
      co_await engine::NextFrame();
      continue;
    }
    ++level;
    SetText(levelNow, std::to_string(level));
    SetText(levelMax, " / " + std::to_string(Card::GetTopLevel(finish._Uuid, finish._Star)));
    row = CardLevelRow(level);
    // The part of the step beyond the need is dropped: at 95 of 100, a step of 20 starts the next
    // level at 0, not 15. The end value is unaffected, as it comes from the finish record.
    exp = 0;
    // For the pause below, the text shows the new level's need on both sides, such as 120/120, to
    // go with the full bar; the next pass of the loop draws it from 0.
    if (row) SetText(txtExp, Format("{0}/{1}", row->NeedExp, row->NeedExp));
    if (imgLevelUp) {
      imgLevelUp->GetGameObject()->SetActive(true);
      if (const auto animator = imgLevelUp->GetComponent<engine::Animator>()) animator->Play("HeroStarUptips");
    }
    SoundManager::Instance()->PlayUISFX(UI::ui_lvup);
    SetFill(expBar, 1);
    // Holds the full bar for a second. The skip flag is not tested during these waits, so a skip
    // given here takes effect once they are over.
    co_await engine::NextFrame();
    co_await engine::Seconds(1);
    co_await engine::NextFrame();
  }
  ShowFinal(finish, row);
}

// Without a favor record the whole block is hidden. With one, a hero in the honjin counts as
// gaining even if AddFavor is 0 and shows "+0", while a hero outside it with 0 gets a grey icon
// and the NotInHonjin text. A full favor shows MaxLevel instead of the number.
void FinishPanelLevelUp::CardInfo::RefreshFavor(bool inHonjin, bool isFull, const Game::HeroAddFavor* favor) {
  if (!FavorRootObj) return;
  FavorRootObj->SetActive(favor != nullptr);
  if (!favor) return;
  const bool gained = inHonjin || favor->AddFavor != 0;
  if (favorIcon) ExtentionNorra::SetUIGrey(favorIcon, !gained);
  if (!gained) return SetText(txtFavor, ToI18n("NotInHonjin"));
  SetText(txtFavor, isFull ? ToI18n("MaxLevel") : Format("+{0}", favor->AddFavor));
}

// Flies an effect from the card to the target in one second. If the effect, the card image or the
// target is missing, nothing moves, but the time still passes and the card still counts as done.
engine::Routine FinishPanelLevelUp::CardInfo::ExpPool(Handle<Transform> target) {
  const Handle<GameObject> effect = AssetBundleManager::Instance()->InstantiatePrefab(_EffectPath);
  if (effect && imgRarity) ExtentionNorra::SetUIParent(effect, imgRarity->GetTransform());
  float t = 0;
  while (!_OverFlowSkip && t < 1) {
    t += engine::Time::Delta();
    if (effect && imgRarity && target) {
      // Both ends are read anew each frame, so the path follows widgets that move meanwhile. From
      // x 100 to x 300, t at 0.25 gives 150; the effect keeps its own z.
      const Vector3 from = imgRarity->GetTransform()->Position();
      const Vector3 to = target->Position();
      // The last frame can carry t past 1, for example from 0.99 to 1.006, and the clamp stops the
      // effect at the target instead of beyond it.
      const float k = std::clamp(t, 0.0f, 1.0f);
      effect->GetTransform()->SetPosition(
          Vector3(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, effect->GetTransform()->Position().z));
    }
    co_await engine::NextFrame();
  }
  if (effect) effect->SetActive(false);
  // Reached after a skip as well, and IsOverFlowDone depends on it.
  _OverFlowDone = true;
}

// FinishPanelLevelUp

void FinishPanelLevelUp::OnCreate() {
  const Handle<Transform> root = GetTransform();
  // Slots 0 to 2 take the main cards and slots 3 to 5 the assistants, as split by kMainSlots.
  for (int i = 0; i < kSlots; ++i) arrCharactors[i] = root->Find(Format("cards/card{0}", i));
  imgExpPoolBar = At<engine::Image>(root, "cards/expPool/track/imgExpPoolBar");
  txtExpPool = At<engine::Text>(root, "cards/expPool/txtExpPool");
  txtExp = At<engine::Text>(root, "player/txtExp");
  txtLV = At<engine::Text>(root, "player/txtLV");
  imgExp = At<engine::Image>(root, "player/imgExp");
  imgExpPlayerBar = At<engine::Image>(root, "player/imgExp/imgExpPlayerBar");
  txtExpPlayerUp = At<engine::Text>(root, "player/txtExpPlayerUp");
  txtWantedExp = At<engine::Text>(root, "wantedExp/txtWantedExp");
  txtWantedLV = At<engine::Text>(root, "wantedExp/txtWantedLV");
  imgWantedExpPlayerBar = At<engine::Image>(root, "wantedExp/imgWantedExp/imgWantedExpPlayerBar");
  txtWantedExpPlayerUp = At<engine::Text>(root, "wantedExp/txtWantedExpPlayerUp");
  txtMainExeUp = At<engine::Text>(root, "cards/mainTitle/txtMainExeUp");
  txtSubExeUp = At<engine::Text>(root, "cards/subTitle/txtSubExeUp");
  subTitle = root->Find("cards/subTitle");
  _zrVipExpAddTrans = ExtentionNorra::FindTransform(GetGameObject(), "expVipAdd");
}

// The listener is set only while CheckPlayerLevelUpEvent is waiting. If the panel goes away in
// that time, the event must no longer call into it.
void FinishPanelLevelUp::OnDestroy() {
  if (levelUpListener) WorldEvent::UnRegisterEvent(kLevelUpEvent, levelUpListener);
}

// Works out the pool as it was before the surplus went in. The item count is taken to include the
// surplus already: with 500 held and surpluses of 30 and 20, the text starts at 450 and ExpPoolBar
// brings it back to 500.
void FinishPanelLevelUp::Init() {
  int surplus = 0;
  if (Result()) {
    // Held at the largest count: the end report names the surpluses, whose sum may pass it.
    for (const Game::CardAddExp& card : Result()->CardExps)
      surplus = Numerics::SaturatingAdd(surplus, std::max(0, card.OverExp));
  }
  // Since negative surpluses count as 0, the sum is never negative and can be negated without
  // overflow.
  _OwnExp = Numerics::SaturatingAdd(Player().GetItemCount(kExpPoolItem), -surplus);
  // The bar starts empty whatever the text says; the surplus's flight fills it to the pool's amount.
  SetFill(imgExpPoolBar, 0);
  SetText(txtExpPool, PoolText(_OwnExp));
  SetActive(GetTransform()->Find("wantedExp"), Stage().IsWantedBattle);
}

// Pairs the cards with the records by counting only those shown, so a skipped card uses up neither
// slot nor record: with a list of A, null, B, card B gets slot 1 and record 1. Without gain, the
// before records serve as both ends and each card shows a gain of 0.
int FinishPanelLevelUp::FillMainCards(bool withGain) {
  const std::shared_ptr<TeamPrefs> team = TeamPrefs::_()->curTeam();
  const auto& before = Stage()._ExpCardBefore;
  const auto& end = withGain ? Stage()._ExpCardEnd : before;
  int shown = 0;
  // The conditional yields a vector that lives as long as the loop, so having no team just means
  // no passes.
  for (const std::shared_ptr<Card>& card : team ? team->heroList : std::vector<std::shared_ptr<Card>>{}) {
    if (!card || card->instanceID == -1) continue;
    if (shown >= kMainSlots || shown >= std::ssize(before) || shown >= std::ssize(end)) break;
    SetActive(arrCharactors[shown], true);
    auto info = std::make_unique<CardInfo>(arrCharactors[shown]);
    info->SetCardInfoEnterData(before[shown], end[shown], *card);
    // Held by pointer so that a growing list moves only the pointers; routines started on a
    // CardInfo keep using its address.
    _CardinfoList.push_back(std::move(info));
    ++shown;
  }
  return shown;
}

void FinishPanelLevelUp::FillAssistCards(int mainShown) {
  const StageConfig* stage = StageConfig::_()->GetData(Stage()._StageID);
  // A stage without support loses the assistants' heading, and its assistant slots are not
  // touched.
  if (!stage || !stage->support) return SetActive(subTitle, false);
  const std::shared_ptr<TeamPrefs> team = TeamPrefs::_()->curTeam();
  if (!team) return;
  const auto& before = Stage()._ExpCardBefore;
  const auto& end = Stage()._ExpCardEnd;
  // The lock is asked for only when the function is listed in openFuncDic; an unlisted one counts
  // as not locked.
  const bool assistLocked = Player().openFuncDic.contains(FunctionID::FunctionID_SiHunAssist) &&
                            Player().IsFunctionLocked(FunctionID::FunctionID_SiHunAssist, false);
  int shown = 0;
  // The key k of assistHeroList is also the place in the assistant slots. A key without a card
  // still shows its slot, but without experience widgets.
  for (int k = 0; k < std::ssize(team->assistHeroList) && k < kSlots - kMainSlots; ++k) {
    const Handle<Transform> slot = arrCharactors[kMainSlots + k];
    if (!slot) continue;
    SetActive(slot, true);
    const auto entry = team->assistHeroList.find(k);
    // Assistant records follow straight after those of the main cards, and empty places have none.
    // With two main cards shown, place 0 empty and place 1 filled, the assistant at place 1 takes
    // record 2. This keeps the list index equal to the record index, which CardLevelUp and
    // LargestGain rely on.
    const size_t record = mainShown + shown;
    if (entry != team->assistHeroList.end() && entry->second && record < before.size() && record < end.size()) {
      auto info = std::make_unique<CardInfo>(slot);
      info->SetCardInfoEnterData(before[record], end[record], *entry->second);
      _CardinfoList.push_back(std::move(info));
      ++shown;
    } else {
      SetActive(slot->Find("txtExp"), false);
      SetActive(slot->Find("Exp"), false);
    }
    if (assistLocked) {
      SetActive(slot->Find("Unlock"), true);
    } else if (k < kMainSlots - Player().MaxAssist()) {
      // Counts from the last slot backwards: with MaxAssist at 1, k of 0 and 1 mark slots 5 and 4
      // and leave slot 3 free.
      SetActive(arrCharactors[kSlots - 1 - k]->Find("Unlock"), true);
    }
  }
}

// Looks at records from `from` up to but not including `to`, cut to the shorter of both lists. An
// empty range gives 0, and gains of 120 and 80 give 120.
int FinishPanelLevelUp::LargestGain(size_t from, size_t to) const {
  const auto& before = Stage()._ExpCardBefore;
  const auto& end = Stage()._ExpCardEnd;
  int largest = 0;
  for (size_t i = from; i < to && i < before.size() && i < end.size(); ++i) {
    largest = std::max(largest, CalExp(before[i], end[i]));
  }
  return largest;
}

// The cards must be filled before InitCardData and the two headings, because these read
// _CardinfoList and the number of main cards shown.
void FinishPanelLevelUp::FillLevelUpData() {
  Init();
  const int mainShown = FillMainCards(true);
  FillAssistCards(mainShown);
  InitPlayerData();
  InitCardData();
  // The heading follows the main cards shown: non-player cards have no record.
  SetText(txtMainExeUp, ToI18n("TipContent_Exp_Add") + std::to_string(LargestGain(0, mainShown)));
  // The assistants' entries begin where the main cards end, so this range is empty and the heading
  // reads 0 when no assistant was filled.
  SetText(txtSubExeUp, ToI18n("TipContent_Exp_Add") + std::to_string(LargestGain(mainShown, _CardinfoList.size())));
  if (Stage().IsWantedBattle) InitWantedPlayerData();
}

// Shows the cards with no gain and without assistants, so the heading's gain is a plain 0.
void FinishPanelLevelUp::FillPVPLevelUpData() {
  Init();
  FillMainCards(false);
  InitPlayerData();
  InitCardData();
  SetText(txtMainExeUp, ToI18n("TipContent_Exp_Add") + "0");
  SetActive(subTitle, false);
}

void FinishPanelLevelUp::InitCardData() { InitHeroFavorData(); }

void FinishPanelLevelUp::InitHeroFavorData() {
  for (const auto& info : _CardinfoList) {
    if (!Result() || Result()->Favors.empty()) {
      info->RefreshFavor(false, false, nullptr);
      continue;
    }
    const auto& favors = Result()->Favors;
    // Favor records are matched by hero, not by position. The pointer passed on refers into the
    // result's list and is used only during the call.
    const auto favor = std::ranges::find(favors, info->HeroID, &Game::HeroAddFavor::HeroID);
    const std::shared_ptr<Hero> hero = Player().GetHero(info->HeroID);
    info->RefreshFavor(hero && hero->OpenHonjin, hero && hero->isFavorFull(),
                       favor == favors.end() ? nullptr : &*favor);
  }
}

void FinishPanelLevelUp::ShowPlayerExp(int exp, int expMax) {
  // The test is on the level at entry, so a player who entered below the maximum keeps the figures
  // through the whole run. Hiding imgExp also hides the bar, which is its child.
  if (Stage()._LevelEnter == GlobalDesignConfig::PlayerMaxLevel) {
    SetActive(imgExp, false);
    return SetText(txtExp, ToI18n("ReachMaxLevel"));
  }
  SetText(txtExp, Format("{0} / {1}", exp, expMax));
}

void FinishPanelLevelUp::InitPlayerData() {
  SetText(txtLV, LevelText(Stage()._LevelEnter));
  if (const PlayerLevelConfig* row = PlayerLevelRow(Stage()._LevelEnter)) {
    SetFill(imgExpPlayerBar, Fraction(Stage()._ExpEnter, row->ExpMax));
    ShowPlayerExp(Stage()._ExpEnter, row->ExpMax);
  }
  // Ordinary and first-time experience are shown as one sum, the same that ExpPlayer uses for its
  // speed.
  if (Result()) SetText(txtExpPlayerUp, "+" + std::to_string(Result()->PlayerExp + Result()->FirstPlayerExp));
}

// The bar of a wanted level fills that level's first row.
const RewardTaskConfig* FinishPanelLevelUp::WantedRow(int level) { return RewardTaskConfig::_()->GetData({level, 1}); }

// The text drops fractions while the bar keeps them: 49.9 of 100 reads "49 / 100".
void FinishPanelLevelUp::ShowWantedExp(const RewardTaskConfig* row, double exp) {
  if (!row) return;
  SetFill(imgWantedExpPlayerBar, Fraction(exp, row->Exp));
  SetText(txtWantedExp, Format("{0} / {1}", static_cast<int>(exp), row->Exp));
}

// The stage holds the wanted state from before the battle, while WantedExpPlayer takes its goal
// from the player's present state.
void FinishPanelLevelUp::InitWantedPlayerData() {
  const Game::MufuStateData& before = Stage().mufuStateData;
  ShowWantedExp(WantedRow(before.MufuLevel), before.MufuExp);
  SetText(txtWantedLV, std::to_string(before.MufuLevel));
  const RewardTaskDetailConfig* task =
      Stage().mufuData ? RewardTaskDetailConfig::_()->GetData(Stage().mufuData->MufuID) : nullptr;
  SetText(txtWantedExpPlayerUp, "+" + std::to_string(task ? task->RewardExp : 0));
}

void FinishPanelLevelUp::CardLevelUp() {
  // Card i goes with record i of both lists, so the shortest of the three sets the limit.
  const size_t count = std::min({Stage()._ExpCardBefore.size(), Stage()._ExpCardEnd.size(), _CardinfoList.size()});
  for (size_t i = 0; i < count; ++i) {
    StartRoutine(_CardinfoList[i]->ExpCard(Stage()._ExpCardBefore[i], Stage()._ExpCardEnd[i]));
  }
}

// True at once when no card is shown. With cards, it stays false until each one's ExpCard has
// ended, so CardLevelUp has to run first.
bool FinishPanelLevelUp::IsCardExpDone() const {
  return std::ranges::all_of(_CardinfoList, [](const auto& info) { return info->_ExpDone; });
}

bool FinishPanelLevelUp::IsOverFlowDone() const {
  return std::ranges::all_of(_CardinfoList, [](const auto& info) { return info->_OverFlowDone; });
}

void FinishPanelLevelUp::PlayerLevelUp() {
  // Cleared before the start so that a poll cannot see the result of an earlier run.
  _isPlayerExpDone = false;
  StartRoutine(ExpPlayer());
}

// Steps from the level and experience at entry towards the player's present ones, which already
// include the battle's gain.
engine::Routine FinishPanelLevelUp::ExpPlayer() {
  const int current = Player().PlayerLevel();
  const int expCur = Player().ExpCur();
  int level = Stage()._LevelEnter;
  const PlayerLevelConfig* row = PlayerLevelRow(level);
  double exp = Stage()._ExpEnter;
  const int gain = Result() ? Result()->PlayerExp + Result()->FirstPlayerExp : 0;
  // As for the cards, about half a second in total, but exp is a double here and keeps the
  // fractions of the step.
  const float step = std::max(1.0f, 2.0f * static_cast<float>(gain) * engine::Time::Delta());
  while (row && row->ExpMax > 0 && !_PlayerExpSkip && (level < current || (level == current && exp + step < expCur))) {
    exp += step;
    if (exp >= row->ExpMax) {
      ++level;
      SetText(txtLV, LevelText(level));
      row = PlayerLevelRow(level);
      exp = 0;
      // Past the last row there is nothing to draw by, so the bar keeps its last state.
      if (!row) break;
    }
    SetFill(imgExpPlayerBar, Fraction(exp, row->ExpMax));
    ShowPlayerExp(static_cast<int>(exp), row->ExpMax);
    co_await engine::NextFrame();
  }
  // A skip that stopped short shows the final level with its own row. A level without a row changes nothing.
  if (row && _PlayerExpSkip && level != current) {
    SetText(txtLV, LevelText(current));
    row = PlayerLevelRow(current);
  }
  if (row) {
    SetFill(imgExpPlayerBar, Fraction(expCur, row->ExpMax));
    ShowPlayerExp(expCur, row->ExpMax);
  }
  // Leaves the final state visible before a level-up panel may open. WantedExpPlayer itself ends
  // with the same event check, so only one branch calls it here.
  co_await engine::Seconds(1);
  if (Stage().IsWantedBattle) {
    co_await WantedExpPlayer();
  } else {
    co_await CheckPlayerLevelUpEvent();
  }
  // Set last, so the player's part counts as done only after any level-up panel has been waited
  // for.
  _isPlayerExpDone = true;
}

engine::Routine FinishPanelLevelUp::WantedExpPlayer() {
  const Game::MufuStateData& before = Stage().mufuStateData;
  const Game::MufuStateData& now = Player().mufuStateData;
  int level = before.MufuLevel;
  const RewardTaskConfig* row = WantedRow(level);
  double exp = before.MufuExp;
  const int target = now.MufuExp;
  while (row && row->Exp > 0 && !_PlayerExpSkip && (level < now.MufuLevel || exp < target)) {
    // The speed does not depend on the gain: with expSpeed at 50 it is 25 points a second, so 50
    // points take two seconds.
    exp += engine::Time::Delta() * expSpeed * 0.5f;
    if (exp >= row->Exp) {
      ++level;
      SetText(txtWantedLV, LevelText(level));
      row = WantedRow(level);
      exp = 0;
    }
    ShowWantedExp(row, exp);
    co_await engine::NextFrame();
  }
  // A skip that stopped short shows the final level with its own row and experience; otherwise the bar stays at the
  // value it reached, and a level without a row changes nothing.
  if (row && _PlayerExpSkip && level != now.MufuLevel) {
    SetText(txtWantedLV, LevelText(now.MufuLevel));
    ShowWantedExp(WantedRow(now.MufuLevel), target);
  } else {
    ShowWantedExp(row, exp);
  }
  co_await CheckPlayerLevelUpEvent();
  co_await engine::Seconds(1);
}

engine::Routine FinishPanelLevelUp::CheckPlayerLevelUpEvent() {
  levelUpListener = Bind(this, &FinishPanelLevelUp::PlayerLevelUpFinished);
  // Registered before the panel is opened, so a finish event sent while it opens is not missed.
  WorldEvent::RegisterEvent(kLevelUpEvent, levelUpListener);
  if (Stage().IsTokoyoBattle()) {
    co_await engine::NextFrame();
  } else {
    // Must be set before TryShowLimited: if the finish event came during that call, setting the
    // flag afterwards would undo it and the loop would wait without end. When no panel is shown,
    // the flag is not waited on.
    waitPlayerLevelUp = true;
    if (PlayerLevelUpPanel::TryShowLimited()) {
      while (waitPlayerLevelUp) co_await engine::NextFrame();
    }
  }
  WorldEvent::UnRegisterEvent(kLevelUpEvent, levelUpListener);
  // Cleared so that OnDestroy does not unregister it a second time.
  levelUpListener = nullptr;
}

void FinishPanelLevelUp::PlayerLevelUpFinished(const CBEvent&) { waitPlayerLevelUp = false; }

// Starts one flight for each card with a surplus and, beside them, a single count-up of the pool
// for their sum.
void FinishPanelLevelUp::CardExpOverFlow() {
  int total = 0;
  if (Result()) {
    // Record i is card i's; records past the cards are left alone.
    const std::vector<Game::CardAddExp>& records = Result()->CardExps;
    // A card past the records has no surplus: left undone, it would hold the result up for ever.
    for (size_t i = records.size(); i < _CardinfoList.size(); ++i) _CardinfoList[i]->_OverFlowDone = true;
    for (size_t i = 0; i < records.size() && i < _CardinfoList.size(); ++i) {
      CardInfo& info = *_CardinfoList[i];
      if (records[i].OverExp < 1) {
        // Nothing to fly, so the card must not hold up IsOverFlowDone. A card already marked done
        // is neither flown nor added to the total.
        info._OverFlowDone = true;
      } else if (!info._OverFlowDone) {
        StartRoutine(info.ExpPool(imgExpPoolBar ? imgExpPoolBar->GetTransform() : nullptr));
        total = Numerics::SaturatingAdd(total, records[i].OverExp);
      }
    }
  }
  if (total > 0) {
    StartRoutine(ExpPoolBar(total));
    return;
  }
  // Reached when no flight was started, which includes having no result at all.
  for (const auto& info : _CardinfoList) info->_OverFlowDone = true;
}

// Climbs from the amount before the surplus to the full one in about a second, as long as a flight
// lasts. No done flag depends on it; IsOverFlowDone follows only the cards' flights.
engine::Routine FinishPanelLevelUp::ExpPoolBar(int points) {
  double shown = _OwnExp;
  // Kept in double because a step may be below 1: 50 points at 1/60 s is 0.83 a frame, which a
  // whole number would cut to 0.
  const double step = points * static_cast<double>(engine::Time::Delta());
  const int maxPool = MaxExpPool();
  const int end = Numerics::SaturatingAdd(_OwnExp, points);
  while (shown + step < end && !_ExpPoolSkip) {
    shown += step;
    SetFill(imgExpPoolBar, Fraction(shown, maxPool));
    SetText(txtExpPool, PoolText(static_cast<int>(shown)));
    co_await engine::NextFrame();
  }
  // Writes the exact end, as the loop stops one step short or earlier on a skip.
  SetFill(imgExpPoolBar, Fraction(end, maxPool));
  SetText(txtExpPool, PoolText(end));
  co_await engine::NextFrame();
}

void FinishPanelLevelUp::EnableCardEffect() {
  for (const auto& info : _CardinfoList) {
    // A card without imgRarity has no big card and is passed over.
    if (info->CardObj()) SetActive(info->CardObj()->GetTransform()->Find("effect"), true);
  }
}

// The flags are not cleared again here, so a routine started after a skip goes straight to its
// end. Fixed waits and the wait for the level-up panel do not look at them.
void FinishPanelLevelUp::Skip() {
  for (const auto& info : _CardinfoList) {
    info->_ExpSkip = true;
    info->_OverFlowSkip = true;
  }
  _ExpPoolSkip = true;
  _PlayerExpSkip = true;
}

}  // namespace vorda
