/*
 * Shows one heroine's relations and claims their level rewards one at a time. `Fresh` stores her
 * id and passes her relations on, each landing on the set of controls that `SetsFor` gives its
 * place; the same place later leads `Claim` from a tapped head back to its relation. A claim
 * leaves its request in `_Req` and the glow in `_SelectEffect`, and the answer either starts
 * `HeroRelationCallback` or unlocks the panel with a tip. `isPlaying` is held from the request to
 * the end of either path.
 */
#include "features/collection/relations/hero_relation_panel.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "core/text/format.h"
#include "core/time/coroutine_mgr.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/hero_relation_config.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "design/items/reward_config.h"
#include "engine/anim/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/ports.h"
#include "net/records/hero_records.h"
#include "net/requests/hero_protocols.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using RewardType = HeroRelationRewardConfig::HeroRelationRewardType;

constexpr int kLayout = 2333;
constexpr char kDefaultHead[] = "uimain/Img/Head/default_head";
constexpr char kHoldEffect[] = "effect/prefabe/uieffect_herorelation_hold01";
// Copies are found again by name: `FreshAward` and the details button search for "awardTemp" plus
// this suffix, and `HeroRelationCallback` spells it out in its path, so a change here means a
// change there.
constexpr char kClone[] = "(Clone)";
// The ladder template has children "reward1" to "reward6" for the entries to hang under; a
// relation with eight rows shows its first six.
constexpr int kLadderSlots = 6;
/// The sets of controls that 1 to 4 relations use, from 0.
constexpr std::array<std::array<int, 4>, 4> kSetsByCount{{{2}, {0, 2}, {0, 2, 3}, {0, 1, 2, 3}}};
/// The two parts of a click effect that are drawn over the head, and their order above it.
constexpr std::array<std::pair<const char*, int>, 2> kClickEffectLayers{{{"burst", 1}, {"sparks", 11}}};
constexpr float kStepSeconds = 1;

ModePorts& Modes() { return engine::Global<ModePorts>(); }

Game::HeroData* RoadOf(int heroID) { return engine::Global<PlayerPorts>().growthRoadOf(heroID); }

// The code here takes the row at index i to be level i + 1, and the first row's heroine to stand
// for the whole relation.
std::vector<HeroRelationRewardConfig*> RowsOf(int relation) {
  return HeroRelationRewardConfig::_()->GetRelationAllLevel(relation);
}

Handle<GameObject> Child(Handle<GameObject> parent, std::string_view path) { return parent->FindChild(path); }

void SetText(Handle<GameObject> parent, std::string_view path, const std::string& text) {
  Child(parent, path)->GetComponent<engine::Text>()->SetText(text);
}

void ShowImage(Handle<GameObject> parent, std::string_view path, std::string_view sprite) {
  UtilGame::ShowImage(Child(parent, path)->GetComponent<engine::Image>(), sprite);
}

/// A copy of a template under `parent`, named as a copy is, at the parent's origin.
Handle<GameObject> CopyOf(Handle<GameObject> original, Handle<Transform> parent) {
  const Handle<GameObject> copy = engine::Instantiate(original, parent, false);
  copy->SetName(original->Name() + kClone);
  copy->GetTransform()->SetLocalScale(Vector3(1));
  copy->GetTransform()->SetLocalPosition(Vector3(0));
  copy->SetActive(true);
  return copy;
}

// Null for an unknown reward or an empty list. The pointer belongs to the reward row, so use it at
// once and do not keep it.
const Item* FirstItemOf(int rewardID) {
  const RewardConfig* reward = RewardConfig::_()->GetData(rewardID);
  return reward && !reward->itemList.empty() ? reward->itemList.front().get() : nullptr;
}

std::string HeadOfDefaultCard(const HeroConfig& hero) {
  const CardSeriesDesign* series = hero.DefaultCard() ? hero.DefaultCard()->defaultSeriesConfig() : nullptr;
  return series ? series->IconHead : kDefaultHead;
}

}  // namespace

int HeroRelationPanel::GetLayout() const { return kLayout; }

