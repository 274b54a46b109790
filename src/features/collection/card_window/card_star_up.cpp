/*
 * Runs the star-up tab: it shows what the next step costs and brings, checks the requirements,
 * sends the request and presents the result. Fresh redraws the tab from the parent panel's card,
 * and runs on activation, on the Sakura event and at the end of the small-step animation.
 * OnClickOk passes the old star level through the request to OnStarUp, which either animates a
 * petal here through Play or opens the display window for a completed big star. ShowProp and Play
 * share ShowSmallFlower for the petals, and missingItemID and nextSkillID carry a choice from one
 * handler to a later click.
 */
#include "features/collection/card_window/card_star_up.h"

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "core/util/values.h"
#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/cards/card_series_design.h"
#include "design/cards/star_levels.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/items/item.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "features/collection/card_window/card_star_up_display.h"
#include "features/collection/card_window/grow_road_detail_panel.h"
#include "features/collection/card_window/skill_preview_panel.h"
#include "features/guide/guide_manager.h"
#include "net/records/constants.h"
#include "net/requests/card_protocols.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/prop_lines.h"
#include "ui/dialogs/skill_tips_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/effect_loading.h"
#include "ui/displays/navigation.h"
#include "ui/displays/shop_buying.h"
#include "ui/displays/stars_level.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/widgets/screen/animator_times.h"

namespace vorda {
namespace {

constexpr int kLayout = 9;
/// The jump that leads to the battles, where materials drop.
constexpr int kBattleJump = 4;
/// Petal groups exist for one to five big stars.
constexpr int kFlowerGroups = 5;
// Gain rows hang downwards from the top of the content: row 0 lies at -15, row 1 at -135, row 2 at
// -255.
constexpr float kRowHeight = 120;
constexpr float kRowTop = 15;
constexpr int kSkillTipsPage = 1;
constexpr char kCostShort[] = "FF0000FF";
constexpr char kCostMet[] = "FBE8B7FF";
constexpr char kStepTaken[] = "ADF076FF";
constexpr char kStepAhead[] = "a8a7a7ff";
constexpr char kPetalTaken[] = "uimain/common/Common_Icon_flower_big";
constexpr char kPetalNext[] = "uimain/common/Common_Icon_flower_Next";
constexpr char kPetalEmpty[] = "uimain/common/Common_Icon_flower_Empty";
constexpr char kPetalEffect[] = "Effect/Prefabe/uieffect_kaihua";
// Matched by position to the entries of GetStarUpProp, so the order here decides which gain lands
// in which text.
constexpr const char* kGainPaths[] = {"hp/txtHPAdd", "atk/txtAtkAdd", "phyDef/txtPhyDefAdd", "magDef/txtMagDefAdd"};

int StepOfBigStar(int bigStar) { return UtilGame::GetLevelByBigStar(bigStar); }

// Null when nothing lies at the path. ShowProp writes through the result directly, so its row
// template must hold the title and the kGainPaths texts.
Handle<engine::Text> TextAt(Handle<Transform> root, std::string_view path) {
  const Handle<Transform> found = root->Find(path);
  return found ? found->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

int CardStarUp::GetLayout() const { return kLayout; }

// Null while the tab has no parent panel; entry points such as Fresh and OnClickOk test for that
// before they use the card.
std::shared_ptr<Card> CardStarUp::ShownCard() const { return parentPanel ? parentPanel->card() : nullptr; }

void CardStarUp::OnReady() {
  SubPanel::OnReady();
  btnOk->AddClickEvent(Bind(this, &CardStarUp::OnClickOk));
  btnPreview->AddClickEvent(Bind(this, &CardStarUp::OnClickPreview));
  btnPropDetail->AddClickEvent(Bind(this, &CardStarUp::OnClickProp));
  // A component on this tab's own object that serves to run the Play routine.
  behaviour = Source()->AddComponent<Component>();
  animator = starupPropTip->GetComponent<engine::Animator>();
  hideProp->AddClickEvent(Bind(this, [this] { propInfo->SetActive(false); }));
  hidePreview->AddClickEvent(Bind(this, [this] { previewInfo->SetActive(false); }));
  WorldEvent::RegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &CardStarUp::updateStamina));
  btnCancelBuy->AddClickEvent(Bind(this, [this] { warming->SetActive(false); }));
  btnGotoBattle->AddClickEvent(Bind(this, &CardStarUp::OnGotoBattle));
  btnBuyQuick->AddClickEvent([] { UtilGame::ShowBuyItem(Game::GOODS_ID::GOODS_ID_GOLD, nullptr, false); });
  btnGotoBuy->AddClickEvent(Bind(this, &CardStarUp::OnGotoBuy));
  unlockSkill->AddClickEvent(Bind(this, &CardStarUp::OnNextSkill));
  btnPlayNextSkill->AddClickEvent(
      Bind(this, [this] { SkillPreviewPanel::PlaySkillPreview(SkillConfig::_()->GetData(nextSkillID)); }));
}

void CardStarUp::OnGotoBuy() {
  warming->SetActive(false);
  UtilGame::GoToShop(missingItemID, "");
}

void CardStarUp::OnNextSkill() {
  if (const std::shared_ptr<Card> card = ShownCard()) SkillTipsPanel::Show(nextSkillID, card.get(), kSkillTipsPage);
}

void CardStarUp::OnDispose() {
  // Built from the same object and method as the registration in OnReady; change the two together.
  WorldEvent::UnRegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &CardStarUp::updateStamina));
  SubPanel::OnDispose();
}

