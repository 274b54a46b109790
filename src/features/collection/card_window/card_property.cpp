/*
 * Fills the property tab from the card that ShownCard returns. Each activation runs Fresh, which
 * rewrites the texts and ratings and then makes sure the small figure belongs to this heroine. The
 * figure arrives through a callback and is placed by OnChibi; it is kept between refreshes and
 * merely hidden with rectSD while the tab is inactive.
 */
#include "features/collection/card_window/card_property.h"

#include "assets/pictures.h"
#include "battle/numeric/unit.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "design/cards/card_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/portrait/chibis.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "player/card.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/entry_bridges.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kLayout = 2;
constexpr float kChibiScale = 100;
constexpr float kChibiMix = 0.2f;
constexpr int kChibiWaitFrames = 3;

using AttrType = Unit::AttrType;

void ShowRating(Handle<engine::Image> image, float ratio) {
  image->SetSprite(UtilGame::LoadAtlasSprite(image, CardConfig::GetLevelImgFromRatio(ratio)));
}

}  // namespace

int CardProperty::GetLayout() const { return kLayout; }

void CardProperty::OnReady() {
  GrowRoadDetailSub::OnReady();
  btnDetail->AddClickEvent(Bind(this, [this] { detailProp->SetActive(true); }));
  hideProp->AddClickEvent(Bind(this, [this] { detailProp->SetActive(false); }));
}

void CardProperty::onActive() {
  GrowRoadDetailSub::onActive();
  Fresh();
  rectSD->GetGameObject()->SetActive(true);
}

void CardProperty::onUnActive() {
  GrowRoadDetailSub::onUnActive();
  rectSD->GetGameObject()->SetActive(false);
}

void CardProperty::Fresh() {
  const std::shared_ptr<Card> card = ShownCard();
  if (!card) return;
  // Each refresh closes the detail view, so a newly shown card starts with it shut.
  detailProp->SetActive(false);
  txtLevelCur->SetText(std::to_string(card->Level));
  txtLevelMax->SetText("/" + std::to_string(card->LevelMax()));
  txtExp->SetText(Format("{0}/{1}", card->Exp, card->ExpMax()));
  // A card with no experience to go (none above its level) shows a full bar, where the ratio would divide by zero.
  sliExp->SetValue(card->ExpMax() > 0 ? static_cast<float>(card->Exp) / static_cast<float>(card->ExpMax()) : 1);
  FreshAttributes(*card);
  txtCareerAnchor->SetText(card->config->BattleFunctionCareerTxt);
  txtAttackType->SetText(card->config->BattleFunctionTxt);
  UtilGame::ShowImage(imgAttackType, card->config->BattleFunctionIcon);
  FreshChibi(*card);
  txtCardFeature->SetText(card->config->CardFeature());
}

void CardProperty::FreshAttributes(const Card& card) {
  const Unit& unit = *card.CardUnit;
  // Only the bonus part gets a plus sign: a formatted value of 120 is shown as +120 there and as
  // 120 in the other two columns.
  const auto show = [&unit](Handle<engine::Text> text, std::string_view key, AttrType part) {
    const std::string value = unit.FormatAttr(key, part);
    text->SetText(part == AttrType::Bonus ? "+" + value : value);
  };
  struct Line {
    std::string_view key;
    Handle<engine::Text> all, basic, bonus;
  };
  // Handles left out of a line are null, and the tests in the loop skip them. So atk_speed fills
  // base and bonus but no total, while critical_chance fills the total alone.
  for (const Line& line :
       {Line{"atk", txtAtk, txtAtkBase, txtAtkAdd}, Line{"hp_max", txtHP, txtHPBase, txtHPAdd},
        Line{"res_physic", txtPhyDef, txtPhyDefBase, txtPhyDefAdd},
        Line{"res_magic", txtMagDef, txtMagDefBase, txtMagDefAdd},
        Line{"atk_speed", nullptr, txtAtkSpeedBase, txtAtkSpeedAdd}, Line{"critical_chance", txtCritRate},
        Line{"critical_damage", txtCritDmg}, Line{"critical_resistance", txtCritDef}, Line{"hit_rate", txtHit},
        Line{"evasion", txtDodge}}) {
    if (line.all) show(line.all, line.key, AttrType::All);
    if (line.basic) show(line.basic, line.key, AttrType::Basic);
    if (line.bonus) show(line.bonus, line.key, AttrType::Bonus);
  }
  // The ratings come from the card's config, not from the unit whose values fill the lines above.
  ShowRating(AtkLevelImg, card.config->att);
  ShowRating(HPLevelImg, card.config->sta);
  ShowRating(PhyDefLevelImg, card.config->def);
  ShowRating(MagDefLevelImg, card.config->pro);
}

void CardProperty::FreshChibi(const Card& card) {
  // The object's name serves as the key: a card with the same PinyinName keeps the figure, another
  // one destroys it. The handle is emptied at once so that the test below goes on to create the
  // new figure.
  if (spineAnimation && spineAnimation->GetGameObject()->Name() != card.config->PinyinName) {
    engine::Destroy(spineAnimation->GetGameObject());
    spineAnimation = nullptr;
  }
  if (spineAnimation) return;
  // Named after the heroine, so that the next card can tell whether it is hers.
  const std::string heroine = card.config->PinyinName;
  // The name is set before OnChibi stores the figure, so a stored figure can be compared at the
  // next refresh. If the callback brings null, nothing is stored and the next refresh tries again.
  UtilGame::CreateAnimationMono(card,
                                Bind(this,
                                     [this, heroine](Handle<SpineAnimationMono> figure) {
                                       if (figure) figure->GetGameObject()->SetName(heroine);
                                       OnChibi(figure);
                                     }),
                                {}, true);
}

void CardProperty::OnChibi(Handle<SpineAnimationMono> figure) {
  if (!figure) return;
  spineAnimation = figure;
  const Handle<Transform> place = figure->GetTransform();
  // The parent comes first, since the local position and scale that follow are measured against
  // it, and the layer is taken from the parent too.
  place->SetParent(rectSD, false);
  place->SetLocalPosition({0, 0, 0});
  place->SetLocalScale(Vector3(kChibiScale));
  ExtentionNorra::SetAsParentLayer(figure->GetGameObject());
  figure->WaitToPlay("idle", kChibiWaitFrames, true, 0, kChibiMix);
  CBGameUIManager::Instance()->ResetEffectLayer(figure->GetGameObject(), 1, true);
}

}  // namespace vorda