void HeroRelationPanel::OnReady() {
  btnDetail->AddClickEvent(Bind(this, [this] { FavorTips->Source()->SetActive(true); }));
  FavorTips->AddClickEvent(Bind(this, [this] { FavorTips->Source()->SetActive(false); }));
  btnBack->AddClickEvent(Bind(this, &HeroRelationPanel::Close));
  // The order is fixed: `kSetsByCount` holds indexes into this array, and a head's click handler
  // keeps one too. Until it is filled, the sets hold empty handles.
  sets = {Set{Follow1, line1, award1, chara1}, Set{Follow2, line2, award2, chara2}, Set{Follow3, line3, award3, chara3},
          Set{Follow4, line4, award4, chara4}};
  _anim = btnFavor;
}

// The order matters beyond display: a relation's place here picks its set and its click effect.
// Empty when the heroine has no relation row.
std::vector<int> HeroRelationPanel::Relations() const {
  const HeroRelationConfig* row = HeroRelationConfig::_()->GetData(_HeroId);
  return row ? row->Relations : std::vector<int>{};
}

// Place n of the result belongs to relation n. With two relations the table row is {0, 2}, so the
// first goes to `Follow1` and the second to `Follow3`; the zeros that pad the row are not reached.
std::vector<HeroRelationPanel::Set> HeroRelationPanel::SetsFor(int count) const {
  std::vector<Set> used;
  if (count < 1) return used;
  for (int place = 0; place < std::min<int>(count, sets.size()); ++place)
    used.push_back(sets[kSetsByCount[count - 1][place]]);
  return used;
}

void HeroRelationPanel::Fresh(int heroId) {
  // Stored first, since `Relations`, `FreshRelation` and `FreshAward` read the heroine from here
  // and not from a parameter.
  _HeroId = heroId;
  Modes().recordRelationsSeen(heroId);
  if (const HeroConfig* hero = HeroConfig::_()->GetData(heroId)) txtHeroName->SetText(hero->HeroName);
  if (const Game::HeroData* data = RoadOf(heroId)) {
    txtFavorLv->SetText(std::to_string(data->FavorLevel));
    txtFavorMax->SetText(std::to_string(data->FavorLevelMax));
  }
  if (HeroRelationConfig::_()->GetData(heroId)) FillRelationData(Relations());
}

void HeroRelationPanel::FillRelationData(const std::vector<int>& relations) {
  const HeroConfig* hero = HeroConfig::_()->GetData(_HeroId);
  if (hero && hero->seriesConfig) UtilGame::ShowImage(Center, hero->seriesConfig->IconHead);
  const std::vector<Set> used = SetsFor(static_cast<int>(relations.size()));
  // A place that no relation takes keeps the template's empty head and line, and no card.
  for (int place = 0; place < std::ssize(used); ++place) FreshRelation(relations[place], used[place]);
}