void CardStarUp::onActive() {
  SubPanel::onActive();
  Fresh();
  // Play hides the tip only in its closing steps, so opening the tab puts away a tip or petal
  // effect that may still be up.
  starupPropTip->SetActive(false);
  ClearEffect();
}

void CardStarUp::onUnActive() {
  SubPanel::onUnActive();
  // ShowProp raises the guide trigger under one of the first two names, depending on the card's
  // progress. Cancelling both spares this method from knowing which one was last raised.
  for (const char* trigger : {kBigStarUp, kSmallStarUp, "starUpDislayOver"}) GuideManager::RaiseTriggerCancel(trigger);
}

void CardStarUp::ClearEffect() {
  if (effect2) engine::Destroy(effect2);
  // Cleared so that a second call, from onActive or from Play, does not destroy the same effect
  // again.
  effect2 = nullptr;
}

void CardStarUp::updateStamina(const CBEvent& event) { Fresh(); }

void CardStarUp::OnGotoBattle() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  ui->CloseWindow("GrowRoadDetailPanel");
  ui->CloseWindow("HeroListPanel");
  UtilGame::GoToPanel(kBattleJump);
  warming->SetActive(false);
}

// The guard here also covers FillPreviewDataBigStar and ShowProp, which fetch the card again
// without testing it. Both pop-ups are closed, so a refresh while one is open shuts it.
void CardStarUp::Fresh() {
  const std::shared_ptr<Card> card = ShownCard();
  if (!card) return;
  FreshCost(*card);
  previewInfo->SetActive(false);
  propInfo->SetActive(false);
  FillPreviewDataBigStar();
  FreshUnlockList(*card);
  ShowProp();
}