// Fills one card and may stop early: without reward rows the card is shown but not filled, and
// without a config for the related heroine it is hidden. The ladder comes last, once the number of
// claimed levels is known.
void HeroRelationPanel::FreshRelation(int relation, const Set& set) {
  set.chara->SetActive(true);
  const std::vector<HeroRelationRewardConfig*> rows = RowsOf(relation);
  if (rows.empty()) return;
  const HeroConfig* related = HeroConfig::_()->GetData(rows[0]->HeroID);
  if (!related) return set.chara->SetActive(false);
  // A heroine not yet met shows none of her details; once met, all of them again, as the card may have hidden them for
  // a heroine shown before.
  const bool met = Modes().hasMetHeroine(related->HeroID);
  for (const char* part : {"Image", "txtFavorLevel", "btnFanDetail", "imgNameBg", "txtRelationShip"})
    Child(set.chara, part)->SetActive(met);
  if (!met) {
    UtilGame::ShowImage(set.head, kDefaultHead);
    return;
  }
  SetText(set.chara, "imgNameBg/txtFansName", related->HeroName);
  UtilGame::ShowImage(set.head, HeadOfDefaultCard(*related));
  SetText(set.chara, "txtRelationShip", ExtentionNorra::ToI18n(Format("HeroRelationDec_{0}", relation)));
  const Handle<GameObject> head = set.head->GetGameObject();
  // The head gets its button once, and the handler may still serve after a `Fresh` for another
  // heroine. So it keeps the index of the controls, and `Claim` works out the relation at the time
  // of the tap.
  if (!head->GetComponent<engine::Button>()) {
    const int setIndex = static_cast<int>(std::ranges::find(sets, set.head, &Set::head) - sets.begin());
    head->AddComponent<engine::Button>()->onClick.Add(Bind(this, [this, setIndex] { Claim(setIndex); }));
  }
  // A count of levels, so `rows[claimed]` is the next one: with 2 of 6 claimed it is `rows[2]`,
  // level 3. At 6 of 6 there is no such row, which is why the size is compared before the row is
  // read.
  const int claimed = Modes().claimedRelationLevel(_HeroId, relation);
  const Game::HeroData* data = RoadOf(related->HeroID);
  // One glow to a head: a second `Fresh` adds none, so that the glow that a claim takes away is the only one.
  if (claimed < std::ssize(rows) && data && data->FavorLevel >= rows[claimed]->NeedFavorLevel &&
      !head->FindChild("show")) {
    if (const Handle<GameObject> glow =
            AssetBundleManager::Instance()->InstantiatePrefab(kHoldEffect, head->GetTransform())) {
      glow->SetName("show");
      glow->GetTransform()->SetLocalScale(Vector3(1));
      CBGameUIManager::Instance()->ResetEffectLayer(glow, -100, true);
      glow->SetActive(true);
    }
  }
  // Here the same number is used as a level: the picture is that of the last level claimed. When
  // no row has that level, the line keeps its picture.
  if (const HeroRelationRewardConfig* row = HeroRelationRewardConfig::_()->GetData({relation, claimed})) {
    UtilGame::ShowImage(set.line, row->UiLineImg);
    set.line->SetNativeSize();
  }
  // Copied out of `set`, which refers to an element of a vector local to `FillRelationData`; the
  // click comes after that vector is gone.
  const Handle<Transform> award = set.award;
  const Handle<Transform> tips = fansTips;
  const Handle<GameObject> detail = Child(set.chara, "btnFanDetail");
  // Moves the ladder itself, not a copy, from the award to the shared tips area. While it is there
  // the search under `award` finds nothing, and a further click has no effect.
  detail->GetComponent<engine::Button>()->onClick.Add(Bind(this, [award, tips] {
    const Handle<Transform> ladder = award->Find(std::string("awardTemp") + kClone);
    if (!ladder) return;
    ladder->SetParent(tips, false);
    ladder->SetLocalPosition(Vector3(0));
  }));
  if (data) SetText(set.chara, "txtFavorLevel", std::to_string(data->FavorLevel));
  ShowNextReward(set.chara, related->HeroID);
  FreshAward(rows, claimed, set.award, set.chara);
}

void HeroRelationPanel::ShowNextReward(Handle<GameObject> chara, int relatedHeroID) {
  const auto& next = FanRelationAddDic();
  const auto found = next.find(relatedHeroID);
  // A number below 1 covers two cases: 0 for a heroine missing from the map, -1 when no reward is
  // left for her.
  const int rewardID = found == next.end() ? 0 : found->second;
  const Handle<GameObject> icon = Child(chara, "Image/nextAwardImg");
  const Handle<GameObject> count = Child(chara, "Image/nextAwardTxtCount");
  if (rewardID < 1) {
    SetText(chara, "Image/txtAwardTitle", ExtentionNorra::ToI18n("_txt_HeroRelationPanel_FavorLevelIsFull"));
    for (const Handle<GameObject> part : {icon, count, Child(chara, "Image/txtAwardTitle")}) part->SetActive(false);
    return;
  }
  SetText(chara, "Image/txtAwardTitle", ExtentionNorra::ToI18n("_txt_HeroRelationPanel_txtAwardTitle_0"));
  // A card that showed another heroine's fully claimed bond has its title hidden: shown again, or her next reward
  // would stand there without its title.
  Child(chara, "Image/txtAwardTitle")->SetActive(true);
  if (!RewardConfig::_()->GetData(rewardID)) {
    // No reward row, nothing to show: left as they were, the icon and count of the level just claimed would stand
    // there as her next reward.
    for (const Handle<GameObject> part : {icon, count}) part->SetActive(false);
    return;
  }
  icon->SetActive(true);
  const Item* item = FirstItemOf(rewardID);
  if (!item) return;
  UtilGame::ShowImage(icon->GetComponent<engine::Image>(), item->Config ? item->Config->SmallIcon() : "");
  count->SetActive(true);
  count->GetComponent<engine::Text>()->SetText("x" + std::to_string(item->Count));
}