void CardStarUp::FreshCost(const Card& card) {
  // Null at the highest star, and also when the lookup finds no upgrade row; either way the cost
  // and its buttons give way to the starMax sign.
  const CardStarUpgradeConfig* step =
      card.StarLevel < card.StarMax() ? card.GetCardStarUpgrade(card.StarLevel) : nullptr;
  for (Handle<GameObject> part : {detail, btnPreview->Source(), btnOk->Source()}) part->SetActive(step != nullptr);
  starMax->SetActive(step == nullptr);
  if (!step) return;
  for (int i = 0; i < itemList->Count(); ++i) {
    // The slots are fixed and the materials vary: with two materials, slots 0 and 1 get them and
    // later slots get null.
    itemList->Item(i)->Fresh(i < std::ssize(step->itemList) ? step->itemList[i].get() : nullptr, false);
  }
  const int gold = step->gold ? step->gold->Count : 0;
  txtGold->SetText(std::to_string(gold));
  // Holding exactly the price is enough: a cost of 500 against 500 held is drawn as met.
  const bool short_ = gold > PlayerResources::Instance()->GetItemCount(Game::GOODS_ID::GOODS_ID_GOLD);
  txtGold->SetColor(UtilGame::FormatColor(short_ ? kCostShort : kCostMet));
}

// One row for a big star that unlocks a skill or has a description to show; a big star with
// neither gets no row. Entries without a skill carry a null config, which SkillItem::OnData takes
// as the sign to hide its skill part.
void CardStarUp::FreshUnlockList(const Card& card) {
  std::vector<UnlockSkillInfo> entries;
  for (int bigStar = 1; bigStar <= CoreUtils::GetStarLevel(card.StarMax()); ++bigStar) {
    const int step = StepOfBigStar(bigStar);
    if (const UnlockSkillInfo* unlock = card.GetUnlockSkill(step)) {
      entries.push_back(*unlock);
    } else if (!card.config->HeroConf()->GetHeroStarUnlockDes(step, -1, false).empty()) {
      entries.push_back({.star = step, .config = nullptr, .rarity = static_cast<int>(card.config->Rarity)});
    }
  }
  srvSkill->SetData(std::move(entries), 0);
}

void CardStarUp::FillPreviewDataBigStar() {
  const std::shared_ptr<Card> card = ShownCard();
  const bool atMax = card->StarLevel >= card->StarMax();
  nextStarInfo->SetActive(!atMax);
  if (atMax) return;
  // The returned step is the key for the skill, level cap and favour lookups below, so they
  // describe the next big star and not merely the next small step.
  const int nextBig = starsLevelNext->SetNextBigLevel(card->StarLevel, card->StarMax());
  const UnlockSkillInfo* unlock = card->GetUnlockSkill(nextBig);
  const SkillConfig* skill = unlock ? unlock->config : nullptr;
  unlockSkill->Source()->SetActive(skill != nullptr);
  if (skill) {
    UtilGame::ShowImage(imgNextSkillIcon, skill->icon);
    const bool isBaseSp = skill->type == SkillKind::BaseSp;
    imgNextSkillIconBg->SetActive(!isBaseSp);
    imgNextSkillIconBg1->SetActive(isBaseSp);
    txtNextSkillName->SetText(skill->Name());
    txtNextSkillType->SetText(skill->Kind().value_or(""));
    // Kept for the later clicks on unlockSkill and btnPlayNextSkill. It is not reset when the next
    // big star has no skill; unlockSkill is hidden instead.
    nextSkillID = skill->id;
  }
  if (const CardStarUpgradeConfig* next = card->GetCardStarUpgrade(nextBig)) {
    UtilGame::ShowImage(imgLev, Format("uimain/starup/starup_icon_dengji{0}", next->levelMax));
    txtLv->SetText(Format("{0}/{1}", card->Level, next->Limitlevel));
  }
  maxfavor->SetActive(CardSeriesDesign::GetAddFavor(card->config, nextBig, false) > 0);
  // Looks one step ahead, unlike the lookups above: it asks whether the very next step finishes a
  // big star, and exactly one of the two signs is shown.
  const bool completesBigStar = UtilGame::IsBigLevel(card->StarLevel + 1);
  mankai->SetActive(completesBigStar);
  juexing->SetActive(!completesBigStar);
}