// Builds the ladder anew: one copy of the ladder template, then one entry per row under its
// numbered child. Entries below `claimed` get the taken marks, so with 2 claimed "reward1" and
// "reward2" are marked and "reward3" is next.
void HeroRelationPanel::FreshAward(const std::vector<HeroRelationRewardConfig*>& rows, int claimed,
                                   Handle<Transform> parent, Handle<GameObject> chara) {
  // The ladder of an earlier `Fresh` goes, or the details button would find it and not the new one.
  if (const Handle<Transform> old = parent->Find(std::string("awardTemp") + kClone))
    engine::Destroy(old->GetGameObject());
  const Handle<GameObject> ladder = CopyOf(awardTemp, parent);
  for (int index = 0; index < std::min<int>(rows.size(), kLadderSlots); ++index) {
    const HeroRelationRewardConfig& row = *rows[index];
    const Handle<GameObject> entry =
        CopyOf(awardItemTemp, Child(ladder, Format("reward{0}", index + 1))->GetTransform());
    SetText(entry, "txtAwardTitle",
            index == 0 ? ExtentionNorra::ToI18n("HeroRelationAwardTitle_0")
                       : Format(ExtentionNorra::ToI18n("HeroRelationAwardTitle"),
                                ExtentionNorra::ToI18n(Format("FavorStage{0}", row.Level))));
    Child(entry, "imgAwardItem/imgGet")->SetActive(index < claimed);
    Child(entry, "imgGetTxt")->SetActive(index < claimed);
    // The meaning depends on the reward type: the id of a reward row for `Item`, the number put
    // into the tips text for `FavorLevelMax`.
    const int param = row.RewardParam.empty() ? 0 : row.RewardParam[0];
    if (row.RewardType == RewardType::Item) {
      Child(entry, "imgAwardItem")->SetActive(true);
      Child(entry, "imgAwardTips")->SetActive(false);
      if (const Item* item = FirstItemOf(param)) {
        ShowImage(entry, "imgAwardItem/AwardItemImg", item->Config ? item->Config->SmallIcon() : "");
        SetText(entry, "imgAwardItem/txtAwardItemCount", "x" + std::to_string(item->Count));
      }
    } else if (row.RewardType == RewardType::FavorLevelMax) {
      Child(entry, "imgAwardTips")->SetActive(true);
      Child(entry, "imgAwardItem")->SetActive(false);
      if (const HeroConfig* hero = HeroConfig::_()->GetData(_HeroId)) {
        ShowImage(entry, "imgAwardTips/mask/headIcon", HeadOfDefaultCard(*hero));
        SetText(entry, "imgAwardTips/txtAwardTips",
                Format(ExtentionNorra::ToI18n("_txt_HeroRelationPanel_txtAwardTitle_0"), param));
      }
    }
  }
  // The ladder must return to the award it came from, because the details button and `ActiveAward`
  // look for it there.
  const Handle<Transform> home = parent;
  Child(ladder, "btnBack")->GetComponent<engine::Button>()->onClick.Add(Bind(this, [ladder, home] {
    if (!ladder) return;
    ladder->GetTransform()->SetParent(home, false);
    ladder->GetTransform()->SetLocalPosition(Vector3(0));
  }));
  if (const HeroConfig* related = rows.empty() ? nullptr : HeroConfig::_()->GetData(rows[0]->HeroID))
    SetText(ladder, "txtFansName", related->HeroName);
}

void HeroRelationPanel::ActiveAward(Handle<Transform> award, const std::string& path) {
  const Handle<Transform> entry = award ? award->Find(path) : nullptr;
  if (!entry) return;
  entry->GetGameObject()->FindChild("imgAwardItem/imgGet")->SetActive(true);
  entry->GetGameObject()->FindChild("imgGetTxt")->SetActive(true);
}