void CardStarUp::ShowProp() {
  const std::shared_ptr<Card> card = ShownCard();
  const Handle<RectTransform> content = scrollRectCard->Find("Viewport/Content").As<RectTransform>();
  // Rows are instantiated anew on every call, so the old ones must go first or they would pile up.
  ExtentionNorra::ClearChild(content->GetGameObject());
  int bigStars = 0;
  int smallSteps = 0;
  UtilGame::GetStarLevel(card->StarLevel, bigStars, smallSteps);
  starupNum->SetText(Format("{0}/{1}", smallSteps, bigStars));
  float height = 0;
  // The loop makes as many rows as the current big star count, the same number that
  // ShowSmallFlower takes as its petal count.
  for (int i = 0; i < bigStars; ++i) {
    const Handle<RectTransform> row =
        engine::Instantiate(propObj->GetGameObject(), content)->GetComponent<RectTransform>();
    // A clone takes over the template's active state, so it is switched on explicitly in case the
    // template is kept hidden.
    row->GetGameObject()->SetActive(true);
    row->SetLocalScale(propObj->LocalScale());
    row->SetLocalPosition({propObj->LocalPosition().x, -kRowHeight * i - kRowTop, 0});
    TextAt(row, "title")->SetText(Format(ExtentionNorra::ToI18n("StarUpTip2"), i + 1));
    // Counts from the first step of the current round. At StarLevel 5 with smallSteps 2, rows 0, 1
    // and 2 stand for steps 4, 5 and 6; rows 0 and 1 are coloured as taken, row 2 as ahead.
    const std::vector<StarUpProp> gains = card->GetStarUpProp(card->StarLevel + i + 1 - smallSteps);
    const Color color = UtilGame::FormatColor(i < smallSteps ? kStepTaken : kStepAhead);
    // Bounded on both sides: gains beyond the four paths are dropped, and with fewer gains the
    // remaining texts keep what the template holds.
    for (size_t gain = 0; gain < std::size(kGainPaths) && gain < gains.size(); ++gain) {
      const Handle<engine::Text> text = TextAt(row, kGainPaths[gain]);
      text->SetText("+" + gains[gain].add);
      text->SetColor(color);
    }
    height = kRowHeight * i + kRowTop;
  }
  ShowSmallFlower(smallSteps, bigStars);
  content->SetSizeDelta({content->SizeDelta().x, height});
  // With every small step of the round taken, such as 3 of 3, the button offers the big star; at 2
  // of 3 it offers a small step. The same caption words the shortage dialog and names the guide
  // trigger.
  const char* caption = smallSteps == bigStars ? kBigStarUp : kSmallStarUp;
  const std::string action = ExtentionNorra::ToI18n(caption);
  btnOKTxt->SetText(action);
  txtWarmingTitle->SetText(Format(ExtentionNorra::ToI18n("LackOfStarUpMaterialTitle"), action));
  txtWarming->SetText(Format(ExtentionNorra::ToI18n("LackOfStarUpMaterialContent"), action, action));
  GuideManager::RaiseTrigger(GuideEnums::TriggerType::InitOver, caption);
}

// Shows the petal group of that size and hides the others, then returns the petal to be filled
// next. With num 2 and max 3, hua1 and hua2 are drawn as taken and hua3 as next and returned. With
// num equal to max no petal is next, so the result is null, as it is when no group has that size.
Handle<Transform> CardStarUp::ShowSmallFlower(int num, int max) {
  Handle<Transform> next;
  for (int group = 1; group <= kFlowerGroups; ++group) {
    const Handle<Transform> petals = flower->Find(Format("flower{0}", group));
    if (!petals) continue;
    petals->GetGameObject()->SetActive(group == max);
    if (group != max) continue;
    for (int i = 0; i < max; ++i) {
      const Handle<Transform> petal = petals->Find(Format("hua{0}", i + 1));
      if (!petal) continue;
      UtilGame::ShowImage(petal->GetGameObject()->GetComponent<engine::Image>(), i < num    ? kPetalTaken
                                                                                 : i == num ? kPetalNext
                                                                                            : kPetalEmpty);
      if (i == num) next = petal;
    }
  }
  return next;
}

// Tests level, then gold, then materials, and stops at the first shortfall with its own response.
// Reaching the limit is enough: with Limitlevel 20, level 19 is turned away and level 20 passes.
void CardStarUp::OnClickOk() {
  const std::shared_ptr<Card> card = ShownCard();
  if (!card) return;
  const CardStarUpgradeConfig* step = card->GetCardStarUpgrade(card->StarLevel);
  if (!step) return;
  if (card->Level < step->Limitlevel) return TipsToolPanel::Show(ExtentionNorra::ToI18n("LevelNotEnough"), -1);
  if (step->gold && !step->gold->MeetNeed()) return UtilGame::ShowGainWay(Game::GOODS_ID::GOODS_ID_GOLD);
  for (const std::shared_ptr<Item>& material : step->itemList) {
    if (material->MeetNeed()) continue;
    warming->SetActive(true);
    // Only the first missing material is remembered; OnGotoBuy opens the shop for it.
    missingItemID = material->ItemID;
    return;
  }
  // Taken before the request, because the card's star level may have moved on by the time the
  // callback runs. The callback also holds the shared pointer, which keeps the card alive until
  // then.
  const int oldStar = card->StarLevel;
  const int cardID = card->config->CardId;
  const int newIcon = HeroConfig::GetHeroUnlockNewHeadIcon(oldStar + 1, cardID, oldStar);
  const bool newSpa = HeroConfig::GetHeroUnlockNewSpa(oldStar + 1, cardID, oldStar);
  const int addFavor = CardSeriesDesign::GetAddFavor(card->config, oldStar + 1, false);
  StarUpProtocol::SendRPC(Bind(this, [=, this] { OnStarUp(card, oldStar, newIcon, newSpa, addFavor); }),
                          card->instanceID);
}

// Expects the card to carry its new star level already, while oldStar still names the one before.
// The step reached is oldStar + 1: a big star opens the display window, and any other step plays
// the petal animation in place.
void CardStarUp::OnStarUp(std::shared_ptr<Card> card, int oldStar, int newIcon, bool newSpa, int addFavor) {
  GrowRoadDetailPanel::FreshPanel(false);
  if (!UtilGame::IsBigLevel(oldStar + 1)) {
    behaviour->StartRoutine(Play(this));
    return;
  }
  const Handle<CardStarUpDisplay> display = CBGameUIManager::Instance()
                                                ->OpenWindow(CardStarUpDisplay::kPanelName, false, false, nullptr)
                                                .As<CardStarUpDisplay>();
  if (display) display->ShowCardStarUp(card, card->StarLevel, oldStar, newIcon, newSpa, addFavor, false);
}

// Replays the step just taken. The handle is a by-value parameter, so the coroutine keeps its own
// copy across the waits.
Routine CardStarUp::Play(Handle<CardStarUp> self) {
  const std::shared_ptr<Card> card = self->ShownCard();
  if (!card) co_return;
  int bigStars = 0;
  int smallSteps = 0;
  // Goes back one step to redraw the petals as they were. If the card now has 2 of 3, this draws 1
  // of 3 and returns hua2, the petal on which the effect then blooms.
  UtilGame::GetStarLevel(card->StarLevel - 1, bigStars, smallSteps);
  const Handle<Transform> petal = self->ShowSmallFlower(smallSteps, bigStars);
  self->ClearEffect();
  if (petal) {
    self->effect2 = UtilGame::LoadEffect(kPetalEffect, petal->GetGameObject());
    co_await engine::Seconds(0.2f);
  }
  // After the short wait the petals are drawn in their new state, under the effect that is still
  // playing.
  UtilGame::GetStarLevel(card->StarLevel, bigStars, smallSteps);
  self->ShowSmallFlower(smallSteps, bigStars);
  std::string gains;
  for (const StarUpProp& gain : card->GetStarUpProp(card->StarLevel))
    gains += Format("{0} +{1}\n", gain.Name(), gain.add);
  self->starupPropTipTxt->SetText(gains);
  self->starupPropTip->SetActive(true);
  self->animator->Play("starupproptip");
  co_await engine::Seconds(1);
  self->ClearEffect();
  self->animator->Play("starupproptip01");
  // The wait lasts as long as the closing clip, so the tip is hidden only once it has played out;
  // Fresh then brings cost, gains and petals up to date.
  co_await engine::Seconds(UtilGame::GetAnimatorTime(self->animator, "starupproptip01"));
  self->starupPropTip->SetActive(false);
  self->Fresh();
}