void HeroRelationPanel::Claim(int setIndex) {
  // A script may call it with any index: one outside the sets would read past them.
  if (setIndex < 0 || setIndex >= std::ssize(sets)) return;
  const std::vector<int> relations = Relations();
  const std::vector<Set> used = SetsFor(static_cast<int>(relations.size()));
  // Finds the place that the tapped controls hold now. With two relations the used sets are 0 and
  // 2: index 2 is place 1 and so `relations[1]`, while index 1 is not in use and ends here.
  const auto place = std::ranges::find(used, sets[setIndex].head, &Set::head);
  if (place == used.end() || isPlaying) return;
  const int relation = relations[place - used.begin()];
  const std::vector<HeroRelationRewardConfig*> rows = RowsOf(relation);
  const int claimed = Modes().claimedRelationLevel(_HeroId, relation);
  if (claimed >= std::ssize(rows)) return;
  // Levels count from 1, so the one after `claimed` is asked for. The request stays in the panel
  // because the answer brings just a message, and the routine reads from here what was claimed.
  _Req = Game::HeroRelationRewardReq{.HeroID = _HeroId, .RelationID = relation, .Level = claimed + 1};
  isPlaying = true;
  HeroRelationRewardProtocol::SendRPC(Bind(this, &HeroRelationPanel::StartCallbackCo), *_Req);
  _SelectEffect = sets[setIndex].head->GetGameObject()->FindChild("show");
  // The request goes out whatever her favor, and the answer decides. `forbidden` is shown when her
  // favor meets the level's need, and either answer hides it again.
  const Game::HeroData* related = RoadOf(rows[claimed]->HeroID);
  if (related && related->FavorLevel >= rows[claimed]->NeedFavorLevel) forbidden->SetActive(true);
}

// An empty message means success. A refusal unlocks the panel at once and leaves `_Req` as it is,
// for the next claim to overwrite.
void HeroRelationPanel::StartCallbackCo(const std::string& message) {
  if (message.empty()) {
    CoroutineMgr::Instance()->MyStartCoroutine(HeroRelationCallback(this));
    return;
  }
  TipsToolPanel::Show(ExtentionNorra::ToI18n(message), -1);
  forbidden->SetActive(false);
  isPlaying = false;
}

void HeroRelationPanel::FreshHeroDate() { nextRewards.reset(); }

std::shared_ptr<Card> HeroRelationPanel::MaxStarCard() {
  if (maxStarCard) return *maxStarCard;
  std::shared_ptr<Card> best;
  for (const std::shared_ptr<Card>& card : PlayerResources::Instance()->GetCardsByHeroID(_HeroId)) {
    if (!best || card->StarLevel > best->StarLevel) best = card;
  }
  return *(maxStarCard = best);
}

// Built on first use and kept until `FreshHeroDate`. The map keeps insertion order, so its entries
// follow the order of the relations. With 1 of 3 levels claimed the value is the first parameter
// of `rows[1]`; a next level without parameters gives -1, like a finished relation.
const tsl::ordered_map<int, int>& HeroRelationPanel::FanRelationAddDic() {
  if (nextRewards) return *nextRewards;
  nextRewards.emplace();
  for (const int relation : Relations()) {
    const std::vector<HeroRelationRewardConfig*> rows = RowsOf(relation);
    if (rows.empty()) continue;
    const int claimed = Modes().claimedRelationLevel(_HeroId, relation);
    const bool left = claimed < std::ssize(rows);
    (*nextRewards)[rows[0]->HeroID] = left && !rows[claimed]->RewardParam.empty() ? rows[claimed]->RewardParam[0] : -1;
  }
  return *nextRewards;
}