// The preview and the property pop-up exclude each other: opening one closes the other. A click
// while it is already open changes nothing.
void CardStarUp::OnClickPreview() {
  if (previewInfo->IsActiveSelf()) return;
  previewInfo->SetActive(true);
  propInfo->SetActive(false);
}

void CardStarUp::OnClickProp() {
  if (propInfo->IsActiveSelf()) return;
  propInfo->SetActive(true);
  previewInfo->SetActive(false);
}

void CardStarUp::SkillItem::OnReady() {
  GridViewItem::OnReady();
  imgSkillIcon->AddClickEvent(Bind(this, &SkillItem::OnSkillTips));
  // Reads the entry at click time, so the button follows whatever entry the cell holds then.
  btnPlaySkill->AddClickEvent(Bind(this, [this] { SkillPreviewPanel::PlaySkillPreview(Data().config); }));
}

void CardStarUp::SkillItem::OnData(const UnlockSkillInfo& entry) {
  GridViewItem::OnData(entry);
  const std::shared_ptr<Card> card = parentPanel->ShownCard();
  if (!HasData() || !card) return;
  skill->SetActive(entry.config != nullptr);
  if (entry.config) {
    UtilGame::ShowImage(imgSkillIcon->Source()->GetComponent<engine::Image>(), entry.config->icon);
    const int kind = static_cast<int>(entry.config->type);
    // Kinds 1 and 2 get the round background, 3 to 7 the square one; a kind outside that range
    // leaves both as they were.
    if (kind >= 1 && kind <= 7) {
      imgSkillIconCircleBg->SetActive(kind <= 2);
      imgSkillIconSquareBg->SetActive(kind > 2);
    }
    txtSkillType->SetText(entry.config->Kind().value_or(""));
  }
  // The entry stores a step, which is turned back into the big star number for display.
  txtStarLevel->SetText(std::to_string(CoreUtils::GetStarLevel(entry.star)));
  // The step before the big star, the card's first too: the card's own rule for a step below 1 names the step that it
  // stands on, whose cap can lie above the big star's.
  const CardStarUpgradeConfig* before = CardStarUpgradeConfig::_()->GetItem(card->config->CardId, entry.star - 1);
  const CardStarUpgradeConfig* after = card->GetCardStarUpgrade(entry.star);
  txtLevelMaxNow->SetText(before ? std::to_string(before->levelMax) : "");
  txtLevelMaxNext->SetText(after ? std::to_string(after->levelMax) : "");
  const std::string unlocks = card->config->HeroConf()->GetHeroStarUnlockDes(entry.star, -1, true);
  favorMaxTipTxt->SetText(unlocks);
  favorMaxTip->SetActive(!unlocks.empty());
}

void CardStarUp::SkillItem::OnSkillTips() {
  const std::shared_ptr<Card> card = parentPanel->ShownCard();
  // Rows that only describe an unlock have no config and so no skill tips to open.
  if (card && Data().config) SkillTipsPanel::Show(Data().config->id, card.get(), kSkillTipsPage);
}

}  // namespace vorda