// Static, with a handle rather than `this`, because the panel can be closed during either pause;
// `self` is tested again after each. What the later steps need of the request is copied before the
// first pause.
Routine HeroRelationPanel::HeroRelationCallback(Handle<HeroRelationPanel> self) {
  if (!self || !self->_Req) co_return;
  // Must come before the next reward is read below, or the cached value would still be that of the
  // level just claimed.
  self->FreshHeroDate();
  const Game::HeroRelationRewardReq req = *self->_Req;
  const std::vector<int> relations = self->Relations();
  const int count = static_cast<int>(relations.size());
  // Counted from 1. A relation that is not in the list gives `count` + 1, so `placed` is false and
  // neither set nor effect is looked up.
  const int position = static_cast<int>(std::ranges::find(relations, req.RelationID) - relations.begin()) + 1;
  const bool placed = position <= count;
  const HeroRelationRewardConfig* award = HeroRelationRewardConfig::_()->GetData({req.RelationID, req.Level});
  const std::vector<HeroRelationRewardConfig*> rows = RowsOf(req.RelationID);
  // Level 3 gives "awardTemp(Clone)/reward3/awardItemTemp(Clone)", the names that `FreshAward`
  // builds with `CopyOf`.
  const std::string claimedPath = Format("awardTemp(Clone)/reward{0}/awardItemTemp(Clone)", req.Level);
  const std::optional<Set> set = placed ? std::optional(self->SetsFor(count)[position - 1]) : std::nullopt;
  const int param = award && !award->RewardParam.empty() ? award->RewardParam[0] : 0;
  if (award && award->RewardType == RewardType::FavorLevelMax) self->txtUp->SetText(Format("+{0}", param));
  if (const Handle<GameObject> glow = self->_SelectEffect; glow && placed) {
    const Handle<GameObject> head = glow->GetTransform()->Parent()->GetGameObject();
    // A head keeps its click effect, and off and on again replays it. Reuse fits however many
    // relations are shown, because the effect lists give one set of controls the same effect: the
    // third set has "uieffect_herorelation_dianji03" in all four lists.
    if (const Handle<GameObject> click = head->FindChild("click")) {
      click->SetActive(false);
      click->SetActive(true);
    } else if (const Handle<GameObject> made = AssetBundleManager::Instance()->InstantiatePrefab(
                   Format("effect/prefabe/{0}", _ClickEffect.at(count - 1).at(position - 1)), head->GetTransform())) {
      made->SetName("click");
      made->GetTransform()->SetLocalScale(Vector3(1));
      for (const auto& [part, offset] : kClickEffectLayers) {
        if (const Handle<GameObject> piece = made->FindChild(part))
          CBGameUIManager::Instance()->ResetEffectLayer(piece, offset, true);
      }
      made->SetActive(true);
    }
  }
  // `rows[req.Level]` is the level after the one claimed, as rows count from 0; at the last level
  // there is none, so that test stands first. If the next level needs 5, a favor of 4 takes the
  // glow away and a favor of 5 leaves it.
  const bool lastLevel = req.Level >= std::ssize(rows);
  const Game::HeroData* related = award ? RoadOf(award->HeroID) : nullptr;
  if (!rows.empty() && (lastLevel || (related && related->FavorLevel < rows[req.Level]->NeedFavorLevel))) {
    // Gone rather than hidden, so that a later `Fresh` can give the head its glow again when one is due.
    if (self->_SelectEffect) engine::Destroy(self->_SelectEffect);
    self->_SelectEffect = nullptr;
  }
  co_await engine::Seconds(kStepSeconds);

  // The routine outlives a panel closed meanwhile: the reward still pops up, and only the panel's own parts are
  // skipped.
  if (self && set && set->award) {
    ActiveAward(set->award, claimedPath);
    if (award) {
      UtilGame::ShowImage(set->line, award->UiLineImg);
      set->line->SetNativeSize();
    }
    const auto& next = self->FanRelationAddDic();
    if (position - 1 < std::ssize(next)) self->ShowNextReward(set->chara, next.nth(position - 1)->first);
    self->_anim->Play("HeroRelationLevelUp");
  }
  co_await engine::Seconds(kStepSeconds);

  if (self) self->_anim->Play("Wait");
  const RewardConfig* reward = RewardConfig::_()->GetData(param);
  RewardPanel::ShowReward(reward ? reward->itemList : ItemList{});
  if (!self) co_return;
  if (const Game::HeroData* data = RoadOf(req.HeroID)) self->txtFavorMax->SetText(std::to_string(data->FavorLevelMax));
  // Unlocked last: a claim begun any earlier would have its request wiped by the reset here.
  self->forbidden->SetActive(false);
  self->_Req.reset();
  self->isPlaying = false;
}

}  // namespace vorda
